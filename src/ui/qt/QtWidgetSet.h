// The Qt 6 widget set: a peer for each kind of control, timers on the Qt event loop, the
// message box for the error report. A QApplication must exist before it is made.
#pragma once

#include <QPointer>

#include <vector>

#include "QtTaskBarEntry.h"
#include "QtTextLines.h"
#include "ui/Peer.h"
#include "ui/ShownForms.h"

#include <QFont>
#include <QMessageBox>

namespace marqel::ui::qt {

class QtFormPeer;

class QtWidgetSet : public WidgetSet {
 public:
  QtWidgetSet();
  ~QtWidgetSet() override;

  std::unique_ptr<ControlPeer> CreatePeer(TControl& control) override;
  std::unique_ptr<TimerPeer> CreateTimerPeer(TTimer& timer) override;
  void RunLoop() override;
  void Quit() override;
  void ShowErrorBox(const std::string& text, const std::string& caption, std::function<void()> onClosed) override;
  void Beep() override;
  // Through the kept lines, so that the paint of a label's new text reuses the line its
  // measure laid out.
  int TextWidth(const TFont& font, const std::string& text) override;

  // The lines the labels' measures and paints share.
  QtTextLines& TextLines() { return textLines_; }

  // A form was shown or hidden (or has gone): the task bar entry follows.
  void FormShown(const TForm& form, bool shown);

  // Under XWayland the compositor places X11 windows as it likes: a borderless window that
  // takes no focus (the docked strip) then bypasses the window manager (override-redirect), so
  // it lands where it asks.
  void SetBorderlessUnfocusedBypassWindowManager(bool bypass) { borderlessUnfocusedBypass_ = bypass; }
  bool BorderlessUnfocusedBypassWindowManager() const { return borderlessUnfocusedBypass_; }

 private:
  bool borderlessUnfocusedBypass_ = false;
  void RaiseShownForm();

  QtTextLines textLines_;
  QPointer<QMessageBox> errorBox_;
  QtTaskBarEntry taskBarEntry_;
  QFont desktopFont_;  // the application's font as Qt chose it from the desktop
  ShownForms shownForms_;
};

}  // namespace marqel::ui::qt
