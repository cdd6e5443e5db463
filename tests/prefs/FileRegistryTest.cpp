// The Linux store file in a temporary folder: what a load reads and never touches, what a save
// writes and keeps, the lock, and the files it refuses to rewrite.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "PreferencesFixture.h"
#include "TempFolder.h"
#include "prefs/RegIniFile.h"
#include "prefs/registry/FileRegistry.h"
#include "prefs/registry/RegFile.h"
#include "prefs/registry/StoreFileAccess.h"
#include "prefs/registry/StorePath.h"

namespace marqel::test {
namespace {

using namespace std::string_literals;

const std::string kDesignExample =
    "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"radiobutton\"=\"1\"\n\"checkbox1\"=\"1\"\n"
    "\"checkbox2\"=\"1\"\n\"checkbox3\"=\"1\"\n\"checkbox4\"=\"0\"\n\"sensitivity\"=\"27\"\n\"shift\"=\"2\"\n";

class FileRegistryTest : public ::testing::Test {
 protected:
  // The seven writes of a save, as OK makes them.
  void SaveDefaults(Registry& target) {
    TRegIniFile store(target, "Software");
    store.WriteInteger("Marqel", "radiobutton", 1);
    for (const char* flag : {"checkbox1", "checkbox2", "checkbox3"}) store.WriteBool("Marqel", flag, true);
    store.WriteBool("Marqel", "checkbox4", false);
    store.WriteInteger("Marqel", "sensitivity", 27);
    store.WriteInteger("Marqel", "shift", 2);
  }

  ValueRead Read(const std::string& name) { return registry.OpenKey("Software")->ReadValue("Marqel", name); }
  WriteStatus Write(const std::string& name, const std::string& text) {
    return registry.OpenKey("Software")->WriteValue("Marqel", name, RegistryValue::Text(text));
  }

  std::vector<std::string> FolderListing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.Path())) {
      names.push_back(entry.path().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder temp;
  std::string config = temp.Path() + "/config";
  std::string folder = config + "/marqel";
  std::string path = folder + "/user.reg";
  FileRegistry registry{path};
};

TEST_F(FileRegistryTest, AMissingFileReadsAsNothingAndTheLoadCreatesNothing) {
  EXPECT_EQ(Read("shift").Status, ReadStatus::Absent);
  EXPECT_FALSE(Exists(config));
}

TEST_F(FileRegistryTest, TheFirstSaveCreatesTheFolderAndTheFilePrivately) {
  SaveDefaults(registry);
  EXPECT_EQ(ReadFile(path), kDesignExample);
  EXPECT_EQ(ModeOf(config), 0700u);
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_FALSE(Exists(path + ".lock")) << "the lock goes with the save";
  EXPECT_FALSE(Exists(path + ".tmp"));
}

TEST_F(FileRegistryTest, AFileOfAnotherModeIsRewrittenPrivate) {
  WriteFile(path, kDesignExample);
  ::chmod(path.c_str(), 0644);
  ASSERT_EQ(Write("shift", "3"), WriteStatus::Written);
  EXPECT_EQ(ModeOf(path), 0600u);
}

class FileRoundTrip : public FileRegistryTest, public ::testing::WithParamInterface<RegistryValue> {};

TEST_P(FileRoundTrip, GivesBackEveryType) {
  ASSERT_EQ(registry.OpenKey("Software")->WriteValue("Marqel", "value", GetParam()), WriteStatus::Written);
  FileRegistry reopened(path);
  const ValueRead read = reopened.OpenKey("Software")->ReadValue("Marqel", "value");
  EXPECT_EQ(read.Status, ReadStatus::Found);
  EXPECT_EQ(read.Value, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Types, FileRoundTrip,
    ::testing::Values(RegistryValue::Text("27"), RegistryValue::Text(""), RegistryValue::Text("a \"quoted\" \\ text"),
                      RegistryValue{ValueType::String, "27"}, RegistryValue{ValueType::String, "a\r\nb\0"s},
                      RegistryValue{ValueType::ExpandString, "%HOME%\0"s},
                      RegistryValue{ValueType::Dword, "\x1b\0\0\0"s}, RegistryValue{ValueType::Binary, "\0\x01\xff"s},
                      RegistryValue{ValueType::Binary, ""}, RegistryValue{ValueType::MultiString, "a\0b\0\0"s},
                      RegistryValue{ValueType::Qword, std::string(8, '\x7f')},
                      RegistryValue{ValueType::None, ""}, RegistryValue{static_cast<ValueType>(0x4000), "x"}));

const std::string kUsersFile =
    "REGEDIT4\n"
    "; my settings\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Other]\n"
    "\"shift\"=\"9\"\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Marqel]\n"
    "\"sensitivity\"=\"0x1B\"\n"
    "; keep this comment\n"
    "\"colour\"=hex:01,02,\\\n"
    "  03\n"
    "\"shift\"=dword:00000005\n"
    "this line does not parse\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Marqel\\Sub]\n"
    "@=\"unnamed\"\n";

TEST_F(FileRegistryTest, ASaveKeepsEveryKeyValueAndLineItDoesNotOwn) {
  WriteFile(path, kUsersFile);
  SaveDefaults(registry);
  EXPECT_EQ(ReadFile(path),
            "REGEDIT4\n"
            "; my settings\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Other]\n"
            "\"shift\"=\"9\"\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Marqel]\n"
            "\"sensitivity\"=\"27\"\n"
            "; keep this comment\n"
            "\"colour\"=hex:01,02,\\\n"
            "  03\n"
            "\"shift\"=\"2\"\n"
            "this line does not parse\n"
            "\"radiobutton\"=\"1\"\n"
            "\"checkbox1\"=\"1\"\n"
            "\"checkbox2\"=\"1\"\n"
            "\"checkbox3\"=\"1\"\n"
            "\"checkbox4\"=\"0\"\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Marqel\\Sub]\n"
            "@=\"unnamed\"\n");
}

TEST_F(FileRegistryTest, ATruncatedFileReadsWhatIsWholeAndASaveKeepsTheRest) {
  const std::string cut = kDesignExample.substr(0, kDesignExample.find("\"27\"") + 2);  // ..."sensitivity"="2
  WriteFile(path, cut);
  EXPECT_EQ(Read("checkbox4").Value, RegistryValue::Text("0"));
  EXPECT_EQ(Read("sensitivity").Status, ReadStatus::Absent);
  ASSERT_EQ(Write("sensitivity", "27"), WriteStatus::Written);
  EXPECT_EQ(ReadFile(path), cut + "\n\"sensitivity\"=\"27\"\n");
  EXPECT_EQ(Read("sensitivity").Value, RegistryValue::Text("27"));
}

// A file the store cannot use: it reads as nothing, a save fails at the key, and the file stays
// exactly as it was.
struct DamagedCase {
  const char* what;
  std::function<void(const std::string& path)> make;
  bool needsUnprivilegedUser = false;
};

std::ostream& operator<<(std::ostream& out, const DamagedCase& c) { return out << c.what; }

class DamagedFiles : public FileRegistryTest, public ::testing::WithParamInterface<DamagedCase> {};

std::string Snapshot(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return "(missing)";
  std::string kind = S_ISREG(info.st_mode) ? "file " + ReadFile(path) : S_ISDIR(info.st_mode) ? "folder" : "other";
  return kind + " mode " + std::to_string(info.st_mode & 07777) + " mtime " + std::to_string(info.st_mtim.tv_sec) +
         "." + std::to_string(info.st_mtim.tv_nsec);
}

TEST_P(DamagedFiles, ReadAsDefaultsAndAreNeverRewritten) {
  if (GetParam().needsUnprivilegedUser && geteuid() == 0) GTEST_SKIP() << "root reads any file";
  std::filesystem::create_directories(folder);
  GetParam().make(path);
  const std::string before = Snapshot(path);

  EXPECT_EQ(Read("shift").Status, ReadStatus::Absent);
  EXPECT_EQ(Snapshot(path), before);

  TRegIniFile store(registry, "Software");
  EXPECT_EQ(store.ReadInteger("Marqel", "shift", 2), 2);
  EXPECT_THROW(
      {
        try {
          store.WriteInteger("Marqel", "shift", 3);
        } catch (const ERegistryException& error) {
          EXPECT_STREQ(error.what(), "Failed to create key Marqel");
          throw;
        }
      },
      ERegistryException);
  EXPECT_EQ(Snapshot(path), before);
  EXPECT_FALSE(Exists(path + ".tmp"));
}

std::string ValidFileOf(std::size_t bytes) {
  std::string text = kDesignExample;
  while (text.size() < bytes) text += "; padding\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFiles,
    ::testing::Values(
        DamagedCase{"binary", [](const std::string& p) { WriteFile(p, "\x7f" "ELF\x02\x01\x01\0\0\0\0"s + kDesignExample); }},
        DamagedCase{"UTF-16", [](const std::string& p) { WriteFile(p, "\xff\xfeR\0E\0G\0"s); }},
        DamagedCase{"over 1 MiB", [](const std::string& p) { WriteFile(p, ValidFileOf(RegFile::kMaxFileBytes + 1)); }},
        DamagedCase{"not a REGEDIT4 file", [](const std::string& p) { WriteFile(p, "radiobutton=1\nshift=2\n"); }},
        DamagedCase{"a header cut short", [](const std::string& p) { WriteFile(p, "REGED"); }},
        DamagedCase{"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
        DamagedCase{"a FIFO nobody writes to", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }},
        DamagedCase{"unreadable",
                    [](const std::string& p) {
                      WriteFile(p, kDesignExample);
                      ::chmod(p.c_str(), 0);
                    },
                    true}));

TEST_F(FileRegistryTest, TheLoadNeverWritesAFileItCanRead) {
  WriteFile(path, kUsersFile);
  const std::vector<std::string> before = FolderListing();
  const std::string file = Snapshot(path);
  TRegIniFile store(registry, "Software");
  EXPECT_EQ(store.ReadInteger("Marqel", "sensitivity", 0), 27);
  EXPECT_EQ(FolderListing(), before) << "no lock or temporary file for a load";
  EXPECT_EQ(Snapshot(path), file);
}

TEST_F(FileRegistryTest, AnotherCopysWritesSinceTheOpenAreKept) {
  std::unique_ptr<RegistryKey> mine = registry.OpenKey("Software");
  FileRegistry otherCopy(path);
  ASSERT_EQ(otherCopy.OpenKey("Software")->WriteValue("Marqel", "shift", RegistryValue::Text("7")),
            WriteStatus::Written);
  ASSERT_EQ(mine->WriteValue("Marqel", "radiobutton", RegistryValue::Text("2")), WriteStatus::Written);
  mine.reset();
  EXPECT_EQ(Read("shift").Value, RegistryValue::Text("7"));
  EXPECT_EQ(Read("radiobutton").Value, RegistryValue::Text("2"));
}

TEST_F(FileRegistryTest, TheLockIsHeldFromTheFirstWriteUntilTheClose) {
  std::unique_ptr<RegistryKey> key = registry.OpenKey("Software");
  ASSERT_EQ(key->WriteValue("Marqel", "shift", RegistryValue::Text("7")), WriteStatus::Written);
  EXPECT_FALSE(StoreLock::Acquire(path, std::chrono::milliseconds(0)).Held());
  key.reset();
  EXPECT_TRUE(StoreLock::Acquire(path, std::chrono::milliseconds(0)).Held());
}

TEST_F(FileRegistryTest, ALockThatStaysTakenFailsTheWriteInBoundedTime) {
  WriteFile(path, kDesignExample);
  StoreLock other = StoreLock::Acquire(path, std::chrono::milliseconds(0));
  ASSERT_TRUE(other.Held());
  registry.SetLockTimeout(std::chrono::milliseconds(50));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Write("shift", "3"), WriteStatus::ValueNotSet);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(ReadFile(path), kDesignExample);
  other = StoreLock();
  EXPECT_EQ(Write("shift", "3"), WriteStatus::Written);
}

TEST_F(FileRegistryTest, AFolderThatCannotBeMadeFailsTheKey) {
  WriteFile(config, "a file where the folder should be");
  EXPECT_EQ(Write("shift", "3"), WriteStatus::KeyNotCreated);
  EXPECT_EQ(ReadFile(config), "a file where the folder should be");
}

TEST_F(FileRegistryTest, WithoutAPathThereIsNoStore) {
  FileRegistry none("");
  std::unique_ptr<RegistryKey> key = none.OpenKey("Software");
  EXPECT_EQ(key->ReadValue("Marqel", "shift").Status, ReadStatus::Absent);
  EXPECT_EQ(key->WriteValue("Marqel", "shift", RegistryValue::Text("3")), WriteStatus::KeyNotCreated);
}

TEST_F(FileRegistryTest, ATemporaryFileLeftByACrashIsReplaced) {
  WriteFile(path, kDesignExample);
  WriteFile(path + ".tmp", "REGEDIT4\n; half written");
  ASSERT_EQ(Write("shift", "3"), WriteStatus::Written);
  EXPECT_FALSE(Exists(path + ".tmp"));
  EXPECT_EQ(Read("shift").Value, RegistryValue::Text("3"));
}

struct PathCase {
  const char* xdgConfigHome;
  const char* home;
  std::string path;
};

std::ostream& operator<<(std::ostream& out, const PathCase& c) {
  return out << "XDG_CONFIG_HOME " << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)") << ", HOME "
             << (c.home ? c.home : "(unset)");
}

class StorePaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(StorePaths, FollowTheBaseDirectoryRules) {
  EXPECT_EQ(StoreFilePath(GetParam().xdgConfigHome, GetParam().home), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, StorePaths,
    ::testing::Values(PathCase{"/x/config", "/home/u", "/x/config/marqel/user.reg"},
                      PathCase{nullptr, "/home/u", "/home/u/.config/marqel/user.reg"},
                      PathCase{"", "/home/u", "/home/u/.config/marqel/user.reg"},
                      PathCase{"relative/config", "/home/u", "/home/u/.config/marqel/user.reg"},
                      PathCase{nullptr, nullptr, ""}, PathCase{nullptr, "relative", ""}));

// The whole road: a prepared file with unusual values, the window that shows them, and OK.
class PreferencesOnFile : public PreferencesFixture {
 protected:
  TempFolder temp;
  std::string path = temp.Path() + "/marqel/user.reg";
  FileRegistry file{path};
};

TEST_F(PreferencesOnFile, UnusualValuesAreShownAsTheRulesSayAndWrittenBackInTheirForm) {
  WriteFile(path,
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"radiobutton\"=\"7\"\n\"checkbox1\"=\"5\"\n"
            "\"checkbox2\"=\"\"\n\"checkbox3\"=hex(2):30,00\n\"checkbox4\"=\" 1\"\n\"sensitivity\"=\"0x1B\"\n"
            "\"shift\"=\"150\"\n\"mine\"=\"kept\"\n");
  SetCurrentRegistry(&file);
  application.CreateForm(Form2);
  EXPECT_EQ(Shown(), (Settings{0, true, true, false, true, "27", "99"}));
  PressOk();
  EXPECT_FALSE(Form2->Visible());
  EXPECT_EQ(ReadFile(path),
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"radiobutton\"=\"7\"\n\"checkbox1\"=\"1\"\n"
            "\"checkbox2\"=\"1\"\n\"checkbox3\"=\"0\"\n\"checkbox4\"=\"1\"\n\"sensitivity\"=\"27\"\n"
            "\"shift\"=\"99\"\n\"mine\"=\"kept\"\n");
}

TEST_F(PreferencesOnFile, AShiftStoredAsANumberStopsTheLoadThere) {
  WriteFile(path, "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"sensitivity\"=\"40\"\n\"shift\"=dword:00000005\n");
  SetCurrentRegistry(&file);
  application.CreateForm(Form2);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Invalid data type for 'shift'"});
  EXPECT_EQ(Form2->SpinEdit1->Text(), "40");
  EXPECT_EQ(Form2->SpinEdit2->Text(), "1");
}

}  // namespace
}  // namespace marqel::test
