#pragma once
// Random user sessions on one calculator, for the session-fuzzing test and
// the benchmark: a step is what a user can do (type into a box or the field,
// pick a radio button, press a button, move the scroll bar, go to Help or
// About and back, print, Tab, paste, turn the wheel, press a table key),
// chosen by random numbers that are interpreted
// against the screen at the time, so any list of steps can be replayed from a
// fresh program. After every step the driver paints the screen and checks
// what a user must be able to rely on; after an accepted compute press it
// also goes back to data entry the calculator's way (the Data button, the
// main button reading "Data", or none where the results stay on the entry
// screen) and presses again with nothing changed.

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
  // The keyboard and the wheel (sessions drawn with them only):
  Tab,         // Tab in the field (Shift+Tab for an odd pick)
  Paste,       // the whole text pasted into the field, refused when it does not fit
  Wheel,       // the wheel turned over the window by some rows
  TableKey,    // Up, Down, Page Up, Page Down, Home or End on the window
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

// A session of `steps` random steps. With `keyboardAndWheel` the steps also
// include Tab, pastes, the wheel and the table keys (the fuzzer's sessions);
// without them, the sessions the replay's record was made from.
std::vector<SessionStep> randomSession(std::mt19937_64& random, int steps, bool keyboardAndWheel = false,
                                       bool misreadTexts = false);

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
  // The whole text pasted into the shown field: taken, or refused with the
  // field unchanged and the warning.
  std::string paste(const std::string& text);
  // The table's scroll bar within its range.
  std::string checkScrollBar();
  std::string roundTrip(bool help);
  // How an accepted compute press leads back to data entry.
  enum class WayBack {
    DataButton,  // the Data button beside the main button
    MainButton,  // the main button, reading "Data"
    Stay,        // none: the results are shown on the entry screen
  };
  // After an accepted compute press: back to data entry `way`, where the
  // field must come back shown, focused and with its text selected, and the
  // main button again with nothing changed must leave every box and the
  // painted screen exactly as the first press did.
  std::string repressAfter(WayBack way);
  // The field shown and focused with its text selected since the field's
  // selectAllCount was `selectedBefore`; "" when it is, else what is not.
  std::string fieldGivenBack(Int64 selectedBefore);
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

// A short list of steps, taken from `steps` by dropping steps one (or, where
// no single one can go, two) at a time while the replay still fails.
std::vector<SessionStep> shrink(Int64 code, std::vector<SessionStep> steps);
