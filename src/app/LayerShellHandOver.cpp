#include "LayerShellHandOver.h"

#include <signal.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace marqel {
namespace {

constexpr const char* kProgramName = "marqel-layer-shell";

std::string ThisProgramsFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  const std::string program(path, static_cast<size_t>(length));
  const size_t slash = program.rfind('/');
  return slash == std::string::npos ? std::string() : program.substr(0, slash);
}

bool Runnable(const std::string& path) { return !path.empty() && access(path.c_str(), X_OK) == 0; }

}  // namespace

std::string LayerShellProgram() {
  if (ThisProgramsFolder().empty()) return {};
  const std::string beside = ThisProgramsFolder() + "/" + kProgramName;
  if (Runnable(beside)) return beside;
  // Installed, the program lies in <prefix>/bin and its private programs in <prefix>/lib/marqel,
  // whatever the prefix.
  const std::string installed = ThisProgramsFolder() + "/../lib/marqel/" + kProgramName;
  if (Runnable(installed)) return installed;
  return {};
}

void HandOverToLayerShell(char** argv) {
  const std::string program = LayerShellProgram();
  if (program.empty()) return;
  sigset_t termination;
  sigemptyset(&termination);
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaddset(&termination, signal);
  sigset_t before;
  sigprocmask(SIG_BLOCK, &termination, &before);
  execv(program.c_str(), argv);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace marqel
