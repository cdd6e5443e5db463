/*
 * Runs a test body in place or, as root, in a forked child that drops its privileges first;
 * failures recorded in the child stay in its memory, so its exit status carries the result back to
 * the parent.
 */
#include "Unprivileged.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace marqel::test {
namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

void GiveToNobody(const std::string& folder) {
  ASSERT_EQ(::chown(folder.c_str(), kNobody, kNogroup), 0) << folder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // lchown changes a symbolic link itself, so a link in the folder does not hand over the file
    // it points to.
    ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNogroup), 0) << entry.path();
  }
}

// In the child: never returns.
[[noreturn]] void RunAsNobody(const std::function<void()>& body) {
  // The groups go first: once the user is no longer root, the process may not change them.
  if (::setgroups(0, nullptr) != 0 || ::setresgid(kNogroup, kNogroup, kNogroup) != 0 ||
      ::setresuid(kNobody, kNobody, kNobody) != 0) {
    std::perror("becoming nobody");
    std::fflush(nullptr);
    ::_exit(2);
  }
  int status = 0;
  try {
    body();
    status = ::testing::Test::HasFailure() ? 1 : 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "the body threw: %s\n", error.what());
    status = 3;
  }
  std::fflush(nullptr);
  ::_exit(status);
}

}  // namespace

void RunUnprivileged(const std::string& folder, const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  GiveToNobody(folder);
  // Output still buffered at the fork would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "fork";
  if (child == 0) RunAsNobody(body);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the run as nobody failed (its failures are above; 2: it could not become nobody, 3: it threw)";
}

}  // namespace marqel::test
