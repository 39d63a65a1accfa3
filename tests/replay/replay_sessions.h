#pragma once
// The sessions the replay runs on one calculator, and the stream of what a
// user sees through each of them. A session is one of the calculator's
// representative sessions from the benchmark ("t1", "t2", ...) or a seeded
// random session of the fuzzer ("0", "1", ...: random session 17 is the
// fuzzer's session 17 under the same seed and number of steps).
//
// The stream holds, at entry and after every step: the step, what the
// driver's checks found broken, every paint of the screen the step made
// (Help and About included) and one full repaint after it, the page when the
// step printed, and the controls as the window shows them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/int64.h"
#include "replay/paint_stream.h"

struct ReplayPlan {
  std::uint64_t seed = 20261212;  // the fuzzer's default seed
  std::uint64_t sessions = 1000;  // random sessions per calculator
  int steps = 40;                 // steps per random session
};

struct SessionId {
  bool typical = false;
  std::uint64_t number = 0;  // typical: 1-based among the calculator's; random: 0-based
  std::string name() const;
};

// "t3" or "17"; nothing for any other text.
std::optional<SessionId> parseSessionId(const std::string& text);

// Every session of `code` under `plan`: its representative ones, then the
// random ones.
std::vector<SessionId> sessionsOf(Int64 code, const ReplayPlan& plan);

// Runs the session on a fresh program and writes its stream. False when the
// calculator has no such session.
bool replaySession(Int64 code, const SessionId& id, const ReplayPlan& plan, StreamSink& sink);
