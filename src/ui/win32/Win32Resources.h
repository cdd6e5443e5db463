// The program's own resources, linked into the executable from res/marqel.rc.
#pragma once

#include "Win32Api.h"

namespace ui::win32 {

// The program's icon (resource "MAINICON"); the system's application icon in programs built
// without the resource file, such as the tests.
inline HICON ProgramIcon(HINSTANCE instance, int size = 32) {
  HANDLE icon = LoadImageA(instance, "MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR);
  if (icon == nullptr) icon = LoadImageA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION), IMAGE_ICON, 0, 0, LR_SHARED | LR_DEFAULTSIZE);
  return static_cast<HICON>(icon);
}

}  // namespace ui::win32
