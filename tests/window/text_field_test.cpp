/*
 * Tests how a TextField keeps the exact value behind text the program writes. programWrite sets
 * both the text and the value, and heldProgramValue gives that value back only while no userEdit
 * or forgetProgramValue has come after the last write. Each case runs its calls on a fresh field,
 * then checks the text shown and the value held.
 */
#include "window/controls.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// What the field gives back as the program's exact value after a run of
// writes and edits: the value only while the field still shows the text the
// program wrote with it.
TEST(TextField, HoldsTheProgramsValueOnlyWhileItShowsTheProgramsText) {
  // held is the value heldProgramValue must return, or nullopt where the field must hold none.
  struct Case {
    const char* name;
    std::function<void(TextField&)> steps;
    std::string text;
    std::optional<double> held;
  };
  const std::vector<Case> cases = {
      {"written", [](TextField& f) { f.programWrite("1.23", 1.2345); }, "1.23", 1.2345},
      {"a zero is still a value", [](TextField& f) { f.programWrite("0.00", 0.0); }, "0.00", 0.0},
      {"scientific form", [](TextField& f) { f.programWrite("1.5E+20", 1.5e20); }, "1.5E+20", 1.5e20},
      {"the last write counts",
       [](TextField& f) {
         f.programWrite("1.00", 1.0);
         f.programWrite("2.00", 2.004);
       },
       "2.00", 2.004},
      {"retyped by the user",
       [](TextField& f) {
         f.programWrite("1.23", 1.2345);
         // An edit that leaves the same text still drops the value.
         f.userEdit("1.23");
       },
       "1.23", std::nullopt},
      {"edited by the user",
       [](TextField& f) {
         f.programWrite("1.23", 1.2345);
         f.userEdit("1.2");
       },
       "1.2", std::nullopt},
      {"forgotten",
       [](TextField& f) {
         f.programWrite("1.23", 1.2345);
         f.forgetProgramValue();
       },
       "1.23", std::nullopt},
      {"written after an edit",
       [](TextField& f) {
         f.userEdit("7");
         // A write after a user edit binds a value again.
         f.programWrite("8.00", 8.001);
       },
       "8.00", 8.001},
      {"never written", [](TextField& f) { f.userEdit("5"); }, "5", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextField f;
    c.steps(f);
    EXPECT_EQ(f.text, c.text);
    EXPECT_EQ(f.heldProgramValue(), c.held);
  }
}
