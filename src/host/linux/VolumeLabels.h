// File system labels as udev publishes them: /dev/disk/by-label holds one link per labelled
// file system, named by its label and pointing at its device ("../../sdb1"). In the names, a
// byte that is unsafe in a file name (a space, "/", "\") is written "\xNN" in hexadecimal.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace marqel::linuxhost {

struct LabelLink {
  std::string Label;       // decoded; UTF-8 as the file system gave it
  std::string DeviceName;  // the kernel name of the device it points at: "sdb1"
};

// The links in name order; an entry that is no link is left out, and a folder that cannot be
// read gives nothing.
std::vector<LabelLink> ReadLabelLinks(const std::filesystem::path& byLabel);

// "\x20" becomes a space, and so on for every backslash, "x" and two hexadecimal digits.
std::string DecodeHexEscapes(std::string_view name);

// The label of the device with that kernel name, or nullptr.
const std::string* FindLabel(const std::vector<LabelLink>& labels, std::string_view deviceName);

}  // namespace marqel::linuxhost
