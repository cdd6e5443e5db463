// How the program counts, cuts and shows its texts: UTF-8 on Linux, single bytes where a text is
// not valid UTF-8, single bytes always in the Windows program.
#include <gtest/gtest.h>

#include "ui/ProgramText.h"

namespace marqel::ui {
namespace {

struct TextCase {
  const char* name;
  std::string text;
  bool validUtf8;
  std::size_t columns;  // as UTF-8
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ProgramTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(ProgramTexts, AreCountedAsAReaderSeesThem) {
  const TextCase& c = GetParam();
  EXPECT_EQ(IsValidUtf8(c.text), c.validUtf8);
  EXPECT_EQ(TextColumns(c.text, TextEncoding::Utf8), c.columns);
  // The Windows program's texts are single bytes, whatever they hold.
  EXPECT_EQ(TextColumns(c.text, TextEncoding::SingleByte), c.text.size());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ProgramTexts,
    ::testing::Values(TextCase{"empty", "", true, 0}, TextCase{"ASCII", "DATA 2024", true, 9},
                      TextCase{"two-byte letters", "M\xC3\xBCsik", true, 5},
                      TextCase{"Chinese, each wide", "\xE6\x95\xB0\xE6\x8D\xAE\xE7\x9B\x98", true, 6},
                      TextCase{"Hangul syllables", "\xEB\x8D\xB0\xEC\x9D\xB4\xED\x84\xB0", true, 6},
                      TextCase{"full-width letters", "\xEF\xBC\xA1\xEF\xBC\xA2", true, 4},
                      TextCase{"half-width katakana are narrow", "\xEF\xBD\xB1\xEF\xBD\xB2", true, 2},
                      TextCase{"an emoji is wide", "\xF0\x9F\x92\xBE" "Disk", true, 6},
                      TextCase{"the euro sign is narrow", "\xE2\x82\xAC" "10", true, 3},
                      TextCase{"a Latin-1 byte", "caf\xE9", false, 4},
                      TextCase{"an overlong slash", "\xC0\xAF", false, 2},
                      TextCase{"a surrogate", "\xED\xA0\x80", false, 3},
                      TextCase{"beyond U+10FFFF", "\xF4\x90\x80\x80", false, 4},
                      TextCase{"cut short", "end\xC3", false, 4},
                      TextCase{"a lead byte before a plain one", "\xC3(", false, 2}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return "case" + std::to_string(info.index); });

TEST(LeadingColumns, CutsBetweenCharactersWithinTheRoom) {
  const std::string wide = "\xE6\x95\xB0";
  EXPECT_EQ(LeadingColumns("abcdef", 4, TextEncoding::Utf8), "abcd");
  EXPECT_EQ(LeadingColumns(wide + wide + wide, 4, TextEncoding::Utf8), wide + wide);
  EXPECT_EQ(LeadingColumns(wide + wide + wide, 5, TextEncoding::Utf8), wide + wide);  // no half character
  EXPECT_EQ(LeadingColumns("a" + wide, 2, TextEncoding::Utf8), "a");
  EXPECT_EQ(LeadingColumns("\xC3\xA9\xC3\xA9\xC3\xA9", 2, TextEncoding::Utf8), "\xC3\xA9\xC3\xA9");
  EXPECT_EQ(LeadingColumns("short", 40, TextEncoding::Utf8), "short");
  EXPECT_EQ(LeadingColumns("", 3, TextEncoding::Utf8), "");
  // Text that is no UTF-8, and any text of the Windows program, is cut by bytes.
  EXPECT_EQ(LeadingColumns("caf\xE9 noir", 4, TextEncoding::Utf8), "caf\xE9");
  EXPECT_EQ(LeadingColumns(wide + wide, 4, TextEncoding::SingleByte), wide.substr(0, 3) + wide.substr(0, 1));
}

TEST(ShownAsUtf8, KeepsUtf8AndReadsEverythingElseAsLatin1) {
  EXPECT_EQ(ShownAsUtf8("Marqel"), "Marqel");
  EXPECT_EQ(ShownAsUtf8("\xE6\x95\xB0\xE6\x8D\xAE"), "\xE6\x95\xB0\xE6\x8D\xAE");
  EXPECT_EQ(ShownAsUtf8("caf\xE9"), "caf\xC3\xA9");
  EXPECT_EQ(ShownAsUtf8("\xFF\x80"), "\xC3\xBF\xC2\x80");
  EXPECT_EQ(ShownAsUtf8(""), "");
}

}  // namespace
}  // namespace marqel::ui
