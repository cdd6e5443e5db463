// Push buttons, check boxes and radio buttons. A click reaches the model through the funnel; the
// native state is then set back from the model, so a change made by code is never echoed back
// as a user event and the native state never differs from the model's. Radio buttons are check
// buttons drawn round: the model, not GTK, excludes siblings and refuses to clear the last one.
#pragma once

#include "GtkControlPeer.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/RadioButton.h"

namespace marqel::ui::gtk {

class GtkButtonPeer : public GtkControlPeer {
 public:
  explicit GtkButtonPeer(TButton& button);

 protected:
  void ApplyText() override;
  void ApplyStyle() override;
};

// Check boxes and radio buttons.
class GtkTogglePeer : public GtkControlPeer {
 public:
  GtkTogglePeer(TControl& control, bool round);

 protected:
  void ApplyText() override;
  void ApplyChecked() override;
  void ApplyStyle() override;
  virtual bool ModelChecked() const = 0;

 private:
  static void OnToggled(GtkToggleButton* button, gpointer self);
  const bool round_;
  bool applying_ = false;
};

class GtkCheckBoxPeer : public GtkTogglePeer {
 public:
  explicit GtkCheckBoxPeer(TCheckBox& box) : GtkTogglePeer(box, false), box_(box) { ApplyAll(); }

 protected:
  bool ModelChecked() const override { return box_.Checked(); }

 private:
  TCheckBox& box_;
};

class GtkRadioButtonPeer : public GtkTogglePeer {
 public:
  explicit GtkRadioButtonPeer(TRadioButton& radio) : GtkTogglePeer(radio, true), radio_(radio) { ApplyAll(); }

 protected:
  bool ModelChecked() const override { return radio_.Checked(); }

 private:
  TRadioButton& radio_;
};

}  // namespace marqel::ui::gtk
