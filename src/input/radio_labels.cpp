#include "input/radio_labels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "input/boxes.h"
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

// The texts the current calculator's screen paints, each with x2 the x where
// it ends, measured as the window measures them in the text's own font and
// size (the measuring context is left in the font and size it had).
std::vector<DrawOp> paintedTexts(const MainWindow& w) {
  DrawContext& measure = w.host->measureContext();
  const MeasureState kept{measure};
  RecordingContext g(&measure);
  g.setFont(w.gFont);
  g.setTextSize(12);
  paintCalculator(w, g);
  std::vector<DrawOp> texts = g.texts();
  for (DrawOp& op : texts) {
    g.setFont(op.font);
    g.setTextSize(op.size);
    op.x2 = op.x1 + g.textWidth(op.text);
  }
  return texts;
}

// The texts that label radio button b: their baseline on its row (labels are
// set 12 pixels below a 15-pixel button's top), starting right of it within
// kRadioLabelGap.
std::vector<const DrawOp*> labelTexts(const Control& b, const std::vector<DrawOp>& texts) {
  std::vector<const DrawOp*> out;
  const Int64 right = b.left + b.width;
  for (const DrawOp& op : texts) {
    const bool onRow = op.y1 > b.top && op.y1 <= b.top + b.height;
    if (onRow && op.x1 >= right && op.x1 <= right + kRadioLabelGap) out.push_back(&op);
  }
  return out;
}

std::string joined(std::vector<const DrawOp*> ops) {
  std::stable_sort(ops.begin(), ops.end(), [](const DrawOp* a, const DrawOp* b) { return a->x1 < b->x1; });
  std::string out;
  for (const DrawOp* op : ops) {
    const std::size_t first = op->text.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    if (!out.empty()) out += ' ';
    out += op->text.substr(first, op->text.find_last_not_of(' ') - first + 1);
  }
  return out;
}

// The prompt of a box or field standing at left..right, top..bottom: the
// texts painted on its row left of it, or without any the heading of its
// column (the nearest text above it over part of its width).
std::string promptOf(const MainWindow& w, const std::vector<DrawOp>& texts, Int64 left, Int64 top, Int64 right,
                     Int64 bottom) {
  // A box's own value, or another's, is no prompt.
  auto inABox = [&w](const DrawOp& op) {
    for (Int64 i = 1; i <= boxCount(w); ++i) {
      if (op.x1 >= w.gBoxLeft(i) && op.x1 < w.gBoxLeft(i) + w.gWidth && op.y1 > w.gBoxTop(i) &&
          op.y1 <= w.gBoxTop(i) + w.gHeight)
        return true;
    }
    return false;
  };
  std::vector<const DrawOp*> row;
  const DrawOp* heading = nullptr;
  for (const DrawOp& op : texts) {
    if (inABox(op)) continue;
    if (op.y1 > top && op.y1 <= bottom && op.x2 <= left) {
      row.push_back(&op);
    } else if (op.y1 <= top && op.x1 < right && op.x2 > left && (heading == nullptr || op.y1 > heading->y1)) {
      heading = &op;
    }
  }
  if (row.empty() && heading != nullptr) row.push_back(heading);
  return joined(row);
}

}  // namespace

std::optional<Int64> radioLabelAt(const MainWindow& w, Int64 x, Int64 y) {
  if (!isCalculatorCode(w.gProgram)) return std::nullopt;
  const auto& buttons = w.controls.choiceButton;
  bool anyShown = false;
  for (const Control& b : buttons) anyShown = anyShown || (b.visible && b.enabled);
  if (!anyShown) return std::nullopt;

  const std::vector<DrawOp> texts = paintedTexts(w);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Control& b = buttons[i];
    if (!b.visible || !b.enabled || y < b.top || y >= b.top + b.height) continue;
    for (const DrawOp* op : labelTexts(b, texts)) {
      if (x >= b.left + b.width && x < op->x2) return static_cast<Int64>(i);
    }
  }
  return std::nullopt;
}

ControlLabels controlLabels(const MainWindow& w) {
  ControlLabels out;
  if (!isCalculatorCode(w.gProgram)) return out;
  const std::vector<DrawOp> texts = paintedTexts(w);
  const auto& buttons = w.controls.choiceButton;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].visible) out.radio[i] = joined(labelTexts(buttons[i], texts));
  }
  const TextField& f = w.controls.editBox;
  if (!f.visible) return out;
  const Int64 n = w.gBoxNumber;
  if (n >= 1 && n <= boxCount(w) && f.left == w.gBoxLeft(n) + 2 && f.top == w.gBoxTop(n) + 2) {
    out.field = promptOf(w, texts, w.gBoxLeft(n), w.gBoxTop(n), w.gBoxLeft(n) + w.gWidth, w.gBoxTop(n) + w.gHeight);
  } else {
    out.field = promptOf(w, texts, f.left, f.top, f.left + f.width, f.top + f.height);
  }
  return out;
}
