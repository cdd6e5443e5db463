// The report of an error that escaped a handler: a message box with the message (a full stop
// appended when its last character sorts after "."), the application's title and an error icon.
//
// At most one report is on screen. A failure that comes back tick after tick is reported once:
// a timer's message last reported is held back until the handler that raised it completes
// without an error, or until its owner says the condition changed. A failure of something the
// user did (a click, a keystroke) is the answer to that action and is shown every time.
#pragma once

#include <string>

namespace marqel::ui {

class TObject;
class WidgetSet;

// Where a failure came from: something the user did, or a timer that will raise it again.
enum class ErrorOrigin { UserAction, Timer };

class ErrorReport {
 public:
  explicit ErrorReport(WidgetSet& widgets) : widgets_(widgets) {}

  // The text the box shows for an error's message.
  static std::string BoxText(const std::string& message);

  void Report(const std::string& message, const std::string& caption, const TObject* source, ErrorOrigin origin);

  // A handler completed without an error; a failure it raised before counts as cleared.
  void HandlerCompleted(const TObject* source);
  // The failing condition changed, so its next report is shown even if the message is the same.
  void ConditionChanged() { cleared_ = true; }

  bool OnScreen() const { return onScreen_; }

 private:
  WidgetSet& widgets_;
  std::string lastMessage_;
  const TObject* lastSource_ = nullptr;
  bool cleared_ = true;
  bool onScreen_ = false;
};

}  // namespace marqel::ui
