#include "qt/qt_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <algorithm>

namespace {

bool isTabKey(const QKeyEvent* event) { return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab; }

bool isBackward(const QKeyEvent* event) {
  return event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
}

// Return and Enter press the main button, through `onReturn`: true where the
// key was one of them.
bool pressesReturn(const QKeyEvent* event, const std::function<void()>& onReturn) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  if (onReturn) onReturn();
  return true;
}

bool isArrowKey(const QKeyEvent* event) {
  return event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_Left ||
         event->key() == Qt::Key_Right;
}

// The drawing area to assistive technology: the shown controls on it, in
// reading order (by row from the top, then from the left).
class CanvasAccessible : public QAccessibleWidget {
 public:
  explicit CanvasAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}

  int childCount() const override { return static_cast<int>(shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> list = shown();
    if (index < 0 || index >= list.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(list.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> shown() const {
    QList<QWidget*> out;
    for (QObject* o : widget()->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w != nullptr && !w->isWindow() && w->isVisibleTo(widget())) out.push_back(w);
    }
    std::stable_sort(out.begin(), out.end(), [](const QWidget* a, const QWidget* b) {
      return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    return out;
  }
};

QAccessibleInterface* canvasAccessible(const QString&, QObject* object) {
  if (auto* canvas = dynamic_cast<Canvas*>(object)) return new CanvasAccessible(canvas);
  return nullptr;
}

// The key of a key event as the program sees it: Tab, Shift+Tab, the table
// keys, or text.
WindowKey windowKey(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Tab: return isBackward(event) ? WindowKey::Backtab : WindowKey::Tab;
    case Qt::Key_Backtab: return WindowKey::Backtab;
    case Qt::Key_Up: return WindowKey::Up;
    case Qt::Key_Down: return WindowKey::Down;
    case Qt::Key_PageUp: return WindowKey::PageUp;
    case Qt::Key_PageDown: return WindowKey::PageDown;
    case Qt::Key_Home: return WindowKey::Home;
    case Qt::Key_End: return WindowKey::End;
    default: return WindowKey::Text;
  }
}

// A key that moves a table shown on the screen (the arrows, the page keys,
// Home and End), not one that types or moves the focus, handed to `onKey`:
// true where the key was one.
bool movesTable(const QKeyEvent* event, const std::function<void(WindowKey key)>& onKey) {
  const WindowKey key = windowKey(event);
  if (key == WindowKey::Text || key == WindowKey::Tab || key == WindowKey::Backtab) return false;
  if (onKey) onKey(key);
  return true;
}

// The style's focus frame round the whole of `widget`, while it has the
// focus; nothing otherwise.
void paintFocusFrame(QWidget* widget) {
  if (!widget->hasFocus()) return;
  QPainter painter(widget);
  QStyleOptionFocusRect option;
  option.initFrom(widget);
  widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
}

}  // namespace

void WheelRows::turn(QWheelEvent* event, const std::function<void(int rows)>& onRows) {
  constexpr int kNotch = 120;  // eighths of a degree
  eighths_ += event->angleDelta().y();
  const int notches = eighths_ / kNotch;
  eighths_ -= notches * kNotch;
  // Turning the wheel away from the user (a positive angle) moves up, toward
  // the first row.
  if (notches != 0 && onRows) onRows(-notches * QApplication::wheelScrollLines());
  event->accept();
}

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
  // Keys reach the window when the program gives it the focus, never from a
  // click: a click beside the boxes leaves the field its keys.
  setFocusPolicy(Qt::TabFocus);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(255, 254, 254));
  setPalette(pal);
}

void Canvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (onPaint) onPaint(painter);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  if (onMouseDown) onMouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

bool Canvas::event(QEvent* event) {
  // Tab and Backtab would move the focus before keyPressEvent sees them:
  // they are the program's.
  if (event->type() == QEvent::KeyPress && isTabKey(static_cast<QKeyEvent*>(event))) {
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  return QWidget::event(event);
}

bool Canvas::focusNextPrevChild(bool next) {
  // Tab on a control of the window reaches here: the program's, too.
  if (onTab) onTab(next);
  return true;
}

void Canvas::keyPressEvent(QKeyEvent* event) {
  if (takesEveryKey && takesEveryKey()) {
    if (onKeyDown) onKeyDown(event->text(), windowKey(event));
    return;
  }
  // A key the window itself received (not one the field passed up unused)
  // goes to the field.
  if (QWidget* target = keyTarget && hasFocus() ? keyTarget() : nullptr) {
    target->setFocus();
    QApplication::sendEvent(target, event);
    return;
  }
  if (pressesReturn(event, onReturn)) return;
  if (onKeyDown) onKeyDown(event->text(), windowKey(event));
}

void Canvas::wheelEvent(QWheelEvent* event) { wheel_.turn(event, onWheel); }

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setTextMargins(0, 0, 0, 0);
  setContentsMargins(0, 0, 0, 0);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& t) { userEdited(t); });
}

void FieldEdit::setProgramText(const QString& text) {
  accepted_ = text;
  if (this->text() != text) {
    setText(text);
    selectAll();  // typing replaces the value the program put in the field
  }
}

void FieldEdit::userEdited(const QString& text) {
  if (takesEdit && !takesEdit(text)) {
    // Undone before the program hears of it, so the field never shows (or
    // hands on) a number cut short.
    const int cursor = cursorPosition() - static_cast<int>(text.size() - accepted_.size());
    setText(accepted_);
    setCursorPosition(std::clamp(cursor, 0, static_cast<int>(accepted_.size())));
    if (onRefused) onRefused();
    return;
  }
  accepted_ = text;
  if (onUserEdit) onUserEdit(text);
}

bool FieldEdit::event(QEvent* event) {
  // Tab and Shift+Tab move the field between the boxes; Qt would otherwise
  // move the focus off the field and the next key would be lost.
  if (event->type() == QEvent::KeyPress && isTabKey(static_cast<QKeyEvent*>(event))) {
    if (onTab) onTab(!isBackward(static_cast<QKeyEvent*>(event)));
    return true;
  }
  return QLineEdit::event(event);
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  if (pressesReturn(event, onReturn)) return;
  QLineEdit::keyPressEvent(event);
}

void FieldEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() == Qt::MouseFocusReason && onClickedIn) onClickedIn();
}

TableScrollBar::TableScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

void TableScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  paintFocusFrame(this);
}

void TableScrollBar::wheelEvent(QWheelEvent* event) { wheel_.turn(event, onWheel); }

void TableScrollBar::keyPressEvent(QKeyEvent* event) {
  if (!movesTable(event, onKey)) QScrollBar::keyPressEvent(event);
}

ChainButton::ChainButton(QWidget* parent) : QPushButton(parent) { setFocusPolicy(Qt::TabFocus); }

void ChainButton::keyPressEvent(QKeyEvent* event) {
  if (pressesReturn(event, onReturn)) return;
  // The arrows would move the focus along Qt's chain; on a table screen they
  // and the page keys move the table.
  if (!movesTable(event, onKey)) QPushButton::keyPressEvent(event);
}

ChoiceRadio::ChoiceRadio(QWidget* parent) : QRadioButton(parent) { setFocusPolicy(Qt::TabFocus); }

void ChoiceRadio::keyPressEvent(QKeyEvent* event) {
  if (pressesReturn(event, onReturn)) return;
  if (isArrowKey(event)) {
    if (onArrow) onArrow(event->key() == Qt::Key_Down || event->key() == Qt::Key_Right);
    return;
  }
  QRadioButton::keyPressEvent(event);
}

PickZoneButton::PickZoneButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::TabFocus);
  setCheckable(true);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Nothing but the focus frame round the whole zone.
void PickZoneButton::paintEvent(QPaintEvent*) { paintFocusFrame(this); }

void PickZoneButton::keyPressEvent(QKeyEvent* event) {
  if (pressesReturn(event, onReturn)) return;
  if (isArrowKey(event)) return;  // each zone is a stop of its own
  QAbstractButton::keyPressEvent(event);
}

void installCanvasAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(canvasAccessible);
}
