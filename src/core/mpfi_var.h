#pragma once
// An interval of MPFI owned by its scope, with the arithmetic of a number: a
// formula over intervals is written as the same formula over doubles, and
// its result encloses the exact value of the formula at every number of its
// operands, each operation rounding its ends outward. What the exact value
// is then shows where the interval lies wholly on one side: certainSign,
// nearestDouble, and intervalSign, which narrows the intervals until a sign
// shows. A number of MPFR is an MpfrVariable (core/mpfr_variable.h).
//
// The library's own calls still take the variable (it converts to
// mpfi_ptr), for what the operators do not cover.

#include <mpfi.h>
#include <mpfr.h>

#include <algorithm>
#include <concepts>
#include <limits>
#include <optional>

#include <gmpxx.h>

#include "core/mpfr_variable.h"

// Bits of the first interval of an exact sign decision; each one that
// leaves the sign in doubt doubles them.
inline constexpr long kFirstExactBits = 128;

class MpfiVar {
 public:
  // Not a number until set.
  explicit MpfiVar(mpfr_prec_t bits) { mpfi_init2(v_, bits); }
  // The value itself where `bits` hold it, else the narrowest interval of
  // `bits` around it. A double, a long double and a whole number of up to
  // 64 bits are held exactly from 64 bits on.
  MpfiVar(mpfr_prec_t bits, const mpq_class& v) : MpfiVar(bits) { mpfi_set_q(v_, v.get_mpq_t()); }
  MpfiVar(mpfr_prec_t bits, const mpz_class& v) : MpfiVar(bits) { mpfi_set_z(v_, v.get_mpz_t()); }
  MpfiVar(mpfr_prec_t bits, double v) : MpfiVar(bits) { mpfi_set_d(v_, v); }
  MpfiVar(mpfr_prec_t bits, long double v) : MpfiVar(bits) {
    MpfrVariable exact(std::numeric_limits<long double>::digits);
    mpfr_set_ld(exact, v, MPFR_RNDN);  // exact: as many bits as the long double
    mpfi_set_fr(v_, exact);
  }
  MpfiVar(mpfr_prec_t bits, long v) : MpfiVar(bits) { mpfi_set_si(v_, v); }
  MpfiVar(mpfr_prec_t bits, int v) : MpfiVar(bits, static_cast<long>(v)) {}
  MpfiVar(mpfr_prec_t bits, unsigned long v) : MpfiVar(bits) { mpfi_set_ui(v_, v); }

  ~MpfiVar() {
    if (owned_) mpfi_clear(v_);
  }
  // A copy at the same precision.
  MpfiVar(const MpfiVar& other) : MpfiVar(other.precision()) { mpfi_set(v_, other.v_); }
  // Takes the other's storage: a variable moved from may only be assigned
  // to or destroyed.
  MpfiVar(MpfiVar&& other) noexcept : v_{*other.v_} { other.owned_ = false; }
  MpfiVar& operator=(const MpfiVar& other) {
    if (this == &other) return *this;
    if (owned_) {
      mpfi_set_prec(v_, other.precision());
    } else {
      mpfi_init2(v_, other.precision());
      owned_ = true;
    }
    mpfi_set(v_, other.v_);
    return *this;
  }
  MpfiVar& operator=(MpfiVar&& other) noexcept {
    if (this == &other) return *this;
    if (owned_) mpfi_clear(v_);
    *v_ = *other.v_;
    owned_ = true;
    other.owned_ = false;
    return *this;
  }

  mpfr_prec_t precision() const { return mpfi_get_prec(v_); }
  // The ends, numbers of MPFR at the interval's precision.
  mpfr_srcptr lower() const { return &v_->left; }
  mpfr_srcptr upper() const { return &v_->right; }

  // At `bits` where it has fewer, the same interval.
  void widenTo(mpfr_prec_t bits) {
    if (precision() < bits) mpfi_round_prec(v_, bits);  // exact: more bits
  }

  operator mpfi_ptr() { return v_; }
  operator mpfi_srcptr() const { return v_; }
  mpfi_ptr get() { return v_; }

 private:
  mpfi_t v_;
  bool owned_ = true;  // false once moved from
};

// The operands an interval's arithmetic takes besides another interval,
// each through its own call of the library, exact in the operand.
template <typename T>
concept MpfiScalar = std::same_as<T, double> || std::same_as<T, long> || std::same_as<T, int> ||
                     std::same_as<T, unsigned long> || std::same_as<T, mpz_class> || std::same_as<T, mpq_class>;
template <typename T>
concept MpfiOperand = MpfiScalar<T> || std::same_as<T, MpfiVar>;

namespace mpfi_call {

// r = a op b through the library's call for the kinds of a and b (r may be
// a or b). a + b and a b with a scalar a are b + a and b a.
inline void add(mpfi_ptr r, mpfi_srcptr a, mpfi_srcptr b) { mpfi_add(r, a, b); }
inline void add(mpfi_ptr r, mpfi_srcptr a, double b) { mpfi_add_d(r, a, b); }
inline void add(mpfi_ptr r, mpfi_srcptr a, long b) { mpfi_add_si(r, a, b); }
inline void add(mpfi_ptr r, mpfi_srcptr a, unsigned long b) { mpfi_add_ui(r, a, b); }
inline void add(mpfi_ptr r, mpfi_srcptr a, const mpz_class& b) { mpfi_add_z(r, a, b.get_mpz_t()); }
inline void add(mpfi_ptr r, mpfi_srcptr a, const mpq_class& b) { mpfi_add_q(r, a, b.get_mpq_t()); }

inline void sub(mpfi_ptr r, mpfi_srcptr a, mpfi_srcptr b) { mpfi_sub(r, a, b); }
inline void sub(mpfi_ptr r, mpfi_srcptr a, double b) { mpfi_sub_d(r, a, b); }
inline void sub(mpfi_ptr r, mpfi_srcptr a, long b) { mpfi_sub_si(r, a, b); }
inline void sub(mpfi_ptr r, mpfi_srcptr a, unsigned long b) { mpfi_sub_ui(r, a, b); }
inline void sub(mpfi_ptr r, mpfi_srcptr a, const mpz_class& b) { mpfi_sub_z(r, a, b.get_mpz_t()); }
inline void sub(mpfi_ptr r, mpfi_srcptr a, const mpq_class& b) { mpfi_sub_q(r, a, b.get_mpq_t()); }
inline void sub(mpfi_ptr r, double a, mpfi_srcptr b) { mpfi_d_sub(r, a, b); }
inline void sub(mpfi_ptr r, long a, mpfi_srcptr b) { mpfi_si_sub(r, a, b); }
inline void sub(mpfi_ptr r, unsigned long a, mpfi_srcptr b) { mpfi_ui_sub(r, a, b); }
inline void sub(mpfi_ptr r, const mpz_class& a, mpfi_srcptr b) { mpfi_z_sub(r, a.get_mpz_t(), b); }
inline void sub(mpfi_ptr r, const mpq_class& a, mpfi_srcptr b) { mpfi_q_sub(r, a.get_mpq_t(), b); }

inline void mul(mpfi_ptr r, mpfi_srcptr a, mpfi_srcptr b) { mpfi_mul(r, a, b); }
inline void mul(mpfi_ptr r, mpfi_srcptr a, double b) { mpfi_mul_d(r, a, b); }
inline void mul(mpfi_ptr r, mpfi_srcptr a, long b) { mpfi_mul_si(r, a, b); }
inline void mul(mpfi_ptr r, mpfi_srcptr a, unsigned long b) { mpfi_mul_ui(r, a, b); }
inline void mul(mpfi_ptr r, mpfi_srcptr a, const mpz_class& b) { mpfi_mul_z(r, a, b.get_mpz_t()); }
inline void mul(mpfi_ptr r, mpfi_srcptr a, const mpq_class& b) { mpfi_mul_q(r, a, b.get_mpq_t()); }

inline void div(mpfi_ptr r, mpfi_srcptr a, mpfi_srcptr b) { mpfi_div(r, a, b); }
inline void div(mpfi_ptr r, mpfi_srcptr a, double b) { mpfi_div_d(r, a, b); }
inline void div(mpfi_ptr r, mpfi_srcptr a, long b) { mpfi_div_si(r, a, b); }
inline void div(mpfi_ptr r, mpfi_srcptr a, unsigned long b) { mpfi_div_ui(r, a, b); }
inline void div(mpfi_ptr r, mpfi_srcptr a, const mpz_class& b) { mpfi_div_z(r, a, b.get_mpz_t()); }
inline void div(mpfi_ptr r, mpfi_srcptr a, const mpq_class& b) { mpfi_div_q(r, a, b.get_mpq_t()); }
inline void div(mpfi_ptr r, double a, mpfi_srcptr b) { mpfi_d_div(r, a, b); }
inline void div(mpfi_ptr r, long a, mpfi_srcptr b) { mpfi_si_div(r, a, b); }
inline void div(mpfi_ptr r, unsigned long a, mpfi_srcptr b) { mpfi_ui_div(r, a, b); }
inline void div(mpfi_ptr r, const mpz_class& a, mpfi_srcptr b) { mpfi_z_div(r, a.get_mpz_t(), b); }
inline void div(mpfi_ptr r, const mpq_class& a, mpfi_srcptr b) { mpfi_q_div(r, a.get_mpq_t(), b); }

// An int is passed as a long; every other operand as it is.
inline long operand(int v) { return v; }
template <typename T>
const T& operand(const T& v) {
  return v;
}

// The interval a result is made in: `a` itself, at the larger precision
// where `b` is an interval too.
template <typename T>
MpfiVar& resultIn(MpfiVar& a, const T& b) {
  if constexpr (std::same_as<T, MpfiVar>) a.widenTo(b.precision());
  return a;
}

}  // namespace mpfi_call

// The arithmetic: between intervals at the larger precision, with a scalar
// at the interval's.
template <MpfiOperand T>
MpfiVar& operator+=(MpfiVar& a, const T& b) {
  mpfi_call::add(mpfi_call::resultIn(a, b), a, mpfi_call::operand(b));
  return a;
}
template <MpfiOperand T>
MpfiVar& operator-=(MpfiVar& a, const T& b) {
  mpfi_call::sub(mpfi_call::resultIn(a, b), a, mpfi_call::operand(b));
  return a;
}
template <MpfiOperand T>
MpfiVar& operator*=(MpfiVar& a, const T& b) {
  mpfi_call::mul(mpfi_call::resultIn(a, b), a, mpfi_call::operand(b));
  return a;
}
template <MpfiOperand T>
MpfiVar& operator/=(MpfiVar& a, const T& b) {
  mpfi_call::div(mpfi_call::resultIn(a, b), a, mpfi_call::operand(b));
  return a;
}

template <MpfiOperand T>
MpfiVar operator+(MpfiVar a, const T& b) {
  a += b;
  return a;
}
template <MpfiOperand T>
MpfiVar operator-(MpfiVar a, const T& b) {
  a -= b;
  return a;
}
template <MpfiOperand T>
MpfiVar operator*(MpfiVar a, const T& b) {
  a *= b;
  return a;
}
template <MpfiOperand T>
MpfiVar operator/(MpfiVar a, const T& b) {
  a /= b;
  return a;
}
template <MpfiScalar T>
MpfiVar operator+(const T& a, MpfiVar b) {
  b += a;
  return b;
}
template <MpfiScalar T>
MpfiVar operator-(const T& a, MpfiVar b) {
  mpfi_call::sub(b, mpfi_call::operand(a), b);
  return b;
}
template <MpfiScalar T>
MpfiVar operator*(const T& a, MpfiVar b) {
  b *= a;
  return b;
}
template <MpfiScalar T>
MpfiVar operator/(const T& a, MpfiVar b) {
  mpfi_call::div(b, mpfi_call::operand(a), b);
  return b;
}
inline MpfiVar operator-(MpfiVar a) {
  mpfi_neg(a, a);
  return a;
}

// The functions of the standard library's names, found by argument lookup
// from a formula generic in its number type.
inline MpfiVar log1p(MpfiVar x) {
  mpfi_log1p(x, x);
  return x;
}
inline MpfiVar expm1(MpfiVar x) {
  mpfi_expm1(x, x);
  return x;
}
inline MpfiVar exp(MpfiVar x) {
  mpfi_exp(x, x);
  return x;
}
inline MpfiVar log(MpfiVar x) {
  mpfi_log(x, x);
  return x;
}
inline MpfiVar sqrt(MpfiVar x) {
  mpfi_sqrt(x, x);
  return x;
}
inline MpfiVar abs(MpfiVar x) {
  mpfi_abs(x, x);
  return x;
}

// base^n for a base wholly above 0 (else not a number), at the base's
// precision. The library has no such power: the power is monotone in the
// base, so its ends are MPFR's correctly rounded powers of the base's ends,
// each rounded outward.
MpfiVar pow(const MpfiVar& base, const mpz_class& n);
MpfiVar pow(const MpfiVar& base, long n);

// 1 or -1 where all of v lies above or below 0, 0 where v is the point 0;
// nothing where v holds 0 and other numbers, or is not a number.
std::optional<int> certainSign(const MpfiVar& v);

// The double nearest every number of v, where there is one: both ends round
// to it (an infinity beyond the doubles' range).
std::optional<double> nearestDouble(const MpfiVar& v);

// The sign of a formula's exact value, from its intervals `formula(bits)`
// (an MpfiVar) at kFirstExactBits, then at twice as many bits while the
// interval holds 0 and other numbers.
//
// Intervals never show an exact 0 that the formula reaches through a
// rounding (sqrt(2)^2 - 2, say): they narrow around it and keep holding it.
// Without `mostBits` the caller has ruled a value of 0 out (and the formula
// is defined), and the search ends; with it, nothing where the interval at
// `mostBits` still holds 0, which the caller's own proven bound then
// settles (the value is 0, or it takes the exact way).
template <typename Formula>
int intervalSign(const Formula& formula) {
  for (mpfr_prec_t bits = kFirstExactBits;; bits *= 2) {
    if (const std::optional<int> sign = certainSign(formula(bits))) return *sign;
  }
}
template <typename Formula>
std::optional<int> intervalSign(const Formula& formula, mpfr_prec_t mostBits) {
  for (mpfr_prec_t bits = kFirstExactBits; bits <= mostBits; bits *= 2) {
    if (const std::optional<int> sign = certainSign(formula(bits))) return sign;
  }
  return std::nullopt;
}
