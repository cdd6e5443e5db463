// Push buttons, check boxes and radio buttons. A click reaches the model through the funnel; the
// native state is then set back from the model, so a change made by code is never echoed back
// as a user event and the native state never differs from the model's.
#pragma once

#include "QtControlPeer.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/RadioButton.h"

namespace ui::qt {

class QtButtonPeer : public QtControlPeer {
 public:
  explicit QtButtonPeer(TButton& button);

 protected:
  void ApplyText() override;
};

class QtCheckBoxPeer : public QtControlPeer {
 public:
  explicit QtCheckBoxPeer(TCheckBox& box);

 protected:
  void ApplyText() override;
  void ApplyChecked() override;

 private:
  TCheckBox& box_;
};

class QtRadioButtonPeer : public QtControlPeer {
 public:
  explicit QtRadioButtonPeer(TRadioButton& radio);

 protected:
  void ApplyText() override;
  void ApplyChecked() override;

 private:
  TRadioButton& radio_;
};

}  // namespace ui::qt
