// The by-label names under any bytes: decoding against a plain reading of "\xNN", names that
// udev escaped decoding to their labels, and a folder of such links read back whole.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "Printable.h"
#include "Properties.h"
#include "host/linux/VolumeLabels.h"

namespace marqel::fuzz {
namespace {

namespace fs = std::filesystem;

// Holds the decoding of by-label link names and the reading of a folder of such links against
// plain references. CheckVolumeLabels first decodes the raw input and compares it with
// ReferenceDecode, then escapes the input with UdevName and requires the decoder to undo that.
// After this the same bytes are read again as a small structure, from which CheckFolderOfLinks
// makes real symbolic links in a ScratchFolder and compares what is read back with what was made.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string ReferenceDecode(std::string_view name) {
  std::string decoded;
  std::size_t i = 0;
  while (i < name.size()) {
    // The length test comes before the two digits are indexed, so a cut-off "\x4" at the end is
    // copied as it stands.
    if (name.substr(i, 2) == "\\x" && i + 4 <= name.size() && HexValue(name[i + 2]) >= 0 && HexValue(name[i + 3]) >= 0) {
      decoded += static_cast<char>(HexValue(name[i + 2]) * 16 + HexValue(name[i + 3]));
      // A decoded byte is not looked at again: "\x5cx41" gives the four characters "\x41", not
      // "A".
      i += 4;
    } else {
      decoded += name[i++];
    }
  }
  return decoded;
}

// udev's escaping of a label into a file name: what is not plainly safe becomes "\xNN".
std::string UdevName(std::string_view label) {
  // The backslash is not in this list, so a label that itself holds "\x41" is written "\x5cx41"
  // and decodes back to itself.
  static constexpr std::string_view kSafe = "#+-.:=@_";
  std::string name;
  for (const char c : label) {
    const auto byte = static_cast<unsigned char>(c);
    const bool safe = (byte >= 0x80) || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      kSafe.find(c) != std::string_view::npos;
    if (safe) {
      name += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      name += escaped;
    }
  }
  return name;
}

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "marqel-fuzz-labels-XXXXXX").string();
    // mkdtemp fills in the X's within pattern. If it fails, path_ stays empty, which the caller
    // tests and the destructor skips.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    // With an error code remove_all reports no failure by throwing, which matters while a
    // PropertyViolation is unwinding the stack.
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

bool UsableFileName(std::string_view name) {
  return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// Links made from the input: a name, then the device's kernel name it points at.
void CheckFolderOfLinks(FuzzInput& in) {
  ScratchFolder folder;
  if (folder.Path().empty()) return;
  std::set<std::string> names;
  std::vector<std::pair<std::string, std::string>> expected;  // label, device
  const int links = in.Byte() % 8;
  for (int i = 0; i < links; ++i) {
    const std::string name(in.Text());
    std::string device(in.Text());
    device.erase(std::remove(device.begin(), device.end(), '\0'), device.end());
    // The name goes into the set last, once both texts are usable. A repeated name is skipped, as
    // a folder holds one link of each name.
    if (!UsableFileName(name) || !UsableFileName(device) || !names.insert(name).second) continue;
    std::error_code error;
    // The target need not exist. The device holds no slash, so it is the whole last part of the
    // path.
    fs::create_symlink("../../" + device, folder.Path() / name, error);
    if (error) continue;
    expected.emplace_back(linuxhost::DecodeHexEscapes(name), device);
  }
  // Something that is no link is left out.
  std::error_code ignored;
  // If the input already made a link of this name, the call fails and the link stays, as expected
  // says.
  fs::create_directory(folder.Path() / "not-a-link", ignored);

  std::vector<std::pair<std::string, std::string>> read;
  const std::vector<linuxhost::LabelLink> labels = linuxhost::ReadLabelLinks(folder.Path());
  for (const linuxhost::LabelLink& link : labels) read.emplace_back(link.Label, link.DeviceName);
  // The order is tested on labels, before read is sorted for the comparison.
  Require(std::is_sorted(labels.begin(), labels.end(),
                         [](const linuxhost::LabelLink& a, const linuxhost::LabelLink& b) { return a.Label < b.Label; }),
          "the labels are not in name order");
  std::sort(read.begin(), read.end());
  std::sort(expected.begin(), expected.end());
  Require(read == expected, "the folder read back " + std::to_string(read.size()) + " links of " +
                                std::to_string(expected.size()));
  for (const auto& [label, device] : expected) {
    const std::string* found = linuxhost::FindLabel(labels, device);
    // Several labels may point at one device, so just the presence of a label is required, not
    // which one.
    Require(found != nullptr, "no label found for " + Printable(device));
  }
}

}  // namespace

void CheckVolumeLabels(std::string_view input) {
  const std::string decoded = linuxhost::DecodeHexEscapes(input);
  Require(decoded == ReferenceDecode(input), "decoding " + Printable(input) + " gives " + Printable(decoded));
  Require(linuxhost::DecodeHexEscapes(UdevName(input)) == input, "the udev name of " + Printable(input));

  FuzzInput in(input);
  CheckFolderOfLinks(in);
}

}  // namespace marqel::fuzz
