#include "StripOnRequest.h"

#include "Unit1.h"
#include "prefs/Unit2.h"
#include "ui/Dispatch.h"

namespace marqel {
namespace {

// Set while a strip shown on request waits for the pointer to come in.
bool heldByRequest = false;

bool Floating(const TForm1& strip) { return strip.CheckBox1->Checked(); }

// Until its first tick the started strip is visible with no height, and shows nothing.
bool Shown(const TForm1& strip) { return strip.Visible() && strip.Height() > 0; }

void Hide(TForm1& strip) {
  heldByRequest = false;
  strip.SetVisible(false);
}

}  // namespace

void AnswerStripRequest(TForm1& strip, StripRequest request) {
  if (Form2 != nullptr && Form2->Visible()) return;
  if (!Floating(strip)) {
    if (Shown(strip) && request == StripRequest::Toggle) return Hide(strip);
    if (!Shown(strip)) strip.RevealAtPointerHeight();
    heldByRequest = true;
  }
  strip.FocusControl(*strip.CheckBox1);
}

void RequestStrip(StripRequest request) {
  if (Form1 == nullptr) return;
  ui::Guarded(Form1, [request] { AnswerStripRequest(*Form1, request); });
}

bool HeldByRequest(const TForm1& strip, bool pointerOutside) {
  if (!strip.Visible() || Floating(strip)) heldByRequest = false;
  if (!pointerOutside) heldByRequest = false;
  return heldByRequest;
}

void StripEscapePressed(TForm1& strip) {
  if (!Floating(strip)) Hide(strip);
}

}  // namespace marqel
