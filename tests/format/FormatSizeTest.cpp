// Byte counts turned into the strip's size texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "format/FormatSize.h"

namespace marqel::test {
namespace {

struct SizeCase {
  std::int64_t count;
  int scale;
  bool withUnit;
  std::string expected;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.count << " scale " << c.scale << (c.withUnit ? " with unit" : "");
}

class FormatSizeCases : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FormatSizeCases, GiveTheGroupedScaledFigureAndLeaveTheCountAlone) {
  const SizeCase& c = GetParam();
  const std::int64_t count = c.count;
  EXPECT_EQ(FormatSize(count, c.scale, c.withUnit), c.expected);
  EXPECT_EQ(count, c.count);
}

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Table, FormatSizeCases,
    ::testing::Values(
        // Megabytes go to the nearest, an exact half to the even neighbour.
        SizeCase{0, 2, true, "0 MB"}, SizeCase{524288, 2, true, "0 MB"}, SizeCase{524289, 2, true, "1 MB"},
        SizeCase{1048575, 2, false, "1"}, SizeCase{1572864, 2, true, "2 MB"}, SizeCase{2621440, 2, true, "2 MB"},
        SizeCase{3670016, 2, true, "4 MB"}, SizeCase{1048051712, 2, true, "1 000 MB"},
        SizeCase{1293942784, 2, true, "1 234 MB"}, SizeCase{55834574822, 2, true, "53 248 MB"},
        // Kilobytes drop the remainder.
        SizeCase{1023, 1, false, "0"}, SizeCase{1024, 1, true, "1 KB"}, SizeCase{67108864, 1, false, "65 536"},
        SizeCase{2147483647, 1, false, "2 097 151"},
        // Bytes as they are; any other scale likewise, without a unit.
        SizeCase{999, 0, true, "999 BYTES"}, SizeCase{1000, 0, false, "1 000"}, SizeCase{123456, 0, false, "123 456"},
        SizeCase{1234567, 0, true, "1 234 567 BYTES"}, SizeCase{1234567, 7, true, "1 234 567"},
        SizeCase{1234567, -1, false, "1 234 567"},
        // Counts beyond 32 bits, up to the largest.
        SizeCase{kMax, 0, false, "9 223 372 036 854 775 807"}, SizeCase{kMax, 2, true, "8 796 093 022 208 MB"},
        // Negative counts: "-" before the grouped magnitude, none when the figure is 0.
        SizeCase{-1234, 0, false, "-1 234"}, SizeCase{-999, 0, true, "-999 BYTES"},
        SizeCase{-1572864, 2, true, "-2 MB"}, SizeCase{-2621440, 2, true, "-2 MB"},
        SizeCase{-524288, 2, true, "0 MB"}, SizeCase{-1023, 1, false, "0"},
        SizeCase{kMin, 0, false, "-9 223 372 036 854 775 808"}, SizeCase{kMin, 2, true, "-8 796 093 022 208 MB"}));

// Every length of decimal text gets its spaces in the same places.
TEST(FormatSizeGrouping, PutsOneSpaceBeforeEveryGroupOfThreeFromTheRight) {
  const std::string expected[] = {"1", "12", "123", "1 234", "12 345", "123 456", "1 234 567", "12 345 678"};
  std::int64_t count = 0;
  for (int digits = 1; digits <= 8; ++digits) {
    count = count * 10 + digits;
    EXPECT_EQ(FormatSize(count, 0, false), expected[digits - 1]);
  }
}

}  // namespace
}  // namespace marqel::test
