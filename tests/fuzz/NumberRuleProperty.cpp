// The number rule read step by step, in the plainest way, to hold the store's reading against.
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzInput.h"
#include "Printable.h"
#include "Properties.h"
#include "prefs/StoredNumber.h"
#include "ui/IntText.h"

namespace marqel::fuzz {
namespace {

// Reads numbers from text twice, once through the code under test and once through a slow
// reference, and throws a PropertyViolation when the results differ. CheckNumberRule gives the
// same bytes to ReadStoredNumber and to ReferenceNumber, which does steps 1 and 2 and leaves the
// rest to ReferenceSteps3To6. ui::ParseInt32 is held against steps 3 to 6 alone, so it gets no cut
// at a NUL and no "0x" prefix. Text that is no number gives nullopt, and the two sides must agree
// on that too.
bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool AllOf(std::string_view text, bool (*test)(char)) {
  for (char c : text) {
    if (!test(c)) return false;
  }
  return true;
}
// The last digit stays, so "000" becomes "0" and the conversions never get an empty string.
std::string_view WithoutLeadingZeros(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  return digits;
}

// Steps 3 to 6: spaces, then "$" and hexadecimal digits, or a sign and decimal digits.
std::optional<std::int32_t> ReferenceSteps3To6(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.front() == '$') {
    const std::string_view digits = text.substr(1);
    if (digits.empty() || !AllOf(digits, IsHexDigit)) return std::nullopt;
    const std::string_view significant = WithoutLeadingZeros(digits);
    if (significant.size() > 8) return std::nullopt;
    // The 32 bits are kept as they are: "$FFFFFFFF" gives -1. At most eight digits get here, so
    // stoul cannot overflow.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::stoul(std::string(significant), nullptr, 16)));
  }
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // AllOf holds for empty text, so a lone "-" needs the test of its own.
  if (text.empty() || !AllOf(text, IsDecimalDigit)) return std::nullopt;
  const std::string_view significant = WithoutLeadingZeros(text);
  // Ten digits always fit a long long, so the exact range is tested below, after the sign:
  // "-2147483648" passes and "2147483648" does not.
  if (significant.size() > 10) return std::nullopt;
  const long long magnitude = std::stoll(std::string(significant));
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ReferenceNumber(std::string_view data) {
  std::string text(data.substr(0, data.find('\0')));                                            // step 1
  // A bare "0x" is left alone and then fails at the "x" as a decimal.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text = "$" + text.substr(2);  // step 2
  return ReferenceSteps3To6(text);
}

std::string Shown(std::optional<std::int32_t> number) { return number ? std::to_string(*number) : "(default)"; }

void RequireSame(std::optional<std::int32_t> read, std::optional<std::int32_t> expected, std::string_view data,
                 const char* what) {
  Require(read == expected,
          std::string(what) + " of " + Printable(data) + " gives " + Shown(read) + ", the rule " + Shown(expected));
}

}  // namespace

void CheckNumberRule(std::string_view input) {
  RequireSame(ReadStoredNumber(input), ReferenceNumber(input), input, "the stored number");
  RequireSame(ui::ParseInt32(input), ReferenceSteps3To6(input), input, "the spin edit's number");

  // What the store writes reads back: "%d", with its NUL and whatever follows it.
  FuzzInput structured(input);
  const auto number = static_cast<std::int32_t>(structured.Uint32());
  const std::string written = std::to_string(number);
  RequireSame(ReadStoredNumber(written), number, written, "a written number");
  const std::string withNul = written + '\0' + std::string(structured.Rest());
  RequireSame(ReadStoredNumber(withNul), number, withNul, "a written number with its NUL");
}

}  // namespace marqel::fuzz
