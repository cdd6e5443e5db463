// The REGEDIT4 text: values of every type, the lines it does not parse, and edits that keep
// every byte they do not own.
#include <gtest/gtest.h>

#include <random>

#include "ValuePrinting.h"
#include "prefs/registry/KeyNames.h"
#include "prefs/registry/RegFile.h"

namespace marqel::test {
namespace {

using namespace std::string_literals;

// Defined before the other constants of this file that are built from it. Within one file,
// namespace-scope objects are initialized in the order they are written, so moving it below them
// would have them read a string not yet constructed.
const std::string kKey = "HKEY_CURRENT_USER\\Software\\Marqel";

// Parses the text afresh on each call, so a test that passes file.Text() checks what the written
// bytes mean, not what the edited object still remembers.
std::optional<RegistryValue> FindIn(const std::string& text, const std::string& name, const std::string& key = kKey) {
  return RegFile::Parse(text).Find(key, name);
}

TEST(RegFile, ReadsTheStoreAsItIsWritten) {
  const std::string text =
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"radiobutton\"=\"1\"\n\"checkbox4\"=\"0\"\n"
      "\"sensitivity\"=\"27\"\n";
  const RegFile file = RegFile::Parse(text);
  EXPECT_FALSE(file.Damaged());
  EXPECT_EQ(file.Find(kKey, "radiobutton"), RegistryValue::Text("1"));
  EXPECT_EQ(file.Find(kKey, "sensitivity"), RegistryValue::Text("27"));
  EXPECT_EQ(file.Find(kKey, "shift"), std::nullopt);
  EXPECT_EQ(file.Find("HKEY_CURRENT_USER\\Software", "radiobutton"), std::nullopt);
}

struct TypeCase {
  const char* what;
  RegistryValue value;
  const char* line;  // how it is written
};

std::ostream& operator<<(std::ostream& out, const TypeCase& c) { return out << c.what; }

class EveryType : public ::testing::TestWithParam<TypeCase> {};

// Starts from an empty text, so Set has to supply the header, the blank line, the section and the
// value line. The exact text is compared first, then parsed again, which shows that type and bytes
// both survive the round trip.
TEST_P(EveryType, IsWrittenInItsFormAndReadBack) {
  RegFile file = RegFile::Parse("");
  ASSERT_EQ(file.Set(kKey, "value", GetParam().value), RegFile::SetResult::Set);
  EXPECT_EQ(file.Text(), "REGEDIT4\n\n[" + kKey + "]\n" + GetParam().line + "\n");
  EXPECT_EQ(FindIn(file.Text(), "value"), GetParam().value);
}

// The quoted form is for text whose data ends in its one NUL and holds no line break; other String
// data falls back to hex(1), so "27" without a NUL becomes 32,37. A Dword is written as dword:
// only with exactly four bytes, lowest first: 1b 00 00 00 gives 0000001b, while three bytes give
// hex(4). Literals with inner NULs need the s suffix, or the string would end at the first one.
// "5\0" "7\0" is split because \07 would be read as a single octal escape.
INSTANTIATE_TEST_SUITE_P(
    Types, EveryType,
    ::testing::Values(
        TypeCase{"text", RegistryValue::Text("27"), "\"value\"=\"27\""},
        TypeCase{"empty text", RegistryValue::Text(""), "\"value\"=\"\""},
        TypeCase{"text with quotes and backslashes", RegistryValue::Text("C:\\ \"x\""),
                 "\"value\"=\"C:\\\\ \\\"x\\\"\""},
        TypeCase{"text with single-byte characters", RegistryValue::Text("caf\xE9"), "\"value\"=\"caf\xE9\""},
        TypeCase{"text without its NUL", {ValueType::String, "27"}, "\"value\"=hex(1):32,37"},
        TypeCase{"text with no data at all", {ValueType::String, ""}, "\"value\"=hex(1):"},
        TypeCase{"text with a line break", RegistryValue::Text("a\nb"), "\"value\"=hex(1):61,0a,62,00"},
        TypeCase{"text with data after its NUL", {ValueType::String, "5\0" "7\0"s}, "\"value\"=hex(1):35,00,37,00"},
        TypeCase{"32-bit number", {ValueType::Dword, "\x1b\0\0\0"s}, "\"value\"=dword:0000001b"},
        TypeCase{"32-bit number, all bits", {ValueType::Dword, "\xff\xff\xff\xff"}, "\"value\"=dword:ffffffff"},
        TypeCase{"32-bit number of three bytes", {ValueType::Dword, "\x01\x02\x03"}, "\"value\"=hex(4):01,02,03"},
        TypeCase{"expandable text", {ValueType::ExpandString, "A\0"s}, "\"value\"=hex(2):41,00"},
        TypeCase{"binary", {ValueType::Binary, "\x00\x7f\x80\xff"s}, "\"value\"=hex:00,7f,80,ff"},
        TypeCase{"empty binary", {ValueType::Binary, ""}, "\"value\"=hex:"},
        TypeCase{"no type", {ValueType::None, "x"}, "\"value\"=hex(0):78"},
        TypeCase{"several texts", {ValueType::MultiString, "a\0b\0\0"s}, "\"value\"=hex(7):61,00,62,00,00"},
        TypeCase{"64-bit number", {ValueType::Qword, "\x01\0\0\0\0\0\0\0"s}, "\"value\"=hex(b):01,00,00,00,00,00,00,00"},
        TypeCase{"a type of its own", {static_cast<ValueType>(0xffffffffu), "\x01"}, "\"value\"=hex(ffffffff):01"}));

// An empty name stands for the key's unnamed value. It is written as a bare @ without quotes, and
// reading that line back under the empty name has to find it again.
TEST(RegFile, TheUnnamedValueIsWrittenAsAnAt) {
  RegFile file = RegFile::Parse("");
  file.Set(kKey, "", RegistryValue::Text("x"));
  EXPECT_EQ(file.Text(), "REGEDIT4\n\n[" + kKey + "]\n@=\"x\"\n");
  EXPECT_EQ(FindIn(file.Text(), ""), RegistryValue::Text("x"));
}

struct LineCase {
  const char* line;
  // std::nullopt covers both a line that is not parsed and a value that a later line deletes,
  // because Find answers the same for the two.
  std::optional<RegistryValue> value;  // what "value" reads as
};

std::ostream& operator<<(std::ostream& out, const LineCase& c) { return out << c.line; }

class ValueLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ValueLines, ReadAsAnImportWould) {
  const std::string text = "REGEDIT4\n\n[" + kKey + "]\n" + GetParam().line + "\n";
  EXPECT_EQ(FindIn(text, "value"), GetParam().value);
}

// Names and keywords ignore case, and blanks around the parts are skipped. Of several lines for
// one name the last that parses decides: "new" beats "old", =- removes the value, and an
// unterminated string leaves the earlier "27" in force. A dword takes one to eight digits, so 1B
// is padded to 0000001b and nine digits are refused. A hex list goes on over a line that ends in a
// backslash, but may not end in a comma or hold a three-digit byte.
INSTANTIATE_TEST_SUITE_P(
    Lines, ValueLines,
    ::testing::Values(
        LineCase{"\"value\"=\"27\"", RegistryValue::Text("27")},
        LineCase{"  \"VALUE\" = \"27\"  ", RegistryValue::Text("27")},
        LineCase{"\"value\"=dword:1B", RegistryValue{ValueType::Dword, "\x1b\0\0\0"s}},
        LineCase{"\"value\"=DWORD:0000001b", RegistryValue{ValueType::Dword, "\x1b\0\0\0"s}},
        LineCase{"\"value\"=hex(2):41, 42,00", RegistryValue{ValueType::ExpandString, "AB\0"s}},
        LineCase{"\"value\"=hex(2):41,\\\n  42,\\\n  00", RegistryValue{ValueType::ExpandString, "AB\0"s}},
        LineCase{"\"value\"=hex(2):41,\\\r\n  00", RegistryValue{ValueType::ExpandString, "A\0"s}},
        LineCase{"\"value\"=\"old\"\n\"value\"=\"new\"", RegistryValue::Text("new")},
        LineCase{"\"value\"=\"old\"\n\"value\"=-", std::nullopt},
        LineCase{"\"value\"=-\n\"value\"=\"again\"", RegistryValue::Text("again")},
        LineCase{"\"value\"=\"27\"\n\"value\"=\"unterminated", RegistryValue::Text("27")},
        // Lines that do not parse read as nothing.
        LineCase{"\"value\"=\"unterminated", std::nullopt},
        LineCase{"\"value\"=\"27\" trailing", std::nullopt},
        LineCase{"\"value\"=\"bad \\n escape\"", std::nullopt},
        LineCase{"\"value\"=dword:123456789", std::nullopt},
        LineCase{"\"value\"=dword:", std::nullopt},
        LineCase{"\"value\"=dword:1x", std::nullopt},
        LineCase{"\"value\"=hex:1,2,zz", std::nullopt},
        LineCase{"\"value\"=hex:123", std::nullopt},
        LineCase{"\"value\"=hex:41,", std::nullopt},
        LineCase{"\"value\"=hex(2:41", std::nullopt},
        LineCase{"\"value\"=hex(123456789):41", std::nullopt},
        LineCase{"\"value\"=hex(2):41,\\", std::nullopt},
        LineCase{"\"value\"=27", std::nullopt},
        LineCase{"\"value\"", std::nullopt},
        LineCase{"value=\"27\"", std::nullopt},
        LineCase{"; \"value\"=\"27\"", std::nullopt}));

// Puts "value" in four places that must not count for the key: before any header, under another
// key, after a deletion line and after a header without its closing bracket. The last section
// spells the key in other case and holds only "other", so a hit on "value" could come only from a
// misplaced line.
TEST(RegFile, ValuesBelongToTheSectionTheyLieIn) {
  const std::string text = "REGEDIT4\n\"value\"=\"before any key\"\n[HKEY_CURRENT_USER\\Software\\Other]\n"
                           "\"value\"=\"other\"\n[-" + kKey + "]\n\"value\"=\"removed key\"\n[" + kKey + "\n"
                           "\"value\"=\"unclosed header\"\n[hkey_current_user\\software\\MARQEL]\n\"other\"=\"x\"\n";
  EXPECT_EQ(FindIn(text, "value"), std::nullopt);
  EXPECT_EQ(FindIn(text, "other"), RegistryValue::Text("x")) << "key paths compare without regard to case";
  EXPECT_EQ(FindIn(text, "value", "HKEY_CURRENT_USER\\Software\\Other"), RegistryValue::Text("other"));
}

struct DamageCase {
  const char* what;
  // A std::string and not a const char*, since two of the cases hold NUL bytes that a C string
  // would be cut at.
  std::string text;
  bool damaged;
};

std::ostream& operator<<(std::ostream& out, const DamageCase& c) { return out << c.what; }

class Damage : public ::testing::TestWithParam<DamageCase> {};

// Appended to each damage case, so that there is a value to find and to edit. Its length counts
// towards the size limit, which is why the two size cases subtract it.
const std::string kShiftSection = "[" + kKey + "]\n\"shift\"=\"5\"\n";

// Damage must show in three ways at once: Find gives nothing even though the section is in the
// text, Set returns Damaged, and Text() stays byte for byte what was parsed. An undamaged case
// must instead find the value and take the edit.
TEST_P(Damage, MakesAFileHoldNothingAndRefuseEveryEdit) {
  const std::string text = GetParam().text + kShiftSection;
  RegFile file = RegFile::Parse(text);
  EXPECT_EQ(file.Damaged(), GetParam().damaged);
  EXPECT_EQ(file.Find(kKey, "shift").has_value(), !GetParam().damaged);
  const RegFile::SetResult result = file.Set(kKey, "shift", RegistryValue::Text("6"));
  if (GetParam().damaged) {
    EXPECT_EQ(result, RegFile::SetResult::Damaged);
    EXPECT_EQ(file.Text(), text) << "a damaged text is never rewritten";
  } else {
    EXPECT_EQ(file.Find(kKey, "shift"), RegistryValue::Text("6"));
  }
}

// Gives exactly `bytes` bytes of comment lines, ending in a line feed. For 20, two lines of 15
// bytes are built, cut to 19, and the final line feed makes 20. `bytes` must be at least 1, as
// bytes - 1 would wrap around at zero.
std::string Padding(std::size_t bytes) {
  std::string lines;
  while (lines.size() < bytes) lines += "; padding line\n";
  return lines.substr(0, bytes - 1) + "\n";
}

// The header line is 9 bytes, so padding of kMaxFileBytes - 9 - section makes a text of exactly
// the limit, which is still accepted; with - 8 it is one byte longer and damaged. "No header" is
// not an empty text here, because the section that the test appends becomes its first line. In the
// last case the literal is split before the 4, since \04 would be one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, Damage,
    ::testing::Values(
        DamageCase{"a plain file", "REGEDIT4\n", false},
        DamageCase{"CR LF line endings", "REGEDIT4\r\n\r\n", false},
        DamageCase{"a byte order mark", "\xEF\xBB\xBFREGEDIT4\n", false},
        DamageCase{"spaces after the header", "REGEDIT4  \n", false},
        DamageCase{"exactly the largest size", "REGEDIT4\n" + Padding(RegFile::kMaxFileBytes - 9 - kShiftSection.size()), false},
        DamageCase{"one byte more", "REGEDIT4\n" + Padding(RegFile::kMaxFileBytes - 8 - kShiftSection.size()), true},
        DamageCase{"another header", "Windows Registry Editor Version 5.00\n", true},
        DamageCase{"no header", "", true},
        DamageCase{"a header cut short", "REGED", true},
        DamageCase{"the header not first", "\nREGEDIT4\n", true},
        DamageCase{"a NUL byte", "REGEDIT4\n\"x\"=\"\0\"\n"s, true},
        DamageCase{"text of two bytes a character", "R\0E\0G\0E\0D\0I\0T\0" "4\0\n\0"s, true}));

// Nothing at all is not damage, unlike content without the header: a store that has never been
// saved must read as empty and still be open to edits.
TEST(RegFile, AnEmptyTextIsAFileWithNothingInItYet) {
  RegFile file = RegFile::Parse("");
  EXPECT_FALSE(file.Damaged());
  EXPECT_EQ(file.Find(kKey, "shift"), std::nullopt);
}

// What an editor leaves of a file the user emptied: white space, perhaps after a byte order mark.
class BlankTexts : public ::testing::TestWithParam<std::string> {};

// The blank text is dropped on the first save, byte order mark included: the result is the same as
// from an empty string. Keeping the white space would put the header somewhere other than the
// start, which the damage cases show to be refused on the next read.
TEST_P(BlankTexts, AreAnEmptyFileThatASaveStartsAfresh) {
  RegFile file = RegFile::Parse(GetParam());
  EXPECT_FALSE(file.Damaged());
  EXPECT_EQ(file.Find(kKey, "shift"), std::nullopt);
  EXPECT_FALSE(file.HasKey(kKey));
  ASSERT_EQ(file.Set(kKey, "shift", RegistryValue::Text("2")), RegFile::SetResult::Set);
  EXPECT_EQ(file.Text(), "REGEDIT4\n\n[" + kKey + "]\n\"shift\"=\"2\"\n");
}

INSTANTIATE_TEST_SUITE_P(Texts, BlankTexts,
                         ::testing::Values("\n", "\n\n\n", "   ", " \t \r\n\r\n", "\xEF\xBB\xBF",
                                           "\xEF\xBB\xBF\n  \n"));

// "[-key]" deletes the key and every key below it, values and all, as an import does; a section
// of the key after that line makes it afresh.
struct DeletionCase {
  const char* what;
  std::string body;  // the text after "REGEDIT4"
  // What Find gives for "shift". It is held apart from keyExists because a key made afresh exists
  // again while its old values stay gone.
  std::optional<RegistryValue> shift;
  bool keyExists;
};

std::ostream& operator<<(std::ostream& out, const DeletionCase& c) { return out << c.what; }

class KeyDeletions : public ::testing::TestWithParam<DeletionCase> {};

// Lines take effect in file order, so the outcome depends on what follows the last deletion that
// covers the key, not on whether the value's line is present in the text.
TEST_P(KeyDeletions, LeaveTheKeyAsAnImportWould) {
  const RegFile file = RegFile::Parse("REGEDIT4\n" + GetParam().body);
  EXPECT_EQ(file.Find(kKey, "shift"), GetParam().shift);
  EXPECT_EQ(file.HasKey(kKey), GetParam().keyExists);
}

const std::string kOurs = "[" + kKey + "]\n";
const std::string kShift5 = "\"shift\"=\"5\"\n";

// A deletion covers whole path components only: removing ...\Software takes the key with it, but
// ...\MarqelTwo and ...\Soft share just some letters with a path and leave it alone. A section for
// ...\Marqel\Sub also brings the key above it into being, so HasKey is true there although the key
// has no section of its own. A value line after [-key] has no key to go to.
INSTANTIATE_TEST_SUITE_P(
    Texts, KeyDeletions,
    ::testing::Values(
        DeletionCase{"no deletion", kOurs + kShift5, RegistryValue::Text("5"), true},
        DeletionCase{"the values, then the key deleted", kOurs + kShift5 + "\n[-" + kKey + "]\n", std::nullopt, false},
        DeletionCase{"deleted in other case", kOurs + kShift5 + "[-hkey_current_user\\software\\MARQEL]\n",
                     std::nullopt, false},
        DeletionCase{"a key above it deleted", kOurs + kShift5 + "[-HKEY_CURRENT_USER\\Software]\n", std::nullopt, false},
        DeletionCase{"deleted, then made afresh", kOurs + kShift5 + "[-" + kKey + "]\n" + kOurs + "\"other\"=\"1\"\n",
                     std::nullopt, true},
        DeletionCase{"deleted, then made afresh with the value",
                     kOurs + kShift5 + "[-" + kKey + "]\n" + kOurs + "\"shift\"=\"6\"\n", RegistryValue::Text("6"), true},
        DeletionCase{"values after the deletion line belong to no key", kOurs + "[-" + kKey + "]\n" + kShift5,
                     std::nullopt, false},
        DeletionCase{"made afresh by a key below it", kOurs + kShift5 + "[-" + kKey + "]\n[" + kKey + "\\Sub]\n",
                     std::nullopt, true},
        DeletionCase{"a key below it deleted", kOurs + kShift5 + "[-" + kKey + "\\Sub]\n", RegistryValue::Text("5"), true},
        DeletionCase{"a key whose name it begins deleted", kOurs + kShift5 + "[-" + kKey + "Two]\n",
                     RegistryValue::Text("5"), true},
        DeletionCase{"a key it begins deleted", kOurs + kShift5 + "[-HKEY_CURRENT_USER\\Soft]\n",
                     RegistryValue::Text("5"), true},
        DeletionCase{"only a key below it", "[" + kKey + "\\Sub]\n", std::nullopt, true},
        DeletionCase{"no key at all", "; nothing\n", std::nullopt, false}));

struct DeletedSaveCase {
  const char* what;
  std::string before;
  std::string after;  // the text once "shift" is set to "2"
};

std::ostream& operator<<(std::ostream& out, const DeletedSaveCase& c) { return out << c.what; }

class SavesAfterADeletion : public ::testing::TestWithParam<DeletedSaveCase> {};

// Compares the whole text, then parses it again. The second check matters because a line written
// ahead of the deletion would look right in the text and yet be gone when read.
TEST_P(SavesAfterADeletion, WriteWhereAnImportKeepsTheValue) {
  RegFile file = RegFile::Parse(GetParam().before);
  ASSERT_EQ(file.Set(kKey, "shift", RegistryValue::Text("2")), RegFile::SetResult::Set);
  EXPECT_EQ(file.Text(), GetParam().after);
  EXPECT_EQ(RegFile::Parse(file.Text()).Find(kKey, "shift"), RegistryValue::Text("2"));
}

const std::string kDeleteOurs = "[-" + kKey + "]\n";

// Set may use only what lies after the last deletion covering the key. If "shift" is there, its
// line is replaced; if only a section is there, the line goes in after that section's last line
// and before its blank lines; otherwise a blank line and a new section are added at the end. The
// lines before the deletion stay as they were, dead values included.
INSTANTIATE_TEST_SUITE_P(
    Texts, SavesAfterADeletion,
    ::testing::Values(
        DeletedSaveCase{"the key deleted last: a section of its own after the deletion",
                        "REGEDIT4\n\n" + kOurs + kShift5 + "\n" + kDeleteOurs,
                        "REGEDIT4\n\n" + kOurs + kShift5 + "\n" + kDeleteOurs + "\n" + kOurs + "\"shift\"=\"2\"\n"},
        DeletedSaveCase{"a key above it deleted last",
                        "REGEDIT4\n" + kOurs + kShift5 + "[-HKEY_CURRENT_USER\\Software]\n",
                        "REGEDIT4\n" + kOurs + kShift5 + "[-HKEY_CURRENT_USER\\Software]\n\n" + kOurs +
                            "\"shift\"=\"2\"\n"},
        DeletedSaveCase{"made afresh after the deletion: into that section",
                        "REGEDIT4\n" + kOurs + kShift5 + kDeleteOurs + kOurs + "\"other\"=\"1\"\n\n[X]\n",
                        "REGEDIT4\n" + kOurs + kShift5 + kDeleteOurs + kOurs + "\"other\"=\"1\"\n\"shift\"=\"2\"\n\n[X]\n"},
        DeletedSaveCase{"the value after the deletion: that line",
                        "REGEDIT4\n" + kOurs + kShift5 + kDeleteOurs + kOurs + kShift5,
                        "REGEDIT4\n" + kOurs + kShift5 + kDeleteOurs + kOurs + "\"shift\"=\"2\"\n"},
        DeletedSaveCase{"a section before the deletion is not written to",
                        "REGEDIT4\n" + kOurs + "\"other\"=\"1\"\n" + kDeleteOurs + "[X]\n",
                        "REGEDIT4\n" + kOurs + "\"other\"=\"1\"\n" + kDeleteOurs + "[X]\n\n" + kOurs + "\"shift\"=\"2\"\n"}));

// A user's file: comments, other keys before and after, values of every kind, CR LF endings
// and a last line without one.
const std::string kForeignFile =
    "REGEDIT4\r\n"
    "; written by hand\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
    "\"shift\"=\"not ours\"\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Marqel]\r\n"
    "\"note\"=hex(2):41,\\\r\n"
    "  00\r\n"
    "\"shift\"=dword:00000002 \r\n"
    "garbage line\r\n"
    "\"sensitivity\"=\"0x1B\"\r\n"
    "\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Last]\r\n"
    "\"x\"=\"y\"";

TEST(RegFile, SettingAValueReplacesOnlyItsOwnLine) {
  RegFile file = RegFile::Parse(kForeignFile);
  ASSERT_EQ(file.Set(kKey, "shift", RegistryValue::Text("5")), RegFile::SetResult::Set);
  std::string expected = kForeignFile;
  // The 23 characters are the whole old line with its trailing blank: 7 for the quoted name, 1 for
  // the equals sign, 6 for dword: and 8 digits, then the space. The CR LF after them is kept. The
  // search includes dword so that it passes over the "shift" line of the other key.
  expected.replace(expected.find("\"shift\"=dword:00000002 "), 23, "\"shift\"=\"5\"");
  EXPECT_EQ(file.Text(), expected);
}

// The new line takes the file's CR LF and goes directly after "sensitivity". The two blank lines
// that part this key from the next remain below it, and the line that does not parse is left in
// place.
TEST(RegFile, ANewValueGoesAfterTheKeysLastLineBeforeItsBlankLines) {
  RegFile file = RegFile::Parse(kForeignFile);
  ASSERT_EQ(file.Set(kKey, "radiobutton", RegistryValue::Text("1")), RegFile::SetResult::Set);
  std::string expected = kForeignFile;
  const std::string after = "\"sensitivity\"=\"0x1B\"\r\n";
  expected.insert(expected.find(after) + after.size(), "\"radiobutton\"=\"1\"\r\n");
  EXPECT_EQ(file.Text(), expected);
}

TEST(RegFile, ANewKeyGoesAtTheEndAfterABlankLine) {
  RegFile file = RegFile::Parse(kForeignFile);
  ASSERT_EQ(file.Set("HKEY_CURRENT_USER\\Software\\New", "a", RegistryValue::Text("1")), RegFile::SetResult::Set);
  // The foreign file ends without a line ending, so the first CR LF finishes its last line and
  // only the second makes the blank line. The added section does end with one.
  EXPECT_EQ(file.Text(), kForeignFile + "\r\n\r\n[HKEY_CURRENT_USER\\Software\\New]\r\n\"a\"=\"1\"\r\n");
}

TEST(RegFile, AValueOnALastLineWithoutAnEndingKeepsItThatWay) {
  RegFile file = RegFile::Parse(kForeignFile);
  file.Set("HKEY_CURRENT_USER\\Software\\Last", "x", RegistryValue::Text("z"));
  // Cuts the last 3 characters, the quoted y, and puts the new text there: a replaced value gets
  // no line ending if its old line had none.
  EXPECT_EQ(file.Text(), kForeignFile.substr(0, kForeignFile.size() - 3) + "\"z\"");
  file.Set("HKEY_CURRENT_USER\\Software\\Last", "w", RegistryValue::Text("1"));
  // Adding a value is different: the unfinished last line must first be ended, or the new entry
  // would run on behind it, and the new line then gets its own CR LF.
  EXPECT_EQ(file.Text(), kForeignFile.substr(0, kForeignFile.size() - 3) + "\"z\"\r\n\"w\"=\"1\"\r\n");
}

TEST(RegFile, AMultiLineValueIsReplacedWhole) {
  RegFile file = RegFile::Parse(kForeignFile);
  file.Set(kKey, "note", RegistryValue::Text("B"));
  std::string expected = kForeignFile;
  // The replaced span runs over both physical lines, from the name to the 00, without the final CR
  // LF. Were only the first line replaced, the continuation would be left behind as a stray line.
  expected.replace(expected.find("\"note\""), std::string("\"note\"=hex(2):41,\\\r\n  00").size(), "\"note\"=\"B\"");
  EXPECT_EQ(file.Text(), expected);
}

// A line break in a name or key would split the line it is written on, and a key that begins with
// a minus would read back as a deletion. The one comparison at the end covers all four refusals,
// as none of them may leave a trace in the text.
TEST(RegFile, WhatTheFormatCannotHoldIsRefused) {
  RegFile file = RegFile::Parse(kForeignFile);
  EXPECT_EQ(file.Set(kKey, "line\nbreak", RegistryValue::Text("1")), RegFile::SetResult::ValueNotWritable);
  EXPECT_EQ(file.Set("", "a", RegistryValue::Text("1")), RegFile::SetResult::KeyNotWritable);
  EXPECT_EQ(file.Set("-HKEY_CURRENT_USER\\X", "a", RegistryValue::Text("1")), RegFile::SetResult::KeyNotWritable);
  EXPECT_EQ(file.Set("HKEY_CURRENT_USER\\X\ny", "a", RegistryValue::Text("1")), RegFile::SetResult::KeyNotWritable);
  EXPECT_EQ(file.Text(), kForeignFile);
}

// The lines of `text`, without their endings.
std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    // Gives the position just past the line feed. Without one, find returns npos, min picks the
    // last index and the + 1 gives text.size(). For "a\nb" the lines are 0 to 2 and 2 to 3. The
    // loop condition guarantees a text that is not empty, so size() - 1 cannot wrap.
    const std::size_t end = std::min(text.find('\n', begin), text.size() - 1) + 1;
    std::string_view line = text.substr(begin, end - begin);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    begin = end;
  }
  return lines;
}

// Whether `part` is `whole` with some lines left out.
bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  std::size_t at = 0;
  for (const std::string& line : whole) {
    // Taking the first match each time is enough: if the lines fit in order at all, they also fit
    // this way. For a, c in a, b, c the index goes 1, 1, 2. The bounds test must come first, since
    // `at` is one past the end once all lines are matched.
    if (at < part.size() && part[at] == line) ++at;
  }
  return at == part.size();
}

// Random damage to a real file: whatever comes of it parses without fault, and setting our value
// either is refused (a damaged text) or keeps every line but the value's own and reads back.
TEST(RegFile, RandomlyDamagedTextsParseAndEditsLoseNoLine) {
  // The seed is fixed, and the numbers are used through % instead of a library distribution, whose
  // results may differ between implementations. A failing round therefore comes back on each run.
  std::mt19937 random(20261222);
  // Mostly characters that mean something in the format, so that the damage hits headers, quotes,
  // continuations and digits. The s suffix keeps the NUL and the byte after it in the set.
  const std::string alphabet = "\"\\[]@=-:,;()x0123456789abcdefhwordHEXREGDIT4 \t\r\n\0\xff"s;
  for (int round = 0; round < 3000; ++round) {
    std::string text = kForeignFile;
    const int edits = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < edits; ++i) {
      // The position may equal the size, which lets an insertion append. The + 1 also avoids a
      // division by zero once an earlier edit has emptied the text.
      const std::size_t at = random() % (text.size() + 1);
      switch (random() % 3) {
        case 0: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
        case 1: if (at < text.size()) text.erase(at, 1 + random() % 8); break;
        default: text.resize(at); break;
      }
    }
    RegFile file = RegFile::Parse(text);
    const RegFile::SetResult result = file.Set(kKey, "shift", RegistryValue::Text("5"));
    if (result != RegFile::SetResult::Set) {
      // A refused edit, for whatever reason, must leave the text exactly as it was given, so there
      // is nothing further to compare in this round.
      EXPECT_EQ(file.Text(), text);
      continue;
    }
    EXPECT_EQ(RegFile::Parse(file.Text()).Find(kKey, "shift"), RegistryValue::Text("5")) << text;
    // Every line but those of the value's last entry, which the edit replaced, is still there.
    const RegFile before = RegFile::Parse(text);
    // Remains null when no entry matches, and then all the old lines are expected to survive.
    // Otherwise the loop runs to the end so that the last match wins. If a later deletion makes
    // Set add a line elsewhere, leaving this entry out only makes the check less strict.
    const RegFile::Entry* replaced = nullptr;
    for (const RegFile::Entry& entry : before.Entries()) {
      if (entry.kind == RegFile::Entry::Kind::Value && SameName(entry.key, kKey) && SameName(entry.name, "shift")) {
        replaced = &entry;
      }
    }
    std::vector<std::string> kept;
    for (const RegFile::Entry& entry : before.Entries()) {
      // Entries are told apart by address, not by content, because the damaged text may hold two
      // equal lines and only one of them may be missing. Both loops must therefore walk the same
      // stored entries of `before`.
      if (&entry == replaced) continue;
      // begin and end are offsets into the text that was parsed, so they have to be applied to
      // `text` and not to the edited file.Text(), where positions may have moved. One entry can
      // span several lines, as a continued hex value does.
      for (std::string& line : LinesOf(std::string_view(text).substr(entry.begin, entry.end - entry.begin))) {
        kept.push_back(std::move(line));
      }
    }
    const std::vector<std::string> after = LinesOf(file.Text());
    // Asks for a subsequence and not for equality, because Set puts in at least its own value line
    // and at times a blank line and a header too.
    EXPECT_TRUE(IsSubsequence(kept, after)) << "a line was lost from:\n" << text << "\nto:\n" << file.Text();
  }
}

}  // namespace
}  // namespace marqel::test
