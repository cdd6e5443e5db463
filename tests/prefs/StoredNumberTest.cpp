// The number rule: a stored text, up to its first NUL, with "0x" standing for "$".
#include <gtest/gtest.h>

#include "prefs/StoredNumber.h"

namespace marqel::test {
namespace {

struct NumberCase {
  std::string data;
  std::optional<std::int32_t> number;
};

std::ostream& operator<<(std::ostream& out, const NumberCase& c) {
  out << '"';
  for (char ch : c.data) out << (ch == '\0' ? std::string("\\0") : std::string(1, ch));
  return out << '"';
}

class StoredNumberCases : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StoredNumberCases, Read) { EXPECT_EQ(ReadStoredNumber(GetParam().data), GetParam().number); }

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Texts, StoredNumberCases,
    ::testing::Values(
        // Hexadecimal: "0x" and "0X" in a text of more than two characters, and "$".
        NumberCase{"0x1B", 27}, NumberCase{"0X1b", 27}, NumberCase{"$1b", 27}, NumberCase{"0x01b", 27},
        NumberCase{"$FFFFFFFF", -1}, NumberCase{"0xFFFFFFFF", -1}, NumberCase{"0x80000000", INT32_MIN},
        NumberCase{"FFFFFFFF", std::nullopt}, NumberCase{"0x100000000", std::nullopt},
        NumberCase{"0x", std::nullopt}, NumberCase{"0X", std::nullopt}, NumberCase{"0x ", std::nullopt},
        NumberCase{"0x1G", std::nullopt}, NumberCase{"0x 1B", std::nullopt}, NumberCase{"0x-1", std::nullopt},
        NumberCase{"-0x1B", std::nullopt}, NumberCase{"-$1B", std::nullopt}, NumberCase{"+$1B", std::nullopt},
        // Spaces go only in front, and only the space character; "0x" counts only at the very start.
        NumberCase{" 27", 27}, NumberCase{"   $1b", 27}, NumberCase{" 0x1B", std::nullopt},
        NumberCase{"27 ", std::nullopt}, NumberCase{"\t27", std::nullopt}, NumberCase{"+ 5", std::nullopt},
        // Decimal: one sign, digits, the signed 32-bit range.
        NumberCase{"27", 27}, NumberCase{"+5", 5}, NumberCase{"-7", -7}, NumberCase{"0", 0}, NumberCase{"027", 27},
        NumberCase{"-2147483648", INT32_MIN}, NumberCase{"2147483647", INT32_MAX},
        NumberCase{"2147483648", std::nullopt}, NumberCase{"-2147483649", std::nullopt},
        NumberCase{"+-5", std::nullopt}, NumberCase{"5x", std::nullopt}, NumberCase{"1.5", std::nullopt},
        NumberCase{"", std::nullopt}, NumberCase{"-", std::nullopt},
        // The text ends at its first NUL or at the end of the data.
        NumberCase{"27\0"s, 27}, NumberCase{"27\0junk\0"s, 27}, NumberCase{"0x1B\0"s, 27},
        NumberCase{"0x1\0"s, 1}, NumberCase{"0x\0"s "1B", std::nullopt}, NumberCase{"\0"s "27", std::nullopt},
        NumberCase{"\0"s, std::nullopt}));

}  // namespace
}  // namespace marqel::test
