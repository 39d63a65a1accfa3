#pragma once
// Random user sessions on one calculator, for the session-fuzzing test and
// the benchmark: a step is what a user can do (type into a box or the field,
// pick a radio button, press a button, move the scroll bar, go to Help or
// About and back, print), chosen by random numbers that are interpreted
// against the screen at the time, so any list of steps can be replayed from a
// fresh program. After every step the driver paints the screen and checks
// what a user must be able to rely on; after an accepted compute press that
// shows the Data button, it also goes back by Data and presses again.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/test_program.h"

enum class StepKind {
  TypeInBox,   // click a visible box (when the boxes take clicks), then type
  TypeInField, // type into the field wherever it stands
  Radio,       // select a shown radio button
  Extra,       // press a shown extra button (Data, the signal buttons)
  Main,        // press the main button, when it is shown and enabled
  Scroll,      // move a shown scroll bar to its top, middle or bottom
  Help,        // Help With this Window, then back by the main button
  About,       // About, then back by a key
  Print,       // File > Print, when it is enabled
  Click,       // a click anywhere in the window
  Restart,     // choose the calculator again from its menu
};

struct SessionStep {
  StepKind kind = StepKind::Main;
  std::uint64_t pick = 0;  // which box, button or place, taken modulo what the screen offers
  std::string text;        // what is typed (cut to the field's length limit)
};

std::string describe(const SessionStep& s);

// The entries a user may type: hostile texts and random finite numbers of
// every magnitude and sign.
std::string hostileEntry(std::mt19937_64& random, Int64 limit);

// A session of `steps` random steps.
std::vector<SessionStep> randomSession(std::mt19937_64& random, int steps);

// The generator of session `session` of calculator `code` in a run seeded
// with `seed`: the fuzzer and the replay tool draw the same sessions from it.
std::mt19937_64 sessionRandom(std::uint64_t seed, Int64 code, std::uint64_t session);

class SessionDriver {
 public:
  // A program showing calculator `code`, entered as its menu command does
  // (codes without a menu command: as the command would).
  explicit SessionDriver(Int64 code);

  // Runs one step. Returns "" when every check holds, else what broke.
  std::string run(const SessionStep& step);
  // The checks alone, on the screen as it stands.
  std::string check();

  TestProgram& program() { return p_; }
  MainWindow& w() { return p_.w; }

  // Enters the calculator as its menu command does.
  void enter();

 private:
  std::string act(const SessionStep& step);
  std::string roundTrip(bool help);
  // After a compute press that showed a screen with the Data button: Data and
  // the main button again, with nothing changed, must leave every box and the
  // painted screen exactly as the first press did.
  std::string repressAfterData();
  std::string checkScreen();
  std::string checkPage();

  Int64 code_;
  TestProgram p_;
};

// Runs `steps` on a fresh driver for `code`; the index of the first failing
// step and its message, or -1 and "".
struct Replay {
  int failedAt = -1;
  std::string message;
};
Replay replay(Int64 code, const std::vector<SessionStep>& steps);

// The shortest list of steps, taken from `steps` by dropping steps one at a
// time while the replay still fails.
std::vector<SessionStep> shrink(Int64 code, std::vector<SessionStep> steps);
