#pragma once
// The widgets of the Qt window with behaviour of their own: the drawing
// area, which paints the screen and takes clicks, keys and the wheel; the
// input field, whose edits and Tab keys go to the program; the table's
// scroll bar, whose keys and wheel move the table the program's way; and the
// buttons, radio buttons and pick zones, which the keyboard reaches by Tab
// (never by a click, which leaves the focus where the program put it).

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <functional>

#include "app/window_events.h"

class QKeyEvent;
class QWheelEvent;

// Adds up wheel turns (touchpads send parts of a notch) and hands on the rows
// to move: the desktop's rows per notch for every whole notch, positive
// toward the end of a table.
class WheelRows {
 public:
  void turn(QWheelEvent* event, const std::function<void(int rows)>& onRows);

 private:
  int eighths_ = 0;  // angle not yet turned into rows, in eighths of a degree
};

class Canvas : public QWidget {
 public:
  explicit Canvas(QWidget* parent);

  std::function<void(QPainter&)> onPaint;
  std::function<void(int x, int y)> onMouseDown;
  std::function<void(const QString& text, WindowKey key)> onKeyDown;
  std::function<void()> onReturn;
  std::function<void(int rows)> onWheel;
  // While this answers true every key goes to onKeyDown, Return and Enter
  // included (the About screen, which any key leaves); otherwise Return and
  // Enter go to onReturn.
  std::function<bool()> takesEveryKey;
  // Where keys go instead of the window: the field while it is shown, so
  // that no key typed meanwhile is lost. Null: the window takes them.
  std::function<QWidget*()> keyTarget;
  // Tab (true) or Shift+Tab (false) on the window or any control on it: the
  // program moves the focus.
  std::function<void(bool forward)> onTab;

 protected:
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  WheelRows wheel_;
};

class FieldEdit : public QLineEdit {
 public:
  explicit FieldEdit(QWidget* parent);

  // Writes text without it counting as a user edit.
  void setProgramText(const QString& text);

  std::function<void()> onReturn;
  // Tab (true) or Shift+Tab (false): the program moves the field.
  std::function<void(bool forward)> onTab;
  // Whether the program takes an edit of the user's (typed, pasted,
  // deleted); a refused one is undone at once, then reported by onRefused.
  std::function<bool(const QString&)> takesEdit;
  std::function<void(const QString&)> onUserEdit;
  std::function<void()> onRefused;
  // The user clicked into the field while another control had the keys.
  std::function<void()> onClickedIn;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void userEdited(const QString& text);

  QString accepted_;
};

// The table's scroll bar: its wheel turns and keys go to the program, which
// moves the table as a release of the bar does. While it has the focus the
// style's focus frame is drawn round it, as round the pick zones (the bar
// itself draws no mark of its focus); without the focus it is drawn as any
// scroll bar.
class TableScrollBar : public QScrollBar {
 public:
  explicit TableScrollBar(QWidget* parent);

  std::function<void(int rows)> onWheel;
  std::function<void(WindowKey key)> onKey;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  WheelRows wheel_;
};

// A push button of the window (the main button, the extra buttons): Space
// presses it; Return presses the main button, whichever button has the
// focus; the table keys move a table shown beside it.
class ChainButton : public QPushButton {
 public:
  explicit ChainButton(QWidget* parent);

  std::function<void()> onReturn;
  std::function<void(WindowKey key)> onKey;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A radio button of the window: Space selects it, the arrow keys select the
// next or previous button of its set (the program's choice, not Qt's search
// by position), Return presses the main button.
class ChoiceRadio : public QRadioButton {
 public:
  explicit ChoiceRadio(QWidget* parent);

  std::function<void()> onReturn;
  std::function<void(bool forward)> onArrow;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A place of the screen that takes a click (a chart to pick), as a control
// the keyboard reaches: drawn only as the focus frame while it has the focus,
// clicks pass through it to the window; Space picks it as a click does.
class PickZoneButton : public QAbstractButton {
 public:
  explicit PickZoneButton(QWidget* parent);

  std::function<void()> onReturn;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// The accessibility of the drawing area: its children are the controls the
// screen shows, not the hidden ones.
void installCanvasAccessibility();
