#pragma once
// The one drawing interface every paint method uses. A QPainter implementation
// draws on the window and on the printer page; a recording implementation with
// fixed text metrics lets tests check what was drawn, pixel for pixel.
//
// Coordinates are whole pixels, y growing downward; text is placed by the left
// end of its baseline. Sizes are pixels on screen and points on paper.

#include <string>

#include "core/numeric.h"

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb ResultHighlightColor{23, 33, 204};
inline constexpr Rgb OverlayLineColor{237, 23, 31};

class DrawContext {
 public:
  virtual ~DrawContext() = default;

  // Current drawing state; implementations read it when they draw.
  void setColor(Rgb c) { color_ = c; }
  Rgb color() const { return color_; }
  void setFont(const std::string& name) { font_ = name; }
  const std::string& font() const { return font_; }
  void setTextSize(Int64 size) { textSize_ = size; }
  Int64 textSize() const { return textSize_; }
  void setPenSize(Int64 size) { penSize_ = size; }
  Int64 penSize() const { return penSize_; }

  // Width of a text in the current font and size, trailing blanks included.
  virtual double stringWidth(const std::string& text) = 0;
  // Width truncated toward zero to whole pixels, as layout and placement use it.
  Int64 textWidth(const std::string& text) { return truncToInt64(stringWidth(text)); }
  // How far text in the current font and size reaches above its baseline and
  // below it.
  virtual double textAscent() = 0;
  virtual double textDescent() = 0;

  virtual void drawString(const std::string& text, Int64 x, Int64 y) = 0;
  virtual void drawLine(Int64 x1, Int64 y1, Int64 x2, Int64 y2) = 0;
  // A frame covering exactly w by h pixels from (x, y).
  virtual void drawRect(Int64 x, Int64 y, Int64 w, Int64 h) = 0;
  virtual void fillRect(Int64 x, Int64 y, Int64 w, Int64 h) = 0;
  virtual void fillOval(Int64 x, Int64 y, Int64 w, Int64 h) = 0;

 private:
  Rgb color_ = kBlack;
  std::string font_;
  Int64 textSize_ = 12;
  Int64 penSize_ = 1;
};
