#include "calc/cashflow/irr_typed_dates.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/common/powered_sum.h"
#include "core/typed_rational.h"

namespace {

constexpr double kNotWhole = 1e-3;

}  // namespace

long bitsOf(const mpq_class& q) {
  return static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
         static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
}

std::vector<TypedDate> typedDates(const FlowList& flows) {
  std::vector<TypedDate> dates;
  for (Int64 i = 1; i <= flows.count; ++i) {
    const DatedAmount& f = flows.items(i);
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

std::vector<DateRun> dateRuns(const std::vector<TypedDate>& dated, long span) {
  std::vector<DateRun> runs;
  for (std::size_t i = 0; i < dated.size(); ++i) {
    const TypedDate& d = dated[i];
    DateRun* run = nullptr;
    long k = 0;
    for (DateRun& r : runs) {
      // Dates whose doubles lie clearly apart from a whole number of years
      // are not looked at exactly: a typed date with decimals has fewer than
      // ten digits, within 1e-6 of its double, and whole dates' doubles are
      // whole.
      const double gap = d.years - r.first;
      if (std::abs(gap - std::round(gap)) > kNotWhole) continue;
      if (const std::optional<long> apart = wholeYearsFrom(r.firstTyped, d.yearsTyped, span)) {
        run = &r;
        k = *apart;
        break;
      }
    }
    if (run == nullptr) {
      const std::optional<long> fromToday = wholeYearsFrom(mpq_class(0), d.yearsTyped, span);
      run = &runs.emplace_back();
      run->first = fromToday ? 0 : d.years;
      run->firstTyped = fromToday ? mpq_class(0) : d.yearsTyped;
      k = fromToday ? *fromToday : 0;
    }
    const auto at = static_cast<std::size_t>(k);
    if (run->dates.size() <= at) run->dates.resize(at + 1);
    run->dates[at] = i;
  }
  return runs;
}
