// Push buttons, check boxes and radio buttons as the system's BUTTON windows. A click reaches
// the model through the funnel; the native check state is then set from the model. The boxes
// use the styles that do not check themselves (BS_CHECKBOX, BS_RADIOBUTTON), so a change made
// by code is never echoed back as a click and the native state never differs from the model's.
#pragma once

#include "Win32WindowPeer.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/RadioButton.h"

namespace ui::win32 {

class Win32ButtonPeer : public Win32WindowPeer {
 public:
  Win32ButtonPeer(TButton& button, Win32WidgetSet& widgets);
  void Command(WORD code) override;
};

// A check box or a radio button: the model's state is its check mark.
class Win32CheckPeer : public Win32WindowPeer {
 public:
  Win32CheckPeer(TCheckBox& box, Win32WidgetSet& widgets);
  Win32CheckPeer(TRadioButton& radio, Win32WidgetSet& widgets);
  void Command(WORD code) override;

 protected:
  void ApplyChecked() override;

 private:
  Win32CheckPeer(TControl& control, Win32WidgetSet& widgets, DWORD style);
  bool ModelChecked() const;
};

}  // namespace ui::win32
