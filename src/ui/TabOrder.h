// The keyboard's way through a window: the one rule every peer set applies, so that Tab and the
// arrow keys go the same way on every platform.
//
// Tab visits the stops of a form: within each parent its children in their tab order (creation
// order among equals), a container's own stops in its place. A control is a stop when it and
// every parent are visible and enabled and its TabStop is set (a disabled control takes no
// focus on any platform, so Tab passes it by); a radio group frame with no items of its own
// is no stop, since there is nothing in it to focus. The radio buttons of one parent are one
// stop, entered at the checked one (at the first of them that is a tab stop while none is
// checked); the arrow keys move between them, checking the one they reach, as the platforms do.
#pragma once

#include <vector>

#include "Control.h"
#include "RadioButton.h"

namespace marqel::ui {

std::vector<TControl*> TabStops(TControl& form);

// The stop after `current` (before it when going backwards), wrapping round; the first (last)
// stop when `current` is none of them. A radio button counts as the stop of its group whether or
// not it is the one that is checked. Nothing when the form has no stops.
TControl* NextInTabOrder(TControl& form, const TControl* current, bool forward);

// The radio button that an arrow key moves to from `current`: the next (or previous) visible one
// of the same parent in tab order, wrapping round; nothing when it has no such sibling.
TRadioButton* NextInRadioGroup(const TRadioButton& current, bool forward);

}  // namespace marqel::ui
