// An application on the real Win32 peers, for tests run under Wine. The widget set counts the
// refusal sounds instead of making them, and forms are made with the designer's defaults.
#pragma once

#include <gtest/gtest.h>

#include "ui/Application.h"
#include "ui/win32/Win32WidgetSet.h"
#include "ui/win32/Win32WindowPeer.h"

namespace marqel::test {

class CountingWin32WidgetSet : public ui::win32::Win32WidgetSet {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

class Win32Fixture : public ::testing::Test {
 protected:
  CountingWin32WidgetSet widgets;
  ui::TApplication application{widgets};

  Win32Fixture() { application.SetTitle("Marqel"); }

  ui::TForm* NewForm(ui::TRect bounds = {100, 100, 200, 150}) {
    ui::TForm* form = nullptr;
    application.CreateForm(form);
    form->SetBounds(bounds);
    return form;
  }

  static HWND HandleOf(const ui::TControl& control) {
    auto* peer = dynamic_cast<ui::win32::Win32WindowPeer*>(control.Peer());
    return peer == nullptr ? nullptr : peer->Handle();
  }

  static RECT WindowRect(const ui::TControl& control) {
    RECT rect{};
    GetWindowRect(HandleOf(control), &rect);
    return rect;
  }

  static DWORD Style(const ui::TControl& control) { return static_cast<DWORD>(GetWindowLongPtrA(HandleOf(control), GWL_STYLE)); }
  static DWORD ExStyle(const ui::TControl& control) {
    return static_cast<DWORD>(GetWindowLongPtrA(HandleOf(control), GWL_EXSTYLE));
  }

  static std::string NativeText(const ui::TControl& control) {
    char text[512] = {};
    GetWindowTextA(HandleOf(control), text, sizeof text);
    return text;
  }

  // Runs what is waiting in the message queue, as the loop would, without blocking.
  static void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
};

}  // namespace marqel::test
