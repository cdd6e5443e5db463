// What each fuzzed input must satisfy. A check takes the fuzzer's bytes, feeds them to the code
// under test (as a text, or read as a small structure through FuzzInput) and throws a
// PropertyViolation naming what broke. The libFuzzer targets (targets/) turn a violation into a
// crash; the corpus test replays the seeds and every input that once broke a check.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace marqel::fuzz {

class PropertyViolation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void Require(bool holds, const std::string& what) {
  if (!holds) throw PropertyViolation(what);
}

// The stored number rule against a plain reading of its six steps; "%d" texts read back.
void CheckNumberRule(std::string_view input);
// The REGEDIT4 text: parsing covers the text, writing what was read reads back the same, and
// setting one value keeps every other value and every byte it does not own.
void CheckRegFile(std::string_view input);
// The mount table: entries written back with the kernel's escapes parse to themselves.
void CheckMountInfo(std::string_view input);
// The by-label names: the escapes decode as udev wrote them, and a folder of such links reads
// back as its labels.
void CheckVolumeLabels(std::string_view input);
// /proc/meminfo: figures read by name, whatever the order and the other lines.
void CheckMemInfo(std::string_view input);
// FormatSize against a plain reference over any 64-bit count, scale and flag.
void CheckFormatSize(std::string_view input);

}  // namespace marqel::fuzz
