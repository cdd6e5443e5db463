// The command line: what starts the program, what it answers at once, and what it refuses.
#include <gtest/gtest.h>

#include <sstream>

#include "Version.h"
#include "app/CommandLine.h"

namespace marqel::test {
namespace {

// Checks the command line at two levels. The table of ParseCase rows runs through ParseCommandLine
// and pins the chosen action together with its error text, for a build with Qt's options and one
// without. The later tests call AnswerCommandLine with string streams in place of the standard
// ones and check the exit status and what each stream received. An empty status there means that
// the program should go on and start.
struct ParseCase {
  std::vector<std::string> arguments;
  ToolkitOptions toolkit;
  CommandLineAction action;
  const char* error;  // the one line of a UsageError, else ""
};

// GoogleTest prints a failing parameter with this operator: the first -display row reads "qt:
// [-display] [:3]". The brackets show where each argument begins and ends.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) {
  out << (c.toolkit == ToolkitOptions::Qt ? "qt:" : "none:");
  for (const std::string& a : c.arguments) out << " [" << a << "]";
  return out;
}

class CommandLineParseTest : public ::testing::TestWithParam<ParseCase> {};

// Both fields are checked for every row, so a row that expects Run, Help or Version also fails if
// an error text comes with it.
TEST_P(CommandLineParseTest, ChoosesWhatTheArgumentsAsk) {
  const ParseCase& c = GetParam();
  const CommandLineRequest request = ParseCommandLine(c.arguments, c.toolkit);
  EXPECT_EQ(request.action, c.action);
  EXPECT_EQ(request.error, c.error);
}

// Short names keep the table's rows narrow; Qt is also the default toolkit of AnswerOf.
constexpr auto Qt = ToolkitOptions::Qt;
constexpr auto None = ToolkitOptions::None;
using A = CommandLineAction;

// Rows in pairs show one rule from both sides. "-title" takes the next argument, so the "--help"
// after it is a title and the program runs; "-display" with nothing after it is an error.
// "-style=Fusion" carries its value after the equals sign, while "-reverse" takes none, so
// "-reverse=1" is unknown. A lone "-" counts as an argument, not as an option.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParseTest,
    ::testing::Values(
        ParseCase{{}, Qt, A::Run, ""}, ParseCase{{}, None, A::Run, ""},
        ParseCase{{"--help"}, Qt, A::Help, ""}, ParseCase{{"-h"}, None, A::Help, ""},
        ParseCase{{"--version"}, Qt, A::Version, ""}, ParseCase{{"-V"}, None, A::Version, ""},
        // Qt's options pass with their values, whichever dash form; the value is not read as ours.
        ParseCase{{"-display", ":3"}, Qt, A::Run, ""}, ParseCase{{"--platform", "offscreen"}, Qt, A::Run, ""},
        ParseCase{{"-platform", "xcb", "-display", ":0", "-reverse"}, Qt, A::Run, ""},
        // --x11 is ours on the Linux desktop only.
        ParseCase{{"--x11"}, Qt, A::Run, ""}, ParseCase{{"--x11"}, None, A::UsageError, "unknown option '--x11'"},
        ParseCase{{"-style=Fusion"}, Qt, A::Run, ""}, ParseCase{{"-title", "--help"}, Qt, A::Run, ""},
        // The first request wins, as GNU programs do: help before a later mistake.
        ParseCase{{"--help", "--bogus"}, Qt, A::Help, ""},
        ParseCase{{"--bogus", "--help"}, Qt, A::UsageError, "unknown option '--bogus'"},
        ParseCase{{"--bogus"}, Qt, A::UsageError, "unknown option '--bogus'"},
        ParseCase{{"-x"}, None, A::UsageError, "unknown option '-x'"},
        ParseCase{{"--help=yes"}, Qt, A::UsageError, "unknown option '--help=yes'"},
        ParseCase{{"-display"}, Qt, A::UsageError, "option '-display' needs a value"},
        ParseCase{{"-reverse=1"}, Qt, A::UsageError, "unknown option '-reverse=1'"},
        // Windows has no Qt: its options are mistakes there.
        ParseCase{{"-display", ":0"}, None, A::UsageError, "unknown option '-display'"},
        ParseCase{{"file.txt"}, Qt, A::UsageError, "unexpected argument 'file.txt'"},
        ParseCase{{"-"}, Qt, A::UsageError, "unexpected argument '-'"}));

// What one call left behind: the exit status, or nullopt when the program should start, and the
// text of both streams.
struct Answer {
  std::optional<int> status;
  std::string out, err;
};

// Passes no handler for requests to a running instance, so the tests of --show and --toggle call
// AnswerCommandLine themselves.
Answer AnswerOf(std::vector<std::string> arguments, ToolkitOptions toolkit = Qt) {
  std::ostringstream out, err;
  const auto status = AnswerCommandLine(arguments, toolkit, out, err);
  return {status, out.str(), err.str()};
}

TEST(CommandLineAnswerTest, HelpGoesToStandardOutputWithStatusZero) {
  const Answer a = AnswerOf({"--help"});
  EXPECT_EQ(a.status, 0);
  // rfind with position 0 can match only at the very start, so this tests for a prefix; the whole
  // output is printed if it fails.
  EXPECT_EQ(a.out.rfind("Usage: marqel [OPTION]...\n", 0), 0u) << a.out;
  EXPECT_NE(a.out.find("--version"), std::string::npos);
  EXPECT_NE(a.out.find("-display"), std::string::npos);
  EXPECT_EQ(a.err, "");
}

TEST(CommandLineAnswerTest, VersionNamesTheBuildsVersionAndDate) {
  const Answer a = AnswerOf({"--version"}, None);
  EXPECT_EQ(a.status, 0);
  // The expected line is put together from the build's own constants, so a new release needs no
  // change here.
  EXPECT_EQ(a.out.rfind(std::string("marqel ") + kVersion + " (" + kReleaseDate + ")\n", 0), 0u) << a.out;
  EXPECT_EQ(a.err, "");
}

TEST(CommandLineAnswerTest, AMistakeIsOneLineAndTheUsageOnStandardErrorWithStatusTwo) {
  const Answer a = AnswerOf({"--frobnicate"});
  EXPECT_EQ(a.status, 2);
  EXPECT_EQ(a.out, "");
  // The whole text is compared: the line with the mistake first, then the same usage text that
  // UsageText gives for this toolkit.
  EXPECT_EQ(a.err, "marqel: unknown option '--frobnicate'\n" + UsageText(Qt));
}

TEST(CommandLineAnswerTest, NothingAskedStartsTheProgramAndPrintsNothing) {
  const Answer a = AnswerOf({"-platform", "offscreen"});
  // Comparing with nullopt tells "go on and start" apart from status 0, which means the request
  // was answered and the program ends.
  EXPECT_EQ(a.status, std::nullopt);
  EXPECT_EQ(a.out + a.err, "");
}

// --show and --toggle hand their request to the running Marqel and end; with none running they
// say so with status 1.
TEST(CommandLineAnswerTest, ShowAndToggleAskTheRunningMarqel) {
  // Both toolkits are tried because these two options, unlike --x11, are accepted with either.
  for (ToolkitOptions toolkit : {Qt, None}) {
    std::vector<StripRequest> sent;
    // Records each request and returns true, as if a running instance had taken it. The comparison
    // with sent below then proves that each option sent exactly one request, in the order of the
    // calls.
    const auto running = [&](StripRequest request) {
      sent.push_back(request);
      return true;
    };
    std::ostringstream out, err;
    EXPECT_EQ(AnswerCommandLine({"--show"}, toolkit, out, err, running), 0);
    EXPECT_EQ(AnswerCommandLine({"--toggle"}, toolkit, out, err, running), 0);
    EXPECT_EQ(sent, (std::vector<StripRequest>{StripRequest::Show, StripRequest::Toggle}));
    EXPECT_EQ(out.str() + err.str(), "");
  }
}

TEST(CommandLineAnswerTest, ShowWithNoMarqelRunningSaysSoWithStatusOne) {
  std::ostringstream out, err;
  // The handler returning false means that nobody took the request, which gives status 1 and a
  // message on the error stream only. Status 2 is kept for mistakes in the arguments.
  EXPECT_EQ(AnswerCommandLine({"--toggle"}, Qt, out, err, [](StripRequest) { return false; }), 1);
  EXPECT_EQ(err.str(), "Marqel is not running on this display.\n");
  EXPECT_EQ(out.str(), "");
}

TEST(CommandLineAnswerTest, AnOutputThatCannotBeWrittenFailsTheRequest) {
  std::ostringstream out, err;
  // With badbit set beforehand every write to the stream fails, so a request that would otherwise
  // end with 0 has to report 1.
  out.setstate(std::ios::badbit);  // as for marqel --version >/dev/full
  EXPECT_EQ(AnswerCommandLine({"--version"}, Qt, out, err), 1);
}

}  // namespace
}  // namespace marqel::test
