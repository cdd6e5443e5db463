// Text fields: the single-line edit and the spin edit. Keystrokes are offered to the model
// first, which may refuse them; what the user typed or pasted then reaches the model as the
// field's new text; leaving the field and the up and down steps are the model's to handle.
#pragma once

#include "QtControlPeer.h"
#include "ui/Edit.h"
#include "ui/SpinEdit.h"

namespace marqel::ui::qt {

class QtEditPeer : public QtControlPeer {
 public:
  explicit QtEditPeer(TEdit& edit);

 protected:
  void ApplyText() override;
  void ApplyStyle() override;

 private:
  TEdit& edit_;
};

class QtSpinEditPeer : public QtControlPeer {
 public:
  explicit QtSpinEditPeer(TSpinEdit& spin);

 protected:
  void ApplyText() override;

 private:
  TSpinEdit& spin_;
};

}  // namespace marqel::ui::qt
