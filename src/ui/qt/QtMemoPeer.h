// A read-only column of lines drawn at a fixed 13-pixel row pitch inside a sunken border, with
// no scroll bars and the arrow pointer, as the strip's layout expects.
#pragma once

#include "QtControlPeer.h"
#include "ui/Memo.h"

namespace ui::qt {

class QtMemoPeer : public QtControlPeer {
 public:
  explicit QtMemoPeer(TMemo& memo);

  static constexpr int kRowPitch = 13;

 protected:
  void ApplyLines() override;
  void ApplyStyle() override;
};

}  // namespace ui::qt
