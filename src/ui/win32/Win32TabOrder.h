// The Tab key's way through a form, as the designer's tab orders give it: within each parent
// the controls by their TabOrder (creation order among equals), the children of a group in
// place of the group. Only visible controls that take the focus are stops. Win32's own dialog
// navigation follows the z-order instead, which here is the creation order.
#pragma once

#include <vector>

#include "ui/Control.h"

namespace ui::win32 {

std::vector<TControl*> TabStops(TControl& form);

// The stop after `current` (before it when going backwards), wrapping round; the first (last)
// stop when `current` is none of them. Nothing when the form has no stops.
TControl* NextInTabOrder(TControl& form, const TControl* current, bool forward);

}  // namespace ui::win32
