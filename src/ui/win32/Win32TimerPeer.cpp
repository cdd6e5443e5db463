/*
 * Keeps one timer of the application window in step with the model: a restart hands the old id_
 * back to StartTimer, and zero means there is nothing to stop.
 */
#include "Win32TimerPeer.h"

#include "Win32AppWindow.h"
#include "ui/Dispatch.h"

namespace marqel::ui::win32 {

Win32TimerPeer::Win32TimerPeer(TTimer& timer, Win32AppWindow& window) : timer_(timer), window_(window) { Changed(); }

Win32TimerPeer::~Win32TimerPeer() {
  if (id_ != 0) window_.StopTimer(id_);
}

void Win32TimerPeer::Changed() {
  if (timer_.Running()) {
    id_ = window_.StartTimer(id_, timer_.Interval(), [this] { Deliver(timer_, TimerEvent{}); });
  } else if (id_ != 0) {
    window_.StopTimer(id_);
    id_ = 0;
  }
}

}  // namespace marqel::ui::win32
