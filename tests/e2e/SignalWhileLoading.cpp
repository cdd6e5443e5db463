// Loaded into the program with LD_PRELOAD: while the libraries initialise, long before main and
// the toolkit, it sends the program the signal named by MARQEL_SIGNAL_WHILE_LOADING (TERM, HUP
// or INT). The earliest moment a log-off can reach the program, made certain.
#include <signal.h>

#include <cstdlib>
#include <cstring>

namespace {

int Named(const char* name) {
  if (name == nullptr) return 0;
  if (std::strcmp(name, "TERM") == 0) return SIGTERM;
  if (std::strcmp(name, "HUP") == 0) return SIGHUP;
  if (std::strcmp(name, "INT") == 0) return SIGINT;
  return 0;
}

[[gnu::constructor]] void SignalWhileLoading() {
  const int signal = Named(std::getenv("MARQEL_SIGNAL_WHILE_LOADING"));
  if (signal != 0) raise(signal);
}

}  // namespace
