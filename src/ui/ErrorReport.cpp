#include "ErrorReport.h"

#include "Peer.h"

namespace marqel::ui {

std::string ErrorReport::BoxText(const std::string& message) {
  // Compares character order: "Error 5" gains a full stop, while "Failed!" stays, as '!' sorts
  // before '.'.
  if (!message.empty() && message.back() > '.') return message + ".";
  return message;
}

void ErrorReport::Report(const std::string& message, const std::string& caption, const TObject* source,
                         ErrorOrigin origin) {
  if (onScreen_) return;
  if (origin == ErrorOrigin::Timer && !cleared_ && message == lastMessage_) return;
  lastMessage_ = message;
  lastSource_ = source;
  // After a user action's failure this is true, so a timer raising the same message next is still
  // shown.
  cleared_ = origin == ErrorOrigin::UserAction;
  onScreen_ = true;
  widgets_.ShowErrorBox(BoxText(message), caption, [this] { onScreen_ = false; });
}

void ErrorReport::HandlerCompleted(const TObject* source) {
  if (source == lastSource_) cleared_ = true;
}

}  // namespace marqel::ui
