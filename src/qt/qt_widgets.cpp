#include "qt/qt_widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "input/number_parse.h"

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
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
  // Tab and Backtab never reach keyPressEvent while Qt can move the focus
  // with them: take them first when every key is the window's.
  if (event->type() == QEvent::KeyPress && takesEveryKey && takesEveryKey()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      keyPressEvent(key);
      return true;
    }
  }
  return QWidget::event(event);
}

void Canvas::keyPressEvent(QKeyEvent* event) {
  if (takesEveryKey && takesEveryKey()) {
    if (onKeyDown) onKeyDown(event->text());
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (onReturn) onReturn();
    return;
  }
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (onKeyDown) onKeyDown(event->text());
}

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setTextMargins(0, 0, 0, 0);
  setContentsMargins(0, 0, 0, 0);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& t) { userEdited(t); });
}

void FieldEdit::setProgramText(const QString& text) {
  accepted_ = text;
  if (this->text() != text) {
    written_ = text.size();
    setText(text);
    selectAll();  // typing replaces the value the program put in the field
  }
}

void FieldEdit::userEdited(const QString& text) {
  // Typing or pasting past the limit is refused; shortening is always allowed,
  // also in a longer text the program wrote. A text with an exponent is
  // edited within the length of the program's text, as any other text is
  // within the limit.
  const qsizetype room = holdsExponent(text.toStdString()) ? std::max<qsizetype>(limit_, written_) : limit_;
  if (text.size() > room && text.size() >= accepted_.size()) {
    int cursor = cursorPosition() - static_cast<int>(text.size() - accepted_.size());
    setText(accepted_);
    setCursorPosition(std::max(0, std::min(cursor, static_cast<int>(accepted_.size()))));
    return;
  }
  accepted_ = text;
  if (onUserEdit) onUserEdit(text);
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (onReturn) onReturn();
    return;
  }
  QLineEdit::keyPressEvent(event);
}
