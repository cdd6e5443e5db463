// Text fields: the single-line edit and the spin edit. Keystrokes are offered to the model
// first, which may refuse them; what the user typed or pasted then reaches the model as the
// field's new text; leaving the field and the up and down steps are the model's to handle.
// The spin edit's up and down buttons are drawn beside its entry.
#pragma once

#include "GtkControlPeer.h"
#include "ui/Edit.h"
#include "ui/SpinEdit.h"

namespace marqel::ui::gtk {

class GtkEditPeer : public GtkControlPeer {
 public:
  explicit GtkEditPeer(TEdit& edit);

 protected:
  void ApplyText() override;
  void ApplyStyle() override;
  bool PaintsBackground() const override { return true; }

 private:
  TEdit& edit_;
};

class GtkSpinEditPeer : public GtkControlPeer {
 public:
  explicit GtkSpinEditPeer(TSpinEdit& spin);

  static constexpr int kButtonsWidth = 13;
  GtkWidget* FocusWidget() const override { return entry_; }

 protected:
  void ApplyText() override;
  void ApplyBounds() override;
  void ApplyFont() override;
  void ApplyStyle() override;

 private:
  static gboolean OnDrawButtons(GtkWidget* widget, cairo_t* cr, gpointer self);
  static gboolean OnPressButtons(GtkWidget* widget, GdkEventButton* event, gpointer self);

  TSpinEdit& spin_;
  GtkWidget* entry_;
  GtkWidget* buttons_;
};

}  // namespace marqel::ui::gtk
