#pragma once
// The Amortized Loans computation: checks the four boxes of the known
// attributes in box order, runs the feasibility tests of the chosen solve,
// and either refuses the box to correct or solves the fifth attribute and
// gives the loan with its duration.
//
// Boxes: 1 amount borrowed, 2 nominal annual rate in percent, 3 payments per
// year, 4 total number of payments, 5 periodic payment. The radio choice
// (0..4) names the solved attribute, box choice + 1, which is not read.

#include <string>

#include "calc/loans/amortization_schedule.h"
#include "core/int64.h"
#include "flow/outcome.h"
#include "window/calculator_state.h"

struct MainWindow;

// Solve-for choices (the radio choice).
inline constexpr Int64 kSolveAmount = 0;
inline constexpr Int64 kSolveRate = 1;
inline constexpr Int64 kSolvePerYear = 2;
inline constexpr Int64 kSolveCount = 3;
inline constexpr Int64 kSolvePayment = 4;

struct LoanEntries {
  Int64 solve = kSolvePayment;
  // Boxes 1..5 as typed; the solved one is 0.
  double amount = 0, ratePercent = 0, perYear = 0, count = 0, payment = 0;
};

// The entries as the boxes hold them, with the current choice.
LoanEntries loanEntries(const MainWindow& w);

struct SolvedLoan {
  Int64 solved = kSolvePayment;
  LoanTerms terms;                // the five attributes, the solved one included
  double durationYears = 0;
  std::string periodWord;         // "monthly " for 12 a year, ...
  // The solved attribute, as its box holds it.
  double solvedValue() const;
};

Outcome<SolvedLoan> solveLoan(const LoanEntries& e);

// What the results and table screens show: the last accepted loan, whether
// the results screen shows why its schedule is not listed, and the schedule
// the Table button walked for it.
struct AmortizedState : CalculatorState {
  SolvedLoan loan;
  bool tableWarning = false;
  std::optional<AmortizationWalk> walk;
};
