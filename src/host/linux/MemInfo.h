// Memory figures from /proc/meminfo, whose lines read "MemTotal:       32795148 kB". Fields are
// found by name, never by line order.
#pragma once

#include <optional>
#include <string_view>

#include "host/Host.h"

namespace marqel::linuxhost {

// Physical memory: MemTotal, and MemAvailable (on kernels that do not give it, MemFree +
// Buffers + Cached). The page file is swap: SwapTotal and SwapFree, 0 when absent. Figures in
// bytes; an available figure never exceeds its total. Nothing when MemTotal cannot be read.
std::optional<MemoryStatus> ParseMemInfo(std::string_view text);

}  // namespace marqel::linuxhost
