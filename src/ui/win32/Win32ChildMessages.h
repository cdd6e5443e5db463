// What Win32 tells a parent window about its children, passed on to the children's peers:
// WM_COMMAND notifications (a button clicked, an edit's text changed), WM_NOTIFY (the up-down
// buttons), WM_CTLCOLOR* (the colours a child paints with). Forms and group boxes both hold
// children, so both call this from their window procedures.
#pragma once

#include "Win32Api.h"

namespace marqel::ui::win32 {

// True when the message was one of these and has been answered in `result`.
bool HandleChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace marqel::ui::win32
