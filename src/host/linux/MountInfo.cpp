/*
 * Turns mountinfo text into MountEntry values in one pass, keeping no state between calls.
 * ParseMountInfo cuts the text into lines, ParseLine checks each line and fills an entry, and
 * DecodeOctalEscapes restores the text fields. Splitting comes before decoding, since a decoded
 * space would otherwise look like a field boundary.
 */
#include "MountInfo.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace marqel::linuxhost {
namespace {

constexpr std::size_t kMountPointField = 4;
constexpr std::size_t kFirstOptionalField = 6;
constexpr std::string_view kOptionalFieldsEnd = "-";

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

// The views point into the text of `line` and last no longer than it. Two spaces in a row give an
// empty field, so later fields keep their index.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (start <= line.size()) {
    const std::size_t space = line.find(' ', start);
    const std::size_t end = space == std::string_view::npos ? line.size() : space;
    fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

std::optional<MountEntry> ParseLine(std::string_view line) {
  const std::vector<std::string_view> fields = SplitFields(line);
  // Six fixed fields, the "-" and a type make 8, the fewest accepted; the source may be missing.
  if (fields.size() < kFirstOptionalField + 2) return std::nullopt;
  // Starting at index 6 keeps a mount point named "-" from being taken for the separator.
  std::size_t separator = kFirstOptionalField;
  while (separator < fields.size() && fields[separator] != kOptionalFieldsEnd) ++separator;
  if (separator + 1 >= fields.size()) return std::nullopt;
  const auto device = ParseDeviceNumber(fields[2]);
  if (!device || fields[kMountPointField].empty() || fields[separator + 1].empty()) return std::nullopt;
  MountEntry entry;
  const std::string id(fields[0]);
  char* idEnd = nullptr;
  entry.Id = std::strtoull(id.c_str(), &idEnd, 10);
  if (id.empty() || *idEnd != '\0') return std::nullopt;
  entry.Device = *device;
  entry.Root = DecodeOctalEscapes(fields[3]);
  entry.MountPoint = DecodeOctalEscapes(fields[kMountPointField]);
  entry.FileSystemType = DecodeOctalEscapes(fields[separator + 1]);
  if (separator + 2 < fields.size()) entry.Source = DecodeOctalEscapes(fields[separator + 2]);
  return entry;
}

}  // namespace

std::string DecodeOctalEscapes(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool escape = text[i] == '\\' && i + 3 < text.size() && IsOctalDigit(text[i + 1]) &&
                        IsOctalDigit(text[i + 2]) && IsOctalDigit(text[i + 3]);
    if (escape) {
      // \040 gives 0*64 + 4*8 + 0 = 32, a space; \777 gives 511, more than a byte holds, and stays
      // as written.
      const int value = (text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0');
      if (value <= 0xFF) {
        decoded += static_cast<char>(value);
        i += 3;
        continue;
      }
    }
    decoded += text[i];
  }
  return decoded;
}

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
  std::vector<MountEntry> mounts;
  while (!text.empty()) {
    const std::size_t lineEnd = text.find('\n');
    const std::string_view line = text.substr(0, lineEnd);
    if (auto entry = ParseLine(line)) mounts.push_back(std::move(*entry));
    // Without this exit, npos + 1 would wrap to 0 and an unterminated last line would be parsed
    // for ever.
    if (lineEnd == std::string_view::npos) break;
    text.remove_prefix(lineEnd + 1);
  }
  return mounts;
}

}  // namespace marqel::linuxhost
