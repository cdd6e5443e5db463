// A timer as a Win32 timer of the application window: its WM_TIMER messages come through the
// message loop one at a time, and each is delivered to the model as a tick.
#pragma once

#include "Win32Api.h"
#include "ui/Peer.h"
#include "ui/Timer.h"

namespace marqel::ui::win32 {

class Win32AppWindow;

class Win32TimerPeer : public TimerPeer {
 public:
  Win32TimerPeer(TTimer& timer, Win32AppWindow& window);
  ~Win32TimerPeer() override;
  Win32TimerPeer(const Win32TimerPeer&) = delete;
  Win32TimerPeer& operator=(const Win32TimerPeer&) = delete;

  void Changed() override;

 private:
  TTimer& timer_;
  Win32AppWindow& window_;
  UINT_PTR id_ = 0;
};

}  // namespace marqel::ui::win32
