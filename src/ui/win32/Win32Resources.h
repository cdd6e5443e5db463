// The program's own resources, linked into the executable from res/marqel.rc.
#pragma once

#include "Win32Api.h"

namespace marqel::ui::win32 {

// The program's icon (resource "MAINICON"); the system's application icon in programs built
// without the resource file, such as the tests.
inline HICON ProgramIcon(HINSTANCE instance, int size = 32) {
  HANDLE icon = LoadImageA(instance, "MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR);
  if (icon == nullptr) icon = LoadImageA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION), IMAGE_ICON, 0, 0, LR_SHARED | LR_DEFAULTSIZE);
  return static_cast<HICON>(icon);
}

// Registers one of the program's window classes, with its icon and the arrow pointer, unless
// it is registered already.
inline void RegisterWindowClassOnce(HINSTANCE instance, const char* name, WNDPROC procedure) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExA(instance, name, &existing)) return;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = ProgramIcon(instance);
  windowClass.hIconSm = ProgramIcon(instance, 16);
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.lpszClassName = name;
  RegisterClassExA(&windowClass);
}

}  // namespace marqel::ui::win32
