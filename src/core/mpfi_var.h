#pragma once
// An interval of MPFI (or a number of MPFR) owned by its scope: set up at a
// precision, cleared when it goes. Only the handle: every operation on it is
// the library's own call, passed `.get()` (or the variable itself, which
// converts).

#include <mpfi.h>
#include <mpfr.h>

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

class MpfrVar {
 public:
  explicit MpfrVar(mpfr_prec_t bits) { mpfr_init2(v_, bits); }
  ~MpfrVar() { mpfr_clear(v_); }
  MpfrVar(const MpfrVar&) = delete;
  MpfrVar& operator=(const MpfrVar&) = delete;

  operator mpfr_ptr() { return v_; }
  operator mpfr_srcptr() const { return v_; }
  mpfr_ptr get() { return v_; }

 private:
  mpfr_t v_;
};
