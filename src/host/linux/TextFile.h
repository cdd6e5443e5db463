// Reading the small text files of /proc and /sys, which report their size as 0 or 4096
// whatever they hold, so they are read to their end.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace marqel::linuxhost {

// The whole file; nothing when it cannot be opened or read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// The text without leading and trailing blanks and line ends.
std::string_view TrimSpace(std::string_view text);

}  // namespace marqel::linuxhost
