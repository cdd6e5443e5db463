// Log-off and shut-down reach a Linux program as SIGTERM, SIGHUP or SIGINT. Each one ends the
// program the way "X" does: the loop stops after the running handler, the windows are destroyed
// and the process exits with status 0, writing nothing.
#pragma once

#include <memory>

class QSocketNotifier;

namespace marqel {

class TerminationSignals {
 public:
  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace marqel
