/*
 * Reads memory figures by searching the whole text once for each field name, then fits them into a
 * MemoryStatus. Only a missing total makes the result empty; other missing figures fall back to an
 * estimate or to zero.
 */
#include "MemInfo.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "TextFile.h"

namespace marqel::linuxhost {
namespace {

constexpr std::uint64_t kBytesPerKilobyte = 1024;

// The value of the line "name: <number> kB" in bytes; nothing when there is no such line or its
// number cannot be read.
std::optional<std::uint64_t> Field(std::string_view text, std::string_view name) {
  while (!text.empty()) {
    const std::size_t lineEnd = text.find('\n');
    std::string_view line = text.substr(0, lineEnd);
    // The line is taken off before it is examined, so each continue moves on; a last line without
    // a line end empties the text and ends the loop.
    text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
    // The whole name before the colon must match, so "SwapCached" is not taken for "Cached".
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || line.substr(0, colon) != name) continue;
    line = TrimSpace(line.substr(colon + 1));
    std::uint64_t value = 0;
    const auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    // The first line with the name decides: if its number is unreadable or too large, no later
    // line is tried.
    if (error != std::errc{} || stop == line.data()) return std::nullopt;
    const std::string_view unit = TrimSpace(line.substr(static_cast<std::size_t>(stop - line.data())));
    if (!unit.empty() && unit != "kB") return std::nullopt;
    const std::uint64_t scale = unit.empty() ? 1 : kBytesPerKilobyte;
    // Dividing the limit tests for overflow before multiplying. A line of 32795148 kB passes and
    // gives 33582231552 bytes.
    if (value > std::numeric_limits<std::uint64_t>::max() / scale) return std::nullopt;
    return value * scale;
  }
  return std::nullopt;
}

std::uint64_t SaturatingSum(std::initializer_list<std::uint64_t> values) {
  std::uint64_t sum = 0;
  for (const std::uint64_t value : values) {
    // Compares with the room left above the sum, because the addition itself would wrap around.
    sum = value > std::numeric_limits<std::uint64_t>::max() - sum ? std::numeric_limits<std::uint64_t>::max()
                                                                   : sum + value;
  }
  return sum;
}

// What older kernels leave out of MemAvailable's place: the free memory and the caches.
std::optional<std::uint64_t> EstimatedAvailable(std::string_view text) {
  const auto free = Field(text, "MemFree");
  // Free memory is required for the estimate, while absent buffers or caches count as 0.
  if (!free) return std::nullopt;
  return SaturatingSum({*free, Field(text, "Buffers").value_or(0), Field(text, "Cached").value_or(0)});
}

}  // namespace

std::optional<MemoryStatus> ParseMemInfo(std::string_view text) {
  const auto total = Field(text, "MemTotal");
  if (!total) return std::nullopt;
  auto available = Field(text, "MemAvailable");
  if (!available) available = EstimatedAvailable(text);
  MemoryStatus status;
  status.TotalPhys = *total;
  // With neither a direct figure nor an estimate, available memory is 0. The minimum matters for
  // the estimate too, whose sum could exceed the total.
  status.AvailPhys = std::min(available.value_or(0), *total);
  status.TotalPageFile = Field(text, "SwapTotal").value_or(0);
  status.AvailPageFile = std::min(Field(text, "SwapFree").value_or(0), status.TotalPageFile);
  return status;
}

}  // namespace marqel::linuxhost
