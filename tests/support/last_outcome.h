#pragma once
// What a test keeps of a computation's runs, as the flow would: the refused
// box (-1 when accepted) and its warning from the last run, and the result of
// the last accepted one, which a refusal leaves as it was.

#include <string>

#include "core/int64.h"
#include "flow/outcome.h"

template <class R>
struct LastOutcome {
  Int64 check = -1;
  std::string warning;
  R v;

  void take(const Outcome<R>& out) {
    check = out.refused() ? out.refusal().box : -1;
    warning = out.refused() ? out.refusal().message : "";
    if (!out.refused()) v = out.result();
  }
};
