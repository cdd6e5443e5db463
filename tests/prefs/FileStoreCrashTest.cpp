// The store file against crashes and a second copy of the program: child processes that save
// in a loop, killed at random moments or racing each other.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>

#include "TempFolder.h"
#include "prefs/RegIniFile.h"
#include "prefs/registry/FileRegistry.h"
#include "prefs/registry/RegFile.h"

namespace marqel::test {
namespace {

using Values = std::map<std::string, int>;

const Values kOld = {{"radiobutton", 1}, {"checkbox1", 1}, {"checkbox2", 1}, {"checkbox3", 1},
                     {"checkbox4", 0},   {"sensitivity", 27}, {"shift", 2}};
const Values kNew = {{"radiobutton", 3}, {"checkbox1", 0}, {"checkbox2", 0}, {"checkbox3", 0},
                     {"checkbox4", 1},   {"sensitivity", 50}, {"shift", 9}};
const std::string kKey = "HKEY_CURRENT_USER\\Software\\Marqel";
const std::string kForeignLines = "; the user's own comment\n[HKEY_CURRENT_USER\\Software\\Other]\n\"x\"=\"y\"\n";

void Save(Registry& registry, const Values& values) {
  TRegIniFile store(registry, "Software");
  for (const auto& [name, value] : values) store.WriteInteger("Marqel", name, value);
}

// Runs `body` in a child process that ends only when killed (or with status 1 on an error).
template <class Body>
pid_t StartChild(Body body) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  try {
    body();
  } catch (...) {
  }
  _exit(1);
}

std::optional<int> StoredNumber(const RegFile& file, const std::string& name) {
  const std::optional<RegistryValue> value = file.Find(kKey, name);
  if (!value || value->Type != ValueType::String) return std::nullopt;
  return std::stoi(value->Data);
}

class FileStoreCrashTest : public ::testing::Test {
 protected:
  FileStoreCrashTest() {
    WriteFile(path, "REGEDIT4\n" + kForeignLines);
    const auto start = std::chrono::steady_clock::now();
    Save(registry, kOld);
    saveTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  }

  // The file parses, keeps the user's lines, and each of our values is its old or its new one.
  void ExpectOldOrNewValues(const std::string& when) {
    const std::string text = ReadFile(path);
    const RegFile file = RegFile::Parse(text);
    ASSERT_FALSE(file.Damaged()) << when << ":\n" << text;
    ASSERT_NE(text.find(kForeignLines), std::string::npos) << when << ":\n" << text;
    for (const auto& [name, old] : kOld) {
      const std::optional<int> stored = StoredNumber(file, name);
      ASSERT_TRUE(stored == old || stored == kNew.at(name)) << when << ", " << name << ":\n" << text;
    }
  }

  TempFolder temp;
  std::string path = temp.Path() + "/marqel/user.reg";
  FileRegistry registry{path};
  std::chrono::microseconds saveTime{};
};

TEST_F(FileStoreCrashTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewValues) {
  std::mt19937 random(4);
  int roundsThatChangedTheFile = 0;
  for (int round = 0; round < 300; ++round) {
    const std::string before = ReadFile(path);
    const pid_t child = StartChild([&] {
      FileRegistry own(path);
      for (int i = 0;; ++i) {
        Values values = i % 2 == 0 ? kNew : kOld;
        values["pass"] = round * 1000 + i;  // every save changes the file
        Save(own, values);
      }
    });
    ASSERT_GT(child, 0);
    // Anywhere within the first few saves, the start of the process included.
    usleep(static_cast<useconds_t>(random() % (3 * saveTime.count() + 1000)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child failed on its own";
    ExpectOldOrNewValues("after kill " + std::to_string(round));
    if (HasFatalFailure()) return;
    if (ReadFile(path) != before) ++roundsThatChangedTheFile;
  }
  EXPECT_GT(roundsThatChangedTheFile, 100) << "the children were killed before they could write";
  // A killed holder leaves no lock behind.
  registry.SetLockTimeout(std::chrono::milliseconds(0));
  Save(registry, kOld);
  ExpectOldOrNewValues("after the last save");
}

TEST_F(FileStoreCrashTest, TwoCopiesSavingAtOnceNeverLoseTheFileOrEachOthersValues) {
  constexpr int kSaves = 60;
  auto copy = [&](const std::string& own, const Values& values) {
    return StartChild([&, own, values] {
      FileRegistry registry(path);
      // What is tested is that no value is lost, not how long a copy waits for the other's lock:
      // on a busy machine one fsync can outlast the program's own one-second wait.
      registry.SetLockTimeout(std::chrono::seconds(60));
      for (int i = 1; i <= kSaves; ++i) {
        Values withCount = values;
        withCount[own] = i;
        Save(registry, withCount);
        // A save follows a press of OK, never the end of the last save at once. Without a pause
        // the copy that just let go of the lock takes it again before the other copy's next
        // look (every 2 ms), save after save, and the other waits through many of them.
        usleep(5000);
      }
      _exit(0);
    });
  };
  const pid_t first = copy("first", kNew);
  const pid_t second = copy("second", kOld);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  int finished = 0;
  while (finished < 2) {
    ExpectOldOrNewValues("while both save");
    if (HasFatalFailure()) return;
    int status = 0;
    const pid_t done = waitpid(-1, &status, WNOHANG);
    if (done == first || done == second) {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy failed to save";
      ++finished;
    }
  }
  const RegFile file = RegFile::Parse(ReadFile(path));
  EXPECT_EQ(StoredNumber(file, "first"), kSaves);
  EXPECT_EQ(StoredNumber(file, "second"), kSaves);
}

}  // namespace
}  // namespace marqel::test
