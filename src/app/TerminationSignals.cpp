#include "TerminationSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace marqel {
namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGHUP, SIGINT};
// By default these two end a process too; they mean nothing to Marqel, so they end nothing.
constexpr int kDisregardedSignals[] = {SIGUSR1, SIGUSR2};

// Written by the handlers, read on the event loop. It stays open until the process exits, so a
// signal during the closing steps still has somewhere harmless to go.
int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe.
void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t written = write(signalPipe[1], &byte, 1);
  errno = saved;
}

// A handler rather than SIG_IGN, so that the programs Marqel starts get the default back.
void Disregard(int) {}

bool IgnoredByParent(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void DrainPipe() {
  char bytes[16];
  while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
  }
}

}  // namespace

sigset_t TerminationSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kTerminationSignals) sigaddset(&set, signal);
  return set;
}

void CatchTerminationSignals() {
  if (signalPipe[0] != -1) return;
  if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kTerminationSignals) {
    if (!IgnoredByParent(signal)) sigaction(signal, &action, nullptr);
  }
  action.sa_handler = Disregard;
  for (int signal : kDisregardedSignals) sigaction(signal, &action, nullptr);
}

int TerminationSignalDescriptor() {
  CatchTerminationSignals();
  return signalPipe[0];
}

void DrainTerminationSignals() { DrainPipe(); }

}  // namespace marqel
