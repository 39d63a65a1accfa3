#pragma once
// The Annuities screen fixture: an annuity typed box by box and computed.

#include "annuity_cases.h"
#include "calc/cashflow/annuity_results.h"
#include "cashflow_test_support.h"
#include "support/screen_fixture.h"

class AnnuityScreens : public CalculatorScreens {
 protected:
  AnnuityScreens() : CalculatorScreens("Annuities") {}

  // First payment, annual growth, payments a year, payments, annual rate.
  void annuity(const char* x, const char* growth, const char* perYear, const char* count, const char* rate) {
    fill({{1, x}, {2, growth}, {3, perYear}, {4, count}, {5, rate}});
    press();
  }
  void annuity(const annuity_cases::Typed& t) { annuity(t.x, t.growth, t.perYear, t.count, t.rate); }
  // Whether the boxes take every text of a case.
  bool takesAll(const annuity_cases::Typed& t) {
    return boxesTake({t.x, t.growth, t.perYear, t.count, t.rate}, w().controls.editBox.limitText);
  }
  // The last accepted annuity.
  const Annuity& shown() { return w().calculator.get<AnnuityState>().annuity; }
};
