/*
 * Runs random user sessions against one calculator and checks each one. randomSession draws the
 * steps and sessionRandom seeds the draws. A SessionDriver owns a TestProgram: it enters the
 * calculator when it is built, then run acts out each step and paints the screen to check it.
 * replay feeds a list of steps to a fresh driver and reports the first step that broke something.
 * shrink replays smaller lists until no single step, and no pair of steps, can be dropped without
 * the failure going away.
 */
#include "support/session_driver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>

#include "flow/okay_button.h"
#include "flow/table_scroll.h"
#include "input/boxes.h"
#include "input/field_typing.h"
#include "input/buttons.h"
#include "input/setup.h"
#include "window/main_window.h"
#include "window/screen_table.h"

namespace {

// Used by hostileEntry when its first draw (0 to 9) is below 5, each text equally likely.
const char* const kHostile[] = {"",    "abc",      "0",        "-0",   "-1",  "-100",  "-99.999", "2.5",
                                "1e-300", "1e300", "-1e300", "1e999", "nan", "inf",  "1,000",   " 7",
                                "99999999", "9999999999", "-99999999", ".5", "1e-5", "100", "12", "365"};

// Texts that are no number a box takes, or that another reading would take
// for another number: a decimal comma, a fraction, two points, a letter for
// a zero, a short exponent beyond the box's range.
const char* const kMisread[] = {"6,5",  "20 3/4", "1.2.3", "6o000", "1-300", "1e8",   "1e400", "-1e400",
                                "1e-8", "1e-300", "(7)",   "nan",   "1,00",  "$-1.00", "-$1.00", "1,000,000.50",
                                "2e5",  "1.5E-3", "+5",    "7%"};

// The return after the switch covers a value outside the listed kinds, since the switch has no
// default.
std::string stepName(StepKind k) {
  switch (k) {
    case StepKind::TypeInBox: return "type in box";
    case StepKind::TypeInField: return "type in field";
    case StepKind::Radio: return "radio";
    case StepKind::Extra: return "extra button";
    case StepKind::Main: return "main button";
    case StepKind::Scroll: return "scroll";
    case StepKind::Help: return "help and back";
    case StepKind::About: return "about and back";
    case StepKind::Print: return "print";
    case StepKind::Click: return "click";
    case StepKind::Restart: return "restart";
    case StepKind::Tab: return "tab";
    case StepKind::Paste: return "paste";
    case StepKind::Wheel: return "wheel";
    case StepKind::TableKey: return "table key";
  }
  return "?";
}

// A painted text that shows a value that is not a number: "nan" or "inf"
// standing as a word of its own ("-nan", "inf%", "$nan"), not inside one
// ("infinite").
bool showsNonNumber(const std::string& text) {
  // Bounds-checked, so a position before the start or past the end counts as no letter.
  auto letter = [&](std::size_t i) { return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); };
  // Slides a three-character window over the text. For "-nan" the window at 1 reads "nan", with
  // '-' before it and nothing after, so it matches. For "infinite" the window at 0 reads "inf" but
  // is followed by 'i', so it does not match.
  for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
    std::string word = text.substr(i, 3);
    // Lowercased so that "NaN" and "INF" are caught too.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word != "nan" && word != "inf") continue;
    if ((i == 0 || !letter(i - 1)) && !letter(i + 3)) return true;
  }
  return false;
}

std::string opText(const DrawOp& op) {
  // Indexed by op.kind, so the order of these names must follow DrawOp's kind values.
  static const char* const kinds[] = {"text", "line", "rect", "fill", "oval"};
  return std::string(kinds[op.kind]) + " (" + std::to_string(op.x1) + ", " + std::to_string(op.y1) + ", " +
         std::to_string(op.x2) + ", " + std::to_string(op.y2) + ")" + (op.text.empty() ? "" : " \"" + op.text + "\"");
}

// Everything painted lies inside the window (the page uses the window's
// coordinates) and shows no value that is not a number.
std::string checkOps(const RecordingContext& g, Int64 width, Int64 height, const char* where) {
  // Both bounds are inclusive: x == width still counts as inside.
  auto inX = [&](Int64 x) { return x >= 0 && x <= width; };
  auto inY = [&](Int64 y) { return y >= 0 && y <= height; };
  for (const DrawOp& op : g.ops) {
    bool inside = true;
    switch (op.kind) {
      case DrawOp::Text:
        if (showsNonNumber(op.text)) return std::string(where) + ": shows a value that is not a number: " + opText(op);
        // A text is judged by its anchor point only; its drawn extent is not measured.
        inside = inX(op.x1) && inY(op.y1);
        break;
      case DrawOp::Line:
        inside = inX(op.x1) && inY(op.y1) && inX(op.x2) && inY(op.y2);
        break;
      default:
        // For rectangles, fills and ovals, x2 and y2 are read as width and height. They must not
        // be negative, and the far corner must be inside too: a rect at x1 10 with x2 20 passes in
        // a window 30 wide, but not in one 29 wide.
        inside = op.x2 >= 0 && op.y2 >= 0 && inX(op.x1) && inY(op.y1) && inX(op.x1 + op.x2) && inY(op.y1 + op.y2);
        break;
    }
    if (!inside) return std::string(where) + ": drawn outside the window: " + opText(op);
  }
  return "";
}

// What Help or About must give back.
struct Kept {
  // A copy of everything that leaving Help or About must restore, taken by keep before the trip
  // and compared after it.
  Controls controls;
  Array1<Int64, 50> entry, visible;
  Array1<double, 50> value;
  Int64 window, boxNumber, boxShow, check, program;
  std::string warning;
};

Kept keep(const MainWindow& w) {
  return {w.controls, w.gBoxEntry, w.gBoxVisible, w.gBoxVal, w.gWindow, w.gBoxNumber, w.gBoxShow, w.gCheck,
          w.gProgram, w.gWarning};
}

// The checks run from the broadest difference to single controls and boxes, so the message names
// the first one found. The whole-Controls comparison at the end catches any control not compared
// one by one.
std::string compareKept(const Kept& a, const Kept& b, const char* what) {
  std::string where = std::string("after ") + what + ": ";
  if (a.program != b.program) return where + "another program code";
  if (a.window != b.window) return where + "another screen";
  Controls ca = a.controls, cb = b.controls;
  // Coming back focuses a shown field and selects its text; whether it held
  // the focus, or how often it was selected, is not kept.
  ca.editBoxFocused = cb.editBoxFocused = false;
  ca.editBox.selectAllCount = cb.editBox.selectAllCount = 0;
  if (!(ca.okayButton == cb.okayButton)) return where + "the main button changed";
  if (!(ca.resultsScrollBar == cb.resultsScrollBar)) return where + "the scroll bar changed";
  if (ca.editBox.text != cb.editBox.text) return where + "the field's text changed";
  if (!(ca.editBox == cb.editBox)) return where + "the field changed";
  for (std::size_t i = 0; i < ca.choiceButton.size(); ++i)
    if (!(ca.choiceButton[i] == cb.choiceButton[i])) return where + "radio button " + std::to_string(i) + " changed";
  for (std::size_t i = 0; i < ca.colorButton.size(); ++i)
    if (!(ca.colorButton[i] == cb.colorButton[i])) return where + "extra button " + std::to_string(i) + " changed";
  if (!(ca == cb)) return where + "a control changed";
  // The box arrays are indexed from 1. A NaN value counts as equal to a NaN, so a box that held
  // NaN before and after is not reported.
  for (Int64 i = 1; i <= 50; ++i) {
    if (a.entry(i) != b.entry(i) || a.visible(i) != b.visible(i) ||
        !(a.value(i) == b.value(i) || (std::isnan(a.value(i)) && std::isnan(b.value(i))))) {
      return where + "box " + std::to_string(i) + " changed";
    }
  }
  if (a.boxNumber != b.boxNumber || a.boxShow != b.boxShow) return where + "the field's box changed";
  if (a.check != b.check || a.warning != b.warning) return where + "the warning changed";
  return "";
}

bool sameOp(const DrawOp& a, const DrawOp& b) {
  // Every field of the op counts, including colour, font, size and pen, which opText does not
  // show.
  return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.text == b.text &&
         a.color == b.color && a.font == b.font && a.size == b.size && a.pen == b.pen;
}

// The first difference between two paints of what must be the same screen.
std::string comparePaints(const std::vector<DrawOp>& first, const std::vector<DrawOp>& again) {
  // Compares op by op up to the shorter list. A difference in length is reported only when the
  // common part is identical.
  const std::size_t n = std::min(first.size(), again.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (sameOp(first[i], again[i])) continue;
    if (first[i].kind == DrawOp::Text && again[i].kind == DrawOp::Text) {
      return "shows \"" + again[i].text + "\" where the first press showed \"" + first[i].text + "\"";
    }
    // The same text from opText means the two ops differ only in fields opText leaves out.
    if (opText(again[i]) == opText(first[i])) {
      return "draws " + opText(again[i]) + " in another colour, font, size or pen than the first press";
    }
    return "draws " + opText(again[i]) + " where the first press drew " + opText(first[i]);
  }
  if (first.size() != again.size()) {
    return "draws " + std::to_string(again.size()) + " things where the first press drew " + std::to_string(first.size());
  }
  return "";
}

bool sameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// A button shown and enabled, with this caption (any caption: nullptr).
bool shownAs(const Control& button, const char* caption) {
  // A nullptr caption accepts any caption.
  return button.visible && button.enabled && (caption == nullptr || button.caption == caption);
}

template <typename Controls>
std::vector<std::size_t> shownIndices(const Controls& controls) {
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (controls[i].visible && controls[i].enabled) shown.push_back(i);
  return shown;
}

}  // namespace

std::string describe(const SessionStep& s) {
  // pick % 1000 keeps the number short; it labels the step and is not the value act uses. Only
  // typing and pasting steps carry text.
  std::string d = stepName(s.kind) + " #" + std::to_string(s.pick % 1000);
  if (s.kind == StepKind::TypeInBox || s.kind == StepKind::TypeInField || s.kind == StepKind::Paste) {
    d += " \"" + s.text + "\"";
  }
  return d;
}

// Draws from 0 to 9: below 5, a text from kHostile; 5, a field of limit nines; 6 to 9, a random
// finite number. limit -1 means the text is never cut, which is how pastedEntry asks for it.
std::string hostileEntry(std::mt19937_64& random, Int64 limit) {
  std::string text;
  const std::uint64_t r = random() % 10;
  if (r < 5) {
    text = kHostile[random() % (sizeof kHostile / sizeof kHostile[0])];
  } else if (r < 6) {
    text = std::string(static_cast<std::size_t>(std::max<Int64>(limit, 0)), '9');  // the field full
  } else {
    // A finite number of any magnitude and sign, as a user would type it.
    std::uniform_real_distribution<double> exponent(-12, 14);
    // The magnitude runs from 1e-12 to just under 1e14, with a random sign.
    double v = std::pow(10.0, exponent(random)) * (random() % 2 == 0 ? 1 : -1);
    if (random() % 3 == 0) v = std::round(v);
    char buf[64];
    // With "%.2f", tiny values come out as "0.00" or "-0.00".
    std::snprintf(buf, sizeof buf, random() % 2 == 0 ? "%.10g" : "%.2f", v);
    text = buf;
  }
  // Cut to the limit: "%.2f" of -123456789.123 gives "-123456789.12", 13 characters, which becomes
  // "-123456789.1" for a limit of 12.
  if (limit >= 0 && static_cast<Int64>(text.size()) > limit) text.resize(static_cast<std::size_t>(limit));
  return text;
}

namespace {

// What a user pastes: numbers with separators and signs, exponents with or
// without their sign, and the hostile entries uncut.
std::string pastedEntry(std::mt19937_64& random) {
  static const char* const kPasted[] = {"$500,000.00", "1,000,000", "12,500", "2e5", "1.5E1", "2.5E-3",
                                        "(7)", "6o000", "99,999,999,999", "1,234,567.891", "\u22123.5%",
                                        "  42  ", "1e999", "abc", ""};
  // Half the time a text from the list, otherwise an uncut hostile entry.
  if (random() % 2 == 0) return kPasted[random() % (sizeof kPasted / sizeof kPasted[0])];
  return hostileEntry(random, -1);
}

}  // namespace

// Repeating a kind in the table weights it: TypeInBox has 4 of the 17 entries when keys are off.
// The five key and wheel kinds sit at the end, after the first kWithoutKeys entries.
std::vector<SessionStep> randomSession(std::mt19937_64& random, int steps, bool keyboardAndWheel, bool misreadTexts) {
  // Weights: typing and the main button most often.
  static const StepKind kinds[] = {StepKind::TypeInBox, StepKind::TypeInBox, StepKind::TypeInBox,
                                   StepKind::TypeInBox, StepKind::TypeInField, StepKind::Radio,
                                   StepKind::Radio,     StepKind::Extra,       StepKind::Main,
                                   StepKind::Main,      StepKind::Main,        StepKind::Scroll,
                                   StepKind::Help,      StepKind::About,       StepKind::Print,
                                   StepKind::Click,     StepKind::Restart,
                                   // The keyboard and the wheel.
                                   StepKind::Tab,       StepKind::Tab,         StepKind::Paste,
                                   StepKind::Wheel,     StepKind::TableKey};
  constexpr std::size_t kWithoutKeys = 17;
  const std::size_t choices = keyboardAndWheel ? sizeof kinds / sizeof kinds[0] : kWithoutKeys;
  std::vector<SessionStep> session;
  for (int i = 0; i < steps; ++i) {
    SessionStep s;
    s.kind = kinds[random() % choices];
    // Restart is kept only one time in four; otherwise the step becomes a main-button press.
    if (s.kind == StepKind::Restart && random() % 4 != 0) s.kind = StepKind::Main;
    // Every step gets a pick. act takes it modulo whatever choices the screen offers when the step
    // runs, so the same pick can choose differently as the screen changes.
    s.pick = random();
    // Typed entries longer than any field are cut when the step runs;
    // pasted ones arrive whole, with separators now and then.
    if (s.kind == StepKind::TypeInBox || s.kind == StepKind::TypeInField) s.text = hostileEntry(random, 12);
    if (s.kind == StepKind::Paste) s.text = pastedEntry(random);
    const bool typed = s.kind == StepKind::TypeInBox || s.kind == StepKind::TypeInField || s.kind == StepKind::Paste;
    // When misreadTexts is set, a quarter of typing and pasting steps take a text from kMisread
    // instead.
    if (misreadTexts && typed && random() % 4 == 0) s.text = kMisread[random() % (sizeof kMisread / sizeof kMisread[0])];
    session.push_back(s);
  }
  return session;
}

std::mt19937_64 sessionRandom(std::uint64_t seed, Int64 code, std::uint64_t session) {
  // The same seed, code and session number always give the same stream, so a failing session can
  // be replayed.
  return std::mt19937_64(seed * 1000003u + static_cast<std::uint64_t>(code) * 7919u + session);
}

SessionDriver::SessionDriver(Int64 code) : code_(code) { enter(); }

void SessionDriver::enter() {
  // Enters through the calculator's menu command when it is registered and bound to a menu item.
  // Otherwise it sets the program code and title itself and starts the program directly.
  if (const CalculatorEntry* calc = findCalculator(code_); calc != nullptr && p_.app.isBound(calc->itemName)) {
    p_.app.choose(calc->itemName);
  } else {
    p_.w.gProgram = code_;
    p_.w.controls.window.title = "Calculator " + std::to_string(code_);
    startProgram(p_.w);
  }
}

std::string SessionDriver::run(const SessionStep& step) {
  try {
    // The screen is checked only when the step itself found nothing.
    std::string broken = act(step);
    if (broken.empty()) broken = checkScreen();
    return broken;
  } catch (const std::exception& e) {
    // An exception becomes the step's failure, so replay stops at that step instead of ending the
    // test.
    return std::string("exception: ") + e.what();
  }
}

std::string SessionDriver::check() {
  try {
    return checkScreen();
  } catch (const std::exception& e) {
    return std::string("exception: ") + e.what();
  }
}

std::string SessionDriver::act(const SessionStep& step) {
  MainWindow& w = p_.w;
  Controls& c = w.controls;
  // Typing stops at the field's length (what fits is typed, the rest is
  // not); a typed text is never longer than the limit, so it always fits.
  auto typeText = [&] {
    std::string text = step.text;
    // Cut to the field's limitText at run time, since fields differ in length. editField returning
    // false counts as a refusal.
    if (static_cast<Int64>(text.size()) > c.editBox.limitText) text.resize(static_cast<std::size_t>(c.editBox.limitText));
    if (!editField(w, text)) return "typing " + text + " was refused";
    return std::string();
  };
  switch (step.kind) {
    case StepKind::TypeInBox: {
      // Only while boxes are shown: picks a visible box and clicks its centre unless the field is
      // already there. The text then goes wherever the field stands, even if the click did not
      // move it.
      if (w.gBoxShow == 1) {
        std::vector<Int64> boxes;
        for (Int64 i = 1; i <= boxCount(w); ++i)
          if (w.gBoxVisible(i) == 1) boxes.push_back(i);
        if (!boxes.empty()) {
          const Int64 box = boxes[step.pick % boxes.size()];
          if (w.gBoxNumber != box) Event_MouseDown(w, w.gBoxLeft(box) + w.gWidth / 2, w.gBoxTop(box) + w.gHeight / 2);
        }
      }
      if (c.editBox.visible) return typeText();
      break;
    }
    case StepKind::TypeInField:
      if (c.editBox.visible) return typeText();
      break;
    case StepKind::Radio: {
      const auto shown = shownIndices(c.choiceButton);
      if (!shown.empty()) choiceButtonClicked(w, static_cast<Int64>(shown[step.pick % shown.size()]));
      break;
    }
    case StepKind::Extra: {
      const auto shown = shownIndices(c.colorButton);
      if (!shown.empty()) ColorButton_Action(w, static_cast<Int64>(shown[step.pick % shown.size()]));
      break;
    }
    case StepKind::Main: {
      if (!shownAs(c.okayButton, nullptr)) break;
      // Read before the press, which can change the caption. A press under another caption, or a
      // refused one (gCheck >= 0), gets no repeat check.
      const bool computes = c.okayButton.caption == "Okay";
      const Int64 screen = w.gWindow;
      const Int64 selected = c.editBox.selectAllCount;
      OkayButton_Action(w);
      if (!computes || w.gCheck >= 0) break;
      // After an accepted press there are three ways back to data entry: the Data extra button,
      // the main button captioned Data, or the entry screen showing results at once.
      if (shownAs(c.colorButton[0], "Data")) return repressAfter(WayBack::DataButton);
      if (shownAs(c.okayButton, "Data")) return repressAfter(WayBack::MainButton);
      // Results shown on the entry screen itself: the press went back to
      // data entry at once.
      if (screen == EntryScreen && w.gWindow == EntryScreen && w.gPrint == 1 && shownAs(c.okayButton, "Okay")) {
        // Checks that the field came back focused and that its text was selected again after the
        // press.
        if (std::string broken = fieldGivenBack(selected); !broken.empty()) return "an accepted press: " + broken;
        return repressAfter(WayBack::Stay);
      }
      break;
    }
    case StepKind::Scroll: {
      ScrollBar& bar = c.resultsScrollBar;
      if (!bar.visible) break;
      // Minimum, middle or maximum: with 0 to 10 the values are 0, 5 and 10.
      const Int64 values[3] = {bar.minimum, bar.minimum + (bar.maximum - bar.minimum) / 2, bar.maximum};
      bar.value = values[step.pick % 3];
      ResultsScrollBar_ValueChanged(w);
      break;
    }
    case StepKind::Help:
      return roundTrip(true);
    case StepKind::About:
      return roundTrip(false);
    case StepKind::Print: {
      // Menu items are refreshed first; Print is skipped while it is disabled.
      p_.app.Event_EnableMenuItems();
      if (!p_.app.menuBar().item("Print")->enabled) break;
      p_.app.choose("Print");
      return checkPage();
    }
    case StepKind::Click: {
      const Int64 width = std::max<Int64>(1, w.width());
      const Int64 height = std::max<Int64>(1, w.height());
      // The pick picks a pixel: x = pick % width, y = (pick / width) % height. With width 400 and
      // pick 1234, x is 34 and y is 3 % height. The max with 1 avoids a division by zero for an
      // empty window.
      Event_MouseDown(w, static_cast<Int64>(step.pick % static_cast<std::uint64_t>(width)),
                      static_cast<Int64>((step.pick / static_cast<std::uint64_t>(width)) % static_cast<std::uint64_t>(height)));
      break;
    }
    case StepKind::Restart:
      enter();
      break;
    case StepKind::Tab: {
      const Int64 before = w.gBoxNumber;
      // An even pick sends Tab, an odd one Backtab.
      Event_KeyDown(w, "\t", step.pick % 2 == 0 ? WindowKey::Tab : WindowKey::Backtab);
      // A text the box does not take keeps the field on its box, under the
      // warning that says why.
      const bool refused = !w.fieldWarning.empty() && w.gWarning == w.fieldWarning && w.gCheck == before;
      // A failure only when the field is shown on the boxes, stayed on the same box without a
      // refusal, and more than one box is visible to move to.
      if (c.editBox.visible && w.gBoxShow == 1 && w.gBoxNumber == before && boxCount(w) > 1 && !refused) {
        Int64 shown = 0;
        for (Int64 i = 1; i <= boxCount(w); ++i) shown += w.gBoxVisible(i) == 1 ? 1 : 0;
        if (shown > 1) return "Tab left the field on box " + std::to_string(before);
      }
      break;
    }
    case StepKind::Paste:
      return paste(step.text);
    case StepKind::Wheel:
      // A wheel step of -15 to 15; the scroll bar must stay within its range.
      Event_MouseWheel(w, static_cast<Int64>(step.pick % 31) - 15);
      return checkScrollBar();
    case StepKind::TableKey: {
      static const WindowKey keys[] = {WindowKey::Up,       WindowKey::Down, WindowKey::PageUp,
                                       WindowKey::PageDown, WindowKey::Home, WindowKey::End};
      Event_KeyDown(w, "", keys[step.pick % 6]);
      return checkScrollBar();
    }
  }
  return "";
}

std::string SessionDriver::paste(const std::string& text) {
  MainWindow& w = p_.w;
  const TextField& field = w.controls.editBox;
  if (!field.visible) return "";
  const std::string before = field.text;
  // An accepted paste has nothing more to check.
  if (editField(w, text)) return "";
  // Refused: nothing of it in the field, and the warning says why.
  if (field.text != before) return "a refused paste changed the field";
  // A refusal is accepted only when numberLength of the text exceeds the field's limit, with the
  // length warning set.
  if (numberLength(text) <= field.limitText) return "the paste of \"" + text + "\" was refused though it fits";
  if (w.gCheck < 0 || w.gWarning != fieldLengthWarning(field)) return "a refused paste gave no warning";
  return "";
}

std::string SessionDriver::checkScrollBar() {
  const ScrollBar& bar = p_.w.controls.resultsScrollBar;
  // The max covers a bar whose maximum lies below its minimum: then only the minimum is in range.
  if (bar.value < bar.minimum || bar.value > std::max(bar.minimum, bar.maximum)) {
    return "the table's scroll bar stands at " + std::to_string(bar.value) + " outside " +
           std::to_string(bar.minimum) + ".." + std::to_string(bar.maximum);
  }
  return "";
}

std::string SessionDriver::roundTrip(bool help) {
  MainWindow& w = p_.w;
  p_.app.Event_EnableMenuItems();
  // Help is tried only while its menu item is enabled; About is always tried.
  if (help && !p_.app.menuBar().item("WindowHelp")->enabled) return "";
  const Kept before = keep(w);
  p_.app.choose(help ? "WindowHelp" : "AboutTVX");
  if (w.gProgram != (help ? kHelpCode : kAboutCode)) return help ? "Help did not show" : "About did not show";
  if (std::string broken = checkScreen(); !broken.empty()) return (help ? "on Help: " : "on About: ") + broken;
  if (help) {
    // Help is left through its main button, About by any key.
    OkayButton_Action(w);
  } else {
    Event_KeyDown(w, "x");
  }
  return compareKept(before, keep(w), help ? "Help" : "About");
}

std::string SessionDriver::repressAfter(WayBack way) {
  MainWindow& w = p_.w;
  // The paint and box values left by the first accepted press. Going back and pressing again with
  // nothing changed must give the same values and an identical paint.
  const std::vector<DrawOp> first = p_.paint().ops;
  const Array1<double, 50> values = w.gBoxVal;
  // Indexed by the WayBack value, so these texts must follow its order: DataButton, MainButton,
  // Stay.
  const char* const ways[] = {"Data, then the main button with nothing changed: ",
                              "the main button as Data, then again with nothing changed: ",
                              "the main button again with nothing changed: "};
  const std::string where = ways[static_cast<int>(way)];
  const Int64 selected = w.controls.editBox.selectAllCount;
  if (way == WayBack::DataButton) ColorButton_Action(w, 0);
  if (way == WayBack::MainButton) OkayButton_Action(w);
  // For Stay, act has already checked the field before calling.
  if (way != WayBack::Stay) {
    if (std::string broken = fieldGivenBack(selected); !broken.empty()) return where + broken;
  }
  if (!shownAs(w.controls.okayButton, "Okay")) return where + "no main button to compute with";
  OkayButton_Action(w);
  if (w.gCheck >= 0) return where + "refused the entries: " + w.gWarning;
  for (Int64 i = 1; i <= boxCount(w); ++i) {
    // "%.17g" prints the full double, so values that differ only in the last bits still show as
    // different numbers.
    if (!sameValue(values(i), w.gBoxVal(i))) {
      char buf[128];
      std::snprintf(buf, sizeof buf, "box %lld holds %.17g where the first press left %.17g", static_cast<long long>(i),
                    w.gBoxVal(i), values(i));
      return where + buf;
    }
  }
  if (std::string differs = comparePaints(first, p_.paint().ops); !differs.empty()) return where + differs;
  return "";
}

std::string SessionDriver::fieldGivenBack(Int64 selectedBefore) {
  const TextField& field = p_.w.controls.editBox;
  if (!field.visible || !p_.w.controls.editBoxFocused) return "the field came back hidden or without the focus";
  // Any change in the selection count counts as the text being selected again.
  if (field.selectAllCount == selectedBefore) return "the field came back without its text selected";
  return "";
}

std::string SessionDriver::checkScreen() {
  MainWindow& w = p_.w;
  RecordingContext& g = p_.paint();
  if (std::string broken = checkOps(g, w.width(), w.height(), "screen"); !broken.empty()) return broken;
  const TextField& field = w.controls.editBox;
  // The field's place is checked only for calculator codes with boxes shown. It must stand on a
  // visible box, 2 pixels in from that box's left and top.
  if (isCalculatorCode(w.gProgram) && field.visible && w.gBoxShow == 1) {
    const Int64 n = w.gBoxNumber;
    if (n < 1 || n > boxCount(w)) return "the field stands on no box (" + std::to_string(n) + ")";
    if (w.gBoxVisible(n) != 1) return "the field stands on hidden box " + std::to_string(n);
    if (field.left != w.gBoxLeft(n) + 2 || field.top != w.gBoxTop(n) + 2) {
      return "the field is not on its box " + std::to_string(n);
    }
  }
  return "";
}

std::string SessionDriver::checkPage() {
  MainWindow& w = p_.w;
  // A nonzero gPrinting means the print never finished.
  if (w.gPrinting != 0) return "printing did not end";
  // The fake printer always begins its page: any message is a paint that failed.
  if (!p_.host.messages.empty()) return "the page was not printed: " + p_.host.messages.back();
  return checkOps(p_.host.page, w.width(), w.height(), "page");
}

Replay replay(Int64 code, const std::vector<SessionStep>& steps) {
  SessionDriver d(code);
  // A failure of the first check is reported at index 0, the same index as a failure of the first
  // step, with "at entry:" to tell them apart.
  if (std::string broken = d.check(); !broken.empty()) return {0, "at entry: " + broken};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    std::string broken = d.run(steps[i]);
    if (!broken.empty()) return {static_cast<int>(i), broken};
  }
  // An empty Replay, which shrink reads as no failure through its negative failedAt.
  return {};
}

std::vector<SessionStep> shrink(Int64 code, std::vector<SessionStep> steps) {
  Replay r = replay(code, steps);
  if (r.failedAt < 0) return steps;
  // Steps after the failing one cannot matter, so they are dropped first: a failure at index 3
  // leaves 4 steps.
  steps.resize(static_cast<std::size_t>(r.failedAt) + 1);
  // Whether the steps without those at i and j (j == i: one step) still
  // fail; if so they become the steps, cut after the failing one.
  auto dropped = [&](std::size_t i, std::size_t j) {
    std::vector<SessionStep> fewer;
    for (std::size_t k = 0; k < steps.size(); ++k)
      if (k != i && k != j) fewer.push_back(steps[k]);
    const Replay f = replay(code, fewer);
    if (f.failedAt < 0) return false;
    fewer.resize(static_cast<std::size_t>(f.failedAt) + 1);
    steps = fewer;
    return true;
  };
  // One step at a time; where no single step can go, two at a time (a step
  // may only matter together with another, such as a press and the press
  // that undoes it).
  bool shorter = true;
  // After any successful drop, both passes start again on the shorter list. The loop ends when no
  // single step and no pair of steps can go without the failure going away. The failure kept may
  // show a different message than the first one.
  while (shorter) {
    shorter = false;
    for (std::size_t i = 0; i < steps.size() && !shorter; ++i) shorter = dropped(i, i);
    for (std::size_t i = 0; i < steps.size() && !shorter; ++i)
      for (std::size_t j = i + 1; j < steps.size() && !shorter; ++j) shorter = dropped(i, j);
  }
  return steps;
}
