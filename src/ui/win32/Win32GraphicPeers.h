// The painted controls (TGraphicControl), bevels and labels, have no window of their own: their parent paints
// them in its client area, in creation order, below its child windows (the framework's graphic
// controls work the same way). So a label lies over the bevel frames before it and a
// transparent label shows them through, while buttons, fields and boxes lie above both.
#pragma once

#include "Win32Api.h"
#include "ui/Bevel.h"
#include "ui/GraphicControl.h"
#include "ui/Label.h"
#include "ui/DeviceScale.h"
#include "ui/Peer.h"

namespace marqel::ui::win32 {

class Win32WidgetSet;

class Win32GraphicPeer : public ControlPeer {
 public:
  Win32GraphicPeer(TGraphicControl& control, Win32WidgetSet& widgets);
  ~Win32GraphicPeer() override;

  // Any change repaints the area the control covered and the area it covers now.
  void Changed(Aspect aspect) override;

  // Draws the control into its parent's device context, in the parent's client coordinates.
  virtual void Paint(HDC dc) = 0;

 protected:
  // Where the control is drawn, in the parent's device pixels; a label that sizes itself may
  // reach beyond its bounds.
  virtual RECT PaintedRect();
  // Device pixels per logical pixel in the window the control is drawn in.
  DeviceScale Scale() const;

  TGraphicControl& control_;
  Win32WidgetSet& widgets_;

 private:
  void Invalidate(const RECT& rect);
  RECT painted_{};
};

class Win32BevelPeer : public Win32GraphicPeer {
 public:
  Win32BevelPeer(TBevel& bevel, Win32WidgetSet& widgets);
  void Paint(HDC dc) override;

 private:
  TBevel& bevel_;
};

class Win32LabelPeer : public Win32GraphicPeer {
 public:
  Win32LabelPeer(TLabel& label, Win32WidgetSet& widgets);
  void Paint(HDC dc) override;

 protected:
  RECT PaintedRect() override;

 private:
  int DeviceTextWidth();
  TLabel& label_;
};

// Paints the visible painted children of `parent`, in creation order.
void PaintGraphicChildren(const TControl& parent, HDC dc);

}  // namespace marqel::ui::win32
