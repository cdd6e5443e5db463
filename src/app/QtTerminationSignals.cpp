#include "QtTerminationSignals.h"

#include <QSocketNotifier>

#include "app/TerminationSignals.h"
#include "ui/Application.h"

namespace marqel {

// The descriptor is level-triggered: a signal kept before the loop started wakes it at once.
QtTerminationSignals::QtTerminationSignals() {
  const int descriptor = TerminationSignalDescriptor();
  if (descriptor < 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [] { AnswerKeptSignals(); });
}

QtTerminationSignals::~QtTerminationSignals() = default;

}  // namespace marqel
