/*
 * While a guard lives, Qt's messages pass through one handler that stores the platform-plugin ones
 * and forwards the rest. A fatal message is read together with those stored before it: if it lists
 * the platforms, the process ends there with one line; otherwise it takes the ordinary path.
 */
#include "QtPlatformGuard.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstring>

namespace marqel {
namespace {

constexpr char kPluginCategory[] = "qt.qpa.plugin";
constexpr char kListIntroduction[] = "Available platform plugins are: ";
constexpr char kNotFound[] = "Could not find the Qt platform plugin \"";
constexpr char kNotLoaded[] = "Could not load the Qt platform plugin \"";

// Qt takes a plain function as handler, so this state is file-wide and guards must not overlap: a
// second one would save OnQtMessage as its own predecessor, and forwarding would recurse.
QtMessageHandler previousHandler = nullptr;
std::vector<std::string> heldWarnings;

// The quoted name after `introduction` in one of the warnings; nullopt when none has it.
std::optional<std::string> NamedPlatform(const std::vector<std::string>& warnings, const char* introduction) {
  for (const std::string& warning : warnings) {
    const std::size_t start = warning.find(introduction);
    if (start == std::string::npos) continue;
    // The introductions end with the opening quote, so the name starts right after them.
    const std::size_t nameStart = start + std::strlen(introduction);
    const std::size_t nameEnd = warning.find('"', nameStart);
    if (nameEnd != std::string::npos) return warning.substr(nameStart, nameEnd - nameStart);
  }
  return std::nullopt;
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    if (const auto failure = DescribePlatformFailure(heldWarnings, message.toStdString())) {
      std::fprintf(stderr, "marqel: %s\n", failure->line.c_str());
      std::fflush(stderr);
      // Skips destructors and exit handlers, so the held warnings are not printed as well.
      _exit(failure->status);
    }
  }
  if (context.category != nullptr && std::strcmp(context.category, kPluginCategory) == 0) {
    heldWarnings.push_back(qFormatLogMessage(type, context, message).toStdString());
    return;
  }
  if (previousHandler != nullptr) {
    previousHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
  }
}

}  // namespace

std::optional<PlatformFailure> DescribePlatformFailure(const std::vector<std::string>& warnings,
                                                       const std::string& fatal) {
  const std::size_t intro = fatal.find(kListIntroduction);
  if (intro == std::string::npos) return std::nullopt;
  const std::size_t listStart = intro + std::strlen(kListIntroduction);
  // "...plugins are: offscreen, xcb." gives "offscreen, xcb"; with no full stop or line break the
  // rest of the message is taken.
  std::string platforms = fatal.substr(listStart, fatal.find_first_of(".\n", listStart) - listStart);
  if (platforms.empty()) platforms = "none";
  // A platform not found decides before one not loaded, so with both warnings held the status is
  // 2.
  if (const auto missing = NamedPlatform(warnings, kNotFound)) {
    return PlatformFailure{"there is no Qt platform \"" + *missing + "\"; the platforms are: " + platforms, 2};
  }
  const std::string which = NamedPlatform(warnings, kNotLoaded).value_or("");
  return PlatformFailure{"Qt could not load the platform \"" + which + "\"; the platforms are: " + platforms, 1};
}

QtPlatformGuard::QtPlatformGuard() { previousHandler = qInstallMessageHandler(OnQtMessage); }

QtPlatformGuard::~QtPlatformGuard() {
  qInstallMessageHandler(previousHandler);
  for (const std::string& warning : heldWarnings) std::fprintf(stderr, "%s\n", warning.c_str());
  heldWarnings.clear();
}

}  // namespace marqel
