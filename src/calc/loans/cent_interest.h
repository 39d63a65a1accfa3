#pragma once
// One period's interest on a balance held in whole cents, exactly: the
// balance times the periodic rate (the annual percentage, by its decimal
// value, divided by 100 and by the payments a year), rounded half away from
// zero to the cent. The periodic rate is kept as a reduced fraction of whole
// numbers, so a half cent is told from binary noise (a balance of 597.00 at
// 0.5% a period earns 2.985, rounded to 2.99).

#include <cstdint>
#include <optional>

#include "core/int64.h"

class CentInterest {
 public:
  // The largest balance, and the largest interest, in cents: 2^60.
  static constexpr Int64 kMaxCents = Int64{1} << 60;

  // The interest of `annualPercent` a year over `perYear` payments a year;
  // nothing for a rate that is not a finite number or fewer than 1 payment a
  // year.
  static std::optional<CentInterest> make(double annualPercent, Int64 perYear);

  // The interest on `balance` cents; nothing for a balance beyond kMaxCents
  // either way, or for interest whose magnitude exceeds `limit` cents (a
  // limit beyond kMaxCents counts as kMaxCents, a negative one as 0).
  std::optional<Int64> on(Int64 balance, Int64 limit) const;

 private:
  __extension__ typedef unsigned __int128 Wide;

  CentInterest() = default;

  // size x num / den rounded half up, by whole-number arithmetic, from a
  // guess of the whole cents below it that is low by a unit at most.
  std::uint64_t roundedExactly(std::uint64_t size, std::uint64_t whole) const;

  bool negative_ = false;
  bool zero_ = false;  // no balance within kMaxCents earns half a cent
  bool huge_ = false;  // every balance but zero earns more than kMaxCents
  Wide num_ = 0, den_ = 1;
  // num / den in binary: its whole part, and its first 64 bits after the
  // point (the rest dropped).
  std::uint64_t whole_ = 0, fraction_ = 0;
};
