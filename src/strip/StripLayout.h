// The docked strip's layout after a refresh: the status lines stacked, the columns sized to the
// table, the window sized to its content, the heading's buttons at its right end; then its
// placement, centred on the pointer without leaving the screen. No text is measured: the sizes
// come from fixed pitches and an estimated character width.
#pragma once

#include "DriveTable.h"
#include "StatusLines.h"
#include "Unit1.h"

namespace marqel {

struct StripMetrics {
  static constexpr int kStatusLinePitch = 15;
  static constexpr int kRowPitch = ui::TMemo::kRowPitch;  // the columns draw their rows at it
  static constexpr int kExtraColumnHeight = 13;
  static constexpr int kExtraStripHeight = 35;
  static constexpr int kCharacterWidth = 8;
  static constexpr int kExtraLabelColumnWidth = 16;
  static constexpr int kMinLabelColumnWidth = 88;
  static constexpr int kWidthSavedPerSpace = 6;
  static constexpr int kSpacesBeforeSaving = 2;  // the saving applies only above this many
};

// Reads the row count from Memo1 and the longest texts from the refresh.
void LayOutStrip(TForm1& strip, const StatusLineSwitches& switches, const RefreshScratch& scratch);

// Widens the strip where a shown status line, as drawn, is wider than its layout made it: to the
// line's left, its width and the same margin again on the right. The size column takes the
// extra pixels, so the next layout starts from the usual sum of margin and columns; a line that
// became shorter gives them back. A strip whose lines fit has the layout's width.
void FitStatusLines(TForm1& strip);

// Sets the strip's top from the pointer's Y; the left is not changed.
void PlaceStrip(TForm1& strip, int pointerY, Host& host);

}  // namespace marqel
