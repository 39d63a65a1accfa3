#pragma once
// A plain model of the window and its controls: the main button, the table
// scroll bar, the floating field, nine radio buttons and four further push
// buttons. Program code reads and writes these; the Qt window mirrors them
// onto its widgets after every handler and writes the user's edits back.

#include <array>
#include <optional>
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
  Int64 limitText = 2;  // the most characters of a number the user may type; program-written text is never cut
  Int64 programLength = 0;  // the length of the text the program wrote last

  // Counts the times the program put the field on a box and gave it the
  // focus, or gave the field back after Help or About or on the way back from
  // a results screen to data entry. Each time, the Qt field
  // selects its whole text (the one blank of an empty box included), so
  // whatever the user types replaces it.
  Int64 selectAllCount = 0;

  // The program writes `written` into the field as the text of `exact` (a
  // box's value in the box format, a solved value, scientific form).
  void programWrite(const std::string& written, double exact) {
    programText(written);
    program_ = ProgramWrite{written, exact};
  }
  // The program writes a text that stands for no value of its own (empty,
  // one blank, a text the calculator reads itself).
  void programText(const std::string& written) {
    text = written;
    programLength = static_cast<Int64>(written.size());
    program_.reset();
  }
  // What the user typed or pasted replaces the text, and the text is no
  // longer the program's.
  void userEdit(const std::string& typed) {
    text = typed;
    program_.reset();
  }
  // The text stays, but no longer stands for a value the program wrote: it
  // commits as written (a text the program wrote without a value, a value
  // left over from another calculator).
  void forgetProgramValue() { program_.reset(); }
  // While the field still shows the text the program wrote, the exact value
  // it wrote, rather than a re-reading of the text, which is rounded to the
  // box format or, in scientific form, would lose its exponent to the
  // character filter. Nothing once the text has changed.
  std::optional<double> heldProgramValue() const {
    if (program_ && text == program_->text) return program_->exact;
    return std::nullopt;
  }
  friend bool operator==(const TextField&, const TextField&) = default;

 private:
  struct ProgramWrite {
    std::string text;
    double exact = 0;
    friend bool operator==(const ProgramWrite&, const ProgramWrite&) = default;
  };
  std::optional<ProgramWrite> program_;  // the last text the program wrote with its value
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

// The control that holds the keyboard focus while the field does not: the
// window itself (no control), the main button, the table's scroll bar, a radio
// button, an extra button, or a place of the screen that takes a click (a
// calculator's pick zone, by its number).
enum class FocusKind { Window, MainButton, ScrollBar, Radio, Extra, PickZone };

struct KeyFocus {
  FocusKind kind = FocusKind::Window;
  Int64 index = 0;  // the radio button, extra button or pick zone
  friend bool operator==(const KeyFocus&, const KeyFocus&) = default;
};

// Tab went on from the last box to the buttons: the field was committed into
// box `box` and put away, standing on no box (gBoxNumber 0). It comes back
// onto a box with the next Tab into the boxes or a click on one, on the same
// screen (program code and gWindow), or onto `box` on the way back to data
// entry.
struct ParkedField {
  bool parked = false;
  Int64 program = 0;
  Int64 screen = 0;
  Int64 box = 0;
  friend bool operator==(const ParkedField&, const ParkedField&) = default;
};

struct Controls {
  WindowFrame window;
  Control okayButton;                   // OkayButton
  ScrollBar resultsScrollBar;           // ResultsScrollBar
  TextField editBox;                    // editBox
  std::array<Control, 9> choiceButton;  // choiceButton(0..8), radio buttons
  std::array<Control, 4> colorButton;   // ColorButton(0..3), push buttons
  bool editBoxFocused = false;          // the field holds the keyboard focus
  KeyFocus keyFocus;                    // the focus while the field does not hold it
  ParkedField parkedField;

  // Applies the window design: sizes, places, captions; every control hidden.
  void createControls();

  friend bool operator==(const Controls&, const Controls&) = default;
};
