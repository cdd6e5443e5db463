// Qt ends a program whose platform it cannot find or load by abort() (status 134 and a core
// file), after a warning and a paragraph of advice. While the application object is made, the
// guard holds Qt's platform-plugin warnings back; where Qt gives up, it says in one line which
// platforms there are and ends the program: status 2 for a platform that does not exist (a
// wrong -platform or QT_QPA_PLATFORM), 1 for one that exists but would not load.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace marqel {

struct PlatformFailure {
  std::string line;  // without the line break
  int status = 1;
};

// What to say for Qt's fatal message `fatal`, given the platform-plugin warnings before it;
// nullopt when it is about something else.
std::optional<PlatformFailure> DescribePlatformFailure(const std::vector<std::string>& heldWarnings,
                                                       const std::string& fatal);

class QtPlatformGuard {
 public:
  QtPlatformGuard();
  // Gives the warnings held back to standard error (a platform list such as "bogus;xcb" warns
  // about the first and runs on the second) and Qt's messages back to the handler before.
  ~QtPlatformGuard();
  QtPlatformGuard(const QtPlatformGuard&) = delete;
  QtPlatformGuard& operator=(const QtPlatformGuard&) = delete;
};

}  // namespace marqel
