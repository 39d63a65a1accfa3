// The window from the keyboard alone and through its accessibility tree: on
// every screen with radio buttons or extra buttons Tab visits the boxes, each
// set of radio buttons once, the extra buttons from left to right and the main
// button, and Shift+Tab the same way back; Space and the arrows do what a
// click does; each shown control carries its role and the name the screen
// gives it, and the hidden ones are not offered.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

#include "calc/technical/technical_state.h"
#include "qt/qt_widgets.h"
#include "qt_session.h"

namespace {

struct Named {
  QAccessible::Role role;
  QString name;
  bool operator==(const Named& o) const { return role == o.role && name == o.name; }
};

std::ostream& operator<<(std::ostream& os, const Named& n) {
  return os << "role " << static_cast<int>(n.role) << " \"" << n.name.toStdString() << "\"";
}

class KeyboardA11y : public QtSession {
 protected:
  QWidget* focused() { return window->focusWidget(); }
  void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(focused(), k, mods); }

  // One stop of the chain as the widgets show it: the field on a box, or a
  // control.
  std::string stopName() {
    QWidget* f = focused();
    if (f == window->editBox()) return "box " + std::to_string(w().gBoxNumber);
    if (f == window->okayButton()) return "main";
    if (f == window->scrollBar()) return "scroll bar";
    for (int i = 0; i < 9; ++i)
      if (f == window->choiceButton(i)) return "radio " + std::to_string(i);
    for (int i = 0; i < 4; ++i)
      if (f == window->colorButton(i)) return "extra " + std::to_string(i);
    for (int k = 0; window->pickZone(k) != nullptr; ++k)
      if (f == window->pickZone(k)) return "zone " + std::to_string(k);
    return "window";
  }

  // What the shown widgets say the chain is: the shown boxes (as many field
  // stops), the pick zones, the scroll bar, one stop per group of shown radio
  // buttons, the shown extra buttons by their place from the left, the main
  // button. Radio stops are named by group, as any button of the group may
  // take the focus.
  std::multiset<std::string> expectedStops(int boxes) {
    std::multiset<std::string> out;
    for (int i = 0; i < boxes; ++i) out.insert("box");
    for (int k = 0; window->pickZone(k) != nullptr; ++k)
      if (window->pickZone(k)->isVisible()) out.insert("zone " + std::to_string(k));
    if (window->scrollBar()->isVisible()) out.insert("scroll bar");
    std::set<QButtonGroup*> groups;
    for (int i = 0; i < 9; ++i)
      if (window->choiceButton(i)->isVisible()) groups.insert(window->choiceButton(i)->group());
    for (std::size_t g = 0; g < groups.size(); ++g) out.insert("radio set");
    for (int i = 0; i < 4; ++i)
      if (window->colorButton(i)->isVisible()) out.insert("extra " + std::to_string(i));
    if (window->okayButton()->isVisible()) out.insert("main");
    return out;
  }
  static std::string kindOf(const std::string& stop) {
    if (stop.rfind("box", 0) == 0) return "box";
    if (stop.rfind("radio", 0) == 0) return "radio set";
    return stop;
  }

  int shownBoxes() {
    if (!window->editBox()->isVisible() || w().gBoxShow != 1) return window->editBox()->isVisible() ? 1 : 0;
    int n = 0;
    for (Int64 i = 1; i <= 50; ++i) n += w().gBoxVisible(i) == 1 && i <= w().graphModule.gNumBoxes ? 1 : 0;
    return n;
  }

  // Walks the chain once with Tab and once back with Shift+Tab from where
  // the focus stands; each stop once, the extra buttons from left to right
  // after the radio buttons and before the main button, and back.
  void checkChain(const std::string& where) {
    const std::multiset<std::string> expected = expectedStops(shownBoxes());
    const std::size_t n = expected.size();
    if (n == 0) return;
    std::vector<std::string> forward, kinds;
    for (std::size_t i = 0; i < n; ++i) {
      key(Qt::Key_Tab);
      forward.push_back(stopName());
      kinds.push_back(kindOf(forward.back()));
    }
    EXPECT_EQ(std::multiset<std::string>(kinds.begin(), kinds.end()), expected) << where;
    // Round: one more Tab comes to the first stop again.
    key(Qt::Key_Tab);
    EXPECT_EQ(stopName(), forward.front()) << where;
    // The order of kinds: boxes, zones, scroll bar, radio sets, extras
    // (left to right), main.
    auto rank = [](const std::string& k) {
      if (k == "box") return 0;
      if (k.rfind("zone", 0) == 0) return 1;
      if (k == "scroll bar") return 2;
      if (k == "radio set") return 3;
      if (k.rfind("extra", 0) == 0) return 4;
      return 5;
    };
    // From the first stop of the chain: where the walk wrapped round.
    std::size_t wrap = 0;
    for (std::size_t i = 1; i < kinds.size() && wrap == 0; ++i)
      if (rank(kinds[i - 1]) > rank(kinds[i])) wrap = i;
    std::rotate(kinds.begin(), kinds.begin() + static_cast<std::ptrdiff_t>(wrap), kinds.end());
    for (std::size_t i = 1; i < kinds.size(); ++i) EXPECT_LE(rank(kinds[i - 1]), rank(kinds[i])) << where;
    int lastLeft = -1;
    for (const std::string& k : kinds) {
      if (k.rfind("extra", 0) != 0) continue;
      const int left = window->colorButton(std::stoi(k.substr(6)))->x();
      EXPECT_LT(lastLeft, left) << where;
      lastLeft = left;
    }
    // Back: Shift+Tab visits the same stops in the reverse order.
    std::vector<std::string> backward;
    key(Qt::Key_Tab, Qt::ShiftModifier);
    for (std::size_t i = 0; i < n; ++i) {
      backward.push_back(stopName());
      key(Qt::Key_Backtab, Qt::ShiftModifier);
    }
    std::multiset<std::string> a(forward.begin(), forward.end()), b(backward.begin(), backward.end());
    EXPECT_EQ(a, b) << where;
  }

  Named named(QWidget* widget) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    if (a == nullptr) return {QAccessible::NoRole, "<none>"};
    return {a->role(), a->text(QAccessible::Name)};
  }

  // The controls the window offers to assistive technology, by name.
  std::map<QString, Named> offered() {
    std::map<QString, Named> out;
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(window->canvas());
    for (int i = 0; i < canvas->childCount(); ++i) {
      QAccessibleInterface* c = canvas->child(i);
      EXPECT_FALSE(c->state().invisible) << c->text(QAccessible::Name).toStdString();
      out[c->text(QAccessible::Name)] = {c->role(), c->text(QAccessible::Name)};
    }
    return out;
  }
};

TEST_F(KeyboardA11y, EveryScreenWithButtonsIsWalkedByTab) {
  int screens = 0;
  for (const TypicalInput& input : typicalInputs()) {
    start(input.code);
    const std::string name = input.name;
    checkChain(name + ", entry");
    int step = 0;
    for (const TypicalAction& a : input.actions) {
      act(a);
      ++step;
      if (a.kind != TypicalAction::Press) continue;
      bool buttons = window->okayButton()->isVisible();
      for (int i = 0; i < 9; ++i) buttons = buttons || window->choiceButton(i)->isVisible();
      for (int i = 0; i < 4; ++i) buttons = buttons || window->colorButton(i)->isVisible();
      if (!buttons) continue;
      checkChain(name + ", after step " + std::to_string(step));
      ++screens;
    }
  }
  EXPECT_GT(screens, 19);
}

TEST_F(KeyboardA11y, SpaceAndTheArrowsDoWhatAClickDoes) {
  // Amortized Loans by the keys: solve for the rate (radio button 1).
  start(14);
  for (const char* text : {"200000", "", "12", "360"}) {
    QTest::keyClicks(focused(), text);
    key(Qt::Key_Tab);
  }
  ASSERT_EQ(focused(), window->choiceButton(4));  // "payment" is selected
  key(Qt::Key_Down);
  EXPECT_EQ(focused(), window->choiceButton(0));
  EXPECT_TRUE(window->choiceButton(0)->isChecked());
  key(Qt::Key_Down);
  EXPECT_EQ(focused(), window->choiceButton(1));
  EXPECT_TRUE(window->choiceButton(1)->isChecked());
  EXPECT_FALSE(window->choiceButton(4)->isChecked());
  EXPECT_EQ(w().gBoxVisible(2), 0);  // the rate is solved
  EXPECT_EQ(w().gBoxVisible(5), 1);
  // The payment box, now shown, is reached by Shift+Tab; 1199.10 typed.
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), window->editBox());
  EXPECT_EQ(w().gBoxNumber, 5);
  QTest::keyClicks(focused(), "1199.10");
  key(Qt::Key_Return);  // Return from the field: the main button
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  // 360 monthly payments of 1199.10 on 200000: 6.00% a year.
  EXPECT_TRUE(shows("6.00%"));

  // The results: Data, then the main button "Table", pressed by Space as
  // by a click; it stays shown ("Results") and keeps the focus.
  key(Qt::Key_Tab);
  EXPECT_EQ(focused(), window->colorButton(0));
  key(Qt::Key_Tab);
  QPushButton* table = window->okayButton();
  ASSERT_EQ(focused(), table);
  ASSERT_EQ(table->text(), "Table");
  key(Qt::Key_Space);
  EXPECT_TRUE(window->scrollBar()->isVisible());
  EXPECT_EQ(focused(), table);
  // On to the scroll bar, whose keys move the table.
  key(Qt::Key_Tab);
  EXPECT_EQ(focused(), window->scrollBar());
  key(Qt::Key_End);
  EXPECT_EQ(w().controls.resultsScrollBar.value, w().controls.resultsScrollBar.maximum);
  // Return presses the main button ("Results"), also from the Data button:
  // there it shows the table again rather than going back to data entry.
  key(Qt::Key_Tab);
  key(Qt::Key_Return);
  EXPECT_FALSE(window->scrollBar()->isVisible());
  key(Qt::Key_Tab);
  ASSERT_EQ(focused(), window->colorButton(0));
  key(Qt::Key_Return);
  EXPECT_TRUE(window->scrollBar()->isVisible());

  // The mouse on the same entries: the same solved rate.
  start(14);
  keyInto(1, "200000");
  QTest::mouseClick(window->choiceButton(1), Qt::LeftButton);
  EXPECT_TRUE(window->choiceButton(1)->isChecked());
  EXPECT_EQ(focused(), window->editBox());  // a click leaves the keys to the field
  keyInto(3, "12");
  keyInto(4, "360");
  keyInto(5, "1199.10");
  QTest::mouseClick(window->okayButton(), Qt::LeftButton);
  EXPECT_TRUE(shows("6.00%"));
}

TEST_F(KeyboardA11y, F10OpensTheMenus) {
  // A shortcut of the window acts while the window is active.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(focused(), Qt::Key_F10);
  ASSERT_NE(window->menuBar()->activeAction(), nullptr);
  EXPECT_EQ(window->menuBar()->activeAction()->text(), "File");
}

TEST_F(KeyboardA11y, FilingStatusAndTheExerciseFromTheKeys) {
  // Federal Income Taxes: the filing status by the arrows, as by a click.
  start(5);
  QTest::keyClicks(focused(), "45000");
  key(Qt::Key_Tab);
  QRadioButton* first = qobject_cast<QRadioButton*>(focused());
  ASSERT_NE(first, nullptr) << stopName();
  key(Qt::Key_Down);
  QRadioButton* second = qobject_cast<QRadioButton*>(focused());
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_TRUE(second->isChecked());
  EXPECT_FALSE(first->isChecked());
  key(Qt::Key_Space);
  EXPECT_TRUE(second->isChecked());
  key(Qt::Key_Return);
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  EXPECT_TRUE(shows("married filing jointly, or qualifying widow(er)"));

  // Technical Analysis: Begin, then a chart and a reason from the keys.
  start(20);
  while (focused() != window->okayButton()) key(Qt::Key_Tab);
  key(Qt::Key_Space);
  ASSERT_EQ(w().gWindow, 2);
  key(Qt::Key_Tab);
  ASSERT_EQ(focused(), window->pickZone(0));
  key(Qt::Key_Tab);
  ASSERT_EQ(focused(), window->pickZone(1));
  key(Qt::Key_Space);
  EXPECT_EQ(w().calculator.get<TechnicalState>().pickedChart, 2);
  EXPECT_TRUE(window->pickZone(1)->isChecked());
  EXPECT_FALSE(window->okayButton()->isVisible());
  key(Qt::Key_Tab);
  ASSERT_EQ(focused(), window->choiceButton(0));
  key(Qt::Key_Up);  // wraps to "no idea"
  EXPECT_TRUE(window->choiceButton(5)->isChecked());
  EXPECT_TRUE(window->okayButton()->isVisible());
  key(Qt::Key_Return);
  EXPECT_EQ(w().calculator.get<TechnicalState>().turnsStarted, 2);
  // A click inside the upper chart still picks it, and leaves the focus.
  QWidget* before = focused();
  const GraphModule& gm = w().graphModule;
  QTest::mouseClick(window->canvas(), Qt::LeftButton, {},
                    QPoint(static_cast<int>(gm.gGraphLeft(1) + 20), static_cast<int>(gm.gGraphTop(1) + 20)));
  EXPECT_EQ(w().calculator.get<TechnicalState>().pickedChart, 1);
  EXPECT_EQ(focused(), before);
}

TEST_F(KeyboardA11y, EachControlHasItsRoleAndTheNameOnTheScreen) {
  start(14);
  const QString prompts[5] = {"Amount borrowed (if $100,000, enter 100000):",
                              "Annual interest rate on loan (if 14.25%, enter 14.25):",
                              "Number of payments per year (if monthly, enter 12):",
                              "Total number of payments (if 60 monthly payments, enter 60):",
                              "Size of periodic payments (if $1,000/month, enter 1000):"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(named(window->choiceButton(i)), (Named{QAccessible::RadioButton, prompts[i]})) << i;
  }
  EXPECT_EQ(named(window->editBox()), (Named{QAccessible::EditableText, prompts[0]}));
  EXPECT_EQ(named(window->okayButton()), (Named{QAccessible::Button, "Okay"}));
  key(Qt::Key_Tab);
  EXPECT_EQ(named(window->editBox()).name, prompts[1]);
  // Offered: the five radio buttons, the field and the main button; not the
  // hidden extra buttons with their design captions, nor the scroll bar.
  std::map<QString, Named> shown = offered();
  EXPECT_EQ(shown.size(), 6u);  // the field shares its name with radio button 1
  EXPECT_EQ(shown.count("Green"), 0u);
  EXPECT_EQ(shown.count("Okay"), 1u);

  // The results: the buttons by their captions on the screen.
  start(14);
  for (const char* text : {"200000", "6", "12", "360"}) {
    QTest::keyClicks(focused(), text);
    key(Qt::Key_Tab);
  }
  key(Qt::Key_Return);
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  shown = offered();
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown["Data"], (Named{QAccessible::Button, "Data"}));
  EXPECT_EQ(shown["Table"], (Named{QAccessible::Button, "Table"}));

  // Technical Analysis: the signal buttons, then the reasons and the two
  // charts to pick, which are radio buttons too.
  start(20);
  shown = offered();
  for (const char* caption : {"Bull", "Bear", "Support", "Resist", "Begin"})
    EXPECT_EQ(shown[caption], (Named{QAccessible::Button, caption})) << caption;
  EXPECT_EQ(shown.size(), 5u);
  pressMain();
  shown = offered();
  const char* reasons[6] = {"continuation of trend",           "reversal of previous trend",
                            "hit or pierced support level",    "hit or pierced resistance level",
                            "other pattern",                   "no idea"};
  for (const char* reason : reasons) EXPECT_EQ(shown[reason], (Named{QAccessible::RadioButton, reason})) << reason;
  EXPECT_EQ(shown["Upper chart"], (Named{QAccessible::RadioButton, "Upper chart"}));
  EXPECT_EQ(shown["Lower chart"], (Named{QAccessible::RadioButton, "Lower chart"}));
  EXPECT_EQ(shown.size(), 8u);
}

}  // namespace
