#include "TerminationSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "ui/Application.h"

namespace marqel {
namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGHUP, SIGINT};

// What the pipe carries, a byte for each signal kept.
constexpr char kTerminate = 'T';
constexpr char kShow = 'S';
constexpr char kToggle = 'G';

// Written by the handlers, read on the event loop. It stays open until the process exits, so a
// signal during the closing steps still has somewhere harmless to go.
int signalPipe[2] = {-1, -1};

// Only async-signal-safe work in the handlers: one byte into the pipe.
void Keep(char byte) {
  const int saved = errno;
  [[maybe_unused]] ssize_t written = write(signalPipe[1], &byte, 1);
  errno = saved;
}

void OnTermination(int) { Keep(kTerminate); }

void OnStripRequest(int, siginfo_t* info, void*) {
  const bool toggle = info != nullptr && info->si_code == SI_QUEUE && info->si_value.sival_int == kToggleSignalValue;
  Keep(toggle ? kToggle : kShow);
}

// By default SIGUSR2 ends a process; it means nothing to Marqel. A handler rather than SIG_IGN,
// so that the programs Marqel starts get the default back.
void Disregard(int) {}

bool IgnoredByParent(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

std::vector<char> DrainPipe() {
  std::vector<char> kept;
  char bytes[16];
  ssize_t got;
  while ((got = read(signalPipe[0], bytes, sizeof bytes)) > 0) kept.insert(kept.end(), bytes, bytes + got);
  return kept;
}

}  // namespace

sigset_t TerminationSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kTerminationSignals) sigaddset(&set, signal);
  sigaddset(&set, SIGUSR1);
  sigaddset(&set, SIGUSR2);
  return set;
}

void CatchTerminationSignals() {
  if (signalPipe[0] != -1) return;
  if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnTermination;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kTerminationSignals) {
    if (!IgnoredByParent(signal)) sigaction(signal, &action, nullptr);
  }
  action.sa_handler = Disregard;
  sigaction(SIGUSR2, &action, nullptr);
  struct sigaction request {};
  request.sa_sigaction = OnStripRequest;
  sigemptyset(&request.sa_mask);
  request.sa_flags = SA_RESTART | SA_SIGINFO;
  sigaction(SIGUSR1, &request, nullptr);
}

int TerminationSignalDescriptor() {
  CatchTerminationSignals();
  return signalPipe[0];
}

void AnswerKeptSignals() {
  bool terminate = false;
  for (char byte : DrainPipe()) {
    if (byte == kShow) RequestStrip(StripRequest::Show);
    if (byte == kToggle) RequestStrip(StripRequest::Toggle);
    if (byte == kTerminate) terminate = true;
  }
  if (terminate && ui::Application != nullptr) ui::Application->Terminate();
}

}  // namespace marqel
