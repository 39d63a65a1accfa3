#pragma once
// The help texts and closing sentences that the screens of several
// calculators share, for the help texts each calculator registers
// (window/screen_table.h says what a help text is).

#include <initializer_list>

#include "window/screen_table.h"

// The parts one after the other.
HelpText joinTexts(std::initializer_list<HelpText> parts);

// The entry screens where one variable is chosen by radio button and solved.
const HelpText& choiceText();
// Its results: the solved value in blue, the Data button, the sensitivity
// advice.
const HelpText& solvedValueText();
// The solved-value text after its opening "If": the Data button and the
// sensitivity advice.
const HelpText& dataButtonAdvice();
// Completes an entry text: "after you enter values ... click the Okay button."
const HelpText& entryTail();
// Completes a results text whose last fragment ends "If you click the Data
// button,"; ends with the sensitivity advice and a blank.
const HelpText& resultsTail();
// Closes a results text shown on the entry screen: change the values, press
// Okay again; ends with the sensitivity advice and a blank.
const HelpText& okayAgainTail();
