// A peer that keeps its native widget in step with its control, each aspect in a method of its
// own. It applies the aspect that changed, or every aspect once when its native widget is new; a
// kind of control overrides the aspects it has.
#pragma once

#include "Peer.h"

namespace marqel::ui {

class SyncPeer : public ControlPeer {
 public:
  void Changed(Aspect aspect) override {
    if (!HasNative()) return;
    switch (aspect) {
      case Aspect::Bounds: ApplyBounds(); break;
      case Aspect::Visible: ApplyVisible(); break;
      case Aspect::Text: ApplyText(); break;
      case Aspect::Checked: ApplyChecked(); break;
      case Aspect::Lines: ApplyLines(); break;
      case Aspect::Font: ApplyFont(); break;
      case Aspect::Color: ApplyColor(); break;
      case Aspect::Style: ApplyStyle(); break;
      case Aspect::WindowKind: ApplyWindowKind(); break;
      case Aspect::Focus: ApplyFocus(); break;
    }
  }

 protected:
  // Every aspect, in an order where each finds what it builds on: the font and colours before
  // the text is measured, the bounds before the widget is shown.
  void ApplyAll() {
    if (!HasNative()) return;
    ApplyFont();
    ApplyColor();
    ApplyWindowKind();
    ApplyStyle();
    ApplyText();
    ApplyChecked();
    ApplyLines();
    ApplyBounds();
    ApplyVisible();
  }

  virtual bool HasNative() const = 0;
  virtual void ApplyBounds() {}
  virtual void ApplyVisible() {}
  virtual void ApplyFont() {}
  virtual void ApplyColor() {}
  virtual void ApplyText() {}
  virtual void ApplyStyle() {}
  virtual void ApplyWindowKind() {}
  virtual void ApplyChecked() {}
  virtual void ApplyLines() {}
  // Not part of ApplyAll: the focus is asked for, never a state a new widget starts in.
  virtual void ApplyFocus() {}
};

}  // namespace marqel::ui
