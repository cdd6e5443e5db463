// The watch of the store file's folder: a write is told once it is finished, on the thread the
// posts run on, and only for the store file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "TempFolder.h"
#include "prefs/registry/StoreFolderWatch.h"

namespace marqel::test {
namespace {

using namespace std::chrono_literals;

// The posts stand in for the program's loop: a test runs them when it likes.
class StoreFolderWatchTest : public ::testing::Test {
 protected:
  std::unique_ptr<StoreFolderWatch> Watch(const std::string& path) {
    return std::make_unique<StoreFolderWatch>(
        path,
        [this](std::function<void()> work) {
          std::lock_guard lock(mutex_);
          posted_.push_back(std::move(work));
        },
        [this] { ++changes; });
  }
  // Runs what was posted, waiting up to `patience` for a first post.
  int RunPosts(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (Posted() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
    int run = 0;
    for (;;) {
      std::function<void()> work;
      {
        std::lock_guard lock(mutex_);
        if (posted_.empty()) return run;
        work = std::move(posted_.front());
        posted_.pop_front();
      }
      work();
      ++run;
    }
  }
  std::size_t Posted() {
    std::lock_guard lock(mutex_);
    return posted_.size();
  }
  static void Write(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fd);
  }
  static constexpr auto kPatience = 5s;   // how long a change that must come may take
  static constexpr auto kQuiet = 300ms;   // how long one that must not come is waited for

  TempFolder folder;
  std::string store = folder.Path() + "/user.reg";
  int changes = 0;

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> posted_;
};

TEST_F(StoreFolderWatchTest, AFileRenamedOverTheStoreIsAChange) {
  auto watch = Watch(store);
  std::this_thread::sleep_for(kQuiet);  // the thread has its watch
  Write(store + ".new", "REGEDIT4\n");
  std::filesystem::rename(store + ".new", store);
  RunPosts(kPatience);
  EXPECT_EQ(changes, 1);
}

TEST_F(StoreFolderWatchTest, AWriteInPlaceIsAChangeOnlyOnceTheFileIsClosed) {
  auto watch = Watch(store);
  std::this_thread::sleep_for(kQuiet);
  const int fd = ::open(store.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "REGEDIT4\n\n[HKEY_CURRENT_USER\\Soft", 33), 33);
  RunPosts(kQuiet);
  EXPECT_EQ(changes, 0) << "half written";
  ASSERT_EQ(::write(fd, "ware\\Marqel]\n", 13), 13);
  ::close(fd);
  RunPosts(kPatience);
  EXPECT_EQ(changes, 1);
}

TEST_F(StoreFolderWatchTest, OtherFilesOfTheFolderAreNoChange) {
  auto watch = Watch(store);
  std::this_thread::sleep_for(kQuiet);
  Write(store + ".tmp", "x");
  Write(folder.Path() + "/other", "x");
  RunPosts(kQuiet);
  EXPECT_EQ(changes, 0);
}

TEST_F(StoreFolderWatchTest, ChangesBeforeThePostHasRunAreToldOnce) {
  auto watch = Watch(store);
  std::this_thread::sleep_for(kQuiet);
  for (int i = 0; i < 5; ++i) Write(store, "REGEDIT4\n");
  std::this_thread::sleep_for(kQuiet);
  RunPosts(kPatience);
  EXPECT_EQ(changes, 1);
  Write(store, "REGEDIT4\n");
  RunPosts(kPatience);
  EXPECT_EQ(changes, 2) << "a change after the post ran is told again";
}

TEST_F(StoreFolderWatchTest, APostThatRunsAfterTheWatchEndedDoesNothing) {
  auto watch = Watch(store);
  std::this_thread::sleep_for(kQuiet);
  Write(store, "REGEDIT4\n");
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (Posted() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
  watch.reset();
  RunPosts(0ms);
  EXPECT_EQ(changes, 0);
}

TEST_F(StoreFolderWatchTest, AFolderMadeAfterTheStartIsWatchedOnceItIsThere) {
  const std::string later = folder.Path() + "/marqel";
  auto watch = Watch(later + "/user.reg");
  std::this_thread::sleep_for(kQuiet);
  std::filesystem::create_directory(later);
  Write(later + "/user.reg", "REGEDIT4\n");
  RunPosts(kPatience);
  EXPECT_GE(changes, 1);
}

}  // namespace
}  // namespace marqel::test
