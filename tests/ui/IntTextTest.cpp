// Whole numbers from text: leading spaces, "$" hexadecimal, a sign, the 32-bit range.
#include <gtest/gtest.h>

#include "ui/IntText.h"

namespace marqel::test {
namespace {

struct IntCase {
  const char* text;
  // Holds nullopt where the text must be refused, so a refusal can't be mistaken for a parsed
  // zero.
  std::optional<std::int32_t> value;
};

class ParseInt32Cases : public ::testing::TestWithParam<IntCase> {};

TEST_P(ParseInt32Cases, Read) { EXPECT_EQ(ui::ParseInt32(GetParam().text), GetParam().value) << GetParam().text; }

// Hexadecimal is read as a 32-bit pattern, so "$FFFFFFFF" gives -1 and "$80000000" INT32_MIN,
// while decimal 2147483648 is refused. The value counts, not the number of digits: "$000000001"
// has nine and gives 1, but "$100000000" needs 33 bits. Spaces may only lead, a tab is not one,
// and a sign can't precede "$".
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseInt32Cases,
    ::testing::Values(IntCase{"27", 27}, IntCase{"  27", 27}, IntCase{"+27", 27}, IntCase{"-7", -7},
                      IntCase{"$1b", 27}, IntCase{"$1B", 27}, IntCase{"  $ff", 255}, IntCase{"$FFFFFFFF", -1},
                      IntCase{"$80000000", INT32_MIN}, IntCase{"$000000001", 1},
                      IntCase{"-2147483648", INT32_MIN}, IntCase{"2147483647", INT32_MAX},
                      IntCase{"2147483648", std::nullopt}, IntCase{"-2147483649", std::nullopt},
                      IntCase{"$100000000", std::nullopt}, IntCase{"$", std::nullopt}, IntCase{"-$1", std::nullopt},
                      IntCase{"+ 5", std::nullopt}, IntCase{"27 ", std::nullopt}, IntCase{"\t27", std::nullopt},
                      IntCase{"", std::nullopt}, IntCase{"+", std::nullopt}, IntCase{"0x1B", std::nullopt},
                      IntCase{"1.5", std::nullopt}, IntCase{"99999999999999999999", std::nullopt}));

}  // namespace
}  // namespace marqel::test
