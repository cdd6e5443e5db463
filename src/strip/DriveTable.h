// The strip's drive table: one row per drive from C to Z in each column (letter and label on the
// left, sizes in megabytes on the right), then a blank row and the free space of all local drives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/Host.h"
#include "ui/Strings.h"

namespace marqel {

// Which sizes the right column shows, as chosen in the preferences; None when no view is chosen.
enum class ViewMode { None = 0, Free = 1, FreeTotal = 2, FreeTotalUsed = 3 };

// What one refresh gathers while it fills the table; the layout sizes the columns from it. It
// starts empty on every tick.
struct RefreshScratch {
  static constexpr std::size_t kLongestLabelLimit = 40;
  static constexpr std::size_t kLongestSizeTextLimit = 80;

  std::int64_t LocalTotal = 0;   // free bytes of the local drives that have a medium
  std::string LongestLabel;      // the label alone, without letter or prefix
  std::string LongestSizeText;   // the drives' size texts only, never the total's
  std::string SizeText;          // the size text of the drive at hand
};

// Adds the rows to both columns, which the caller has cleared. Both get the same number of rows:
// one per drive that exists, plus two.
//
// A drive whose volume query fails has no medium: "X: (no disk)" and an empty size row. A drive
// whose free-space query fails keeps its label row, gets an empty size row and counts neither
// in the total nor in the longest size text.
void FillDriveTable(Host& host, ViewMode view, ui::TStrings& labels, ui::TStrings& sizes, RefreshScratch& scratch);

}  // namespace marqel
