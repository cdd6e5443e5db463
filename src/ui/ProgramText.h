// The program's texts are strings of bytes. The Windows program's are single-byte, in the
// system's code page. On Linux they are UTF-8, as the system's own texts (a drive's label) are;
// a text that is not valid UTF-8 is read byte by byte, each byte as its Latin-1 character, so
// the single-byte texts the program has always had read as they did.
//
// These rules count and cut texts as a reader sees them, where a byte count would not: a wide
// East Asian character takes the room of two, as it does on a terminal and in the layout's
// estimate of a text's width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace marqel::ui {

enum class TextEncoding { SingleByte, Utf8 };

#ifdef _WIN32
inline constexpr TextEncoding kProgramTextEncoding = TextEncoding::SingleByte;
#else
inline constexpr TextEncoding kProgramTextEncoding = TextEncoding::Utf8;
#endif

// True when every byte belongs to a well-formed UTF-8 character (no overlong forms, no
// surrogates, nothing beyond U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The room a text takes, in characters: two for a wide or full-width East Asian character.
std::size_t TextColumns(std::string_view text, TextEncoding encoding = kProgramTextEncoding);

// The longest beginning of `text` that takes at most `columns`, cut between characters.
std::string_view LeadingColumns(std::string_view text, std::size_t columns,
                                TextEncoding encoding = kProgramTextEncoding);

// The text as UTF-8 for a toolkit that wants it: valid UTF-8 as it stands, anything else byte by
// byte as Latin-1.
std::string ShownAsUtf8(std::string_view text);

}  // namespace marqel::ui
