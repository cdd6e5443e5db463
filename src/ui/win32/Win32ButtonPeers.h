// Push buttons, check boxes and radio buttons as the system's BUTTON windows. A click reaches
// the model through the funnel; the native check state is then set from the model. The boxes
// use the styles that do not check themselves (BS_CHECKBOX, BS_RADIOBUTTON), so a change made
// by code is never echoed back as a click and the native state never differs from the model's.
#pragma once

#include "Win32WindowPeer.h"
#include "ui/Button.h"
#include "ui/ButtonControl.h"

namespace marqel::ui::win32 {

class Win32ButtonPeer : public Win32WindowPeer {
 public:
  Win32ButtonPeer(TButton& button, Win32WidgetSet& widgets);
  void Command(WORD code) override;
};

// A check box (BS_CHECKBOX) or a radio button (BS_RADIOBUTTON): the model's state is its check
// mark.
class Win32CheckPeer : public Win32WindowPeer {
 public:
  Win32CheckPeer(TButtonControl& button, Win32WidgetSet& widgets, DWORD style);
  void Command(WORD code) override;

 protected:
  void ApplyChecked() override;

 private:
  TButtonControl& button_;
};

}  // namespace marqel::ui::win32
