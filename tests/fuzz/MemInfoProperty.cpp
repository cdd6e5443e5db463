// /proc/meminfo under any bytes, and texts made from chosen figures in any order among other
// lines: the figures are found by name, in bytes, and the available ones never exceed the totals.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "Printable.h"
#include "Properties.h"
#include "host/linux/MemInfo.h"

namespace marqel::fuzz {
namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
const std::vector<std::string> kNames = {"MemTotal", "MemAvailable", "MemFree", "Buffers", "Cached", "SwapTotal", "SwapFree"};

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    lines.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

std::string_view NameOf(std::string_view line) { return line.substr(0, line.find(':')); }
bool IsFigureLine(std::string_view line) {
  return line.find(':') != std::string_view::npos &&
         std::find(kNames.begin(), kNames.end(), NameOf(line)) != kNames.end();
}

std::string Joined(const std::vector<std::string_view>& lines) {
  std::string text;
  for (std::string_view line : lines) text.append(line).push_back('\n');
  return text;
}

std::string Describe(const std::optional<MemoryStatus>& status) {
  if (!status) return "(nothing)";
  return std::to_string(status->TotalPhys) + "/" + std::to_string(status->AvailPhys) + " swap " +
         std::to_string(status->TotalPageFile) + "/" + std::to_string(status->AvailPageFile);
}

bool Same(const std::optional<MemoryStatus>& a, const std::optional<MemoryStatus>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->TotalPhys == b->TotalPhys && a->AvailPhys == b->AvailPhys && a->TotalPageFile == b->TotalPageFile &&
         a->AvailPageFile == b->AvailPageFile;
}

// Any text: bounded figures; and where each figure's name stands once, neither the order of the
// lines nor the lines of other names change them.
void CheckAnyText(std::string_view text) {
  const std::optional<MemoryStatus> status = linuxhost::ParseMemInfo(text);
  if (status) {
    Require(status->AvailPhys <= status->TotalPhys && status->AvailPageFile <= status->TotalPageFile,
            "an available figure over its total: " + Describe(status));
  }
  std::vector<std::string_view> lines = LinesOf(text);
  std::vector<std::string_view> figures;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(figures), IsFigureLine);
  for (std::size_t i = 0; i < figures.size(); ++i) {
    for (std::size_t j = i + 1; j < figures.size(); ++j) {
      if (NameOf(figures[i]) == NameOf(figures[j])) return;  // the first of two would win: order matters
    }
  }
  std::reverse(lines.begin(), lines.end());
  Require(Same(linuxhost::ParseMemInfo(Joined(lines)), status), "the lines reversed read " +
                                                                     Describe(linuxhost::ParseMemInfo(Joined(lines))) +
                                                                     ", not " + Describe(status));
  Require(Same(linuxhost::ParseMemInfo(Joined(figures)), status), "the figures alone read differently");
}

// A text made from chosen figures in kB, some left out, in an order and with spacing and other
// lines taken from the input.
void CheckChosenFigures(FuzzInput& in) {
  std::vector<std::optional<std::uint64_t>> kilobytes;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    const std::uint64_t raw = in.Uint64();
    // Up to 2^53 kB, so that bytes fit in 64 bits.
    kilobytes.push_back((raw & 1) != 0 ? std::optional<std::uint64_t>((raw >> 1) & ((1ULL << 53) - 1)) : std::nullopt);
  }
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kilobytes[i]) lines.push_back(kNames[i] + ":" + std::string(1 + in.Byte() % 12, ' ') + std::to_string(*kilobytes[i]) + " kB");
  }
  const int others = in.Byte() % 6;
  for (int i = 0; i < others; ++i) {
    std::string other = "X" + std::string(in.Text());
    std::replace(other.begin(), other.end(), '\n', ' ');
    lines.push_back(other);
  }
  for (std::size_t i = lines.size(); i > 1; --i) std::swap(lines[i - 1], lines[in.Byte() % i]);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";

  auto bytes = [&](std::size_t i) { return kilobytes[i].value_or(0) * 1024; };
  std::optional<MemoryStatus> expected;
  if (kilobytes[0]) {
    MemoryStatus status;
    status.TotalPhys = bytes(0);
    // The estimate stops at the largest count rather than wrapping round.
    auto add = [](std::uint64_t a, std::uint64_t b) { return a > kMax - b ? kMax : a + b; };
    const std::uint64_t sum = add(add(bytes(2), bytes(3)), bytes(4));
    const std::uint64_t estimated = kilobytes[2] ? sum : 0;
    status.AvailPhys = std::min(kilobytes[1] ? bytes(1) : estimated, status.TotalPhys);
    status.TotalPageFile = bytes(5);
    status.AvailPageFile = std::min(bytes(6), status.TotalPageFile);
    expected = status;
  }
  const std::optional<MemoryStatus> read = linuxhost::ParseMemInfo(text);
  Require(Same(read, expected), "read " + Describe(read) + " instead of " + Describe(expected) + " from\n" + Printable(text));
}

}  // namespace

void CheckMemInfo(std::string_view input) {
  CheckAnyText(input);
  FuzzInput in(input);
  CheckChosenFigures(in);
}

}  // namespace marqel::fuzz
