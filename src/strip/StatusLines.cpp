#include "StatusLines.h"

#include <limits>

#include "format/DateTimeText.h"
#include "format/FormatSize.h"
#include "ui/FormatSettings.h"

namespace marqel {
namespace {

// The memory figures are unsigned; one beyond the signed range is held at its top.
std::int64_t ByteCount(std::uint64_t bytes) {
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return static_cast<std::int64_t>(bytes > kMax ? kMax : bytes);
}

}  // namespace

std::string MemoryLine(const MemoryStatus& memory) {
  return "Mem(KB): " + FormatSize(ByteCount(memory.AvailPhys), ScaleKilobytes, false) + "/" +
         FormatSize(ByteCount(memory.TotalPhys), ScaleKilobytes, false);
}

// In use is total minus available; should a system report more available than total, the
// figure comes out negative rather than wrapping round.
std::string PageFileLine(const MemoryStatus& memory) {
  const std::int64_t inUse = ByteCount(memory.TotalPageFile) - ByteCount(memory.AvailPageFile);
  return "Page(MB): " + FormatSize(inUse, ScaleMegabytes, false) + " / " +
         FormatSize(ByteCount(memory.TotalPageFile), ScaleMegabytes, false);
}

std::string TimeDateLine(const LocalDateTime& now) {
  const ui::TFormatSettings& settings = ui::FormatSettings;
  return "T: " + FormatTimeText(settings.LongTimeFormat, now, settings.TimeAMString, settings.TimePMString) +
         "  D: " + FormatDateText(settings.ShortDateFormat, now);
}

void RefreshStatusLines(Host& host, const StatusLineSwitches& switches, ui::TLabel& memoryLine,
                        ui::TLabel& pageFileLine, ui::TLabel& timeDateLine) {
  const std::optional<MemoryStatus> memory = host.GlobalMemoryStatus();
  if (memory && switches.Memory) memoryLine.SetCaption(MemoryLine(*memory));
  if (memory && switches.PageFile) pageFileLine.SetCaption(PageFileLine(*memory));
  if (switches.TimeDate) timeDateLine.SetCaption(TimeDateLine(host.Now()));
}

}  // namespace marqel
