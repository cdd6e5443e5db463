// Peers without native windows. They record what would be on screen, so a test can read it,
// and a test stands in for the user through the helpers in UserActions.h.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/DeviceScale.h"
#include "ui/Peer.h"

namespace marqel::ui {
class TControl;
class TTimer;
}

namespace marqel::test {

class NullPeer : public ui::ControlPeer {
 public:
  NullPeer(ui::TControl& control, const ui::DeviceScale& scale);
  void Changed(ui::Aspect aspect) override;

  // Whether the native window would be mapped (TControl::Showing, the rule every peer set keeps).
  bool Mapped() const;

  std::map<ui::Aspect, int> changes;
  // Where the native window was last put, in device pixels of the widget set's screen.
  ui::TRect deviceBounds;

 private:
  ui::TControl& control_;
  const ui::DeviceScale& scale_;
};

class NullTimerPeer : public ui::TimerPeer {
 public:
  void Changed() override { ++changes; }
  int changes = 0;
};

struct ShownBox {
  std::string text;
  std::string caption;
};

class NullWidgetSet : public ui::WidgetSet {
 public:
  std::unique_ptr<ui::ControlPeer> CreatePeer(ui::TControl& control) override;
  std::unique_ptr<ui::TimerPeer> CreateTimerPeer(ui::TTimer& timer) override;

  // Runs the posted events in order until Quit or until none is left.
  void RunLoop() override;
  void Quit() override { quitRequested = true; }
  void ShowErrorBox(const std::string& text, const std::string& caption,
                    std::function<void()> onClosed) override;
  void Beep() override { ++beeps; }
  // Every character is `characterWidth` pixels wide, whatever the font.
  int TextWidth(const ui::TFont&, const std::string& text) override {
    return characterWidth * static_cast<int>(text.size());
  }

  // An event for RunLoop to dispatch.
  void Post(std::function<void()> event) { queue.push_back(std::move(event)); }
  // The user presses OK on the box on screen.
  void DismissBox();
  // Whether a box is on screen. It is modal to the program's windows: the user's input to them
  // is held back until it is dismissed (UserActions.h), while the timers tick on.
  bool ModalBoxShown() const { return static_cast<bool>(boxClosed_); }

  NullPeer* PeerOf(const ui::TControl& control) const;

  std::deque<std::function<void()>> queue;
  bool quitRequested = false;
  int loopsRun = 0;
  int eventsRun = 0;
  std::vector<ShownBox> boxes;
  int beeps = 0;
  int characterWidth = 4;
  // The screen's device pixels per logical pixel, as the peers place the native windows.
  ui::DeviceScale scale;  // about the average of the narrow face the status lines use
  std::vector<ui::TTimer*> timers;
  ui::TControl* focused = nullptr;  // the control with the keyboard focus (UserActions.h moves it)

 private:
  std::map<const ui::TControl*, NullPeer*> peers_;
  std::function<void()> boxClosed_;
};

}  // namespace marqel::test
