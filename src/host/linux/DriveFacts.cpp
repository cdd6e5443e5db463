/*
 * Gathers three independent readings into one DriveFacts, so an unreadable mount table does not
 * stop the other two.
 */
#include "DriveFacts.h"

#include "TextFile.h"

namespace marqel::linuxhost {

DriveFacts ReadDriveFacts(const std::filesystem::path& root) {
  DriveFacts facts;
  // The paths joined to root have no leading slash; with one, operator/ would discard root.
  if (const auto mountInfo = ReadTextFile(root / "proc/self/mountinfo")) facts.Mounts = ParseMountInfo(*mountInfo);
  facts.Devices = ReadBlockDevices(root / "sys/block");
  facts.Labels = ReadLabelLinks(root / "dev/disk/by-label");
  return facts;
}

}  // namespace marqel::linuxhost
