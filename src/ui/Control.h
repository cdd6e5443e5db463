// A visible control: its bounds, visibility, text, font and colour, owned here and realised by a peer.
// Every setter returns at once when given the value the control already has.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Component.h"
#include "ControlVisitor.h"
#include "Peer.h"
#include "Types.h"

namespace marqel::ui {

class TControl : public TComponent {
 public:
  // A control created on another control is placed on it; its font starts as its parent's.
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TControl* Parent() const { return parent_; }
  // Children in creation order: the order of painting and of stacking.
  const std::vector<TControl*>& Controls() const { return controls_; }

  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width; }
  int Height() const { return bounds_.Height; }
  const TRect& BoundsRect() const { return bounds_; }
  void SetLeft(int left) { SetBounds({left, bounds_.Top, bounds_.Width, bounds_.Height}); }
  void SetTop(int top) { SetBounds({bounds_.Left, top, bounds_.Width, bounds_.Height}); }
  void SetWidth(int width) { SetBounds({bounds_.Left, bounds_.Top, width, bounds_.Height}); }
  void SetHeight(int height) { SetBounds({bounds_.Left, bounds_.Top, bounds_.Width, height}); }
  virtual void SetBounds(const TRect& bounds);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  // Whether anything of the control is on screen: it and its parents are visible and it is not
  // empty. A form with no width or height is visible in the model while nothing of it is
  // shown; every peer set maps a form's window by this rule.
  bool Showing() const;

  // Caption and Text are the same string, as on the designer's controls.
  const std::string& Caption() const { return text_; }
  const std::string& Text() const { return text_; }
  void SetCaption(const std::string& text) { SetText(text); }
  virtual void SetText(const std::string& text);

  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);

  TColor Color() const { return color_; }
  void SetColor(TColor color);

  // Keyboard order within the parent; -1 for controls that take no focus.
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order) { tabOrder_ = order; }
  // A disabled control is shown greyed and takes no input from the user.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { Change(enabled_, enabled, Aspect::Style); }

  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool stop);

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor) { cursor_ = cursor; }

  void Realize(WidgetSet& widgets) override;

  // Calls the visitor's method for this control's kind; every kind of control overrides it.
  virtual void Accept(ControlVisitor& visitor) = 0;

  ControlPeer* Peer() const { return peer_.get(); }

 protected:
  void Notify(Aspect aspect);

  // Sets a property and tells the peer, or does nothing when the value is the one it has.
  template <class T>
  void Change(T& property, const T& value, Aspect aspect) {
    if (property == value) return;
    property = value;
    Notify(aspect);
  }

 private:
  TControl* parent_;
  std::vector<TControl*> controls_;
  TRect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string text_;
  TFont font_;
  TColor color_ = TColor::clBtnFace;
  int tabOrder_ = -1;
  bool tabStop_ = false;
  TCursor cursor_ = TCursor::crDefault;
  std::unique_ptr<ControlPeer> peer_;
};

}  // namespace marqel::ui
