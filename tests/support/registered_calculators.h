#pragma once
// The calculator table for the life of one test: cleared, filled by the
// given registration, and cleared again at the end.

#include "window/screen_table.h"

class RegisteredCalculators {
 public:
  explicit RegisteredCalculators(void (*registerThem)()) {
    clearCalculators();
    registerThem();
  }
  ~RegisteredCalculators() { clearCalculators(); }
  RegisteredCalculators(const RegisteredCalculators&) = delete;
  RegisteredCalculators& operator=(const RegisteredCalculators&) = delete;
};
