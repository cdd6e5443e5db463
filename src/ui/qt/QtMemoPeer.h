// A read-only column of lines drawn at the memo's fixed row pitch (TMemo::kRowPitch) inside a
// sunken border, with no scroll bars and the arrow pointer, as the strip's layout expects.
#pragma once

#include "QtControlPeer.h"
#include "ui/Memo.h"

namespace marqel::ui::qt {

class QtMemoPeer : public QtControlPeer {
 public:
  explicit QtMemoPeer(TMemo& memo);

 protected:
  void ApplyLines() override;
  void ApplyStyle() override;
};

}  // namespace marqel::ui::qt
