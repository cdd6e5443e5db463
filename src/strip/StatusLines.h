// The strip's three status lines above the drive table: physical memory, the page file, and the
// local time and date. Each is written only while its switch in the preferences is on; a line
// that is off keeps its last text.
#pragma once

#include <string>

#include "host/Host.h"
#include "ui/Label.h"

namespace marqel {

struct StatusLineSwitches {
  bool Memory = false;
  bool PageFile = false;
  bool TimeDate = false;
};

// The lines' texts for one memory status and one moment.
std::string MemoryLine(const MemoryStatus& memory);
std::string PageFileLine(const MemoryStatus& memory);
std::string TimeDateLine(const LocalDateTime& now);

// One memory query per call. When it fails, the memory and page-file lines keep their text; the
// time line is still written.
void RefreshStatusLines(Host& host, const StatusLineSwitches& switches, ui::TLabel& memoryLine,
                        ui::TLabel& pageFileLine, ui::TLabel& timeDateLine);

}  // namespace marqel
