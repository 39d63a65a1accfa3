#pragma once
// Screen steps shared by the planning calculators. Accumulating Wealth,
// Spending Wealth, Federal Income Taxes, College Planner and Buy or Lease a
// Car? each have an entry screen and one results screen, and the main button
// goes back and forth between them ("Okay", then "Data"). Codes 3 and 4 also
// share their entry screen: a column of five boxes with a radio button beside
// each choosing the one solved.

#include <string>
#include <vector>

#include "core/int64.h"
#include "flow/compute_step.h"
#include "flow/screen_switch.h"
#include "flow/outcome.h"
#include "input/boxes.h"
#include "render/result_lines.h"
#include "window/calculator_state.h"
#include "window/main_window.h"
#include "window/screen_table.h"

class DrawContext;

inline constexpr Int64 kPlanningResultsScreen = kTwoScreenResults;

// The five-box entry screen of codes 3 and 4: the description, the box
// column 30 pixels below it with box 5 solved, and radio buttons 0..4 at
// Round((W - 500) / 2), level with the boxes, button 4 selected.
void setUpSolveForColumn(MainWindow& w, const std::vector<std::string>& fragments);

// What their screens keep: the last accepted plan. A Plan has its radio
// choice `solved` and its five quantities in box order, the members
// Plan::kBoxes.
template <class Plan>
struct SolveForState : CalculatorState {
  Plan plan{};
};

// Their main button (twoScreenPress): the plan of the boxes and the radio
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
  twoScreenPress(w, {.compute = compute, .heading = assumptionsHeading(), .radioButtons = 5});
}

// Their help texts, for their registrations.
std::vector<ScreenHelp> solveForHelp();

// Their paint. Entry screen: the description, the boxes, the five prompts
// from 30 pixels right of the radio buttons' left edge, level with the
// boxes, and the warning under the boxes. Results screen: its text and the
// plan's five rows, the one of radio choice `solved` highlighted.
void paintSolveFor(const MainWindow& w, DrawContext& g, const std::vector<std::string>& prompts,
                   std::vector<ResultRow> rows, Int64 solved);

// "$" followed by the amount with two decimals ("$-12.50" for a negative one).
std::string dollars(double amount);
