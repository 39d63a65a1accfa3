#include "input/radio_labels.h"

#include <string>

#include "render/recording_context.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/screen_table.h"

namespace {

// Gives a context back its font and size when it goes out of scope.
class MeasureState {
 public:
  explicit MeasureState(DrawContext& g) : g_(g), font_(g.font()), size_(g.textSize()) {}
  ~MeasureState() {
    g_.setFont(font_);
    g_.setTextSize(size_);
  }
  MeasureState(const MeasureState&) = delete;
  MeasureState& operator=(const MeasureState&) = delete;

 private:
  DrawContext& g_;
  std::string font_;
  Int64 size_;
};

// Where the label of a radio button may lie: its baseline on the button's
// row (labels are set 12 pixels below a 15-pixel button's top).
bool onButtonRow(const Control& b, const DrawOp& text) { return text.y1 > b.top && text.y1 <= b.top + b.height; }

}  // namespace

std::optional<Int64> radioLabelAt(const MainWindow& w, Int64 x, Int64 y) {
  if (!isCalculatorCode(w.gProgram)) return std::nullopt;
  const auto& buttons = w.controls.choiceButton;
  bool anyShown = false;
  for (const Control& b : buttons) anyShown = anyShown || (b.visible && b.enabled);
  if (!anyShown) return std::nullopt;

  // The screen as it is painted, measured as the window measures it; the
  // measuring context is left in the font and size it had.
  DrawContext& measure = w.host->measureContext();
  const MeasureState kept{measure};
  RecordingContext g(&measure);
  g.setFont(w.gFont);
  g.setTextSize(12);
  paintCalculator(w, g);

  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Control& b = buttons[i];
    if (!b.visible || !b.enabled || y < b.top || y >= b.top + b.height) continue;
    const Int64 right = b.left + b.width;
    for (const DrawOp& op : g.ops) {
      if (op.kind != DrawOp::Text || !onButtonRow(b, op) || op.x1 < right || op.x1 > right + kRadioLabelGap) continue;
      measure.setFont(op.font);
      measure.setTextSize(op.size);
      if (x >= right && x < op.x1 + measure.textWidth(op.text)) return static_cast<Int64>(i);
    }
  }
  return std::nullopt;
}
