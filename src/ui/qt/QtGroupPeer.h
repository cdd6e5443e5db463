// Group boxes and radio groups: captioned frames that hold other controls.
#pragma once

#include "QtControlPeer.h"

namespace marqel::ui::qt {

class QtGroupPeer : public QtControlPeer {
 public:
  explicit QtGroupPeer(TControl& group);

 protected:
  void ApplyText() override;
};

}  // namespace marqel::ui::qt
