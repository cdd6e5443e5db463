#include "DriveTable.h"

#include <limits>

#include "format/FormatSize.h"
#include "ui/ProgramText.h"

namespace marqel {
namespace {

constexpr std::int64_t kMaxByteCount = std::numeric_limits<std::int64_t>::max();

struct DriveBytes {
  std::int64_t Free = 0;
  std::int64_t Total = 0;
};

// Bytes as a signed count; a product beyond the count's range (a host reporting nonsense) is
// held at the largest count instead of wrapping round.
std::int64_t ByteProduct(std::uint64_t sectorsPerCluster, std::uint64_t bytesPerSector, std::uint64_t clusters) {
  std::uint64_t bytesPerCluster = 0;
  std::uint64_t bytes = 0;
  // The tests run in order, so the second product uses bytesPerCluster only once it is known to be
  // exact. The last one catches products that fit 64 unsigned bits but not 63. For example, 8
  // sectors of 512 bytes make 4096 per cluster, and 1000 clusters make 4096000.
  if (__builtin_mul_overflow(sectorsPerCluster, bytesPerSector, &bytesPerCluster) ||
      __builtin_mul_overflow(bytesPerCluster, clusters, &bytes) || bytes > static_cast<std::uint64_t>(kMaxByteCount)) {
    return kMaxByteCount;
  }
  return static_cast<std::int64_t>(bytes);
}

DriveBytes BytesOf(const DiskFreeSpace& space) {
  return {ByteProduct(space.SectorsPerCluster, space.BytesPerSector, space.FreeClusters),
          ByteProduct(space.SectorsPerCluster, space.BytesPerSector, space.TotalClusters)};
}

std::int64_t SaturatingSum(std::int64_t total, std::int64_t bytes) {
  std::int64_t sum = 0;
  // Neither operand is negative, so the sum can only overflow upwards and the largest count is the
  // right bound.
  return __builtin_add_overflow(total, bytes, &sum) ? kMaxByteCount : sum;
}

// The volume's label as the system gives it, up to its first zero byte.
std::string LabelText(const std::string& label) { return label.substr(0, label.find('\0')); }

// A remote drive Z labelled DATA gives "--Z:DATA", a local one "Z:DATA".
std::string LabelRow(char letter, DriveType type, const std::string& label) {
  std::string row = type == DriveType::Remote ? "--" : "";
  row += letter;
  row += ':';
  row += label;
  return row;
}

std::string NoDiskRow(char letter) { return std::string(1, letter) + ": (no disk)"; }

// With no view chosen the size text is left as it was.
void BuildSizeText(ViewMode view, const DriveBytes& bytes, std::string& sizeText) {
  // Both counts lie between 0 and kMaxByteCount, so this cannot overflow; it is negative if the
  // host reports more free than total.
  const std::int64_t used = bytes.Total - bytes.Free;
  switch (view) {
    case ViewMode::Free:
      sizeText = FormatSize(bytes.Free, ScaleMegabytes, true);
      break;
    case ViewMode::FreeTotal:
      sizeText = FormatSize(bytes.Free, ScaleMegabytes, false) + " / " + FormatSize(bytes.Total, ScaleMegabytes, true);
      break;
    case ViewMode::FreeTotalUsed:
      sizeText = FormatSize(bytes.Free, ScaleMegabytes, false) + " / " + FormatSize(bytes.Total, ScaleMegabytes, true) +
                 " - " + FormatSize(used, ScaleMegabytes, true);
      break;
    case ViewMode::None:
      break;
  }
}

// Among equally long texts the later one wins. Length is the room a text takes (a wide
// character counts twice), so that the layout's estimate sizes the column for what is shown.
void KeepIfLongest(const std::string& text, std::size_t limit, std::string& longest) {
  if (ui::TextColumns(text) >= ui::TextColumns(longest)) longest = ui::LeadingColumns(text, limit);
}

void AddDriveRows(Host& host, char letter, ViewMode view, ui::TStrings& labels, ui::TStrings& sizes,
                  RefreshScratch& scratch) {
  const std::string root{letter, ':', '\\'};
  if (host.GetDriveTypeA(root) == DriveType::NoRootDir) return;

  const std::optional<std::string> volume = host.GetVolumeInformationA(root);
  if (!volume) {
    labels.Add(NoDiskRow(letter));
    sizes.Add("");
    return;
  }
  const std::string label = LabelText(*volume);
  labels.Add(LabelRow(letter, host.GetDriveTypeA(root), label));

  const std::optional<DiskFreeSpace> space = host.GetDiskFreeSpaceA(root);
  if (!space) {
    sizes.Add("");
    KeepIfLongest(label, RefreshScratch::kLongestLabelLimit, scratch.LongestLabel);
    return;
  }
  const DriveBytes bytes = BytesOf(*space);
  // The text lives in the scratch, so with ViewMode::None each drive's row repeats what the caller
  // left there, empty for a fresh scratch.
  BuildSizeText(view, bytes, scratch.SizeText);
  sizes.Add(scratch.SizeText);
  KeepIfLongest(scratch.SizeText, RefreshScratch::kLongestSizeTextLimit, scratch.LongestSizeText);
  KeepIfLongest(label, RefreshScratch::kLongestLabelLimit, scratch.LongestLabel);
  // Only free bytes are summed, and drives without a medium or a free-space answer have already
  // returned.
  if (host.GetDriveTypeA(root) != DriveType::Remote) scratch.LocalTotal = SaturatingSum(scratch.LocalTotal, bytes.Free);
}

}  // namespace

void FillDriveTable(Host& host, ViewMode view, ui::TStrings& labels, ui::TStrings& sizes, RefreshScratch& scratch) {
  // The total row must follow the loop, since LocalTotal is complete only then.
  for (char letter = 'C'; letter <= 'Z'; ++letter) AddDriveRows(host, letter, view, labels, sizes, scratch);
  labels.Add("");
  sizes.Add("");
  labels.Add("Total(Locally):");
  sizes.Add(FormatSize(scratch.LocalTotal, ScaleMegabytes, true));
}

}  // namespace marqel
