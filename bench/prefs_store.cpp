// The preferences store: parsing its file, the load at start-up and the save on OK, on the real
// file system (the save's fsync calls included).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "prefs/RegIniFile.h"
#include "prefs/registry/FileRegistry.h"
#include "prefs/registry/RegFile.h"

namespace {

using marqel::FileRegistry;
using marqel::RegFile;
using marqel::TRegIniFile;

// Same names and values that Save writes, so the small parse and the load at start-up deal with
// equal settings.
const std::string kStoreFile =
    "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Marqel]\n\"radiobutton\"=\"1\"\n\"checkbox1\"=\"1\"\n"
    "\"checkbox2\"=\"1\"\n\"checkbox3\"=\"1\"\n\"checkbox4\"=\"0\"\n\"sensitivity\"=\"27\"\n\"shift\"=\"2\"\n";

// A file near the largest the store reads: many other keys, ours last.
std::string LargeStoreFile() {
  std::string text = "REGEDIT4\n";
  // The 4096 bytes kept back leave room for the overshoot of the last round, about 290 bytes, and
  // for the settings appended after the loop, so the text stays below kMaxFileBytes.
  for (int key = 0; text.size() < RegFile::kMaxFileBytes - 4096; ++key) {
    text += "\n[HKEY_CURRENT_USER\\Software\\Other" + std::to_string(key) + "]\n";
    for (int value = 0; value < 8; ++value) text += "\"value" + std::to_string(value) + "\"=hex:01,02,03,04,05,06\n";
  }
  // Drops the nine characters of "REGEDIT4" and its newline, since the text already opens with
  // that header.
  return text + kStoreFile.substr(9);
}

class StoreFolder {
 public:
  StoreFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "marqel-bench-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so pattern holds the real folder name only
    // after the call succeeds.
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
  }
  ~StoreFolder() {
    // The error_code overload reports a failed removal without throwing, which matters in a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string File() const { return folder_ + "/marqel/user.reg"; }

 private:
  std::string folder_;
};

void Load(FileRegistry& registry) {
  TRegIniFile store(registry, "Software");
  // The sum gives each of the seven reads a use, and DoNotOptimize keeps that result alive.
  int sum = 0;
  for (const char* name : {"radiobutton", "checkbox1", "checkbox2", "checkbox3", "checkbox4", "sensitivity", "shift"}) {
    sum += store.ReadInteger("Marqel", name, 0);
  }
  benchmark::DoNotOptimize(sum);
}

void Save(FileRegistry& registry) {
  TRegIniFile store(registry, "Software");
  store.WriteInteger("Marqel", "radiobutton", 1);
  for (const char* name : {"checkbox1", "checkbox2", "checkbox3"}) store.WriteBool("Marqel", name, true);
  store.WriteBool("Marqel", "checkbox4", false);
  store.WriteInteger("Marqel", "sensitivity", 27);
  store.WriteInteger("Marqel", "shift", 2);
}

void BM_ParseStoreFile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RegFile::Parse(kStoreFile));
}
BENCHMARK(BM_ParseStoreFile);

void BM_ParseLargestStoreFile(benchmark::State& state) {
  // Built once, ahead of the timed loop, so only parsing is measured.
  const std::string text = LargeStoreFile();
  for (auto _ : state) benchmark::DoNotOptimize(RegFile::Parse(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLargestStoreFile)->Unit(benchmark::kMillisecond);

void BM_LoadAtStartUp(benchmark::State& state) {
  // Declared before the registry, so it is destroyed after it and the folder outlives its user.
  StoreFolder folder;
  FileRegistry registry(folder.File());
  // Fills the store outside the timed loop; otherwise the reads would find no file and return
  // their default of 0.
  Save(registry);
  for (auto _ : state) Load(registry);
}
BENCHMARK(BM_LoadAtStartUp)->Unit(benchmark::kMicrosecond);

// Seven locked, atomic, durable writes.
void BM_SaveOnOk(benchmark::State& state) {
  StoreFolder folder;
  FileRegistry registry(folder.File());
  // Only the first round starts without a file; later rounds write the same seven values again.
  for (auto _ : state) Save(registry);
}
BENCHMARK(BM_SaveOnOk)->Unit(benchmark::kMillisecond);

}  // namespace
