// The program's one task bar entry on the Linux desktop, as the Windows program has it: a window
// of its own, titled with the application's title, that a task bar lists while any form is on
// screen. The forms themselves are marked to be left out of the task bar, so the floating strip
// and the preferences window get no entry of their own.
//
// The entry's window is mapped minimised, so nothing of it is ever seen; it is the group leader
// of the forms' windows. When the user picks the entry in a task bar, the window manager restores
// it: it goes back to its minimised state at once and the program's shown form is raised. A
// close request from the task bar is a close request to the main form. Without a window manager
// there is no task bar, and the entry's window is not mapped at all.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace marqel::ui::qt {

class QtTaskBarEntry {
 public:
  // `raise` brings the program's shown form to the front; `close` asks the main form to close.
  QtTaskBarEntry(std::function<void()> raise, std::function<void()> close);
  ~QtTaskBarEntry();

  void Show(bool shown, const std::string& title);

  // The entry's window, once it exists (for the forms' group and for tests).
  QWidget* Window() const;

 private:
  class EntryWindow;
  std::unique_ptr<EntryWindow> window_;
  std::function<void()> raise_;
  std::function<void()> close_;
};

}  // namespace marqel::ui::qt
