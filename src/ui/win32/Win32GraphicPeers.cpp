#include "Win32GraphicPeers.h"

#include <algorithm>

#include "Win32Dpi.h"
#include "Win32WidgetSet.h"
#include "Win32WindowPeer.h"

namespace marqel::ui::win32 {
namespace {

RECT ToRect(const TRect& r) { return RECT{r.Left, r.Top, r.Left + r.Width, r.Top + r.Height}; }

UINT EdgeOf(const TBevel& bevel) {
  const bool raised = bevel.Style() == TBevelStyle::bsRaised;
  return raised ? BDR_RAISEDINNER : BDR_SUNKENOUTER;
}

UINT AlignmentOf(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taCenter: return DT_CENTER;
    case TAlignment::taRightJustify: return DT_RIGHT;
    case TAlignment::taLeftJustify: break;
  }
  return DT_LEFT;
}

}  // namespace

Win32GraphicPeer::Win32GraphicPeer(TGraphicControl& control, Win32WidgetSet& widgets) : control_(control), widgets_(widgets) {}

// Invalidate still asks control_ for its parent, so the control must outlive its peer.
Win32GraphicPeer::~Win32GraphicPeer() { Invalidate(painted_); }

void Win32GraphicPeer::Changed(Aspect) {
  // The old area goes first, while painted_ still holds it: a label moved from x 10 to x 200 would
  // otherwise leave its text behind at 10.
  Invalidate(painted_);
  painted_ = PaintedRect();
  Invalidate(painted_);
}

DeviceScale Win32GraphicPeer::Scale() const { return ScaleOf(Win32WindowPeer::ParentHandle(control_)); }

RECT Win32GraphicPeer::PaintedRect() { return ToRect(Scale().ToDevice(control_.BoundsRect())); }

void Win32GraphicPeer::Invalidate(const RECT& rect) {
  HWND parent = Win32WindowPeer::ParentHandle(control_);
  if (parent != nullptr && rect.right > rect.left && rect.bottom > rect.top) InvalidateRect(parent, &rect, TRUE);
}

Win32BevelPeer::Win32BevelPeer(TBevel& bevel, Win32WidgetSet& widgets) : Win32GraphicPeer(bevel, widgets), bevel_(bevel) {
  Changed(Aspect::Bounds);
}

void Win32BevelPeer::Paint(HDC dc) {
  RECT rect = PaintedRect();
  DrawEdge(dc, &rect, EdgeOf(bevel_), BF_RECT);
}

Win32LabelPeer::Win32LabelPeer(TLabel& label, Win32WidgetSet& widgets) : Win32GraphicPeer(label, widgets), label_(label) {
  // Called here rather than in the base constructor, where the virtual PaintedRect would resolve
  // to the base version and miss the text's width.
  Changed(Aspect::Text);
}

int Win32LabelPeer::DeviceTextWidth() { return widgets_.DeviceTextWidth(label_.Font(), label_.Caption(), Scale()); }

// A label that sizes itself is as wide as its text; the model keeps its designed size.
RECT Win32LabelPeer::PaintedRect() {
  RECT rect = Win32GraphicPeer::PaintedRect();
  rect.right = rect.left + label_.PaintedWidth(rect.right - rect.left, label_.AutoSize() ? DeviceTextWidth() : 0);
  return rect;
}

void Win32LabelPeer::Paint(HDC dc) {
  RECT rect = PaintedRect();
  if (!label_.Transparent()) FillRect(dc, &rect, widgets_.Look().Brush(label_.Color()));
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColor = SetTextColor(dc, ToColorRef(label_.Font().Color));
  HGDIOBJ oldFont = SelectObject(dc, widgets_.Look().Font(label_.Font(), Scale()));
  DrawTextA(dc, label_.Caption().c_str(), static_cast<int>(label_.Caption().size()), &rect,
            DT_SINGLELINE | DT_NOPREFIX | DT_TOP | AlignmentOf(label_.Alignment()));
  SelectObject(dc, oldFont);
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
}

void PaintGraphicChildren(const TControl& parent, HDC dc) {
  for (const TControl* child : parent.Controls()) {
    if (dynamic_cast<const TGraphicControl*>(child) == nullptr || !child->Visible()) continue;
    if (auto* graphic = dynamic_cast<Win32GraphicPeer*>(child->Peer())) graphic->Paint(dc);
  }
}

}  // namespace marqel::ui::win32
