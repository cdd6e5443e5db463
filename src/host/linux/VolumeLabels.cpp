/*
 * Pairs each label in a folder of links with the device its link names, and looks labels up by
 * device. ReadLabelLinks decodes the link names and sorts by label, so FindLabel returns the first
 * label in byte order when several links name one device.
 */
#include "VolumeLabels.h"

#include <algorithm>
#include <system_error>

#include "ui/HexDigit.h"

namespace marqel::linuxhost {
namespace {

namespace fs = std::filesystem;

}  // namespace

std::string DecodeHexEscapes(std::string_view name) {
  std::string decoded;
  decoded.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The whole escape must fit: "\x2" alone has size 3, fails 0 + 3 < 3 and is copied unchanged.
    if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
      const int high = ui::HexDigitValue(name[i + 2]);
      const int low = ui::HexDigitValue(name[i + 3]);
      if (high >= 0 && low >= 0) {
        decoded += static_cast<char>(high * 16 + low);
        i += 3;
        continue;
      }
    }
    decoded += name[i];
  }
  return decoded;
}

std::vector<LabelLink> ReadLabelLinks(const fs::path& byLabel) {
  std::vector<LabelLink> labels;
  std::error_code error;
  // With an error code nothing is thrown for a missing folder, and a failure midway keeps the
  // links read so far.
  for (fs::directory_iterator it(byLabel, error), end; !error && it != end; it.increment(error)) {
    std::error_code linkError;
    const fs::path target = fs::read_symlink(it->path(), linkError);
    if (linkError || target.filename().empty()) continue;
    labels.push_back({DecodeHexEscapes(it->path().filename().string()), target.filename().string()});
  }
  std::sort(labels.begin(), labels.end(),
            [](const LabelLink& a, const LabelLink& b) { return a.Label < b.Label; });
  return labels;
}

// The pointer leads into `labels` and is valid only while that vector lives unchanged.
const std::string* FindLabel(const std::vector<LabelLink>& labels, std::string_view deviceName) {
  const auto found = std::find_if(labels.begin(), labels.end(),
                                  [&](const LabelLink& link) { return link.DeviceName == deviceName; });
  return found == labels.end() ? nullptr : &found->Label;
}

}  // namespace marqel::linuxhost
