// Log-off and shut-down reaching the running program as signals: during a save, with the
// preferences window open on changes nobody confirmed, and with a failed save's error box on
// screen. The program exits with status 0, the store file is whole, and it holds only what the
// user confirmed.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "prefs/RegIniFile.h"
#include "prefs/TempFolder.h"
#include "prefs/registry/FileRegistry.h"
#include "prefs/registry/RegFile.h"

namespace marqel::test {
namespace {

using namespace std::chrono_literals;

const std::string kStored =
    "REGEDIT4\n; the user's own line\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"radiobutton\"=\"1\"\n"
    "\"checkbox1\"=\"1\"\n\"checkbox2\"=\"1\"\n\"checkbox3\"=\"1\"\n\"checkbox4\"=\"0\"\n\"sensitivity\"=\"27\"\n"
    "\"shift\"=\"2\"\n\"other\"=\"kept\"\n";

// The save the scenes' OK makes: the child's changes, in the order OK writes them.
const std::vector<std::pair<std::string, int>> kConfirmed = {
    {"radiobutton", 3}, {"checkbox1", 0}, {"checkbox2", 0}, {"checkbox3", 1},
    {"checkbox4", 1},   {"sensitivity", 50}, {"shift", 9}};

std::string StoredAfter(std::size_t writes) {
  TempFolder twin;
  const std::string path = twin.Path() + "/user.reg";
  WriteFile(path, kStored);
  FileRegistry registry(path);
  TRegIniFile store(registry, "Software");
  for (std::size_t i = 0; i < writes; ++i) store.WriteInteger("Marqel", kConfirmed[i].first, kConfirmed[i].second);
  return ReadFile(path);
}

struct Ending {
  const char* scene;
  int signal;
  std::size_t valuesStored;  // of kConfirmed, in order
};

std::ostream& operator<<(std::ostream& out, const Ending& e) {
  return out << e.scene << " ended by " << sigabbrev_np(e.signal);
}

class Termination : public ::testing::TestWithParam<Ending> {
 protected:
  Termination() { WriteFile(path, kStored); }
  ~Termination() override {
    if (child > 0) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
  }

  // Starts the program on the scene; true once the scene is in place.
  bool Start(const char* scene) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    child = fork();
    if (child == 0) {
      close(ready[0]);
      execl(MARQEL_TEARDOWN_CHILD, MARQEL_TEARDOWN_CHILD, path.c_str(), scene, std::to_string(ready[1]).c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    pollfd wait{ready[0], POLLIN, 0};
    char byte = 0;
    const bool isReady = poll(&wait, 1, 20000) == 1 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    return isReady;
  }

  // The exit status, or -1 after a crash or when it does not end within the time.
  int WaitForExit() {
    for (auto waited = 0ms; waited < 20s; waited += 10ms) {
      int status = 0;
      if (waitpid(child, &status, WNOHANG) == child) {
        child = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(10ms);
    }
    return -1;
  }

  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder temp;
  std::string folder = temp.Path() + "/marqel";
  std::string path = folder + "/user.reg";
  pid_t child = -1;
};

TEST_P(Termination, EndsWithStatusZeroAndKeepsOnlyWhatWasConfirmed) {
  ASSERT_TRUE(Start(GetParam().scene)) << "the program did not reach its scene";
  ASSERT_EQ(kill(child, GetParam().signal), 0);
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(ReadFile(path), StoredAfter(GetParam().valuesStored));
  EXPECT_EQ(Listing(), std::vector<std::string>{"user.reg"}) << "a lock or temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, Termination,
    ::testing::Values(
        // The signal waits for the save that is running: all of it is stored.
        Ending{"save", SIGTERM, 7}, Ending{"save", SIGHUP, 7}, Ending{"save", SIGINT, 7},
        // Nothing of what was changed but not confirmed is written.
        Ending{"edit", SIGTERM, 0}, Ending{"edit", SIGHUP, 0},
        // The values before the failing one are stored; the error box does not hold the exit up.
        Ending{"failed-save", SIGTERM, 2}, Ending{"failed-save", SIGHUP, 2}),
    [](const ::testing::TestParamInfo<Ending>& info) {
      std::string name = std::string(info.param.scene) + "_" + sigabbrev_np(info.param.signal);
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
}  // namespace marqel::test
