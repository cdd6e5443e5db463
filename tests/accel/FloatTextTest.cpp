// Real numbers from text: the caller's decimal separator, spaces, signs, exponents, range.
#include <gtest/gtest.h>

#include <optional>

#include "accel/FloatText.h"

namespace marqel::test {
namespace {

// One text and the separator it is read with. A value of nullopt means the text must be refused,
// which is a different result from reading it as 0.0.
struct FloatCase {
  const char* text;
  char separator;
  std::optional<double> value;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case, for
// example "1,5" with ','.
void PrintTo(const FloatCase& c, std::ostream* out) { *out << '"' << c.text << "\" with '" << c.separator << "'"; }

class ParseDoubleCases : public ::testing::TestWithParam<FloatCase> {};

TEST_P(ParseDoubleCases, Read) {
  const FloatCase& c = GetParam();
  // Exact equality with no tolerance: a result one bit off fails, and so does 0.0 where nullopt is
  // wanted.
  EXPECT_EQ(ParseDouble(c.text, c.separator), c.value);
}

// Too small is still a number: 1e-400 lies below the smallest double and reads as 0.0. A zero
// mantissa stays zero however large its exponent, so 0e999999999999 must not count as overflow. A
// separator of '\0' does no harm to text without a fraction.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ParseDoubleCases,
    ::testing::Values(FloatCase{"2", '.', 2.0}, FloatCase{"  2  ", '.', 2.0}, FloatCase{"+2", '.', 2.0},
                      FloatCase{"-3", '.', -3.0}, FloatCase{"1.5", '.', 1.5}, FloatCase{"1,5", ',', 1.5},
                      FloatCase{"-1,25", ',', -1.25}, FloatCase{".5", '.', 0.5}, FloatCase{"5.", '.', 5.0},
                      FloatCase{"007", '.', 7.0}, FloatCase{"1e2", '.', 100.0}, FloatCase{"1E+2", '.', 100.0},
                      FloatCase{"2,5e-1", ',', 0.25}, FloatCase{"12345678901234567890", '.', 12345678901234567890.0},
                      FloatCase{"1e-400", '.', 0.0}, FloatCase{"0.000001e-320", '.', 0.0},
                      FloatCase{"0e999999999999", '.', 0.0}, FloatCase{"1e308", '.', 1e308},
                      FloatCase{"2", '\0', 2.0}));

// Too large is refused, unlike too small: 1e400 exceeds the largest double, about 1.8e308. Spaces
// are dropped at the ends only, so "1 000" and "- 1" fail, and a tab or newline is refused even
// there.
INSTANTIATE_TEST_SUITE_P(
    NotNumbers, ParseDoubleCases,
    ::testing::Values(FloatCase{"", '.', std::nullopt}, FloatCase{"   ", '.', std::nullopt},
                      FloatCase{"-", '.', std::nullopt}, FloatCase{"+", '.', std::nullopt},
                      FloatCase{".", '.', std::nullopt}, FloatCase{"-,", ',', std::nullopt},
                      FloatCase{"1.5", ',', std::nullopt}, FloatCase{"1,5", '.', std::nullopt},
                      FloatCase{"1.2.3", '.', std::nullopt}, FloatCase{"1 000", '.', std::nullopt},
                      FloatCase{"--1", '.', std::nullopt}, FloatCase{"+-1", '.', std::nullopt},
                      FloatCase{"- 1", '.', std::nullopt}, FloatCase{"\t2", '.', std::nullopt},
                      FloatCase{"2\n", '.', std::nullopt}, FloatCase{"2x", '.', std::nullopt},
                      FloatCase{"1e", '.', std::nullopt}, FloatCase{"1e+", '.', std::nullopt},
                      FloatCase{"e2", '.', std::nullopt}, FloatCase{".e2", '.', std::nullopt},
                      FloatCase{"0x10", '.', std::nullopt}, FloatCase{"inf", '.', std::nullopt},
                      FloatCase{"nan", '.', std::nullopt}, FloatCase{"1e400", '.', std::nullopt},
                      FloatCase{"-1e400", '.', std::nullopt}, FloatCase{"$1B", '.', std::nullopt}));

}  // namespace
}  // namespace marqel::test
