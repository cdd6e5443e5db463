#include "LayerShellHandOver.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include "app/TerminationSignals.h"

namespace marqel {
namespace {

constexpr const char* kProgramName = "marqel-layer-shell";

std::string ThisProgramsFolder() {
  char path[PATH_MAX];
  // readlink adds no terminating null, so the string below is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  const std::string program(path, static_cast<size_t>(length));
  const size_t slash = program.rfind('/');
  return slash == std::string::npos ? std::string() : program.substr(0, slash);
}

bool Runnable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// Where the layer-shell program lies; empty when neither place holds it.
std::string LayerShellProgram() {
  const std::string folder = ThisProgramsFolder();
  if (folder.empty()) return {};
  // In the build tree the two programs lie side by side; installed, the program lies in the
  // prefix's bin folder and its private programs in the prefix's libexec/marqel, and the build
  // knows the way from the one to the other (MARQEL_PRIVATE_PROGRAMS_FROM_BIN), whatever the prefix.
  for (const std::string& candidate :
       {folder + "/" + kProgramName, folder + "/" MARQEL_PRIVATE_PROGRAMS_FROM_BIN "/" + kProgramName}) {
    if (Runnable(candidate)) return candidate;
  }
  return {};
}

}  // namespace

std::string HandOverToLayerShell(char** argv) {
  const std::string program = LayerShellProgram();
  if (program.empty()) return std::string(kProgramName) + " is missing";
  const sigset_t termination = TerminationSignalSet();
  sigset_t before;
  // The mask survives execv while caught signals fall back to their default action, so a signal
  // left unblocked could end the process before the new program installs its handlers.
  sigprocmask(SIG_BLOCK, &termination, &before);
  execv(program.c_str(), argv);
  // Saved at once, since the sigprocmask call below may overwrite errno.
  const int failure = errno;
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return program + ": " + std::strerror(failure);
}

}  // namespace marqel
