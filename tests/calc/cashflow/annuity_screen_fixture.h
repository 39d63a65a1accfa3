#pragma once
// The Annuities screen fixture: an annuity typed box by box and computed.

#include "support/screen_fixture.h"

class AnnuityScreens : public CalculatorScreens {
 protected:
  AnnuityScreens() : CalculatorScreens("Annuities") {}

  // First payment, annual growth, payments a year, payments, annual rate.
  void annuity(const char* x, const char* growth, const char* perYear, const char* count, const char* rate) {
    fill({{1, x}, {2, growth}, {3, perYear}, {4, count}, {5, rate}});
    press();
  }
};
