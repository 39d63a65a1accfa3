#include "calc/cashflow/irr_typed_dates.h"

#include <algorithm>

#include "core/typed_rational.h"

long bitsOf(const mpq_class& q) {
  return static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
         static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
}

std::vector<TypedDate> typedDates(const FlowList& flows) {
  std::vector<TypedDate> dates;
  for (Int64 i = 1; i <= flows.count; ++i) {
    const DatedFlow& f = flows.items(i);
    // Two dates are one where their doubles are: each double has one typed
    // decimal.
    auto same = std::find_if(dates.begin(), dates.end(), [&f](const TypedDate& d) { return d.years == f.years; });
    if (same == dates.end()) {
      dates.push_back({.years = f.years, .yearsTyped = typedRational(f.years), .sum = typedRational(f.amount)});
    } else {
      same->sum += typedRational(f.amount);
    }
  }
  std::erase_if(dates, [](const TypedDate& d) { return sgn(d.sum) == 0; });
  std::sort(dates.begin(), dates.end(), [](const TypedDate& a, const TypedDate& b) { return a.years < b.years; });
  return dates;
}

std::vector<TypedDate> lessPrice(std::vector<TypedDate> dates, const mpq_class& price) {
  if (sgn(price) == 0) return dates;
  const auto today = std::find_if(dates.begin(), dates.end(), [](const TypedDate& d) { return d.years >= 0; });
  if (today != dates.end() && today->years == 0) {
    today->sum -= price;
    if (sgn(today->sum) == 0) dates.erase(today);
  } else {
    dates.insert(today, {.years = 0, .yearsTyped = 0, .sum = -price});
  }
  return dates;
}
