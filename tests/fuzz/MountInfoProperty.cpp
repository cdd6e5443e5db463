// The mount table under any bytes: each line is read on its own, and what was read, written back
// as the kernel writes it, reads back the same.
#include <string>
#include <vector>

#include "Printable.h"
#include "Properties.h"
#include "host/linux/MountInfo.h"

namespace marqel::fuzz {
namespace {

using linuxhost::MountEntry;

// The kernel's escaping: a space, tab, line end or backslash as a backslash and three octal digits.
std::string Escaped(std::string_view field) {
  std::string escaped;
  for (const char c : field) {
    // The first three would end a field or a line early; the backslash is escaped too, so that one
    // in a name isn't taken for the start of an escape.
    if (c == ' ' || c == '\t' || c == '\n' || c == '\\') {
      const auto byte = static_cast<unsigned char>(c);
      // Two bits, then three and three, give the octal digits: a space (32) becomes \040 and a
      // backslash (92) becomes \134.
      escaped += '\\';
      escaped += static_cast<char>('0' + (byte >> 6));
      escaped += static_cast<char>('0' + ((byte >> 3) & 7));
      escaped += static_cast<char>('0' + (byte & 7));
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// Only the device, root, mount point, type and source come from the entry. The other fields are
// fixed filler, which Same doesn't compare.
std::string LineOf(const MountEntry& mount, std::size_t id) {
  return std::to_string(id) + " 1 " + std::to_string(mount.Device.Major) + ":" + std::to_string(mount.Device.Minor) +
         " " + Escaped(mount.Root) + " " + Escaped(mount.MountPoint) + " rw,relatime shared:1 - " +
         Escaped(mount.FileSystemType) + " " + Escaped(mount.Source) + " rw\n";
}

bool Same(const MountEntry& a, const MountEntry& b) {
  return a.Device == b.Device && a.Root == b.Root && a.MountPoint == b.MountPoint &&
         a.FileSystemType == b.FileSystemType && a.Source == b.Source;
}

std::string Describe(const MountEntry& mount) {
  return Printable(mount.MountPoint) + " root " + Printable(mount.Root) + " type " + Printable(mount.FileSystemType) +
         " source " + Printable(mount.Source);
}

void RequireSameMounts(const std::vector<MountEntry>& got, const std::vector<MountEntry>& want, const std::string& what) {
  // The sizes come first because the loop below counts by got but indexes want as well.
  Require(got.size() == want.size(),
          what + ": " + std::to_string(got.size()) + " mounts instead of " + std::to_string(want.size()));
  for (std::size_t i = 0; i < got.size(); ++i) {
    Require(Same(got[i], want[i]), what + ": mount " + std::to_string(i) + " reads " + Describe(got[i]) + ", not " +
                                       Describe(want[i]));
  }
}

}  // namespace

void CheckMountInfo(std::string_view input) {
  const std::vector<MountEntry> mounts = linuxhost::ParseMountInfo(input);

  std::vector<MountEntry> lineByLine;
  std::size_t lines = 0;
  // A last line without a line end still counts, and a final line end adds no empty line: "a\nb"
  // and "a\nb\n" are both two lines.
  for (std::size_t begin = 0; begin < input.size(); ++lines) {
    const std::size_t end = std::min(input.find('\n', begin), input.size());
    for (MountEntry& mount : linuxhost::ParseMountInfo(input.substr(begin, end - begin))) {
      lineByLine.push_back(std::move(mount));
    }
    begin = end + 1;
  }
  RequireSameMounts(mounts, lineByLine, "the table against its lines one by one");
  Require(mounts.size() <= lines, "more mounts than lines");

  std::string written;
  for (std::size_t i = 0; i < mounts.size(); ++i) {
    // Fields are separated by single spaces, so an empty one would leave nothing between two of
    // them in the line written below.
    Require(!mounts[i].MountPoint.empty() && !mounts[i].FileSystemType.empty(),
            "a mount without a mount point or type: " + Describe(mounts[i]));
    written += LineOf(mounts[i], i + 20);
  }
  RequireSameMounts(linuxhost::ParseMountInfo(written), mounts, "written back and read again");

  // This runs on the whole input, so decoding is tested even when no line is a mount. Escaping has
  // to come first: a literal \040 in the input becomes \134040 and must decode to \040 again, not
  // to a space.
  const std::string escaped = Escaped(input);
  Require(linuxhost::DecodeOctalEscapes(escaped) == input, "escaping and decoding " + Printable(input));
}

}  // namespace marqel::fuzz
