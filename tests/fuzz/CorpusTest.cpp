// Every input in the fuzzers' corpus (the seeds, and each input that once broke a property)
// replayed through its property as an ordinary test, so that a fault found by fuzzing stays
// mended.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "Properties.h"

namespace marqel::fuzz {
namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;  // the fuzzer, and its folder under corpus/
  void (*check)(std::string_view);
};

std::ostream& operator<<(std::ostream& out, const Target& target) { return out << target.name; }

const Target kTargets[] = {
    {"number_rule", CheckNumberRule}, {"regfile", CheckRegFile},   {"mountinfo", CheckMountInfo},
    {"volume_labels", CheckVolumeLabels}, {"meminfo", CheckMemInfo}, {"format_size", CheckFormatSize},
};

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class Corpus : public ::testing::TestWithParam<Target> {};

TEST_P(Corpus, EveryInputKeepsTheProperty) {
  const fs::path folder = fs::path(MARQEL_FUZZ_CORPUS) / GetParam().name;
  std::vector<fs::path> inputs;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) inputs.push_back(entry.path());
  }
  std::sort(inputs.begin(), inputs.end());
  ASSERT_FALSE(inputs.empty()) << "no seeds in " << folder;
  for (const fs::path& input : inputs) {
    try {
      GetParam().check(Contents(input));
    } catch (const PropertyViolation& violation) {
      ADD_FAILURE() << input.filename() << ": " << violation.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzzers, Corpus, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marqel::fuzz
