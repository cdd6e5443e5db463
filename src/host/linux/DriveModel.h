// The drive letters of a Linux machine. C is the root file system; D onwards are the other file
// systems a user would call drives (disk partitions, removable media, network shares) in mount
// table order; then each removable-media drive without a medium (an optical drive without a
// disc, a card reader without a card). Kernel and runtime file systems, read-only package
// images, mounts hidden under a later mount on the same folder and second mounts of a file
// system already lettered get no letter. Letters beyond Z are not given.
//
// The letters are a function of the mount table's order alone, so a letter keeps its mount for
// as long as the table does not change; drives without a medium come last so that a card going
// in or out moves no mount's letter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DriveFacts.h"
#include "host/Host.h"

namespace marqel::linuxhost {

constexpr std::size_t kMaxLabelLength = 32;
constexpr std::size_t kLetterCount = 'Z' - 'C' + 1;

struct Drive {
  DriveType Type = DriveType::Fixed;
  // The file system's label, else a network share's name, else the mount point, as the system
  // gives it (UTF-8, or bytes that are not); at most kMaxLabelLength characters, a wide one
  // counting as two.
  std::string Label;
  // Where its free space is asked; nothing for a drive without a medium.
  std::optional<std::string> MountPoint;
  std::uint64_t MountId = 0;  // the mount's ID in the mount table, with MountPoint
};

// The drives from C on, at most kLetterCount of them; the first is always the root.
std::vector<Drive> AssignDrives(const DriveFacts& facts);

}  // namespace marqel::linuxhost
