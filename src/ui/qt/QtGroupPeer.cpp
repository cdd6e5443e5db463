#include "QtGroupPeer.h"

#include <QGroupBox>

namespace ui::qt {

QtGroupPeer::QtGroupPeer(TControl& group) : QtControlPeer(group, new QGroupBox(ParentWidget(group))) {
  Widget()->setFocusPolicy(Qt::NoFocus);
  StackAsWindowed(Widget());
  ApplyAll();
}

void QtGroupPeer::ApplyText() {
  static_cast<QGroupBox*>(Widget())->setTitle(QString::fromLatin1(control_.Caption().c_str()));
}

}  // namespace ui::qt
