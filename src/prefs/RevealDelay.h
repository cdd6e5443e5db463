// The reveal delay: how long the pointer must stay at the left edge before the strip shows, in
// milliseconds. It is stored beside the seven settings as the 32-bit number "revealdelay"
// (REG_DWORD; a "dword:" line in the settings file) and has no control in the preferences
// window. 0, the default, shows the strip at the first tick at the edge.
#pragma once

#include <cstdint>
#include <optional>

namespace marqel {

constexpr std::uint32_t kMaxRevealDelay = 2000;

// A value beyond the range, or none (missing, damaged, of another type), counts as 0.
constexpr std::int32_t RevealDelayOf(std::optional<std::uint32_t> stored) {
  return stored && *stored <= kMaxRevealDelay ? static_cast<std::int32_t>(*stored) : 0;
}

}  // namespace marqel
