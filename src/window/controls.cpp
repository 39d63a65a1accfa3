#include "window/controls.h"

void Controls::createControls() {
  window = WindowFrame{};
  window.title = "Torva's Financial Package";

  okayButton = Control{};
  okayButton.left = 570;
  okayButton.top = 450;
  okayButton.width = 60;
  okayButton.height = 20;
  okayButton.caption = "Okay";

  resultsScrollBar = ScrollBar{};
  resultsScrollBar.left = 624;
  resultsScrollBar.top = 0;
  resultsScrollBar.width = 16;
  resultsScrollBar.height = 260;

  editBox = TextField{};
  editBox.left = 5;
  editBox.top = 270;
  editBox.width = 60;
  editBox.height = 15;
  editBox.limitText = 2;

  const Int64 radioLefts[9] = {310, 331, 350, 372, 393, 414, 435, 455, 474};
  for (int i = 0; i < 9; ++i) {
    choiceButton[i] = Control{};
    choiceButton[i].left = radioLefts[i];
    choiceButton[i].top = 9;
    choiceButton[i].width = 15;
    choiceButton[i].height = 15;
  }

  const Int64 colorLefts[4] = {65, 150, 230, 310};
  const char* colorCaptions[4] = {"Yellow", "Green", "Blue", "Red"};
  for (int i = 0; i < 4; ++i) {
    colorButton[i] = Control{};
    colorButton[i].left = colorLefts[i];
    colorButton[i].top = 450;
    colorButton[i].width = 60;
    colorButton[i].height = 20;
    colorButton[i].caption = colorCaptions[i];
  }
  editBoxFocused = false;
}
