/*
 * Ties the program's window model (model_) to Qt widgets. Every event from the canvas, the menus
 * or a widget goes through handle, which runs the program's event function and then sync. sync
 * copies the model's controls onto the widgets: captions, geometry, visibility, radio selections,
 * scroll range, field text, accessible names and focus. While sync runs, syncing_ is set, so the
 * signals Qt emits as widgets change are not fed back into the model. Focus moves both ways:
 * noteFocus writes the widget Qt focused into keyFocus before a Tab, and syncFocus focuses the
 * widget that the model's focused stop names. The remaining methods give the model window
 * services: repaints, text measuring, screen size, fonts, clock, random numbers, printing and
 * messages.
 */
#include "qt/qt_main_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QUrl>
#include <cstdio>
#include <exception>
#include <limits>

#include "app/app.h"
#include "app/window_events.h"
#include "flow/okay_button.h"
#include "flow/table_scroll.h"
#include "help/about.h"
#include "input/buttons.h"
#include "input/boxes.h"
#include "input/field_typing.h"
#include "input/focus_chain.h"
#include "input/radio_labels.h"
#include "window/screen_table.h"

namespace {

// What a Qt scroll bar counts to.
constexpr Int64 kControlCountLimit = std::numeric_limits<int>::max();

// The application's font family at 12 pixels, for the push buttons.
QFont controlFont() {
  QFont f = QApplication::font();
  f.setPixelSize(12);
  return f;
}

// The primary screen's size; 1024 by 768 where there is none.
QSize screenSize() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s != nullptr ? s->geometry().size() : QSize(1024, 768);
}

// Each property is changed only where it differs, so sync can call this after every event without
// touching unchanged widgets; negative sizes become 0. isVisibleTo compares the widget's own
// visibility flag, which holds even before the window is shown.
void place(QWidget* widget, const Control& c) {
  QRect r(static_cast<int>(c.left), static_cast<int>(c.top), static_cast<int>(std::max<Int64>(c.width, 0)),
          static_cast<int>(std::max<Int64>(c.height, 0)));
  if (widget->geometry() != r) widget->setGeometry(r);
  if (widget->isEnabled() != c.enabled) widget->setEnabled(c.enabled);
  if (widget->isVisibleTo(widget->parentWidget()) != c.visible) widget->setVisible(c.visible);
}
}  // namespace

QtMainWindow::QtMainWindow(App& app) : app_(app), model_(*this), canvas_(new Canvas(this)) {
  std::random_device seed;
  // Two 32-bit draws from random_device form a 64-bit seed: the first in the high half, XORed with
  // the second.
  random_.seed((static_cast<std::uint64_t>(seed()) << 32) ^ seed());

  app_.attachWindow(model_);
  model_.controls.createControls();
  setCentralWidget(canvas_);
  // One QAction per titled menu item, kept in actions_ under the item's name.
  buildMenus();
  createWidgets();
  // F10 opens the menu bar from the keyboard, as on the desktops that have
  // no Alt navigation of menus; the arrows and Return go on from there.
  auto* menus = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(menus, &QShortcut::activated, this, [this] {
    // Making the first menu active opens it for keyboard navigation.
    if (!menuBar()->actions().isEmpty()) menuBar()->setActiveAction(menuBar()->actions().first());
  });

  // An exception in a paint is logged to stderr instead of leaving the Qt paint event; unlike
  // handle, no sync follows a paint.
  canvas_->onPaint = [this](QPainter& painter) {
    QtDrawContext g(painter);
    try {
      Event_Paint(model_, g);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "paint: %s\n", e.what());
    }
  };
  canvas_->onMouseDown = [this](int x, int y) { handle([&] { Event_MouseDown(model_, x, y); }); };
  canvas_->onKeyDown = [this](const QString& text, WindowKey key) {
    handle([&] { Event_KeyDown(model_, text.toStdString(), key); });
  };
  canvas_->onReturn = [this] { pressDefaultButton(); };
  canvas_->onTab = [this](bool forward) {
    // Qt moves the focus on by itself when it hides the control that has
    // it; the program puts it where it belongs at the end of the sync.
    if (syncing_) return;
    // Records the widget Qt has focused before the Tab reaches the model, since Qt may have moved
    // the focus without the model hearing of it.
    noteFocus();
    handle([&] { Event_KeyDown(model_, "\t", forward ? WindowKey::Tab : WindowKey::Backtab); });
  };
  canvas_->onWheel = [this](int rows) { handle([&] { Event_MouseWheel(model_, rows); }); };
  // About is left by any key: none of them presses the hidden main button or
  // moves the focus meanwhile.
  canvas_->takesEveryKey = [this] { return model_.gProgram == kAboutCode; };
  // While the field shows, a key that reaches the window is the field's.
  canvas_->keyTarget = [this]() -> QWidget* {
    const Controls& c = model_.controls;
    return c.editBox.visible && c.editBoxFocused ? edit_ : nullptr;
  };

  // Must come first: the font check, the frame size and position, and gFont read below are the
  // model's values after opening.
  Event_Open(model_);
  // The field and the radio buttons are set in "Geneva"; where it is missing
  // they take the window's text font, so a number looks the same typed in the
  // field and painted in its box.
  const QFont geneva = programFont(fontAvailable(model_, "Geneva") ? "Geneva" : model_.gFont, 12);
  edit_->setFont(geneva);
  for (QRadioButton* r : radios_) r->setFont(geneva);
  const WindowFrame& frame = model_.controls.window;
  // The canvas is fixed at the frame's size, and with SetFixedSize the window keeps to it and
  // cannot be resized.
  canvas_->setFixedSize(static_cast<int>(frame.width), static_cast<int>(frame.height));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(static_cast<int>(frame.left), static_cast<int>(frame.top));
  sync();
}

void QtMainWindow::buildMenus() {
  for (const Menu& menu : app_.menuBar().menus()) {
    QMenu* qmenu = menuBar()->addMenu(QString::fromStdString(menu.text));
    // Enabling is applied each time a menu is about to show, so its items match the model's state
    // at that moment.
    connect(qmenu, &QMenu::aboutToShow, this, [this] { applyMenuEnabling(); });
    for (const MenuItem& item : menu.items) {
      if (item.text.empty()) {
        qmenu->addSeparator();  // the untitled item: nothing to choose
        continue;
      }
      QAction* action = qmenu->addAction(QString::fromStdString(item.text));
      actions_[item.name] = action;
      if (item.kind == MenuItemKind::Quit) {
        action->setMenuRole(QAction::QuitRole);
        // Quit goes straight to QApplication::quit, bypassing handle and the App; QuitRole lets
        // the platform place it in its own menu.
        connect(action, &QAction::triggered, qApp, &QApplication::quit);
        continue;
      }
      if (item.kind == MenuItemKind::About) action->setMenuRole(QAction::AboutRole);
      std::string name = item.name;
      // The name is captured by value, so the handler does not depend on the menu item's storage.
      connect(action, &QAction::triggered, this, [this, name] { handle([&] { app_.choose(name); }); });
    }
  }
}

void QtMainWindow::createWidgets() {
  installCanvasAccessibility();
  // Forwards a key that carries no text, only a WindowKey, to the model.
  auto tableKey = [this](WindowKey key) { handle([&] { Event_KeyDown(model_, "", key); }); };
  // The main button and the extra buttons: a click runs `action`.
  const auto chainButton = [this, tableKey](const std::function<void()>& action) {
    auto* b = new ChainButton(canvas_);
    b->setFont(controlFont());
    b->onReturn = [this] { pressDefaultButton(); };
    b->onKey = tableKey;
    connect(b, &QPushButton::clicked, this, [this, action] { handle(action); });
    return b;
  };

  okay_ = chainButton([this] { OkayButton_Action(model_); });

  scroll_ = new TableScrollBar(canvas_);
  // Reached by Tab; a click on it leaves the keys where they were.
  scroll_->setFocusPolicy(Qt::TabFocus);
  scroll_->onWheel = [this](int rows) { handle([&] { Event_MouseWheel(model_, rows); }); };
  scroll_->onKey = tableKey;
  // With tracking off, valueChanged fires only when a drag is released, so the table moves once
  // per drag.
  scroll_->setTracking(false);
  scroll_->setSingleStep(1);
  // A step and a page both move the bar by 1.
  scroll_->setPageStep(1);
  scroll_->setAccessibleName(QStringLiteral("Table rows"));
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) {
    // Ignores the value changes made by sync's own setRange and setValue.
    if (syncing_) return;
    handle([&] {
      ScrollBar& bar = model_.controls.resultsScrollBar;
      bar.value = scrollFromControl(v, bar.maximum, kControlCountLimit);
      ResultsScrollBar_ValueChanged(model_);
    });
  });

  edit_ = new FieldEdit(canvas_);
  edit_->onReturn = [this] { pressDefaultButton(); };
  edit_->onTab = [this](bool forward) {
    handle([&] { Event_KeyDown(model_, "\t", forward ? WindowKey::Tab : WindowKey::Backtab); });
  };
  // Each edit is checked against the box before Qt accepts it; a refused edit is reported to the
  // model through onRefused.
  edit_->takesEdit = [this](const QString& text) { return fieldEditFits(model_.controls.editBox, text.toStdString()); };
  edit_->onUserEdit = [this](const QString& text) { handle([&] { acceptFieldEdit(model_, text.toStdString()); }); };
  edit_->onRefused = [this] { handle([&] { refuseFieldEdit(model_); }); };
  edit_->onClickedIn = [this] {
    if (syncing_) return;
    handle([&] {
      model_.controls.editBoxFocused = true;
      // The field takes the keys, and keyFocus is cleared so that no other stop stays marked as
      // focused.
      model_.controls.keyFocus = {};
    });
  };

  // Every radio button always belongs to one exclusive group: a radio button
  // outside any group would clear its siblings on its own (and one that is
  // not auto-exclusive reads as a check box to assistive technology).
  for (QButtonGroup*& set : radioSets_) set = new QButtonGroup(this);
  // Nine radio buttons: button i stands for choiceButton[i] and starts in radioSets_[i].
  for (int i = 0; i < 9; ++i) {
    ChoiceRadio* r = new ChoiceRadio(canvas_);
    r->onReturn = [this] { pressDefaultButton(); };
    r->onArrow = [this, i](bool forward) { handle([&] { arrowInRadioSet(model_, i, forward); }); };
    // From the keyboard (the button has the focus, which a click never gives
    // it) the focus stays on the button.
    connect(r, &QRadioButton::clicked, this, [this, i, r] {
      // Read before handle runs, while the focus is still that of the moment of the click.
      const bool byKey = r->window()->focusWidget() == r;
      handle([&] {
        if (byKey) {
          selectRadioByKey(model_, i);
        } else {
          choiceButtonClicked(model_, i);
        }
      });
    });
    radioSets_[static_cast<std::size_t>(i)]->addButton(r);
    radios_[static_cast<std::size_t>(i)] = r;
  }
  // Four extra buttons, button i running ColorButton_Action for colorButton[i].
  for (int i = 0; i < 4; ++i) {
    colors_[static_cast<std::size_t>(i)] = chainButton([this, i] { ColorButton_Action(model_, i); });
  }
  // Holds the pick-zone buttons, which syncPickZones creates as they are needed.
  zoneSet_ = new QButtonGroup(this);
}

QAbstractButton* QtMainWindow::pickZone(int k) {
  // An index out of range gives nullptr; syncFocus then focuses the canvas instead.
  return k >= 0 && k < static_cast<int>(zones_.size()) ? zones_[static_cast<std::size_t>(k)] : nullptr;
}

void QtMainWindow::handle(const std::function<void()>& handler) {
  try {
    // A handler that throws is logged, and sync still runs, so the widgets show whatever state the
    // model reached.
    handler();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "handler: %s\n", e.what());
  }
  sync();
}

void QtMainWindow::pressDefaultButton() {
  const Control& okay = model_.controls.okayButton;
  // Return presses the main button only when it is shown and enabled; otherwise the key does
  // nothing.
  if (okay.visible && okay.enabled) handle([&] { OkayButton_Action(model_); });
}

void QtMainWindow::applyMenuEnabling() {
  app_.Event_EnableMenuItems();
  for (auto& [name, action] : actions_) {
    // Quit is left out here, so the model's enabling never touches it.
    if (const MenuItem* item = app_.menuBar().item(name); item != nullptr && item->kind != MenuItemKind::Quit) {
      action->setEnabled(item->enabled);
    }
  }
}

void QtMainWindow::sync() {
  // Stays set for the whole pass; the signal handlers check it and return.
  syncing_ = true;
  Controls& c = model_.controls;
  if (windowTitle().toStdString() != c.window.title) setWindowTitle(QString::fromStdString(c.window.title));

  okay_->setText(QString::fromStdString(c.okayButton.caption));
  place(okay_, c.okayButton);

  ScrollBar& sb = c.resultsScrollBar;
  // top is at least the minimum, so the range is never inverted: a minimum of 0 and a maximum of
  // -1 give a range of 0 to 0.
  const Int64 top = std::max(sb.minimum, sb.maximum);
  scroll_->setRange(static_cast<int>(sb.minimum), static_cast<int>(scrollToControl(top, top, kControlCountLimit)));
  // The value is converted against the same top as the range, so it falls inside it.
  scroll_->setValue(static_cast<int>(scrollToControl(sb.value, top, kControlCountLimit)));
  place(scroll_, sb);

  edit_->setProgramText(QString::fromStdString(c.editBox.text));
  place(edit_, c.editBox);

  syncRadioSets();
  for (int i = 0; i < 9; ++i) place(radios_[static_cast<std::size_t>(i)], c.choiceButton[i]);
  for (int i = 0; i < 4; ++i) {
    colors_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(c.colorButton[i].caption));
    place(colors_[static_cast<std::size_t>(i)], c.colorButton[i]);
  }
  syncPickZones();
  syncNames();
  syncFocus();
  // The program put the field on a box: typing replaces its whole text.
  if (c.editBox.selectAllCount != selectAllSeen_) {
    selectAllSeen_ = c.editBox.selectAllCount;
    edit_->selectAll();
  }
  applyMenuEnabling();
  syncing_ = false;
}

void QtMainWindow::syncRadioSets() {
  const Controls& c = model_.controls;
  // An exclusive group refuses to clear its checked button, and one that
  // takes a checked button clears its own: the program's sets and choice are
  // set with exclusivity off.
  for (QButtonGroup* set : radioSets_) set->setExclusive(false);
  for (int i = 0; i < 9; ++i) {
    // The indices of the radio set that holds button i; empty when button i is in none.
    const std::vector<Int64> set = radioSetMembers(model_, i);
    // A set's group is that of its lowest button; a button outside every
    // set (hidden, disabled) keeps the group of its own index, which no
    // shown set uses.
    const std::size_t group = set.empty() ? static_cast<std::size_t>(i) : static_cast<std::size_t>(set.front());
    QRadioButton* r = radios_[static_cast<std::size_t>(i)];
    // Adding a button to a group removes it from the group it was in.
    if (r->group() != radioSets_[group]) radioSets_[group]->addButton(r);
    // Blocks the button's signals while the model's value is set, so no change is reported back.
    const QSignalBlocker quiet(r);
    r->setChecked(c.choiceButton[static_cast<std::size_t>(i)].value);
  }
  // Exclusivity goes back on, so a user's click on one button clears the others in its group.
  for (QButtonGroup* set : radioSets_) set->setExclusive(true);
}

void QtMainWindow::syncPickZones() {
  const CalculatorEntry* calc = findCalculator(model_.gProgram);
  // Only a calculator code whose entry has a pickZones hook has zones; otherwise the list is empty
  // and every zone button is hidden.
  const std::vector<PickZone> zones =
      calc != nullptr && calc->pickZones && isCalculatorCode(model_.gProgram) ? calc->pickZones(model_)
                                                                              : std::vector<PickZone>{};
  // Zone buttons are created as needed and never deleted; any beyond the current count are hidden.
  // k is fixed as the index when each is created.
  while (zones_.size() < zones.size()) {
    const int k = static_cast<int>(zones_.size());
    auto* z = new PickZoneButton(canvas_);
    z->setAutoExclusive(true);
    z->onReturn = [this] { pressDefaultButton(); };
    connect(z, &QAbstractButton::clicked, this, [this, k] { handle([&] { pickZoneByKey(model_, k); }); });
    zoneSet_->addButton(z);
    zones_.push_back(z);
  }
  // Exclusivity is off while the model's picked states are applied, so they can be set exactly,
  // including none picked.
  zoneSet_->setExclusive(false);
  for (std::size_t k = 0; k < zones_.size(); ++k) {
    PickZoneButton* z = zones_[k];
    if (k >= zones.size()) {
      z->setVisible(false);
      continue;
    }
    const PickZone& p = zones[k];
    // The width is right minus left and the height bottom minus top.
    z->setGeometry(QRect(static_cast<int>(p.left), static_cast<int>(p.top), static_cast<int>(p.right - p.left),
                         static_cast<int>(p.bottom - p.top)));
    z->setText(QString::fromStdString(p.name));
    const QSignalBlocker quiet(z);
    z->setChecked(p.picked);
    z->setVisible(true);
  }
  zoneSet_->setExclusive(true);
}

void QtMainWindow::syncNames() {
  const Controls& c = model_.controls;
  bool anyRadio = false;
  for (const Control& r : c.choiceButton) anyRadio = anyRadio || r.visible;
  // With no radio button and no field shown, the labels are not measured and the old accessible
  // names stay.
  if (!anyRadio && !c.editBox.visible) return;
  const ControlLabels labels = controlLabels(model_);
  if (anyRadio) {
    for (int i = 0; i < 9; ++i) {
      const QString name = QString::fromStdString(labels.radio[static_cast<std::size_t>(i)]);
      QRadioButton* r = radios_[static_cast<std::size_t>(i)];
      // A name is set only when it changes.
      if (r->accessibleName() != name) r->setAccessibleName(name);
    }
  }
  const QString prompt = QString::fromStdString(labels.field);
  if (edit_->accessibleName() != prompt) edit_->setAccessibleName(prompt);
}

void QtMainWindow::syncFocus() {
  Controls& c = model_.controls;
  const std::optional<TabStop> stop = focusedStop(model_);
  QWidget* target = canvas_;  // no control: keys reach the window itself
  if (stop) {
    switch (stop->kind) {
      case TabStop::Box:
      case TabStop::Field: target = edit_; break;
      case TabStop::PickZone: target = pickZone(static_cast<int>(stop->index)); break;
      case TabStop::ScrollBar: target = scroll_; break;
      // Focuses the specific radio button recorded in keyFocus, not the set's stop index.
      case TabStop::RadioSet: target = radios_[static_cast<std::size_t>(c.keyFocus.index)]; break;
      case TabStop::Extra: target = colors_[static_cast<std::size_t>(stop->index)]; break;
      case TabStop::MainButton: target = okay_; break;
    }
  } else if (c.editBox.visible && c.editBoxFocused) {
    target = edit_;
  }
  if (target == nullptr) target = canvas_;
  // When the field takes the focus, keyFocus is cleared, so the field alone is the focused stop.
  if (target == edit_) c.keyFocus = {};
  // The widget is focused only if Qt's focus differs from it: the canvas with OtherFocusReason, a
  // control with TabFocusReason.
  if (focusWidget() != target) target->setFocus(target == canvas_ ? Qt::OtherFocusReason : Qt::TabFocusReason);
}

void QtMainWindow::noteFocus() {
  QWidget* f = QApplication::focusWidget();
  Controls& c = model_.controls;
  // With the focus on the field or the canvas, or on nothing, the model's focus is left as it is.
  if (f == nullptr || f == edit_ || f == canvas_) return;
  if (f == okay_) c.keyFocus = {FocusKind::MainButton, 0};
  if (f == scroll_) c.keyFocus = {FocusKind::ScrollBar, 0};
  for (int i = 0; i < 9; ++i)
    if (f == radios_[static_cast<std::size_t>(i)]) c.keyFocus = {FocusKind::Radio, i};
  for (int i = 0; i < 4; ++i)
    if (f == colors_[static_cast<std::size_t>(i)]) c.keyFocus = {FocusKind::Extra, i};
  for (std::size_t k = 0; k < zones_.size(); ++k)
    if (f == zones_[k]) c.keyFocus = {FocusKind::PickZone, static_cast<Int64>(k)};
  // The focus is on one of the controls, so the field no longer counts as focused.
  c.editBoxFocused = false;
}

QAction* QtMainWindow::menuAction(const std::string& itemName) {
  auto it = actions_.find(itemName);
  // nullptr for a name that has no action.
  return it == actions_.end() ? nullptr : it->second;
}

void QtMainWindow::refresh() { canvas_->update(); }

void QtMainWindow::refreshRect(Int64 x, Int64 y, Int64 w, Int64 h) {
  // Repaints only the given rectangle of the canvas.
  canvas_->update(QRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)));
}

DrawContext& QtMainWindow::measureContext() {
  // Reset to gFont at 12 pixels on every call, so each caller starts from that font and size.
  measure_.setFont(model_.gFont);
  measure_.setTextSize(12);
  return measure_;
}

Int64 QtMainWindow::screenWidth() { return screenSize().width(); }

Int64 QtMainWindow::screenHeight() { return screenSize().height(); }

std::vector<std::string> QtMainWindow::installedFonts() {
  std::vector<std::string> out;
  // Asked of Qt afresh on each call, unlike the cached list in installedFamily.
  for (const QString& f : QFontDatabase::families()) out.push_back(f.toStdString());
  return out;
}

Int64 QtMainWindow::nowSeconds() { return QDateTime::currentSecsSinceEpoch(); }

// A uniform draw from [0, 1).
double QtMainWindow::rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

void QtMainWindow::openHomePage() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHomePage))); }

PrintOutcome QtMainWindow::printPage(Int64 width, Int64 height, const std::function<void(DrawContext&)>& paint) {
  QPrinter printer(QPrinter::HighResolution);
  // With no print file set, the user chooses a printer in the dialog, and cancelling returns
  // Cancelled; with a file set, the page is written as PDF to it with the stored size and
  // orientation, and no dialog is shown.
  if (printFile_.path.isEmpty()) {
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
  } else {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printFile_.path);
    printer.setPageSize(printFile_.pageSize);
    printer.setPageOrientation(printFile_.orientation);
  }
  return paintPrinterPage(printer, width, height, paint, &printed_) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

void QtMainWindow::showMessage(const std::string& text) {
  // A message sink, when one is set, takes the message instead of the warning box.
  if (messageSink_) {
    messageSink_(text);
    return;
  }
  QMessageBox::warning(this, windowTitle(), QString::fromStdString(text));
}
