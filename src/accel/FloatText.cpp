/*
 * Converts text to a double in two passes. Scanner first checks the whole trimmed text against the
 * accepted grammar and rewrites it with a '.' separator, then std::from_chars does the conversion.
 * While copying digits, the scanner also tracks the decimal magnitude, which ParseDouble needs
 * when from_chars reports a value out of range. Position and result build up inside the scanner,
 * so each instance serves a single Scan.
 */
#include "FloatText.h"

#include <charconv>
#include <string>
#include <system_error>

namespace marqel {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimSpaces(std::string_view text) {
  // Only the space character is trimmed, so a tab makes the scan fail; text of spaces alone
  // becomes empty and fails for want of digits.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// The text rewritten in the C locale's form that std::from_chars reads, and the power of ten
// of its leading non-zero digit, which tells an overflow from an underflow.
struct PlainNumber {
  std::string text;
  long long leadingPower = 0;
  bool zero = true;
};

class Scanner {
 public:
  Scanner(std::string_view text, char decimalSeparator) : text_(text), separator_(decimalSeparator) {}

  std::optional<PlainNumber> Scan() {
    if (Peek() == '+' || Peek() == '-') {
      // A leading plus is dropped because std::from_chars does not accept one.
      if (Next() == '-') number_.text += '-';
    }
    const std::size_t integerDigits = Digits(/*fraction=*/false);
    std::size_t fractionDigits = 0;
    // Peek gives '\0' at the end, so without the AtEnd test a '\0' separator would match there and
    // Next would read past the text.
    if (!AtEnd() && Peek() == separator_) {
      Next();
      number_.text += '.';
      fractionDigits = Digits(/*fraction=*/true);
    }
    // One digit on either side is enough: "5." and ".5" pass, "." and "-" do not.
    if (integerDigits + fractionDigits == 0) return std::nullopt;
    if (Peek() == 'e' || Peek() == 'E') {
      if (!Exponent()) return std::nullopt;
    }
    if (!AtEnd()) return std::nullopt;
    return number_;
  }

 private:
  bool AtEnd() const { return pos_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  char Next() { return text_[pos_++]; }

  std::size_t Digits(bool fraction) {
    std::size_t count = 0;
    while (IsDigit(Peek())) {
      const char digit = Next();
      number_.text += digit;
      ++count;
      if (fraction) ++fractionPosition_;
      if (digit != '0' && number_.zero) {
        number_.zero = false;
        // For "250" the power starts at 0 and the next two digits raise it to 2; for "0.05" the 5
        // is the second fraction digit, giving -2.
        number_.leadingPower = fraction ? -fractionPosition_ : 0;
      } else if (!fraction && !number_.zero) {
        ++number_.leadingPower;
      }
    }
    return count;
  }

  bool Exponent() {
    number_.text += Next();
    bool negative = false;
    if (Peek() == '+' || Peek() == '-') {
      negative = Next() == '-';
      if (negative) number_.text += '-';
    }
    if (!IsDigit(Peek())) return false;
    long long power = 0;
    while (IsDigit(Peek())) {
      const char digit = Next();
      number_.text += digit;
      // Stops growing at seven digits, so a long exponent cannot overflow; the text still receives
      // every digit.
      if (power < 1000000) power = power * 10 + (digit - '0');
    }
    number_.leadingPower += negative ? -power : power;
    return true;
  }

  std::string_view text_;
  char separator_;
  std::size_t pos_ = 0;
  long long fractionPosition_ = 0;
  PlainNumber number_;
};

}  // namespace

std::optional<double> ParseDouble(std::string_view text, char decimalSeparator) {
  const std::optional<PlainNumber> number = Scanner(TrimSpaces(text), decimalSeparator).Scan();
  if (!number) return std::nullopt;
  double value = 0;
  const char* first = number->text.data();
  const char* last = first + number->text.size();
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // from_chars gives the same error for both extremes: "1e400" has power 400 and yields nothing,
    // while "-1e-400" has -400 and yields -0.0.
    if (number->leadingPower >= 0) return std::nullopt;
    return number->text.front() == '-' ? -0.0 : 0.0;
  }
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace marqel
