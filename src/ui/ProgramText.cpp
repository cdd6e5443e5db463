/*
 * Decodes UTF-8 one character at a time and builds validation, column counting and cutting on that
 * single decoder. Counting and cutting first check the whole text: if it is valid UTF-8 they step
 * by character, otherwise every byte is one column. One bad byte therefore switches the entire
 * text to byte counting, not just the part around it.
 */
#include "ProgramText.h"

#include <cstdint>
#include <optional>

namespace marqel::ui {
namespace {

struct Character {
  char32_t CodePoint;
  std::size_t Bytes;
};

// The well-formed UTF-8 character at the start of `text`, or nothing.
std::optional<Character> DecodeFirst(std::string_view text) {
  // Plain char may be signed, so bytes from 0x80 up would compare as negative without the cast.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Reads the first byte unchecked, so the text must not be empty; the callers' loop conditions
  // see to that.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return Character{lead, 1};
  std::size_t length = 0;
  char32_t code = 0;
  // The smallest code point that needs this length; a smaller result is an overlong form.
  char32_t least = 0;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  // Must come before the loop, which reads up to `length` bytes: a character cut off at the end of
  // the text is refused here.
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // E0 80 80 decodes to 0, below 0x800, and is refused; ED A0 80 decodes to 0xD800, a surrogate,
  // and is refused too.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  return Character{code, length};
}

// East Asian Wide and Fullwidth characters: Hangul Jamo, the CJK blocks, Hangul syllables, the
// compatibility and full-width forms, the pictographs and emoji shown wide, and the
// supplementary ideographic planes.
bool IsWide(char32_t code) {
  struct Range {
    char32_t First, Last;
  };
  // Keep the ranges ascending and disjoint: the search below stops at the first range that starts
  // beyond the code.
  static constexpr Range kWide[] = {
      {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
      {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
      {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
      {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
      {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
      {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
      {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
      {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
      {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
      {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF},
      {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251},
      {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF},
      {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
  };
  for (const Range& range : kWide) {
    if (code < range.First) return false;
    if (code <= range.Last) return true;
  }
  return false;
}

bool ReadsAsUtf8(std::string_view text, TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 && IsValidUtf8(text);
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::optional<Character> character = DecodeFirst(text);
    if (!character) return false;
    text.remove_prefix(character->Bytes);
  }
  return true;
}

std::size_t TextColumns(std::string_view text, TextEncoding encoding) {
  if (!ReadsAsUtf8(text, encoding)) return text.size();
  std::size_t columns = 0;
  while (!text.empty()) {
    // The whole text has been validated above, so the decoder always yields a character here.
    const Character character = *DecodeFirst(text);
    columns += IsWide(character.CodePoint) ? 2 : 1;
    text.remove_prefix(character.Bytes);
  }
  return columns;
}

std::string_view LeadingColumns(std::string_view text, std::size_t columns, TextEncoding encoding) {
  if (!ReadsAsUtf8(text, encoding)) return text.substr(0, columns);
  std::size_t bytes = 0;
  std::size_t used = 0;
  while (bytes < text.size()) {
    const Character character = *DecodeFirst(text.substr(bytes));
    const std::size_t width = IsWide(character.CodePoint) ? 2 : 1;
    // A wide character is never split: with 3 columns and two wide characters, the first uses 2,
    // the second would make 4, and the result is the first alone.
    if (used + width > columns) break;
    used += width;
    bytes += character.Bytes;
  }
  return text.substr(0, bytes);
}

std::string ShownAsUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string utf8;
  // Each byte becomes at most two, so this reserve covers the worst case.
  utf8.reserve(text.size() * 2);
  for (const unsigned char byte : text) {
    if (byte < 0x80) {
      utf8 += static_cast<char>(byte);
    } else {
      // Byte 0xE9 becomes C3 A9.
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

}  // namespace marqel::ui
