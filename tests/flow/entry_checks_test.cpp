/*
 * Tests three entry checks from flow/outcome.h through wrappers that fix each check's box number
 * and messages. Each case expects either no refusal, or a refusal carrying its box and the message
 * of the first failing test. NaN and both infinities take kNotFiniteMessage.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "flow/outcome.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using Check = std::optional<Refusal> (*)(double);

std::optional<Refusal> amount(double v) { return positiveRefusal(7, v, "amount"); }
// Box 3: the cases expect -100 and anything lower to be refused, and values just above it, such as
// -99.999 and 0, to pass.
std::optional<Refusal> rate(double v) { return rateRefusal(3, v, "rate"); }
// Box 5, with a limit of 99999999. The three messages mark the tests in order, so 99999999.5 is
// refused as not whole before it can be refused as too many.
std::optional<Refusal> count(double v) { return wholeCountRefusal(5, v, 99999999, "positive", "whole", "many"); }

struct Case {
  Check check;
  double value;
  Int64 box;            // 0: accepted
  const char* message;  // nullptr: the not-a-number refusal
};

// Every refusal names its own box; a value that fails several tests gets the
// message of the first (finite, positive, whole, within the limit).
TEST(EntryChecks, EachRefusesItsBoxWithTheFirstFailingTest) {
  const Case cases[] = {
      {amount, 0, 7, "amount"},
      {amount, -0.0, 7, "amount"},
      {amount, -5, 7, "amount"},
      {amount, 1e-300, 0, ""},
      {amount, kNaN, 7, nullptr},
      {amount, kInf, 7, nullptr},
      {amount, -kInf, 7, nullptr},
      {rate, -100, 3, "rate"},
      {rate, -100.5, 3, "rate"},
      {rate, -99.999, 0, ""},
      {rate, 0, 0, ""},
      {rate, -kInf, 3, nullptr},
      {rate, kNaN, 3, nullptr},
      {count, 0, 5, "positive"},
      {count, -0.5, 5, "positive"},
      {count, 0.5, 5, "whole"},
      {count, 2.5, 5, "whole"},
      {count, 1, 0, ""},
      {count, 99999999, 0, ""},
      {count, 99999999.5, 5, "whole"},
      {count, 100000000, 5, "many"},
      {count, 1e300, 5, "many"},
      {count, kInf, 5, nullptr},
      {count, kNaN, 5, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const std::optional<Refusal> r = c.check(c.value);
    if (c.box == 0) {
      EXPECT_FALSE(r.has_value());
      continue;
    }
    // ASSERT rather than EXPECT ends the case here, so r is never dereferenced while empty.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->box, c.box);
    EXPECT_EQ(r->message, c.message ? c.message : kNotFiniteMessage);
  }
}

}  // namespace
