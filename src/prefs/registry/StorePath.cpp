/*
 * Builds the preferences file's path from the environment, with the account database as a fallback
 * for the home folder; an empty result means no absolute folder was found.
 */
#include "StorePath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace marqel {
namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string AccountHome() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives 0 and a null result, so both are checked.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
  return IsAbsolute(found->pw_dir) ? found->pw_dir : std::string();
}

}  // namespace

std::string StoreFilePath(const char* xdgConfigHome, const char* home) {
  if (IsAbsolute(xdgConfigHome)) return std::string(xdgConfigHome) + "/marqel/user.reg";
  if (IsAbsolute(home)) return std::string(home) + "/.config/marqel/user.reg";
  return {};
}

std::string UserStoreFilePath() {
  const char* home = std::getenv("HOME");
  // An account without a usable home leaves this empty, which StoreFilePath turns down as not
  // absolute.
  const std::string accountHome = IsAbsolute(home) ? std::string() : AccountHome();
  return StoreFilePath(std::getenv("XDG_CONFIG_HOME"), IsAbsolute(home) ? home : accountHome.c_str());
}

}  // namespace marqel
