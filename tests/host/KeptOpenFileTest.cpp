// The kept-open reader: each read sees the file as it is now, whole, however long; a file that
// cannot be read gives nothing, and one that appears later is read then.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/linux/KeptOpenFile.h"

namespace marqel::linuxhost {
namespace {

class KeptOpenFileTest : public ::testing::Test {
 protected:
  KeptOpenFileTest() { std::filesystem::create_directories(folder); }
  ~KeptOpenFileTest() override { std::filesystem::remove_all(folder); }
  // Writes in place, as the kernel's files change under a reader.
  void Write(const std::string& text) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::trunc);
    if (!file) file.open(path, std::ios::out);
    file << text;
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kept-open-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  const std::filesystem::path path = folder / "meminfo";
};

TEST_F(KeptOpenFileTest, EachReadSeesTheTextAsItIsNow) {
  Write("MemTotal: 100 kB\n");
  KeptOpenFile file(path);
  EXPECT_EQ(file.Read(), "MemTotal: 100 kB\n");
  Write("MemTotal: 2 kB\n");
  EXPECT_EQ(file.Read(), "MemTotal: 2 kB\n") << "a shorter text leaves nothing of the longer one";
  Write("MemTotal: 123456 kB\nMemAvailable: 1 kB\n");
  EXPECT_EQ(file.Read(), "MemTotal: 123456 kB\nMemAvailable: 1 kB\n");
}

TEST_F(KeptOpenFileTest, ATextLongerThanTheFirstBufferIsReadWhole) {
  std::string text;
  for (int i = 0; text.size() < 20000; ++i) text += "Line" + std::to_string(i) + ": " + std::to_string(i * 7) + " kB\n";
  Write(text);
  KeptOpenFile file(path);
  EXPECT_EQ(file.Read(), text);
  EXPECT_EQ(file.Read(), text);
}

TEST_F(KeptOpenFileTest, AMissingFileGivesNothingUntilItAppears) {
  KeptOpenFile file(path);
  EXPECT_EQ(file.Read(), std::nullopt);
  Write("SwapTotal: 0 kB\n");
  EXPECT_EQ(file.Read(), "SwapTotal: 0 kB\n");
}

TEST_F(KeptOpenFileTest, AnEmptyFileIsAnEmptyText) {
  Write("");
  KeptOpenFile file(path);
  EXPECT_EQ(file.Read(), "");
}

TEST(KeptOpenFile, ReadsTheKernelsMemoryFigures) {
  KeptOpenFile file("/proc/meminfo");
  const auto text = file.Read();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->rfind("MemTotal:", 0), 0u);
  EXPECT_EQ(text->back(), '\n');
}

}  // namespace
}  // namespace marqel::linuxhost
