#include "core/big_float.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

thread_local u64 tWork = 0;
// What a call weighs besides its words: its copies, its normalising.
constexpr u64 kCallWork = 40;

// The precisions of Newton steps from a 60-bit first guess to `limbs`
// limbs: each step doubles the bits that are right, so each runs at twice
// the limbs of the one before, and the last two at the full precision.
std::vector<int> newtonLimbs(int limbs) {
  std::vector<int> steps;
  for (int l = 1; l < limbs; l *= 2) steps.push_back(l);
  steps.push_back(limbs);
  steps.push_back(limbs);
  return steps;
}

}  // namespace

BigFloat::BigFloat(long double x, int limbs) : limbs_(std::clamp(limbs, 1, kMaxLimbs)) {
  for (int i = 0; i < limbs_; ++i) m_[static_cast<std::size_t>(i)] = 0;
  if (x == 0 || !std::isfinite(x)) return;
  zero_ = false;
  negative_ = x < 0;
  int e = 0;
  const long double f = std::frexp(std::abs(x), &e);  // in [0.5, 1)
  m_[static_cast<std::size_t>(limbs_ - 1)] = static_cast<u64>(std::ldexp(f, 64));
  exponent_ = e;
}

BigFloat BigFloat::whole(std::int64_t x, int limbs) {
  const u64 magnitude = x < 0 ? u64{0} - static_cast<u64>(x) : static_cast<u64>(x);
  return fromWords(&magnitude, 1, x < 0, limbs);
}

BigFloat BigFloat::powerOfTen(int k, int limbs) { return BigFloat(10.0L, limbs).toThePower(k); }

BigFloat BigFloat::toThePower(std::int64_t n) const {
  BigFloat power(1.0L, limbs_), square = *this;
  for (; n > 0; n /= 2) {
    if (n % 2 == 1) power *= square;
    if (n > 1) square *= square;
  }
  return power;
}

BigFloat BigFloat::fromWords(const std::uint64_t* words, int count, bool negative, int limbs) {
  BigFloat r(0.0L, limbs);
  int top = count - 1;
  while (top >= 0 && words[top] == 0) --top;
  if (top < 0) return r;
  r.zero_ = false;
  r.negative_ = negative;
  const int lead = std::countl_zero(words[top]);
  // The leading bit to the mantissa's top: word i lands at limb
  // r.limbs_ - 1 - (top - i), shifted up by `lead` bits.
  for (int k = 0; k < r.limbs_; ++k) {
    const int i = top - k;
    const u64 hi = i >= 0 ? words[i] : 0;
    const u64 lo = i - 1 >= 0 ? words[i - 1] : 0;
    r.m_[static_cast<std::size_t>(r.limbs_ - 1 - k)] = lead == 0 ? hi : (hi << lead) | (lo >> (64 - lead));
  }
  r.exponent_ = 64 * static_cast<std::int64_t>(top + 1) - lead;
  return r;
}

std::int64_t BigFloat::magnitude() const { return zero_ ? kZeroMagnitude : exponent_ - 1; }

std::uint64_t BigFloat::work() { return tWork; }

void BigFloat::countWork(std::uint64_t work) { tWork += work; }

long double BigFloat::value() const {
  if (zero_) return 0.0L;
  const u64 top = m_[static_cast<std::size_t>(limbs_ - 1)];
  long double t = static_cast<long double>(top);
  if (limbs_ > 1 && (m_[static_cast<std::size_t>(limbs_ - 2)] >> 63) != 0) t += 1.0L;
  const long double v = std::ldexp(t, static_cast<int>(std::clamp<std::int64_t>(exponent_ - 64, -40000, 40000)));
  return negative_ ? -v : v;
}

BigFloat BigFloat::operator-() const {
  BigFloat r = *this;
  if (!r.zero_) r.negative_ = !r.negative_;
  return r;
}

BigFloat BigFloat::absolute() const {
  BigFloat r = *this;
  r.negative_ = false;
  return r;
}

BigFloat BigFloat::atLimbs(int limbs) const {
  limbs = std::clamp(limbs, 1, kMaxLimbs);
  if (limbs >= limbs_) return *this + BigFloat(0.0L, limbs);
  BigFloat r = *this;
  r.limbs_ = limbs;
  if (zero_) return r;
  const int drop = limbs_ - limbs;
  for (int i = 0; i < kMaxLimbs; ++i) r.m_[static_cast<std::size_t>(i)] = i < limbs ? m_[static_cast<std::size_t>(i + drop)] : 0;
  return r;
}

BigFloat BigFloat::timesPowerOfTwo(std::int64_t power) const {
  BigFloat r = *this;
  if (!r.zero_) r.exponent_ += power;
  return r;
}

int compareMagnitudes(const BigFloat& a, const BigFloat& b) {
  if (a.zero_ || b.zero_) return a.zero_ == b.zero_ ? 0 : (a.zero_ ? -1 : 1);
  if (a.exponent_ != b.exponent_) return a.exponent_ < b.exponent_ ? -1 : 1;
  // Compare from the top, the shorter mantissa padded with zeros below.
  for (int k = 1; k <= std::max(a.limbs_, b.limbs_); ++k) {
    const u64 x = k <= a.limbs_ ? a.m_[static_cast<std::size_t>(a.limbs_ - k)] : 0;
    const u64 y = k <= b.limbs_ ? b.m_[static_cast<std::size_t>(b.limbs_ - k)] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

BigFloat operator+(const BigFloat& a, const BigFloat& b) {
  const int limbs = std::max(a.limbs_, b.limbs_);
  if (b.zero_ || a.zero_) {
    BigFloat r = b.zero_ ? a : b;
    if (r.limbs_ < limbs && !r.zero_) {
      // Widened exactly: the mantissa moves up, zeros below.
      const int up = limbs - r.limbs_;
      for (int i = limbs - 1; i >= 0; --i) r.m_[static_cast<std::size_t>(i)] = i >= up ? r.m_[static_cast<std::size_t>(i - up)] : 0;
    }
    r.limbs_ = limbs;
    return r;
  }
  const bool subtract = a.negative_ != b.negative_;
  const int order = compareMagnitudes(a, b);
  if (subtract && order == 0) return BigFloat(0.0L, limbs);
  const BigFloat& big = order >= 0 ? a : b;
  const BigFloat& small = order >= 0 ? b : a;
  // Limb 0 is a guard limb below the precision, limbs 1..limbs the larger
  // mantissa, limb limbs + 1 the carry.
  const int count = limbs + 2;
  tWork += kCallWork + static_cast<u64>(count);
  u64 x[BigFloat::kMaxLimbs + 2], y[BigFloat::kMaxLimbs + 2], s[BigFloat::kMaxLimbs + 2];
  for (int i = 0; i < count; ++i) x[i] = s[i] = y[i] = 0;
  for (int i = 0; i < big.limbs_; ++i) x[limbs - big.limbs_ + 1 + i] = big.m_[static_cast<std::size_t>(i)];
  for (int i = 0; i < small.limbs_; ++i) s[limbs - small.limbs_ + 1 + i] = small.m_[static_cast<std::size_t>(i)];
  // The smaller one shifted right by the exponents' gap.
  const std::int64_t gap = big.exponent_ - small.exponent_;
  if (gap < 64 * static_cast<std::int64_t>(limbs + 1)) {
    const int q = static_cast<int>(gap / 64), r = static_cast<int>(gap % 64);
    for (int i = 0; i + q <= limbs; ++i) {
      const u64 lo = s[i + q];
      const u64 hi = i + q + 1 <= limbs ? s[i + q + 1] : 0;
      y[i] = r == 0 ? lo : (lo >> r) | (hi << (64 - r));
    }
  }
  if (!subtract) {
    u64 carry = 0;
    for (int i = 0; i < count; ++i) {
      const u128 t = static_cast<u128>(x[i]) + y[i] + carry;
      x[i] = static_cast<u64>(t);
      carry = static_cast<u64>(t >> 64);
    }
  } else {
    u64 borrow = 0;
    for (int i = 0; i < count; ++i) {
      const u64 xi = x[i], yi = y[i];
      x[i] = xi - yi - borrow;
      borrow = (xi < yi || (xi == yi && borrow)) ? 1 : 0;
    }
  }
  // x's value is the sum times 2^(big.exponent_ - 64 limbs - 64): keep the
  // limbs from its leading bit down.
  int top = count - 1;
  while (top >= 0 && x[top] == 0) --top;
  if (top < 0) return BigFloat(0.0L, limbs);
  const int lead = std::countl_zero(x[top]);
  // The mantissa's top limb comes from bits ending at bit 64 top + 63 - lead.
  const std::int64_t shift = 64 * static_cast<std::int64_t>(top) + 63 - lead - (64 * static_cast<std::int64_t>(limbs) - 1);
  BigFloat r;
  r.limbs_ = limbs;
  r.zero_ = false;
  r.negative_ = big.negative_;
  const int q = static_cast<int>(shift >= 0 ? shift / 64 : -((-shift + 63) / 64));
  const int rb = static_cast<int>(shift - 64 * static_cast<std::int64_t>(q));
  for (int i = 0; i < limbs; ++i) {
    const int at = i + q;
    const u64 lo = at >= 0 && at < count ? x[at] : 0;
    const u64 hi = at + 1 >= 0 && at + 1 < count ? x[at + 1] : 0;
    r.m_[static_cast<std::size_t>(i)] = rb == 0 ? lo : (lo >> rb) | (hi << (64 - rb));
  }
  r.exponent_ = big.exponent_ - 64 + shift;
  return r;
}

BigFloat operator-(const BigFloat& a, const BigFloat& b) { return a + (-b); }

BigFloat operator*(const BigFloat& a, const BigFloat& b) {
  const int limbs = std::max(a.limbs_, b.limbs_);
  if (a.zero_ || b.zero_) return BigFloat(0.0L, limbs);
  const int count = a.limbs_ + b.limbs_;
  u64 p[2 * BigFloat::kMaxLimbs];
  for (int i = 0; i < count; ++i) p[i] = 0;
  // Only the columns from two below the lowest kept limb: the products
  // left out add less than a.limbs_ units to the column below those, far
  // below the last kept bit.
  const int lowest = std::max(0, count - limbs - 2);
  tWork += kCallWork;
  for (int i = 0; i < a.limbs_; ++i) {
    u64 carry = 0;
    const u128 ai = a.m_[static_cast<std::size_t>(i)];
    u64* row = p + i;
    const int first = std::max(0, lowest - i);
    tWork += static_cast<u64>(std::max(0, b.limbs_ - first));
    for (int j = first; j < b.limbs_; ++j) {
      const u128 t = ai * b.m_[static_cast<std::size_t>(j)] + row[j] + carry;
      row[j] = static_cast<u64>(t);
      carry = static_cast<u64>(t >> 64);
    }
    row[b.limbs_] = carry;
  }
  // p x 2^(ea - 64 la + eb - 64 lb), its top bit at 64 count - 1 or one below.
  const bool full = (p[count - 1] >> 63) != 0;
  BigFloat r;
  r.limbs_ = limbs;
  r.zero_ = false;
  r.negative_ = a.negative_ != b.negative_;
  const int from = count - limbs;  // the lowest limb kept
  for (int i = 0; i < limbs; ++i) {
    const u64 lo = p[from + i];
    const u64 below = from + i - 1 >= 0 ? p[from + i - 1] : 0;
    r.m_[static_cast<std::size_t>(i)] = full ? lo : (lo << 1) | (below >> 63);
  }
  r.exponent_ = a.exponent_ + b.exponent_ - 64 * static_cast<std::int64_t>(count) + 64 * static_cast<std::int64_t>(from) + (full ? 0 : -1) + 64 * static_cast<std::int64_t>(limbs);
  return r;
}

BigFloat operator/(const BigFloat& a, const BigFloat& b) {
  const int limbs = std::max(a.limbs_, b.limbs_);
  if (a.zero_ || b.zero_) return BigFloat(0.0L, limbs);
  // b = c 2^k with c in [1, 2): y -> 1 / c by y + y (1 - c y).
  const std::int64_t k = b.magnitude();
  const BigFloat c = b.timesPowerOfTwo(-k).absolute();
  BigFloat y(1.0L / c.value(), 1);
  for (const int l : newtonLimbs(limbs)) {
    y = y.atLimbs(l);
    y += y * (BigFloat(1.0L, l) - c.atLimbs(l) * y);
  }
  y = y.timesPowerOfTwo(-k);
  if (b.negative_) y = -y;
  BigFloat q = a * y;
  return q + y * (a - b * q);
}

BigFloat BigFloat::dividedBy(std::uint64_t n) const {
  if (zero_ || n <= 1) return *this;
  tWork += kCallWork + static_cast<u64>(limbs_);
  // The mantissa, one zero word appended below it, divided word by word
  // from the top: the quotient's words, least significant first.
  u64 q[BigFloat::kMaxLimbs + 1];
  u128 rest = 0;
  for (int i = limbs_ - 1; i >= -1; --i) {
    const u128 current = (rest << 64) | (i >= 0 ? m_[static_cast<std::size_t>(i)] : 0);
    q[i + 1] = static_cast<u64>(current / n);
    rest = current % n;
  }
  // q = mantissa 2^64 / n, the mantissa being x 2^(64 limbs - exponent).
  return fromWords(q, limbs_ + 1, negative_, limbs_).timesPowerOfTwo(exponent_ - 64 * static_cast<std::int64_t>(limbs_) - 64);
}

BigFloat BigFloat::squareRoot() const {
  if (zero_) return *this;
  // |x| = c 4^k with c in [1, 4): y -> 1 / sqrt(c) by y + y (1 - c y^2) / 2.
  const std::int64_t mag = magnitude();
  const std::int64_t k = mag >= 0 ? mag / 2 : -((-mag + 1) / 2);
  const BigFloat c = absolute().timesPowerOfTwo(-2 * k);
  BigFloat y(1.0L / std::sqrt(c.value()), 1);
  for (const int l : newtonLimbs(limbs_)) {
    y = y.atLimbs(l);
    const BigFloat cl = c.atLimbs(l);
    y += (y * (BigFloat(1.0L, l) - cl * y * y)).timesPowerOfTwo(-1);
  }
  BigFloat x = c * y;
  x += (y * (c - x * x)).timesPowerOfTwo(-1);
  return x.timesPowerOfTwo(k);
}
