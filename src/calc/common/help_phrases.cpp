/*
 * Builds the shared wording of help screens as sequences of lines, some joined from pieces by
 * joinTexts. Each public getter builds its text once, in a function-local static, and returns a
 * reference that stays valid for the rest of the program. Several pieces start or stop
 * mid-sentence: the tails begin in lowercase to finish a sentence the caller starts, and
 * sensitivityAdvice continues an "(Unless" that ends the line before it.
 */
#include "calc/common/help_phrases.h"

namespace {

constexpr const char* kClickOkay = "click the Okay button.";

// The sensitivity advice, after an "(Unless" that ends the fragment before it.
HelpText sensitivityAdvice() {
  return {"you are sure of the values, it is usually a good idea to do a sensitivity analysis to see whether your",
          "answer is reasonably robust or depends critically on certain key assumptions.) "};
}

}  // namespace

// Appends the parts' lines in order without merging neighbours, so a sentence split across parts
// carries on at the next line.
HelpText joinTexts(std::initializer_list<HelpText> parts) {
  HelpText all;
  for (const HelpText& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const HelpText& choiceText() {
  static const HelpText text = {
      "Select one of these variables by clicking on its radio button.  The program will calculate the",
      "value of this variable after you enter values for all of the other variables in their boxes and then",
      kClickOkay};
  return text;
}

const HelpText& dataButtonAdvice() {
  static const HelpText text = {
      "you click the Data button, you can change the values in the boxes and see how these changes affect your",
      "answer.  (Unless you are sure of the values, it is usually a good idea to do a sensitivity analysis to see",
      "whether your answer is reasonably robust or depends critically on certain key assumptions.)"};
  return text;
}

// The first line ends with "If" so that dataButtonAdvice's opening "you click the Data button"
// completes the sentence.
const HelpText& solvedValueText() {
  static const HelpText text = joinTexts(
      {{"Here (in blue) is the value of the variable you selected, using the values that you entered in the other "
        "boxes.  If"},
       dataButtonAdvice()});
  return text;
}

const HelpText& entryTail() {
  static const HelpText text = {"after you enter values for all of the variables in their boxes and then", kClickOkay};
  return text;
}

const HelpText& resultsTail() {
  static const HelpText text =
      joinTexts({{"you can change the assumed values and see how these changes affect your answer.  (Unless"},
                 sensitivityAdvice()});
  return text;
}

const HelpText& okayAgainTail() {
  static const HelpText text =
      joinTexts({{"To see how your answer changes, change some of the values and click the Okay button.  (Unless"},
                 sensitivityAdvice()});
  return text;
}
