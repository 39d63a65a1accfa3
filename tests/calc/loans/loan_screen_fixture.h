#pragma once
// The loans family's screen fixtures: Amortized Loans and the Loan Shopper
// entered from their menu commands and driven as a user drives them.

#include <algorithm>
#include <string>
#include <vector>

#include "support/screen_fixture.h"

// The texts drawn on baseline y, left to right.
inline std::vector<std::string> textsAt(const RecordingContext& g, Int64 y) {
  std::vector<const DrawOp*> found;
  for (const DrawOp& op : g.ops) {
    if (op.kind == DrawOp::Text && op.y1 == y) found.push_back(&op);
  }
  std::stable_sort(found.begin(), found.end(), [](const DrawOp* a, const DrawOp* b) { return a->x1 < b->x1; });
  std::vector<std::string> texts;
  for (const DrawOp* op : found) texts.push_back(op->text);
  return texts;
}

// The full-width rules drawn below the window's top rule.
inline std::vector<Int64> rulesOf(const RecordingContext& g) {
  std::vector<Int64> ys;
  for (const DrawOp& op : g.ops) {
    if (op.kind == DrawOp::Line && op.y1 > 0) ys.push_back(op.y1);
  }
  return ys;
}

class AmortizedScreens : public CalculatorScreens {
 protected:
  AmortizedScreens() : CalculatorScreens("AmortizedLoans") {}

  // Chooses the attribute to calculate (0..4), types the other four boxes
  // (amount, rate, payments a year, payments, payment; the solved one
  // skipped) and presses Okay.
  void solve(Int64 choice, const std::vector<std::string>& boxes) {
    choiceButtonClicked(p.w, choice);
    for (Int64 box = 1; box <= 5; ++box) {
      if (box == choice + 1) continue;
      fill({{box, boxes[static_cast<std::size_t>(box - 1)]}});
    }
    press();
  }
  // The lines of text block k, joined.
  std::string headingOf(Int64 k) {
    std::string text;
    for (Int64 i = w().gFirst(k); i <= w().gLast(k); ++i) text += w().gMsg(i);
    return text;
  }
  // Baseline of the k-th table row shown.
  Int64 rowY(Int64 shown) { return w().gY(w().gLast(5)) + 50 + 15 * shown; }
  // The table scrolled to its end: the texts of its last `count` rows, the
  // totals row last.
  std::vector<std::vector<std::string>> lastRows(Int64 count) {
    w().controls.resultsScrollBar.value = w().controls.resultsScrollBar.maximum;
    const RecordingContext& g = paint();
    std::vector<std::vector<std::string>> rows;
    for (Int64 k = w().gNumLines - count + 1; k <= w().gNumLines; ++k) rows.push_back(textsAt(g, rowY(k)));
    return rows;
  }
};

class LoanShopScreens : public CalculatorScreens {
 protected:
  LoanShopScreens() : CalculatorScreens("LoanShop") {}

  void shop(const std::vector<std::string>& boxes) {
    for (Int64 box = 1; box <= 6; ++box) fill({{box, boxes[static_cast<std::size_t>(box - 1)]}});
    press();
  }
};
