// The docked strip's layout after a refresh: the status lines stacked, the columns sized to the
// table, the window sized to its content, the heading's buttons at its right end; then its
// placement, centred on the pointer without leaving the strip's monitor. No text is measured: the sizes
// come from fixed pitches and an estimated character width.
#pragma once

#include "DriveTable.h"
#include "StatusLineTexts.h"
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
//
// Where the widest of a shown status line's texts (StatusLineTexts.h), as drawn, is wider than
// the columns make the strip, the strip and its frames are widened to the line's left, its
// width and the same margin again on the right, and the heading's buttons move with the frame's
// right end; the columns keep their widths (the size column stays 0 pixels wide with no view).
// Only this layout changes the width, so the strip keeps it while it is shown and while it
// floats; the next layout starts again from the margin and the columns (StatusLineRoom).
void LayOutStrip(TForm1& strip, const StatusLineSwitches& switches, const RefreshScratch& scratch,
                 const StatusLineTexts& statusTexts);

// Sets the strip's top from the pointer's Y, on the strip's monitor (host/LeftEdge.h); the left
// is not changed.
void PlaceStrip(TForm1& strip, int pointerY, Host& host);

}  // namespace marqel
