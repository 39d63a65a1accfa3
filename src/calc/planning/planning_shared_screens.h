#pragma once
// Screen steps shared by the Accumulating Wealth, Spending Wealth, Federal
// Income Taxes and College Planner calculators: each has an entry screen and
// one results screen, and the main button goes back and forth between them
// ("Okay", then "Data"). Codes 3 and 4 also share their entry screen: a
// column of five boxes with a radio button beside each choosing the one
// solved.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/int64.h"
#include "flow/compute_step.h"
#include "flow/heading_block.h"
#include "flow/outcome.h"
#include "window/calculator_state.h"
#include "window/main_window.h"

class DrawContext;

inline constexpr Int64 kPlanningResultsScreen = 2;

// The heading of the results screens of codes 3, 4 and 5.
HeadingBlock assumptionsHeading();

struct PlanningFlow {
  // The compute step: true when the entries were accepted and the result
  // kept.
  std::function<bool(MainWindow&)> compute;
  HeadingBlock heading;
  Int64 radioButtons = 0;  // buttons 0..radioButtons - 1 hidden on the results screen
};

// The top of the warning band of a refused compute step: 10 pixels under
// gMaxY.
Int64 planningWarningTop(const MainWindow& w);

// A compute step (its warning band under gMaxY) that keeps its accepted
// result in the member `kept` of the calculator's state: `compute` gives the
// Outcome. True when accepted.
template <class State, class Result, class Compute>
bool computeAndKeep(MainWindow& w, Compute compute, Result State::*kept) {
  const auto result = computeStep(w, compute, planningWarningTop(w));
  if (result) w.calculator.get<State>().*kept = *result;
  return result.has_value();
}

// The main button. Entry screen: the compute step, its warning band under
// gMaxY; accepted, the results screen with its heading, caption "Data", the
// radio buttons hidden and printing enabled. Results screen: back to data
// entry (doAgain) with the radio buttons shown again, their choice kept.
void planningPress(MainWindow& w, const PlanningFlow& f);

// The five-box entry screen of codes 3 and 4: the description, the box
// column 30 pixels below it with box 5 solved, and radio buttons 0..4 at
// Round((W - 500) / 2), level with the boxes, button 4 selected. Gives that
// left edge of the buttons.
Int64 setUpSolveForColumn(MainWindow& w, const std::vector<std::string>& fragments);

// Their radio buttons: button i (0..4) solves box i + 1.
void solveForRadio(MainWindow& w, Int64 index);

// What their screens keep: where the set-up put the radio buttons, and the
// last accepted plan. A Plan has its radio choice `solved` and its five
// quantities in box order, boxes().
template <class Plan>
struct SolveForState : CalculatorState {
  Int64 choiceLeft = 0;  // left edge of the radio buttons; the prompts start 30 further right
  Plan plan{};
};

// Their solved quantity into its box: of the five quantities in box order,
// the one of radio choice `solved` (0..4) into box solved + 1; nothing for
// any other choice.
void writeSolvedQuantity(MainWindow& w, Int64 solved, const std::array<double, 5>& quantities);

// Their compute step: the plan read by `entries` and solved by `solve`;
// accepted, it is kept in the state and its solved quantity written into its
// box. True when accepted.
template <class Plan>
bool computeSolveFor(MainWindow& w, Plan (*entries)(const MainWindow&), Outcome<Plan> (*solve)(const Plan&)) {
  if (!computeAndKeep(w, [&w, entries, solve] { return solve(entries(w)); }, &SolveForState<Plan>::plan)) {
    return false;
  }
  const Plan& plan = w.calculator.get<SolveForState<Plan>>().plan;
  writeSolvedQuantity(w, plan.solved, plan.boxes());
  return true;
}

// Its paint: the description, the boxes, the five prompts from 30 pixels
// right of the buttons' left edge `choiceLeft`, level with the boxes, and
// the warning under the boxes.
void paintSolveForEntry(const MainWindow& w, DrawContext& g, const std::vector<std::string>& prompts,
                        Int64 choiceLeft);

// "$" followed by the amount with two decimals ("$-12.50" for a negative one).
std::string dollars(double amount);
