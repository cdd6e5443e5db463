// The Win32 widget set: a peer for each kind of control, timers and the task bar entry on the
// application window, the message loop, and the system's message box for the error report.
#pragma once

#include <memory>

#include "Win32AppWindow.h"
#include "Win32Look.h"
#include "ui/Peer.h"
#include "ui/ShownForms.h"

namespace marqel::ui::win32 {

class Win32FormPeer;

class Win32WidgetSet : public WidgetSet {
 public:
  explicit Win32WidgetSet(HINSTANCE instance = GetModuleHandleA(nullptr));
  ~Win32WidgetSet() override;

  std::unique_ptr<ControlPeer> CreatePeer(TControl& control) override;
  std::unique_ptr<TimerPeer> CreateTimerPeer(TTimer& timer) override;
  void RunLoop() override;
  void Quit() override;
  // The system's message box, modal to every window of the thread (MB_TASKMODAL with no owner);
  // its own loop goes on delivering the timers' ticks, and the report holds back other boxes.
  void ShowErrorBox(const std::string& text, const std::string& caption, std::function<void()> onClosed) override;
  void Beep() override;
  // In logical pixels: the width at the system's scale, converted back.
  int TextWidth(const TFont& font, const std::string& text) override;
  // In the device pixels of a window at `scale`.
  int DeviceTextWidth(const TFont& font, const std::string& text, const DeviceScale& scale);

  HINSTANCE Instance() const { return instance_; }
  HWND AppWindow() const { return appWindow_.Handle(); }
  // See Win32AppWindow::OnMessage.
  void OnPostedMessage(UINT message, std::function<void(WPARAM)> handler) {
    appWindow_.OnMessage(message, std::move(handler));
  }
  Win32Look& Look() { return look_; }

  // A form was shown or hidden (or has gone): the task bar entry follows.
  void FormShown(const TForm& form, bool shown);

 private:
  // The Tab key moves the focus through the form by its tab order, the arrow keys through a
  // group of radio buttons (ui/TabOrder.h).
  bool HandleTabKey(const MSG& message);
  bool HandleArrowKey(const MSG& message);
  bool HandleEscapeKey(const MSG& message);

  HINSTANCE instance_;
  Win32Look look_;
  Win32AppWindow appWindow_;
  ShownForms shownForms_;
};

}  // namespace marqel::ui::win32
