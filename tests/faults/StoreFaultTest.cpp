// A save that fails at each step of the store file's write: the error the user is shown, the
// previous file kept byte for byte, no lock or temporary file left behind, and the next save
// working once the fault is gone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "FaultyFileSystem.h"
#include "prefs/RegIniFile.h"
#include "prefs/TempFolder.h"
#include "prefs/Unit2.h"
#include "prefs/registry/FileRegistry.h"
#include "prefs/registry/RegFile.h"
#include "support/NullWidgetSet.h"
#include "support/Unprivileged.h"
#include "support/UserActions.h"
#include "ui/Application.h"

namespace marqel::test {
namespace {

using Call = FaultyFileSystem::Call;

// The seven writes of OK, in its order, with values that differ from the file's.
const std::vector<std::pair<std::string, int>> kSave = {
    {"radiobutton", 3}, {"checkbox1", 0}, {"checkbox2", 0}, {"checkbox3", 1},
    {"checkbox4", 1},   {"sensitivity", 50}, {"shift", 9}};

// A file of the user's with lines and keys the program does not own.
const std::string kUsersFile =
    "REGEDIT4\r\n"
    "; kept by hand\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
    "\"shift\"=\"9\"\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Marqel]\r\n"
    "\"radiobutton\"=\"1\"\r\n"
    "\"checkbox1\"=\"1\"\r\n"
    "\"colour\"=hex:01,02,\\\r\n"
    "  03\r\n"
    "\"checkbox2\"=\"1\"\r\n"
    "\"sensitivity\"=\"0x1B\"\r\n";

std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Writes the first `count` values of the save, as OK does; the message of the error that ends it.
std::optional<std::string> Save(Registry& registry, std::size_t count = kSave.size()) {
  try {
    TRegIniFile store(registry, "Software");
    for (std::size_t i = 0; i < count; ++i) store.WriteInteger("Marqel", kSave[i].first, kSave[i].second);
  } catch (const ERegistryException& error) {
    return std::string(error.what());
  }
  return std::nullopt;
}

// The file as it stands after the first `count` writes of the save on the user's file, made
// with the system's own calls in a folder of its own.
std::string FileAfterWrites(std::size_t count) {
  TempFolder twin;
  const std::string path = twin.Path() + "/user.reg";
  WriteFile(path, kUsersFile);
  FileRegistry registry(path);
  if (Save(registry, count)) throw std::runtime_error("the fault-free save failed");
  return ReadFile(path);
}

struct Fault {
  const char* what;
  Call call;
  int error;
  // The values whose write the fault hits, by their place in the save (1 to 7).
  std::vector<int> atValues;
  // The message, with %s for the failing value's name; nothing when the write still succeeds.
  std::optional<std::string> message;
};

struct FaultCase {
  Fault fault;
  int atValue;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
  return out << c.fault.what << " (" << NameOf(c.fault.call) << ": " << std::strerror(c.fault.error) << ") at value "
             << c.atValue;
}

const std::string kSetData = "Failed to set data for '%s'";
const std::string kCreateKey = "Failed to create key Marqel";

const Fault kFaults[] = {
    {"no permission on the folder", Call::OpenLock, EACCES, {1}, kSetData},
    {"a file system without locks", Call::TakeLock, ENOLCK, {1}, kSetData},
    {"the file unreadable under the lock", Call::ReadStore, EIO, {1}, kCreateKey},
    {"no space for the temporary file", Call::OpenTemp, ENOSPC, {1, 4, 7}, kSetData},
    {"the folder removed during the save", Call::OpenTemp, ENOENT, {4}, kSetData},
    {"the temporary file's mode refused", Call::SetTempMode, EPERM, {1, 7}, kSetData},
    {"no space part way through the text", Call::WriteTemp, ENOSPC, {1, 4, 7}, kSetData},
    {"the quota exceeded at the sync", Call::SyncTemp, EDQUOT, {1, 4, 7}, kSetData},
    {"a lost write reported at the close", Call::CloseTemp, EIO, {1, 4, 7}, kSetData},
    {"the rename refused", Call::Rename, EACCES, {1, 4, 7}, kSetData},
    {"the rename across file systems", Call::Rename, EXDEV, {4}, kSetData},
    {"the rename onto a busy file", Call::Rename, EBUSY, {7}, kSetData},
    // After the rename the new file is what every reader sees: the value is set.
    {"the folder's sync failing after the rename", Call::SyncFolder, EIO, {1, 4, 7}, std::nullopt},
};

std::vector<FaultCase> AllFaultCases() {
  std::vector<FaultCase> cases;
  for (const Fault& fault : kFaults) {
    for (int atValue : fault.atValues) cases.push_back({fault, atValue});
  }
  return cases;
}

std::string MessageFor(const std::string& pattern, const std::string& name) {
  std::string message = pattern;
  const std::size_t slot = message.find("%s");
  if (slot != std::string::npos) message.replace(slot, 2, name);
  return message;
}

class StoreFaultTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  StoreFaultTest() {
    WriteFile(path, kUsersFile);
    registry.SetLockTimeout(std::chrono::milliseconds(50));
  }

  TempFolder temp;
  std::string folder = temp.Path() + "/marqel";
  std::string path = folder + "/user.reg";
  FaultyFileSystem files;
  FileRegistry registry{path, files};
};

TEST_P(StoreFaultTest, KeepsTheFileWholeAndLeavesNothingBehind) {
  const Fault& fault = GetParam().fault;
  const int atValue = GetParam().atValue;
  // The store file is first read by the load when the key is opened; the read under the lock
  // is its second reading.
  files.FailAt(fault.call, fault.error, fault.call == Call::ReadStore ? 2 : atValue);

  const std::optional<std::string> message = Save(registry);
  ASSERT_GT(files.Failures(), 0) << "the save never reached the fault";

  if (fault.message) {
    EXPECT_EQ(message, MessageFor(*fault.message, kSave[atValue - 1].first));
    EXPECT_EQ(ReadFile(path), FileAfterWrites(atValue - 1))
        << "the file differs from the one the writes before the failing value left";
  } else {
    EXPECT_EQ(message, std::nullopt);
    EXPECT_EQ(ReadFile(path), FileAfterWrites(kSave.size()));
  }
  EXPECT_EQ(Listing(folder), std::vector<std::string>{"user.reg"}) << "a lock or temporary file was left behind";

  // Once the fault is gone, OK stores everything and keeps the user's lines.
  files.Clear();
  EXPECT_EQ(Save(registry), std::nullopt);
  EXPECT_EQ(ReadFile(path), FileAfterWrites(kSave.size()));
  EXPECT_EQ(Listing(folder), std::vector<std::string>{"user.reg"});
}

INSTANTIATE_TEST_SUITE_P(Steps, StoreFaultTest, ::testing::ValuesIn(AllFaultCases()));

// The folder is missing and cannot be made: the key is not created, and nothing is.
class MissingFolderTest : public ::testing::Test {
 protected:
  TempFolder temp;
  std::string config = temp.Path() + "/config";
  std::string path = config + "/marqel/user.reg";
  FaultyFileSystem files;
  FileRegistry registry{path, files};
};

TEST_F(MissingFolderTest, ThatCannotBeMadeFailsTheKeyAndCreatesNothing) {
  files.FailAt(Call::MakeFolder, EACCES);
  EXPECT_EQ(Save(registry), kCreateKey);
  EXPECT_TRUE(Listing(temp.Path()).empty());
}

TEST_F(MissingFolderTest, ThatCanBeMadeIsMadeByTheSave) {
  EXPECT_EQ(Save(registry), std::nullopt);
  EXPECT_EQ(Listing(config + "/marqel"), std::vector<std::string>{"user.reg"});
  EXPECT_EQ(ModeOf(config), 0700u);
}

// A folder that exists but refuses new files (the lock is the first one a save makes), as a
// read-only folder does for any user but root. Where the file does not hold our key yet, the
// key is what cannot be made; where it does, the first value cannot be set.
struct ReadOnlyFolderCase {
  const char* what;
  std::optional<std::string> file;
  std::string message;
};

std::ostream& operator<<(std::ostream& out, const ReadOnlyFolderCase& c) { return out << c.what; }

class ReadOnlyFolderFaultTest : public ::testing::TestWithParam<ReadOnlyFolderCase> {};

TEST_P(ReadOnlyFolderFaultTest, RefusesTheLockAndNamesWhatCouldNotBeMade) {
  TempFolder temp;
  const std::string folder = temp.Path() + "/marqel";
  const std::string path = folder + "/user.reg";
  std::filesystem::create_directories(folder);
  if (GetParam().file) WriteFile(path, *GetParam().file);
  FaultyFileSystem files;
  files.FailAt(Call::OpenLock, EACCES);
  FileRegistry registry(path, files);
  EXPECT_EQ(Save(registry), GetParam().message);
  EXPECT_GT(files.Failures(), 0);
  EXPECT_EQ(Listing(folder), GetParam().file ? std::vector<std::string>{"user.reg"} : std::vector<std::string>{});
  if (GetParam().file) {
    EXPECT_EQ(ReadFile(path), *GetParam().file);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadOnlyFolderFaultTest,
    ::testing::Values(ReadOnlyFolderCase{"no file", std::nullopt, kCreateKey},
                      ReadOnlyFolderCase{"an empty file", "", kCreateKey},
                      ReadOnlyFolderCase{"a file of other keys", "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n",
                                         kCreateKey},
                      ReadOnlyFolderCase{"a file with our key", kUsersFile, MessageFor(kSetData, "radiobutton")}));

// The real thing where the kernel enforces it: a folder the user may not write to. Root writes
// anywhere, so there it runs as nobody.
TEST(ReadOnlyFolderTest, FailsTheFirstValueAndKeepsTheFile) {
  TempFolder temp;
  const std::string folder = temp.Path() + "/marqel";
  const std::string path = folder + "/user.reg";
  WriteFile(path, kUsersFile);
  RunUnprivileged(temp.Path(), [&] {
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    FileRegistry registry(path);
    EXPECT_EQ(Save(registry), MessageFor(kSetData, "radiobutton"));
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(ReadFile(path), kUsersFile);
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"user.reg"});
  });
}

// What the user sees: OK reports the failing value, the window stays open for another try, and
// the values before it are stored.
class FailedOkTest : public ::testing::Test {
 protected:
  FailedOkTest() {
    WriteFile(path, kUsersFile);
    SetCurrentRegistry(&registry);
    application.SetTitle("Marqel");
    application.CreateForm(mainWindow);
    application.CreateForm(Form2);
    Form2->SetVisible(true);
    Form2->RadioButton3->SetChecked(true);
    Form2->CheckBox1->SetChecked(false);
    Form2->CheckBox2->SetChecked(false);
    Form2->CheckBox4->SetChecked(true);
    Type(*Form2->SpinEdit1, "50");
    Type(*Form2->SpinEdit2, "9");
  }
  ~FailedOkTest() override { SetCurrentRegistry(nullptr); }

  TempFolder temp;
  std::string path = temp.Path() + "/marqel/user.reg";
  FaultyFileSystem files;
  FileRegistry registry{path, files};
  NullWidgetSet widgets;
  ui::TApplication application{widgets};
  ui::TForm* mainWindow = nullptr;
};

TEST_F(FailedOkTest, ReportsTheValueKeepsTheWindowOpenAndSucceedsOnTheNextPress) {
  files.FailAt(Call::WriteTemp, ENOSPC, 3);
  Click(*Form2->Button1);
  ASSERT_EQ(widgets.boxes.size(), 1u);
  EXPECT_EQ(widgets.boxes[0].text, "Failed to set data for 'checkbox2'");
  EXPECT_EQ(widgets.boxes[0].caption, "Marqel");
  EXPECT_TRUE(Form2->Visible());
  EXPECT_EQ(ReadFile(path), FileAfterWrites(2));

  widgets.DismissBox();
  files.Clear();
  Click(*Form2->Button1);
  EXPECT_FALSE(Form2->Visible());
  EXPECT_EQ(ReadFile(path), FileAfterWrites(kSave.size()));
}

}  // namespace
}  // namespace marqel::test
