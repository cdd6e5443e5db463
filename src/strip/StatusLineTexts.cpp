#include "StatusLineTexts.h"

namespace marqel {
namespace {

// The clock's hours whose text is longest: two digits before noon and after it, so that a
// twelve-hour clock's morning and afternoon texts are both among them.
constexpr int kWideHours[] = {10, 22};
constexpr int kWideMinutes = 58;

MemoryStatus AtTheirTotals(MemoryStatus memory) {
  memory.AvailPhys = memory.TotalPhys;
  memory.AvailPageFile = 0;  // all of the page file in use
  return memory;
}

void AddMemoryTexts(const MemoryStatus& memory, const StatusLineSwitches& switches, StatusLineTexts& texts) {
  if (switches.Memory) texts.Memory = {MemoryLine(memory), MemoryLine(AtTheirTotals(memory))};
  if (switches.PageFile) texts.PageFile = {PageFileLine(memory), PageFileLine(AtTheirTotals(memory))};
}

// The date is today's: it changes only when the strip is shown across midnight.
std::vector<std::string> TimeDateTexts(const LocalDateTime& now) {
  std::vector<std::string> texts{TimeDateLine(now)};
  for (int hour : kWideHours) {
    LocalDateTime wide = now;
    wide.Hour = hour;
    wide.Minute = kWideMinutes;
    wide.Second = kWideMinutes;
    texts.push_back(TimeDateLine(wide));
  }
  return texts;
}

}  // namespace

StatusLineTexts StatusLineTextsUntilNextLayout(Host& host, const StatusLineSwitches& switches,
                                               const std::string& memoryText, const std::string& pageFileText) {
  StatusLineTexts texts;
  if (switches.Memory || switches.PageFile) {
    if (const std::optional<MemoryStatus> memory = host.GlobalMemoryStatus()) {
      AddMemoryTexts(*memory, switches, texts);
    } else {
      if (switches.Memory) texts.Memory = {memoryText};
      if (switches.PageFile) texts.PageFile = {pageFileText};
    }
  }
  if (switches.TimeDate) texts.TimeDate = TimeDateTexts(host.Now());
  return texts;
}

}  // namespace marqel
