// A group box (and the item-less radio group, which is the same captioned frame) as the
// system's BUTTON window in the group box style. Its children lie inside it, so the box also
// does what a parent does: it passes on its children's notifications and colour requests,
// fills its background and paints its painted children (the labels) over its frame.
#pragma once

#include "Win32WindowPeer.h"

namespace marqel::ui::win32 {

class Win32GroupPeer : public Win32WindowPeer {
 public:
  Win32GroupPeer(TControl& group, Win32WidgetSet& widgets);

 protected:
  bool Filter(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace marqel::ui::win32
