// The texts that each status line may show between one docked layout and the next, so that the
// layout can make the strip wide enough for the widest of them once (StripLayout.h) and the
// strip keeps its width while it is shown. The figures that move while the strip is shown stand
// at their widest: the available memory and the page file in use take the digits of their
// totals, and the clock stands at a two-digit hour in the morning and in the afternoon, today
// and tomorrow.
#pragma once

#include <string>
#include <vector>

#include "StatusLines.h"
#include "host/Host.h"

namespace marqel {

struct StatusLineTexts {
  std::vector<std::string> Memory;
  std::vector<std::string> PageFile;
  std::vector<std::string> TimeDate;
};

// Queries the memory once, and only when a memory line is on. When that query fails the memory
// lines keep their texts (StatusLines.h), so `memoryText` and `pageFileText`, the lines' texts
// as they stand, are the ones they will show.
StatusLineTexts StatusLineTextsUntilNextLayout(Host& host, const StatusLineSwitches& switches,
                                               const std::string& memoryText, const std::string& pageFileText);

}  // namespace marqel
