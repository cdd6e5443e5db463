// The application's own hidden window. It owns the program's forms, so they have no task bar
// buttons of their own; it carries the one task bar entry, titled with the application's
// title and shown while any form is on screen; a close request to that entry is a close
// request to the main form. It also receives the timers' ticks and the end of the session.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Win32Api.h"

namespace marqel::ui::win32 {

class Win32AppWindow {
 public:
  explicit Win32AppWindow(HINSTANCE instance);
  ~Win32AppWindow();
  Win32AppWindow(const Win32AppWindow&) = delete;
  Win32AppWindow& operator=(const Win32AppWindow&) = delete;

  HWND Handle() const { return hwnd_; }

  // The window's class, by which another process of the program finds it (FindWindowA).
  static const char* ClassName();

  // Calls `handler` with the message's wParam whenever `message` (a registered message that
  // another process posts) arrives.
  void OnMessage(UINT message, std::function<void(WPARAM)> handler);

  void ShowTaskBarEntry(bool shown, const std::string& title);

  // Calls `tick` every `milliseconds` from the message loop until stopped; starting a running
  // timer again restarts it with the new interval. Returns the timer's id.
  UINT_PTR StartTimer(UINT_PTR id, unsigned milliseconds, std::function<void()> tick);
  void StopTimer(UINT_PTR id);

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Tick(UINT_PTR id);

  HWND hwnd_ = nullptr;
  UINT_PTR nextTimerId_ = 1;
  std::map<UINT_PTR, std::function<void()>> timers_;
  std::map<UINT, std::function<void(WPARAM)>> handlers_;
};

}  // namespace marqel::ui::win32
