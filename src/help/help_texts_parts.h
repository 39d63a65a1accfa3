#pragma once
// What the files of help texts share: the form of a screen's text, the texts
// and closing sentences that several screens show, and the list of texts each
// file holds.
//
// A text is a list of fragments, each about one screen line. The Help screen
// flows them together into one paragraph; a fragment that begins with "\r"
// starts a new one. Blanks are part of the texts: two blanks follow a full
// stop inside a fragment, and a blank at either end of a fragment adds one at
// the join.

#include <initializer_list>
#include <string>
#include <vector>

#include "core/int64.h"
#include "help/help_texts.h"

struct MainWindow;

// The help text of one screen of one calculator. Most texts are fixed; the few
// that join in values of the window are built when Help is painted.
struct HelpCase {
  Int64 code;    // the calculator (gPrevProgram)
  Int64 screen;  // its screen (gWindow); codes 11 and 19: what their entry screen shows
  HelpText text;
  HelpText (*build)(const MainWindow& w) = nullptr;  // instead of text
};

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

// The texts each file holds.
const std::vector<HelpCase>& planningHelpCases();
const std::vector<HelpCase>& cashFlowHelpCases();
const std::vector<HelpCase>& securitiesHelpCases();
const std::vector<HelpCase>& analysisHelpCases();
