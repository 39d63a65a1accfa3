#pragma once
// An interval of MPFI owned by its scope, with the arithmetic of a number: a
// formula over intervals is written as the same formula over doubles, and
// its result encloses the exact value of the formula at every number of its
// operands, each operation rounding its ends outward. Where the interval
// lies wholly on one side of 0, or of a rounding boundary, the exact value
// does too: certainSign, nearestDouble, and intervalSign, which narrows the
// intervals until a sign shows. A number of MPFR is an MpfrVariable
// (core/mpfr_variable.h).
//
// The library's own calls still take the variable (it converts to
// mpfi_ptr), for what the operators and functions here do not cover.

#include <mpfi.h>
#include <mpfr.h>

#include <algorithm>
#include <concepts>
#include <limits>
#include <optional>
#include <utility>

#include <gmpxx.h>

#include "core/mpfr_variable.h"

// Bits of the first interval of an exact sign decision; each one that
// leaves the sign in doubt doubles them.
inline constexpr long kFirstExactBits = 128;
// Bits past which a decision still in doubt is left undecided, and its
// caller refuses rather than take a side the arithmetic has not shown. A
// value exactly on the boundary (an exact 0 reached through roundings, a
// step exactly halfway between two doubles) keeps every interval open at
// every precision, so the narrowing needs an end; a value nearer the
// boundary than about 2^-8192 of the terms that make it is left undecided
// with it. Seven tries from kFirstExactBits, the last some milliseconds.
inline constexpr long kMostExactBits = 8192;

class MpfiVar {
 public:
  // Not a number until set.
  explicit MpfiVar(mpfr_prec_t bits) {
    make(bits);
    mpfr_set_nan(&v_->left);
    mpfr_set_nan(&v_->right);
  }
  // The value itself where `bits` hold it, else the narrowest interval of
  // `bits` around it. A double, a long double and a whole number of up to
  // 64 bits are held exactly from 64 bits on.
  MpfiVar(mpfr_prec_t bits, const mpq_class& v) : MpfiVar(Unset{}, bits) { mpfi_set_q(v_, v.get_mpq_t()); }
  MpfiVar(mpfr_prec_t bits, const mpz_class& v) : MpfiVar(Unset{}, bits) { mpfi_set_z(v_, v.get_mpz_t()); }
  MpfiVar(mpfr_prec_t bits, double v) : MpfiVar(Unset{}, bits) { mpfi_set_d(v_, v); }
  MpfiVar(mpfr_prec_t bits, long double v) : MpfiVar(Unset{}, bits) {
    MpfrVariable exact(std::numeric_limits<long double>::digits);
    mpfr_set_ld(exact, v, MPFR_RNDN);  // exact: as many bits as the long double
    mpfi_set_fr(v_, exact);
  }
  MpfiVar(mpfr_prec_t bits, long v) : MpfiVar(Unset{}, bits) { mpfi_set_si(v_, v); }
  MpfiVar(mpfr_prec_t bits, int v) : MpfiVar(bits, static_cast<long>(v)) {}
  MpfiVar(mpfr_prec_t bits, unsigned long v) : MpfiVar(Unset{}, bits) { mpfi_set_ui(v_, v); }

  ~MpfiVar() {
    if (owned_) release();
  }
  // A copy at the same precision.
  MpfiVar(const MpfiVar& other) : MpfiVar(Unset{}, other.precision()) { mpfi_set(v_, other.v_); }
  // Takes the other's storage: a variable moved from may only be assigned
  // to or destroyed.
  MpfiVar(MpfiVar&& other) noexcept : v_{*other.v_} { other.owned_ = false; }
  // A copy's or a moved value's storage in place of this one's.
  MpfiVar& operator=(MpfiVar other) noexcept {
    std::swap(*v_, *other.v_);
    std::swap(owned_, other.owned_);
    return *this;
  }

  mpfr_prec_t precision() const { return mpfr_get_prec(&v_->left); }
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
  // Made at `bits`, to be set at once.
  struct Unset {};
  MpfiVar(Unset, mpfr_prec_t bits) { make(bits); }
  // The storage of an interval at `bits`, or back to be kept: a formula
  // makes and frees a temporary at nearly each step, and the storage freed
  // on a thread serves the next ones made there (mpfi_var.cpp).
  void make(mpfr_prec_t bits);
  void release();

  mpfi_t v_;
  bool owned_ = true;  // false once moved from
};

// The operands an interval's arithmetic takes besides another interval:
// each becomes an interval at the other's precision (held exactly but for
// a rational, or a whole number past its bits).
template <typename T>
concept MpfiScalar = std::same_as<T, double> || std::same_as<T, long double> || std::same_as<T, long> ||
                     std::same_as<T, int> || std::same_as<T, unsigned long> || std::same_as<T, mpz_class> ||
                     std::same_as<T, mpq_class>;
template <typename T>
concept MpfiOperand = MpfiScalar<T> || std::same_as<T, MpfiVar>;

namespace mpfi_call {

using Unary = int (*)(mpfi_ptr, mpfi_srcptr);
using Binary = int (*)(mpfi_ptr, mpfi_srcptr, mpfi_srcptr);

// f(x) in the place of x.
inline MpfiVar inPlace(Unary f, MpfiVar x) {
  f(x, x);
  return x;
}

// a = f(a, b): between intervals at the larger precision, with a scalar at
// the interval's.
template <MpfiOperand T>
MpfiVar& assign(Binary f, MpfiVar& a, const T& b) {
  if constexpr (std::same_as<T, MpfiVar>) {
    a.widenTo(b.precision());
    f(a, a, b);
  } else {
    f(a, a, MpfiVar(a.precision(), b));
  }
  return a;
}

// b = f(a, b), for a subtraction or a division.
template <MpfiOperand T>
MpfiVar reversed(Binary f, const T& a, MpfiVar b) {
  if constexpr (std::same_as<T, MpfiVar>) {
    b.widenTo(a.precision());
    f(b, a, b);
  } else {
    f(b, MpfiVar(b.precision(), a), b);
  }
  return b;
}

}  // namespace mpfi_call

// The arithmetic of numbers.
template <MpfiOperand T>
MpfiVar& operator+=(MpfiVar& a, const T& b) { return mpfi_call::assign(mpfi_add, a, b); }
template <MpfiOperand T>
MpfiVar& operator-=(MpfiVar& a, const T& b) { return mpfi_call::assign(mpfi_sub, a, b); }
template <MpfiOperand T>
MpfiVar& operator*=(MpfiVar& a, const T& b) { return mpfi_call::assign(mpfi_mul, a, b); }
template <MpfiOperand T>
MpfiVar& operator/=(MpfiVar& a, const T& b) { return mpfi_call::assign(mpfi_div, a, b); }

template <MpfiOperand T>
MpfiVar operator+(MpfiVar a, const T& b) { return std::move(a += b); }
template <MpfiOperand T>
MpfiVar operator-(MpfiVar a, const T& b) { return std::move(a -= b); }
template <MpfiOperand T>
MpfiVar operator*(MpfiVar a, const T& b) { return std::move(a *= b); }
template <MpfiOperand T>
MpfiVar operator/(MpfiVar a, const T& b) { return std::move(a /= b); }
// A result made in the right operand where that is a temporary.
inline MpfiVar operator+(const MpfiVar& a, MpfiVar&& b) { return std::move(b += a); }
inline MpfiVar operator*(const MpfiVar& a, MpfiVar&& b) { return std::move(b *= a); }
inline MpfiVar operator-(const MpfiVar& a, MpfiVar&& b) { return mpfi_call::reversed(mpfi_sub, a, std::move(b)); }
inline MpfiVar operator/(const MpfiVar& a, MpfiVar&& b) { return mpfi_call::reversed(mpfi_div, a, std::move(b)); }
template <MpfiScalar T>
MpfiVar operator+(const T& a, MpfiVar b) { return std::move(b += a); }
template <MpfiScalar T>
MpfiVar operator-(const T& a, MpfiVar b) { return mpfi_call::reversed(mpfi_sub, a, std::move(b)); }
template <MpfiScalar T>
MpfiVar operator*(const T& a, MpfiVar b) { return std::move(b *= a); }
template <MpfiScalar T>
MpfiVar operator/(const T& a, MpfiVar b) { return mpfi_call::reversed(mpfi_div, a, std::move(b)); }
inline MpfiVar operator-(MpfiVar a) { return mpfi_call::inPlace(mpfi_neg, std::move(a)); }

// The functions of the standard library's names, found by argument lookup
// from a formula generic in its number type.
inline MpfiVar log1p(MpfiVar x) { return mpfi_call::inPlace(mpfi_log1p, std::move(x)); }
inline MpfiVar expm1(MpfiVar x) { return mpfi_call::inPlace(mpfi_expm1, std::move(x)); }
inline MpfiVar exp(MpfiVar x) { return mpfi_call::inPlace(mpfi_exp, std::move(x)); }
inline MpfiVar log(MpfiVar x) { return mpfi_call::inPlace(mpfi_log, std::move(x)); }
inline MpfiVar sqrt(MpfiVar x) { return mpfi_call::inPlace(mpfi_sqrt, std::move(x)); }
inline MpfiVar abs(MpfiVar x) { return mpfi_call::inPlace(mpfi_abs, std::move(x)); }

// base^n for a base wholly above 0 (else not a number), at the base's
// precision. The library has no such power: the power is monotone in the
// base, so its ends are MPFR's correctly rounded powers of the base's ends,
// each rounded outward.
MpfiVar pow(const MpfiVar& base, long n);

// 1 or -1 where all of v lies above or below 0, 0 where v is the point 0;
// nothing where v holds 0 and other numbers, or is not a number.
std::optional<int> certainSign(const MpfiVar& v);

// The double nearest every number of v, where there is one: both ends round
// to it (an infinity beyond the doubles' range).
std::optional<double> nearestDouble(const MpfiVar& v);

// The sign of a formula's exact value, from its intervals `formula(bits)`
// (an MpfiVar) at kFirstExactBits, then at twice as many bits while the
// interval holds 0 and other numbers, up to kMostExactBits. Nothing where an
// interval is not a number (an end is NaN: the formula is undefined
// somewhere in it, a logarithm of a negative, say), which narrowing is not
// known to mend, nor where the interval at kMostExactBits still holds 0 and
// other numbers: undecided, as an exact 0 reached through a rounding
// (sqrt(2)^2 - 2, say) always is, since the intervals narrow around it and
// keep holding it. A 0 reached without roundings shows as the point 0.
template <typename Formula>
std::optional<int> intervalSign(const Formula& formula) {
  for (mpfr_prec_t bits = kFirstExactBits; bits <= kMostExactBits; bits *= 2) {
    const MpfiVar v = formula(bits);
    if (mpfi_nan_p(v)) return std::nullopt;
    if (const std::optional<int> sign = certainSign(v)) return sign;
  }
  return std::nullopt;  // undecided
}
