// Texts from the system turned into the program's single-byte text: Latin-1 from UTF-8,
// udev's escaped label names, network share names, device numbers.
#include <gtest/gtest.h>

#include "host/linux/DeviceNumber.h"
#include "host/linux/Latin1.h"
#include "host/linux/ShareName.h"
#include "host/linux/VolumeLabels.h"

namespace marqel::linuxhost {
namespace {

// Checks the small converters for system text one by one: Latin-1 conversion, code set names,
// udev's hex escapes, share names and device numbers. They treat bad input in different ways, and
// the tests pin this down. ToLatin1 puts "?" in place of what it cannot convert and
// DecodeHexEscapes leaves a malformed escape standing, while ToLatin1Exactly and ParseDeviceNumber
// give std::nullopt.
struct Latin1Case {
  std::string text;
  TextEncoding encoding;
  std::size_t maxLength;
  std::string latin1;
};

class Latin1Text : public ::testing::TestWithParam<Latin1Case> {};

TEST_P(Latin1Text, Converts) {
  const Latin1Case& c = GetParam();
  EXPECT_EQ(ToLatin1(c.text, c.encoding, c.maxLength), c.latin1) << c.text;
}

// The largest std::size_t, so no text is long enough to be cut.
constexpr std::size_t kAny = std::string::npos;

// Some literals are split because a hex escape takes in every hex digit after it: in "a\xFFb" the
// "b" would belong to the escape. The limit counts characters, not bytes: a two-byte U+00E9 and 40
// times "b" are 42 bytes, and a limit of 32 leaves "\xE9" and 31 times "b". A broken sequence
// costs only its own bytes, so the "(" after a lone "\xC3" survives.
INSTANTIATE_TEST_SUITE_P(
    Texts, Latin1Text,
    ::testing::Values(
        Latin1Case{"DATA 2024", TextEncoding::Utf8, kAny, "DATA 2024"},
        Latin1Case{"M\xC3\xBCsik \xC3\xA9t\xC3\xA9", TextEncoding::Utf8, kAny, "M\xFCsik \xE9t\xE9"},
        Latin1Case{"\xC3\xBF", TextEncoding::Utf8, kAny, "\xFF"},                  // U+00FF, the last that fits
        Latin1Case{"\xE2\x82\xAC" "uro", TextEncoding::Utf8, kAny, "?uro"},         // U+20AC
        Latin1Case{"\xE6\x97\xA5\xE6\x9C\xAC", TextEncoding::Utf8, kAny, "??"},    // two CJK characters
        Latin1Case{"\xF0\x9F\x98\x80!", TextEncoding::Utf8, kAny, "?!"},           // four bytes, one character
        // Bytes that are no valid UTF-8 are each one "?".
        Latin1Case{"a\xFF" "b", TextEncoding::Utf8, kAny, "a?b"},
        Latin1Case{"\xC0\xAF", TextEncoding::Utf8, kAny, "??"},                    // overlong "/"
        Latin1Case{"\xED\xA0\x80", TextEncoding::Utf8, kAny, "???"},               // a surrogate
        Latin1Case{"end\xC3", TextEncoding::Utf8, kAny, "end?"},                   // cut short
        Latin1Case{"\xC3(", TextEncoding::Utf8, kAny, "?("},
        // At most so many characters, counted after the conversion.
        Latin1Case{std::string(40, 'a'), TextEncoding::Utf8, 32, std::string(32, 'a')},
        Latin1Case{"\xC3\xA9" + std::string(40, 'b'), TextEncoding::Utf8, 32, "\xE9" + std::string(31, 'b')},
        Latin1Case{"caf\xE9", TextEncoding::Latin1, kAny, "caf\xE9"},
        Latin1Case{"caf\xE9", TextEncoding::Other, kAny, "caf?"}, Latin1Case{"", TextEncoding::Utf8, kAny, ""}));

TEST(Latin1Exactly, GivesNothingWhenACharacterDoesNotFit) {
  EXPECT_EQ(ToLatin1Exactly("vorm.", TextEncoding::Utf8), "vorm.");
  EXPECT_EQ(ToLatin1Exactly("\xC3\xA9", TextEncoding::Utf8), "\xE9");
  EXPECT_EQ(ToLatin1Exactly("\xE5\x8D\x88\xE5\x89\x8D", TextEncoding::Utf8), std::nullopt);
  EXPECT_EQ(ToLatin1Exactly("\xFF", TextEncoding::Utf8), std::nullopt);
  // The byte would be a letter in Latin-1, but in an encoding that is not known it could be
  // another one, so it is refused.
  EXPECT_EQ(ToLatin1Exactly("\xE9", TextEncoding::Other), std::nullopt);
}

TEST(CodeSets, NameTheirEncoding) {
  EXPECT_EQ(EncodingOfCodeSet("UTF-8"), TextEncoding::Utf8);
  EXPECT_EQ(EncodingOfCodeSet("utf8"), TextEncoding::Utf8);
  EXPECT_EQ(EncodingOfCodeSet("ISO-8859-1"), TextEncoding::Latin1);
  // ISO-8859-15 puts other characters, such as the euro sign, at some Latin-1 positions. Matching
  // only the beginning of the name would take it for Latin-1.
  EXPECT_EQ(EncodingOfCodeSet("ISO-8859-15"), TextEncoding::Other);
  // This is the C library's name for plain ASCII. Other is enough for it, since ASCII characters
  // pass through ToLatin1 unchanged in that encoding too.
  EXPECT_EQ(EncodingOfCodeSet("ANSI_X3.4-1968"), TextEncoding::Other);
  EXPECT_EQ(EncodingOfCodeSet(""), TextEncoding::Other);
}

struct EscapeCase {
  std::string name;
  std::string label;
};

class LabelNames : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(LabelNames, Decode) { EXPECT_EQ(DecodeHexEscapes(GetParam().name), GetParam().label); }

// An escape is a backslash, a small "x" and exactly two hex digits in either case. In "a\x5cb" the
// "b" is therefore text although it is a hex digit, and the result is "a\b".
INSTANTIATE_TEST_SUITE_P(
    Names, LabelNames,
    ::testing::Values(EscapeCase{"MY\\x20STICK", "MY STICK"}, EscapeCase{"Home\\x2fData", "Home/Data"},
                      EscapeCase{"a\\x5cb", "a\\b"}, EscapeCase{"\\xc3\\xA9t\\xc3\\xa9", "\xC3\xA9t\xC3\xA9"},
                      EscapeCase{"M\xC3\xBCsik", "M\xC3\xBCsik"},  // udev leaves valid UTF-8 as it is
                      EscapeCase{"bad\\xZZ", "bad\\xZZ"}, EscapeCase{"short\\x2", "short\\x2"},
                      EscapeCase{"upper\\X20", "upper\\X20"}, EscapeCase{"", ""}));

struct ShareCase {
  std::string source;
  std::string share;
};

class ShareNames : public ::testing::TestWithParam<ShareCase> {};

TEST_P(ShareNames, AreTheLastFolderElseTheServer) { EXPECT_EQ(ShareName(GetParam().source), GetParam().share); }

// The first colon cannot mark the end of the server, because a bracketed IPv6 address or a list of
// servers with ports has colons of its own. A slash at the end is ignored. When no folder is left
// the server's name is used, without the user before "@" and the colon after it.
INSTANTIATE_TEST_SUITE_P(
    Sources, ShareNames,
    ::testing::Values(ShareCase{"//fileserver/Public", "Public"}, ShareCase{"//fileserver/Public/", "Public"},
                      ShareCase{"//fileserver/Media/Films", "Films"}, ShareCase{"//fileserver", "fileserver"},
                      ShareCase{"nas.local:/srv/export/media", "media"}, ShareCase{"nas.local:/", "nas.local"},
                      ShareCase{"[fe80::1]:/export", "export"},
                      ShareCase{"alice@build.example.org:/home/alice/work", "work"},
                      ShareCase{"alice@build.example.org:", "build.example.org"}, ShareCase{"box:notes", "notes"},
                      ShareCase{"10.0.0.1:6789,10.0.0.2:6789:/volumes/team", "team"}, ShareCase{"hostshare", "hostshare"},
                      ShareCase{"", ""}));

TEST(DeviceNumbers, ReadMajorAndMinor) {
  // One line end after the number is accepted, as in text read from a file, whereas the "x" in
  // "8:1x" makes the whole text invalid.
  EXPECT_EQ(ParseDeviceNumber("259:3\n"), (DeviceNumber{259, 3}));
  EXPECT_EQ(ParseDeviceNumber("0:42"), (DeviceNumber{0, 42}));
  EXPECT_EQ(ParseDeviceNumber("8"), std::nullopt);
  EXPECT_EQ(ParseDeviceNumber("8:"), std::nullopt);
  EXPECT_EQ(ParseDeviceNumber(":1"), std::nullopt);
  EXPECT_EQ(ParseDeviceNumber("8:1x"), std::nullopt);
  EXPECT_EQ(ParseDeviceNumber("-8:1"), std::nullopt);
  // A number too large for its field gives nothing. Wrapped to fewer bits it could match a
  // different device.
  EXPECT_EQ(ParseDeviceNumber("99999999999:1"), std::nullopt);
}

}  // namespace
}  // namespace marqel::linuxhost
