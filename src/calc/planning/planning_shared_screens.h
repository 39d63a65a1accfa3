#pragma once
// Screen steps shared by the planning calculators. Accumulating Wealth,
// Spending Wealth, Federal Income Taxes, College Planner and Buy or Lease a
// Car? each have an entry screen and one results screen, and the main button
// goes back and forth between them ("Okay", then "Data"). Codes 3 and 4 also
// share their entry screen: a column of five boxes with a radio button beside
// each choosing the one solved.

#include <functional>
#include <string>
#include <vector>

#include "core/int64.h"
#include "flow/compute_step.h"
#include "flow/heading_block.h"
#include "flow/outcome.h"
#include "input/boxes.h"
#include "render/result_lines.h"
#include "window/calculator_state.h"
#include "window/main_window.h"
#include "window/screen_table.h"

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

// A compute step (the top of its warning band 10 pixels under gMaxY) that
// keeps its accepted result in the member `kept` of the calculator's state:
// `compute` gives the Outcome. True when accepted.
template <class State, class Result, class Compute>
bool computeAndKeep(MainWindow& w, Compute compute, Result State::*kept) {
  const auto result = computeStep(w, compute, w.gMaxY + 10);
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
// quantities in box order, the members Plan::kBoxes.
template <class Plan>
struct SolveForState : CalculatorState {
  Int64 choiceLeft = 0;  // left edge of the radio buttons; the prompts start 30 further right
  Plan plan{};
};

// Their main button (planningPress): the plan of the boxes and the radio
// choice solved by `solve`; accepted, it is kept in the state and its solved
// quantity, of radio choice 0..4, written into its box.
template <class Plan, Outcome<Plan> (*solve)(const Plan&)>
void solveForPress(MainWindow& w) {
  const auto compute = [](MainWindow& m) {
    const auto entries = [&m] {
      Plan p{.solved = m.gChoice};
      for (std::size_t i = 0; i < Plan::kBoxes.size(); ++i) p.*Plan::kBoxes[i] = m.gBoxVal(static_cast<Int64>(i) + 1);
      return p;
    };
    if (!computeAndKeep(m, [&entries] { return solve(entries()); }, &SolveForState<Plan>::plan)) return false;
    const Plan& plan = m.calculator.get<SolveForState<Plan>>().plan;
    if (plan.solved >= 0 && plan.solved <= 4) {
      writeSolvedBox(m, plan.solved + 1, plan.*Plan::kBoxes[static_cast<std::size_t>(plan.solved)]);
    }
    return true;
  };
  planningPress(w, {.compute = compute, .heading = assumptionsHeading(), .radioButtons = 5});
}

// Their help texts, for their registrations.
std::vector<ScreenHelp> solveForHelp();

// Their paint. Entry screen: the description, the boxes, the five prompts
// from 30 pixels right of the buttons' left edge `choiceLeft`, level with
// the boxes, and the warning under the boxes. Results screen: its text and
// the plan's five rows, the one of radio choice `solved` highlighted.
void paintSolveFor(const MainWindow& w, DrawContext& g, Int64 choiceLeft, const std::vector<std::string>& prompts,
                   std::vector<ResultRow> rows, Int64 solved);

// The entry screen of a plain column of boxes: the prompts from x 20, the
// first 35 pixels under the description, and the warning 30 pixels under
// the boxes.
void paintBoxColumnEntry(const MainWindow& w, DrawContext& g, const std::vector<std::string>& prompts);

// "$" followed by the amount with two decimals ("$-12.50" for a negative one).
std::string dollars(double amount);
