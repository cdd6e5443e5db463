/*
 * One pass from left to right builds the tokens: ordinary characters and the escapes "%%", "%n"
 * and "%t" go through AppendLiteral, which joins neighbours, while other conversions become tokens
 * of their own. Two literal tokens therefore never stand side by side.
 */
#include "StrftimeTokens.h"

#include <cctype>

namespace marqel::linuxhost {
namespace {

constexpr std::string_view kFlags = "_-0^#+";
constexpr std::string_view kPaddingFlags = "_-0";

void AppendLiteral(std::vector<StrftimeToken>& tokens, std::string_view text) {
  // Text extends a literal already at the end, so "a%%b" gives the single literal "a%b".
  if (tokens.empty() || tokens.back().Conversion != 0) tokens.push_back({});
  tokens.back().Literal.append(text);
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::vector<StrftimeToken> TokenizeStrftime(std::string_view pattern) {
  std::vector<StrftimeToken> tokens;
  std::size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] != '%') {
      AppendLiteral(tokens, pattern.substr(i, 1));
      ++i;
      continue;
    }
    const std::size_t start = i++;
    char padding = 0;
    for (; i < pattern.size() && kFlags.find(pattern[i]) != std::string_view::npos; ++i) {
      // A later padding flag replaces an earlier one: "%_-d" ends with '-'. The flags "^", "#" and
      // "+" are skipped without changing it.
      if (kPaddingFlags.find(pattern[i]) != std::string_view::npos) padding = pattern[i];
    }
    while (i < pattern.size() && IsDigit(pattern[i])) ++i;
    if (i < pattern.size() && (pattern[i] == 'E' || pattern[i] == 'O')) ++i;
    if (i >= pattern.size()) {
      AppendLiteral(tokens, pattern.substr(start));  // a "%" that ends the pattern stands for itself
      break;
    }
    const char conversion = pattern[i++];
    switch (conversion) {
      case '%': AppendLiteral(tokens, "%"); break;
      case 'n': AppendLiteral(tokens, "\n"); break;
      case 't': AppendLiteral(tokens, "\t"); break;
      default: tokens.push_back({conversion, padding, {}}); break;
    }
  }
  return tokens;
}

}  // namespace marqel::linuxhost
