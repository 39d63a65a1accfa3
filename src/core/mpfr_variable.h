#pragma once
// An MPFR variable of a chosen precision, initialized when made and cleared
// when it goes: each call that rounds through MPFR keeps its own (two
// windows on two threads share nothing).

#include <mpfr.h>

class MpfrVariable {
 public:
  explicit MpfrVariable(mpfr_prec_t bits) { mpfr_init2(x_, bits); }
  ~MpfrVariable() { mpfr_clear(x_); }
  MpfrVariable(const MpfrVariable&) = delete;
  MpfrVariable& operator=(const MpfrVariable&) = delete;
  mpfr_ptr get() { return x_; }
  operator mpfr_ptr() { return x_; }
  operator mpfr_srcptr() const { return x_; }

 private:
  mpfr_t x_;
};
