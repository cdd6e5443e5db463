// Push buttons, check boxes and radio buttons. A click reaches the model through the funnel; the
// native state is then set back from the model, so a change made by code is never echoed back
// as a user event and the native state never differs from the model's.
#pragma once

#include <QAbstractButton>

#include "QtControlPeer.h"
#include "ui/Button.h"
#include "ui/ButtonControl.h"
#include "ui/RadioButton.h"

namespace marqel::ui::qt {

class QtButtonPeer : public QtControlPeer {
 public:
  explicit QtButtonPeer(TButton& button);

 protected:
  void ApplyText() override;
};

// A check box (QCheckBox) or a radio button (QRadioButton): the model's state is its check mark.
// The model excludes a radio button's siblings, so Qt's own exclusion is off.
class QtCheckablePeer : public QtControlPeer {
 public:
  QtCheckablePeer(TButtonControl& button, QAbstractButton* widget);

 protected:
  void ApplyText() override;
  void ApplyChecked() override;

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(Widget()); }

  TButtonControl& button_;
};

// The widget of a radio button: the arrow keys move to the next one of its group (ui/TabOrder.h).
QAbstractButton* NewRadioWidget(QWidget* parent, TRadioButton& radio);

}  // namespace marqel::ui::qt
