#pragma once
// The two widgets of the Qt window with behaviour of their own: the drawing
// area, which paints the screen and takes clicks and keys, and the input
// field, whose length limit applies to typing only.

#include <QLineEdit>
#include <QWidget>
#include <functional>

class Canvas : public QWidget {
 public:
  explicit Canvas(QWidget* parent);

  std::function<void(QPainter&)> onPaint;
  std::function<void(int x, int y)> onMouseDown;
  std::function<void(const QString& key)> onKeyDown;
  std::function<void()> onReturn;
  // While this answers true every key goes to onKeyDown, Return, Enter and
  // Tab included (the About screen, which any key leaves); otherwise Return
  // and Enter go to onReturn and Tab moves the focus.
  std::function<bool()> takesEveryKey;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class FieldEdit : public QLineEdit {
 public:
  explicit FieldEdit(QWidget* parent);

  // The most characters the user may type; text the program writes is never
  // cut. A text that holds an exponent (the program writes values over 10^12
  // in that form) may also be edited back to the length of the text the
  // program wrote last.
  void setTypingLimit(int limit) { limit_ = limit; }
  int typingLimit() const { return limit_; }
  // Writes text without it counting as a user edit.
  void setProgramText(const QString& text);

  std::function<void()> onReturn;
  std::function<void(const QString&)> onUserEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void userEdited(const QString& text);

  int limit_ = 2;
  QString accepted_;
  qsizetype written_ = 0;  // the length of the text the program wrote last
};
