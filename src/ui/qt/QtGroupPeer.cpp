/*
 * Shows a control as a Qt group box titled with its caption, which neither Tab nor a click
 * focuses.
 */
#include "QtGroupPeer.h"

#include <QGroupBox>

#include "QtText.h"

namespace marqel::ui::qt {

QtGroupPeer::QtGroupPeer(TControl& group) : QtControlPeer(group, new QGroupBox(ParentWidget(group))) {
  Widget()->setFocusPolicy(Qt::NoFocus);
  ApplyAll();
}

void QtGroupPeer::ApplyText() {
  static_cast<QGroupBox*>(Widget())->setTitle(ToQString(control_.Caption()));
}

}  // namespace marqel::ui::qt
