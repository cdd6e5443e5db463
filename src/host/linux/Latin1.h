// The program's text is single-byte (Latin-1). The system's texts are mostly UTF-8; these turn
// them into Latin-1.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace marqel::linuxhost {

// How a text from the system is encoded: UTF-8, already Latin-1, or another single- or
// multi-byte set of which only the ASCII part is understood.
enum class TextEncoding { Utf8, Latin1, Other };

// Every character Latin-1 can hold as itself, "?" for each other character and for each byte
// that is not part of a valid character; at most `maxLength` characters.
std::string ToLatin1(std::string_view text, TextEncoding encoding = TextEncoding::Utf8,
                     std::size_t maxLength = std::string::npos);

// The same, but nothing when any character cannot be held.
std::optional<std::string> ToLatin1Exactly(std::string_view text, TextEncoding encoding);

// The encoding a locale's code set name stands for ("UTF-8", "ISO-8859-1", ...).
TextEncoding EncodingOfCodeSet(std::string_view codeSet);

}  // namespace marqel::linuxhost
