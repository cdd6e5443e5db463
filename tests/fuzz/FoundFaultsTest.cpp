// The faults fuzzing found, each as the plain case it comes down to. Their fuzzer inputs stay in
// corpus/ as well ("crash-..."), where CorpusTest replays them.
#include <gtest/gtest.h>

#include <string>

#include "prefs/RegIniFile.h"
#include "prefs/TempFolder.h"
#include "prefs/registry/FileRegistry.h"
#include "prefs/registry/RegFile.h"

namespace marqel::fuzz {
namespace {

using namespace std::string_literals;

const std::string kKey = "HKEY_CURRENT_USER\\Software\\Marqel";

struct CutShortCase {
  const char* what;
  std::string text;
  std::string keyPath;
};

std::ostream& operator<<(std::ostream& out, const CutShortCase& c) { return out << c.what; }

class HexValueCutShortAtTheEnd : public ::testing::TestWithParam<CutShortCase> {};

// A user's file whose last line is a hex value cut short after its backslash. Whatever a save
// writes after it, that line must stay the broken line it was, not become a value.
TEST_P(HexValueCutShortAtTheEnd, StaysBrokenWhenAValueIsWrittenAfterIt) {
  RegFile file = RegFile::Parse(GetParam().text);
  ASSERT_EQ(file.Find(kKey, "colour"), std::nullopt);
  ASSERT_EQ(file.Set(GetParam().keyPath, "shift", RegistryValue::Text("2")), RegFile::SetResult::Set);
  const RegFile reread = RegFile::Parse(file.Text());
  EXPECT_EQ(reread.Find(kKey, "colour"), std::nullopt) << file.Text();
  EXPECT_EQ(reread.Find(GetParam().keyPath, "shift"), RegistryValue::Text("2")) << file.Text();
  EXPECT_EQ(file.Text().substr(0, GetParam().text.size()), GetParam().text) << "the user's bytes are kept";
}

const std::string kCutShort = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"colour\"=hex:01,02,\\\n  03\\";

INSTANTIATE_TEST_SUITE_P(
    Files, HexValueCutShortAtTheEnd,
    ::testing::Values(CutShortCase{"the value's own key", kCutShort, kKey},
                      CutShortCase{"a new key", kCutShort, "HKEY_CURRENT_USER\\Software\\New"},
                      CutShortCase{"with a line ending after it", kCutShort + "\n", kKey},
                      CutShortCase{"on its first line", "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"colour\"=hex:0\\", kKey},
                      CutShortCase{"with CR LF endings", "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Marqel]\r\n\"colour\"=hex:01,\\\r\n  02\\", kKey}));

// A file just under the size the store reads: a write that would take it over the limit fails,
// instead of leaving a file that every later load would read as damaged.
TEST(AFileAtTheSizeLimit, RefusesTheWriteThatWouldTakeItOverAndStaysReadable) {
  std::string text = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"shift\"=\"2\"\n";
  while (text.size() < RegFile::kMaxFileBytes - 10) text += "; padding\n";
  text.resize(RegFile::kMaxFileBytes - 10);
  text.back() = '\n';
  test::TempFolder temp;
  const std::string path = temp.Path() + "/user.reg";
  test::WriteFile(path, text);
  FileRegistry registry(path);
  TRegIniFile store(registry, "Software");
  EXPECT_EQ(store.ReadInteger("Marqel", "shift", 0), 2);
  EXPECT_NO_THROW(store.WriteInteger("Marqel", "shift", 3)) << "a replacement of the same size fits";
  EXPECT_THROW(store.WriteInteger("Marqel", "sensitivity", 27), ERegistryException);
  EXPECT_FALSE(RegFile::Parse(test::ReadFile(path)).Damaged());
  EXPECT_EQ(TRegIniFile(registry, "Software").ReadInteger("Marqel", "shift", 0), 3);
}

}  // namespace
}  // namespace marqel::fuzz
