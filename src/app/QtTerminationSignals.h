// Hands the kept signals (TerminationSignals.h) to Qt's event loop: while one of these lives, a
// kept SIGTERM, SIGHUP or SIGINT ends the loop as "X" does, and SIGUSR1 shows the strip.
#pragma once

#include <memory>

class QSocketNotifier;

namespace marqel {

class QtTerminationSignals {
 public:
  QtTerminationSignals();
  ~QtTerminationSignals();
  QtTerminationSignals(const QtTerminationSignals&) = delete;
  QtTerminationSignals& operator=(const QtTerminationSignals&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace marqel
