// Two windows driven from two threads at once: every session paints in each
// exactly what it paints alone, so no calculator keeps state outside its
// window. One thread takes the calculators in order, the other in reverse,
// so different calculators and the same one both run side by side.
//
// FINPACK_TWO_WINDOWS_SESSIONS sets the random sessions per calculator.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "calc/all_calculators.h"
#include "replay/replay_sessions.h"
#include "window/screen_table.h"

namespace {

struct SessionRun {
  Int64 code;
  SessionId id;
};

std::uint64_t streamHash(const SessionRun& r, const ReplayPlan& plan) {
  HashSink sink;
  replaySession(r.code, r.id, plan, sink);
  return sink.hash();
}

std::uint64_t sessionsPerCalculator() {
  const char* v = std::getenv("FINPACK_TWO_WINDOWS_SESSIONS");
  return v != nullptr && *v != '\0' ? std::strtoull(v, nullptr, 10) : 4;
}

TEST(TwoWindows, DrivenFromTwoThreadsEachGetsWhatItGetsAlone) {
  registerAllCalculators();
  const ReplayPlan plan{.seed = 20261213, .sessions = sessionsPerCalculator(), .steps = 40};
  std::vector<SessionRun> runs;
  for (const Int64 code : registeredCodes()) {
    for (const SessionId& id : sessionsOf(code, plan)) runs.push_back({code, id});
  }
  std::vector<std::uint64_t> alone;
  for (const SessionRun& r : runs) alone.push_back(streamHash(r, plan));

  std::vector<std::uint64_t> forward(runs.size()), backward(runs.size());
  std::thread first([&] {
    for (std::size_t i = 0; i < runs.size(); ++i) forward[i] = streamHash(runs[i], plan);
  });
  std::thread second([&] {
    for (std::size_t i = runs.size(); i-- > 0;) backward[i] = streamHash(runs[i], plan);
  });
  first.join();
  second.join();

  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::string what = "calculator " + std::to_string(runs[i].code) + ", session " + runs[i].id.name();
    EXPECT_EQ(forward[i], alone[i]) << what << ", first thread";
    EXPECT_EQ(backward[i], alone[i]) << what << ", second thread";
  }
}

}  // namespace
