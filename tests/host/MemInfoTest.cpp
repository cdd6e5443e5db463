// Memory figures from /proc/meminfo, by field name, in 64-bit byte counts.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/linux/MemInfo.h"
#include "host/linux/TextFile.h"

namespace marqel::linuxhost {
namespace {

// Checks ParseMemInfo on whole meminfo files from the fixtures and on short texts written out in a
// table. Both routes compare the four byte counts of the returned status, or expect no status at
// all. The unit is a 64-bit constant, so the expected products are computed in 64 bits: 65757200
// kB become 67335372800 bytes without wrapping.
constexpr std::uint64_t KB = 1024;

// Returns a value, so it cannot use a fatal ASSERT. A missing fixture is recorded as a failure and
// read as an empty text, which gives no status and so stops the calling test at its own ASSERT.
std::string Fixture(const char* name) {
  const auto text = ReadTextFile(std::filesystem::path(MARQEL_HOST_FIXTURES) / "meminfo" / name);
  EXPECT_TRUE(text.has_value()) << name;
  return text.value_or("");
}

TEST(MemInfo, ReadsTheFourFiguresOfAModernKernelBeyondFourGigabytes) {
  const auto status = ParseMemInfo(Fixture("with-available"));
  ASSERT_TRUE(status);
  EXPECT_EQ(status->TotalPhys, 16270080 * KB);
  EXPECT_EQ(status->AvailPhys, 9876544 * KB);
  EXPECT_EQ(status->TotalPageFile, 2097148 * KB);
  EXPECT_EQ(status->AvailPageFile, 1572860 * KB);
}

// A 64 GB machine: figures that 32 bits cannot hold, in every field.
TEST(MemInfo, ReadsAMachineWithSixtyFourGigabytesInFull) {
  const auto status = ParseMemInfo(Fixture("64-gigabytes"));
  ASSERT_TRUE(status);
  EXPECT_EQ(status->TotalPhys, 65757200 * KB);
  EXPECT_EQ(status->AvailPhys, 58212044 * KB);
  EXPECT_EQ(status->TotalPageFile, 67108860 * KB);
  EXPECT_EQ(status->AvailPageFile, 67108860 * KB);
}

TEST(MemInfo, WithoutMemAvailableCountsFreeMemoryAndCachesAsAvailable) {
  const auto status = ParseMemInfo(Fixture("without-available"));
  ASSERT_TRUE(status);
  EXPECT_EQ(status->TotalPhys, 3922412 * KB);
  // Three figures of the file added up, 1832434 kB in all.
  EXPECT_EQ(status->AvailPhys, (501234 + 102400 + 1228800) * KB);
  EXPECT_EQ(status->TotalPageFile, 4194300 * KB);
  EXPECT_EQ(status->AvailPageFile, 4194300 * KB);
}

// One text and the status it must give; an empty status means the text must be refused. The
// statuses below list total and available memory, then total and available page file.
struct MemCase {
  const char* name;
  std::string text;
  std::optional<MemoryStatus> status;
};

// GoogleTest finds this by its name and argument type and shows the case's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const MemCase& c, std::ostream* os) { *os << c.name; }

class MemTexts : public ::testing::TestWithParam<MemCase> {};

TEST_P(MemTexts, Read) {
  const MemCase& c = GetParam();
  const auto status = ParseMemInfo(c.text);
  // Fatal, so that past this point both sides have a status or neither has, and the comparisons
  // never read an empty optional.
  ASSERT_EQ(status.has_value(), c.status.has_value());
  if (!status) return;
  EXPECT_EQ(status->TotalPhys, c.status->TotalPhys);
  EXPECT_EQ(status->AvailPhys, c.status->AvailPhys);
  EXPECT_EQ(status->TotalPageFile, c.status->TotalPageFile);
  EXPECT_EQ(status->AvailPageFile, c.status->AvailPageFile);
}

// The estimate case adds 10 + 5 + 20 to 35 kB. In the case of figures above their totals, 150 is
// cut to 100 and 20 to 10. The figure beyond 64 bits is the largest 64-bit number: it can be read
// as a count of kB, but no longer fits once multiplied by 1024. The terabyte is 2^30 kB, which is
// 2^40 bytes.
INSTANTIATE_TEST_SUITE_P(
    Texts, MemTexts,
    ::testing::Values(
        MemCase{"fields in any order", "SwapFree: 1 kB\nMemAvailable: 3 kB\nSwapTotal: 2 kB\nMemTotal: 4 kB\n",
                MemoryStatus{4 * KB, 3 * KB, 2 * KB, 1 * KB}},
        MemCase{"names that only begin like a field are other fields",
                "MemTotalX: 9 kB\nMemTotal: 4 kB\nMemAvailableHigh: 9 kB\nMemAvailable: 3 kB\nSwapFreeX: 9 kB\n",
                MemoryStatus{4 * KB, 3 * KB, 0, 0}},
        MemCase{"no swap lines: no page file", "MemTotal: 4 kB\nMemAvailable: 3 kB\n", MemoryStatus{4 * KB, 3 * KB, 0, 0}},
        MemCase{"an unreadable MemAvailable falls back to the estimate",
                "MemTotal: 100 kB\nMemFree: 10 kB\nMemAvailable: lots\nBuffers: 5 kB\nCached: 20 kB\n",
                MemoryStatus{100 * KB, 35 * KB, 0, 0}},
        MemCase{"nothing to estimate from: none available", "MemTotal: 100 kB\n", MemoryStatus{100 * KB, 0, 0, 0}},
        MemCase{"available figures never exceed their totals",
                "MemTotal: 100 kB\nMemAvailable: 150 kB\nSwapTotal: 10 kB\nSwapFree: 20 kB\n",
                MemoryStatus{100 * KB, 100 * KB, 10 * KB, 10 * KB}},
        MemCase{"a terabyte machine", "MemTotal: 1073741824 kB\nMemAvailable: 805306368 kB\n",
                MemoryStatus{1073741824 * KB, 805306368 * KB, 0, 0}},
        MemCase{"without MemTotal there is no status", "MemFree: 10 kB\nMemAvailable: 3 kB\n", std::nullopt},
        MemCase{"a MemTotal beyond 64 bits is unreadable", "MemTotal: 18446744073709551615 kB\n", std::nullopt},
        MemCase{"a MemTotal in another unit is unreadable", "MemTotal: 4 MB\n", std::nullopt},
        MemCase{"an empty file", "", std::nullopt}));

}  // namespace
}  // namespace marqel::linuxhost
