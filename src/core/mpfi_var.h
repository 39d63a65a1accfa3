#pragma once
// An interval of MPFI owned by its scope: set up at a precision, cleared
// when it goes. Only the handle: every operation on it is the library's own
// call, passed `.get()` (or the variable itself, which converts). A number
// of MPFR is an MpfrVariable (core/mpfr_variable.h).

#include <mpfi.h>
#include <mpfr.h>

#include "core/mpfr_variable.h"

class MpfiVar {
 public:
  explicit MpfiVar(mpfr_prec_t bits) { mpfi_init2(v_, bits); }
  ~MpfiVar() { mpfi_clear(v_); }
  MpfiVar(MpfiVar&& other) noexcept {
    mpfi_init2(v_, mpfi_get_prec(other.v_));
    mpfi_swap(v_, other.v_);
  }
  MpfiVar(const MpfiVar&) = delete;
  MpfiVar& operator=(const MpfiVar&) = delete;

  operator mpfi_ptr() { return v_; }
  operator mpfi_srcptr() const { return v_; }
  mpfi_ptr get() { return v_; }

 private:
  mpfi_t v_;
};
