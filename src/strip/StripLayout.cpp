#include "StripLayout.h"

#include <algorithm>
#include <cstdint>

#include "host/LeftEdge.h"
#include "ui/ProgramText.h"

namespace marqel {
namespace {

using M = StripMetrics;

// Stacks the lines that are on from Label2's fixed top; returns how many are shown.
int StackStatusLines(TForm1& strip, const StatusLineSwitches& switches) {
  int shown = 0;
  strip.Label3->SetTop(strip.Label2->Top() + (switches.Memory ? M::kStatusLinePitch : 0));
  strip.Label2->SetVisible(switches.Memory);
  if (switches.Memory) ++shown;
  strip.Label4->SetTop(strip.Label3->Top() + (switches.PageFile ? M::kStatusLinePitch : 0));
  strip.Label3->SetVisible(switches.PageFile);
  if (switches.PageFile) ++shown;
  strip.Label4->SetVisible(switches.TimeDate);
  if (switches.TimeDate) ++shown;
  return shown;
}

void SetHeights(TForm1& strip, int statusLines) {
  strip.Bevel2->SetHeight(M::kStatusLinePitch * statusLines);
  const int rows = strip.Memo1->Lines().Count();
  const int columnHeight = M::kRowPitch * rows + M::kExtraColumnHeight;
  strip.Memo1->SetHeight(columnHeight);
  strip.Memo2->SetHeight(columnHeight);
  const int columnTop = strip.Bevel2->Top() + strip.Bevel2->Height();
  strip.Memo1->SetTop(columnTop);
  strip.Memo2->SetTop(columnTop);
  strip.SetHeight(M::kRowPitch * rows + strip.Bevel2->Height() + M::kExtraStripHeight);
  strip.Bevel1->SetHeight(strip.Height() - 1);
}

int LabelColumnWidth(const std::string& longestLabel) {
  const int estimated = M::kCharacterWidth * static_cast<int>(ui::TextColumns(longestLabel)) + M::kExtraLabelColumnWidth;
  return std::max(estimated, M::kMinLabelColumnWidth);
}

// Grouped numbers are narrower than their characters suggest: each space counts less, once the
// text has more than a couple of them.
int SizeColumnWidth(const std::string& longestSizeText) {
  int spaces = static_cast<int>(std::count(longestSizeText.begin(), longestSizeText.end(), ' '));
  if (spaces <= M::kSpacesBeforeSaving) spaces = 0;
  return M::kCharacterWidth * static_cast<int>(ui::TextColumns(longestSizeText)) - M::kWidthSavedPerSpace * spaces;
}

// Each column is taken out of the strip's width, resized and put back, so the margin stays; the
// room the last layout made for the status lines is taken out first.
void SetWidths(TForm1& strip, const RefreshScratch& scratch) {
  int width = strip.Width() - StatusLineRoom - strip.Memo1->Width();
  StatusLineRoom = 0;
  strip.Memo1->SetWidth(LabelColumnWidth(scratch.LongestLabel));
  width += strip.Memo1->Width();
  strip.Memo2->SetLeft(strip.Memo1->Left() + strip.Memo1->Width());
  width -= strip.Memo2->Width();
  strip.Memo2->SetWidth(SizeColumnWidth(scratch.LongestSizeText));
  width += strip.Memo2->Width();
  strip.SetWidth(width);
  strip.Bevel1->SetWidth(width);
  strip.Bevel2->SetWidth(width);
}

// Check box, "?" and "X" at the right end of the heading row, which is as wide as the frame
// (the window less its border while it floats).
void PlaceHeadingButtons(TForm1& strip) {
  const int width = strip.Bevel1->Width();
  strip.Button1->SetLeft(width - strip.Button1->Width());
  strip.Button2->SetLeft(width - 2 * strip.Button2->Width());
  strip.CheckBox1->SetLeft(width - 3 * strip.Button2->Width());
}

int WidestText(const ui::TLabel& line, const std::vector<std::string>& texts) {
  int widest = 0;
  for (const std::string& text : texts) widest = std::max(widest, line.TextWidthOf(text));
  return widest;
}

// The width that a shown line needs: its left, its widest text and the same margin again.
int NeededWidth(const ui::TLabel& line, const std::vector<std::string>& texts) {
  return line.Visible() ? 2 * line.Left() + WidestText(line, texts) : 0;
}

void MakeRoomForStatusLines(TForm1& strip, const StatusLineTexts& texts) {
  const int needed = std::max({NeededWidth(*strip.Label2, texts.Memory), NeededWidth(*strip.Label3, texts.PageFile),
                               NeededWidth(*strip.Label4, texts.TimeDate)});
  const int room = std::max(needed - strip.Bevel1->Width(), 0);
  if (room == 0) return;
  StatusLineRoom = room;
  strip.SetWidth(strip.Width() + room);
  strip.Bevel1->SetWidth(strip.Bevel1->Width() + room);
  strip.Bevel2->SetWidth(strip.Bevel2->Width() + room);
}

}  // namespace

void LayOutStrip(TForm1& strip, const StatusLineSwitches& switches, const RefreshScratch& scratch,
                 const StatusLineTexts& statusTexts) {
  SetHeights(strip, StackStatusLines(strip, switches));
  SetWidths(strip, scratch);
  MakeRoomForStatusLines(strip, statusTexts);
  PlaceHeadingButtons(strip);
}

// Centred on the pointer where the strip fits above the screen's bottom; at the top edge it
// starts at 1. Where it would run past the bottom it is set by the bottom, allowing for a caption
// button's height. The sums are wide, so that no pointer position can overflow them.
// The placement works on the strip's monitor, from its top row: on the screen at 0, 0 the figures
// are the screen's.
void PlaceStrip(TForm1& strip, int pointerY, Host& host) {
  const StripMonitor monitor = LeftMonitor(host);
  const std::int64_t screenHeight = FullScreenClientHeight(host, monitor);
  const std::int64_t monitorTop = monitor.Bounds.Top;
  const std::int64_t y = pointerY - monitorTop;
  const std::int64_t halfHeight = strip.Height() / 2;
  std::int64_t top = 0;
  if (y + halfHeight <= screenHeight) {
    top = halfHeight >= y ? 1 : y - halfHeight;
  } else {
    top = screenHeight - strip.Height() + host.GetSystemMetrics(SystemMetric::CaptionButtonHeight) + 2;
  }
  strip.SetTop(static_cast<int>(std::clamp<std::int64_t>(monitorTop + top, INT32_MIN, INT32_MAX)));
}

}  // namespace marqel
