/*
 * Converts texts to single-byte strings by taking one character at a time off the front of a view.
 * DecodeOne picks the decoder for the encoding; both converters then append one byte and drop the
 * bytes that character used. They part ways only at an undecodable byte or a code point above
 * 0xFF: one writes a substitute and goes on, the other gives up the whole text.
 */
#include "Latin1.h"

#include <cctype>
#include <cstdint>

namespace marqel::linuxhost {
namespace {

constexpr char kUnrepresentable = '?';

// One character taken from the front of a text: its code point, or nothing when the bytes
// there are no valid character; `length` bytes are consumed either way.
struct Decoded {
  std::optional<std::uint32_t> CodePoint;
  std::size_t Length = 1;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
Decoded DecodeUtf8(std::string_view text) {
  // Needs at least one byte; both converters call in here only while text remains.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  std::uint32_t lowest = 0;
  std::uint32_t codePoint = 0;
  // 0xC0 and 0xC1 could only begin overlong forms, so two-byte leads start at 0xC2. For C3 A9 the
  // lead leaves 3, and 3 << 6 | 0x29 gives 0xE9.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, lowest = 0x80, codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, lowest = 0x800, codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, lowest = 0x10000, codePoint = lead & 0x07;
  } else {
    return {std::nullopt, 1};
  }
  // A failure consumes one byte, not the length the lead announced, so a valid character right
  // after a broken sequence is still found. A cut-off E2 82 therefore becomes two question marks.
  if (text.size() < length) return {std::nullopt, 1};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!IsContinuation(byte)) return {std::nullopt, 1};
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  // The lead alone cannot rule these out: E0 80 80 yields 0, below 0x800, and ED A0 80 yields
  // 0xD800.
  if (codePoint < lowest || surrogate || codePoint > 0x10FFFF) return {std::nullopt, 1};
  return {codePoint, length};
}

Decoded DecodeOne(std::string_view text, TextEncoding encoding) {
  const auto byte = static_cast<unsigned char>(text[0]);
  switch (encoding) {
    case TextEncoding::Utf8: return DecodeUtf8(text);
    case TextEncoding::Latin1: return {byte, 1};
    case TextEncoding::Other: break;
  }
  if (byte < 0x80) return {byte, 1};
  return {std::nullopt, 1};
}

std::string Lowercase(std::string_view text) {
  std::string lower;
  for (const char c : text) {
    if (c == '-' || c == '_') continue;
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lower;
}

}  // namespace

std::string ToLatin1(std::string_view text, TextEncoding encoding, std::size_t maxLength) {
  std::string latin1;
  while (!text.empty() && latin1.size() < maxLength) {
    const Decoded decoded = DecodeOne(text, encoding);
    const bool fits = decoded.CodePoint && *decoded.CodePoint <= 0xFF;
    latin1 += fits ? static_cast<char>(*decoded.CodePoint) : kUnrepresentable;
    text.remove_prefix(decoded.Length);
  }
  return latin1;
}

std::optional<std::string> ToLatin1Exactly(std::string_view text, TextEncoding encoding) {
  std::string latin1;
  while (!text.empty()) {
    const Decoded decoded = DecodeOne(text, encoding);
    if (!decoded.CodePoint || *decoded.CodePoint > 0xFF) return std::nullopt;
    latin1 += static_cast<char>(*decoded.CodePoint);
    text.remove_prefix(decoded.Length);
  }
  return latin1;
}

TextEncoding EncodingOfCodeSet(std::string_view codeSet) {
  // Dropping hyphens and underscores lets "UTF-8", "utf8" and "UTF_8" compare equal.
  const std::string name = Lowercase(codeSet);
  if (name == "utf8") return TextEncoding::Utf8;
  if (name == "iso88591" || name == "latin1") return TextEncoding::Latin1;
  return TextEncoding::Other;
}

}  // namespace marqel::linuxhost
