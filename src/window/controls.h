#pragma once
// A plain model of the window and its nineteen controls. Program code reads
// and writes these; the Qt window mirrors them onto its widgets after every
// handler and writes the user's edits back.

#include <array>
#include <string>

#include "core/int64.h"

struct Control {
  bool visible = false;
  bool enabled = true;
  Int64 left = 0, top = 0, width = 0, height = 0;
  std::string caption;  // push buttons
  bool value = false;   // radio buttons: selected
  friend bool operator==(const Control&, const Control&) = default;
};

struct TextField : Control {
  std::string text;
  Int64 limitText = 2;  // maximum number of typed characters; program-written text is never cut

  // The last value the program wrote into the field, with the exact text it
  // wrote (a box's value in the box format, a solved value, scientific form).
  // While `text` is still that text, committing the field gives back
  // `programValue` itself rather than re-reading the text, which is rounded
  // to the box format or, in scientific form, would lose its exponent to the
  // character filter. A user edit clears `programWritten`: typed text commits
  // as typed.
  bool programWritten = false;
  std::string programText;
  double programValue = 0;
  // Counts the times the program put the field on a box and gave it the
  // focus, or gave the field back after Help or About or on the way back from
  // a results screen to data entry. Each time, the Qt field
  // selects its whole text (the one blank of an empty box included), so
  // whatever the user types replaces it.
  Int64 selectAllCount = 0;

  // The field still shows the text the program wrote with `programValue`.
  bool holdsProgramValue() const { return programWritten && text == programText; }
  // What the user typed or pasted replaces the text, and the text is no
  // longer the program's.
  void userEdit(const std::string& typed) {
    text = typed;
    programWritten = false;
  }
  friend bool operator==(const TextField&, const TextField&) = default;
};

struct ScrollBar : Control {
  Int64 minimum = 1, maximum = 12, value = 1;
  friend bool operator==(const ScrollBar&, const ScrollBar&) = default;
};

struct WindowFrame {
  std::string title;
  Int64 left = 0, top = 0;
  Int64 width = 640, height = 480;  // the drawing area
  friend bool operator==(const WindowFrame&, const WindowFrame&) = default;
};

struct Controls {
  WindowFrame window;
  std::array<Control, 3> groupBox;      // GroupBox1(0..2), never shown
  Control okayButton;                   // OkayButton
  ScrollBar resultsScrollBar;           // ResultsScrollBar
  TextField editBox;                    // editBox
  std::array<Control, 9> choiceButton;  // choiceButton(0..8), radio buttons
  std::array<Control, 4> colorButton;   // ColorButton(0..3), push buttons
  bool editBoxFocused = false;          // the field holds the keyboard focus

  // Applies the window design: sizes, places, captions; every control hidden.
  void createControls();

  friend bool operator==(const Controls&, const Controls&) = default;
};
