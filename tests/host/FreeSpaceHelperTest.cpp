// The free-space helper as a real process, answering with a scripted query: answers come back
// by ticket, a hung mount holds only its own query, and the helper keeps nothing of ours and
// ends once our end is closed, even with a query stuck.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <thread>

#include "FakeSpaceWorker.h"
#include "host/linux/FreeSpaceHelper.h"

namespace marqel::linuxhost {
namespace {

// Long enough never to run out on a loaded machine; the answers come at once.
constexpr std::chrono::seconds kPatience{20};

// Runs in the helper: "/hung" never answers, "/broken" throws, "/missing" fails, any other mount
// answers with its name's length as free clusters.
std::optional<DiskFreeSpace> ScriptedQuery(const std::string& mountPoint) {
  if (mountPoint == "/hung") {
    for (;;) pause();
  }
  if (mountPoint == "/broken") throw std::runtime_error("the query failed");
  if (mountPoint == "/missing") return std::nullopt;
  return Space(mountPoint.size(), 100);
}

std::map<std::uint32_t, std::optional<DiskFreeSpace>> ReceiveAnswers(SpaceChannel& channel, std::size_t count) {
  std::map<std::uint32_t, std::optional<DiskFreeSpace>> answers;
  const auto deadline = SpaceClock::now() + kPatience;
  while (answers.size() < count) {
    const auto answer = channel.Receive(deadline);
    if (!answer) break;
    answers[answer->Ticket] = answer->Space;
  }
  return answers;
}

// Whether the process has ended (gone, or a zombie that nobody has reaped yet).
bool HasEnded(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string id, name, state;
  if (!(stat >> id >> name >> state)) return true;
  return state == "Z" || state == "X";
}

bool EndsWithinPatience(pid_t process) {
  const auto deadline = SpaceClock::now() + kPatience;
  while (!HasEnded(process) && SpaceClock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return HasEnded(process);
}

TEST(FreeSpaceHelper, AnswersEachQueryByItsTicket) {
  auto helper = FreeSpaceHelper::Start(ScriptedQuery);
  ASSERT_NE(helper, nullptr);
  ASSERT_TRUE(helper->Send(7, "/home"));
  ASSERT_TRUE(helper->Send(8, "/missing"));
  ASSERT_TRUE(helper->Send(9, "/broken"));
  ASSERT_TRUE(helper->Send(10, "/media/alice/MY STICK"));
  const std::map<std::uint32_t, std::optional<DiskFreeSpace>> expected = {
      {7, Space(5, 100)}, {8, std::nullopt}, {9, std::nullopt}, {10, Space(21, 100)}};
  EXPECT_EQ(ReceiveAnswers(*helper, 4), expected);
  EXPECT_EQ(helper->Receive(SpaceClock::now()), std::nullopt) << "nothing more, and no wait for it";
}

TEST(FreeSpaceHelper, AHungMountHoldsOnlyItsOwnQuery) {
  auto helper = FreeSpaceHelper::Start(ScriptedQuery);
  ASSERT_NE(helper, nullptr);
  ASSERT_TRUE(helper->Send(1, "/hung"));
  ASSERT_TRUE(helper->Send(2, "/a"));
  ASSERT_TRUE(helper->Send(3, "/hung"));
  ASSERT_TRUE(helper->Send(4, "/bb"));
  const std::map<std::uint32_t, std::optional<DiskFreeSpace>> expected = {{2, Space(2, 100)}, {4, Space(3, 100)}};
  EXPECT_EQ(ReceiveAnswers(*helper, 2), expected);
}

TEST(FreeSpaceHelper, EndsWhenOurEndClosesEvenWithAQueryStuck) {
  auto helper = FreeSpaceHelper::Start(ScriptedQuery);
  ASSERT_NE(helper, nullptr);
  const pid_t process = helper->HelperId();
  ASSERT_TRUE(helper->Send(1, "/hung"));
  ASSERT_TRUE(helper->Send(2, "/a"));
  EXPECT_EQ(ReceiveAnswers(*helper, 1).size(), 1u);
  EXPECT_FALSE(HasEnded(process));
  EXPECT_NE(getppid(), process);
  helper.reset();
  EXPECT_TRUE(EndsWithinPatience(process));
}

TEST(FreeSpaceHelper, KeepsNoneOfTheProgramsFiles) {
  const int ours = open("/dev/null", O_RDONLY);  // stands for a window connection or a lock file
  ASSERT_GE(ours, 0);
  auto helper = FreeSpaceHelper::Start(ScriptedQuery);
  close(ours);
  ASSERT_NE(helper, nullptr);
  ASSERT_TRUE(helper->Send(1, "/a"));
  ASSERT_EQ(ReceiveAnswers(*helper, 1).size(), 1u) << "an answer: the helper has closed what it inherited";
  std::set<std::string> descriptors;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(helper->HelperId()) + "/fd")) {
    descriptors.insert(entry.path().filename().string());
  }
  EXPECT_EQ(descriptors, (std::set<std::string>{"0", "1", "2", "3"})) << "the three standard streams and the socket";
}

void Unmoved(int) {}

// Under nohup SIGHUP is ignored, and Marqel keeps it so; log-off signals Marqel handles are
// handled only by Marqel.
TEST(FreeSpaceHelper, KeepsIgnoredSignalsIgnoredAndDropsTheProgramsHandlers) {
  struct sigaction ignore {}, handle {}, oldHangUp {}, oldTerm {};
  ignore.sa_handler = SIG_IGN;
  handle.sa_handler = Unmoved;
  sigaction(SIGHUP, &ignore, &oldHangUp);
  sigaction(SIGTERM, &handle, &oldTerm);
  auto helper = FreeSpaceHelper::Start(ScriptedQuery);
  sigaction(SIGHUP, &oldHangUp, nullptr);
  sigaction(SIGTERM, &oldTerm, nullptr);
  ASSERT_NE(helper, nullptr);

  ASSERT_EQ(kill(helper->HelperId(), SIGHUP), 0);
  ASSERT_TRUE(helper->Send(1, "/a"));
  EXPECT_EQ(ReceiveAnswers(*helper, 1).size(), 1u) << "SIGHUP stays ignored";
  ASSERT_EQ(kill(helper->HelperId(), SIGTERM), 0);
  EXPECT_TRUE(EndsWithinPatience(helper->HelperId())) << "SIGTERM ends it as it would any program";
}

TEST(FreeSpaceHelper, AGoneHelperFailsEveryQueryAtOnce) {
  auto helper = FreeSpaceHelper::Start(ScriptedQuery);
  ASSERT_NE(helper, nullptr);
  ASSERT_EQ(kill(helper->HelperId(), SIGKILL), 0);
  ASSERT_TRUE(EndsWithinPatience(helper->HelperId()));
  EXPECT_EQ(helper->Receive(SpaceClock::now() + kPatience), std::nullopt);
  EXPECT_FALSE(helper->Send(1, "/a"));
}

TEST(FreeSpaceHelper, RefusesWhatCannotBeAMountPoint) {
  auto helper = FreeSpaceHelper::Start(ScriptedQuery);
  ASSERT_NE(helper, nullptr);
  EXPECT_FALSE(helper->Send(1, ""));
  EXPECT_FALSE(helper->Send(2, "/" + std::string(PATH_MAX, 'x')));
  EXPECT_TRUE(helper->Send(3, "/a")) << "and goes on";
}

}  // namespace
}  // namespace marqel::linuxhost
