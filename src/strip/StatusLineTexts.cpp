#include "StatusLineTexts.h"

#include <chrono>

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

// The day after `day`, at the same time; `day` itself when it is no date of the calendar.
LocalDateTime NextDay(LocalDateTime day) {
  using namespace std::chrono;
  const year_month_day date{year{day.Year}, month{static_cast<unsigned>(day.Month)},
                            std::chrono::day{static_cast<unsigned>(day.Day)}};
  if (!date.ok()) return day;
  const year_month_day next{sys_days{date} + days{1}};
  day.Year = static_cast<int>(next.year());
  day.Month = static_cast<int>(static_cast<unsigned>(next.month()));
  day.Day = static_cast<int>(static_cast<unsigned>(next.day()));
  return day;
}

// Today's date, and tomorrow's for a strip shown across midnight ("9/9/26" becomes "9/10/26"),
// each at the clock's widest hours.
std::vector<std::string> TimeDateTexts(const LocalDateTime& now) {
  std::vector<std::string> texts{TimeDateLine(now)};
  for (const LocalDateTime& day : {now, NextDay(now)}) {
    for (int hour : kWideHours) {
      LocalDateTime wide = day;
      wide.Hour = hour;
      wide.Minute = kWideMinutes;
      wide.Second = kWideMinutes;
      texts.push_back(TimeDateLine(wide));
    }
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
