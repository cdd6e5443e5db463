// The choice of windows at start: the GTK peers only in a Wayland session whose compositor
// offers layer-shell and where the user did not ask for X11; the compositor is asked only then.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/PeerSetChoice.h"

namespace marqel::test {
namespace {

// Sets (or, given nullopt, removes) environment variables for one test and puts them back.
class ScopedEnv {
 public:
  // Saves the present value before changing anything. A variable that was not set leaves old_
  // empty, which the destructor needs to tell from one that was set to an empty string.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The text is copied because the pointer from getenv may no longer be valid after the setenv
    // or unsetenv below.
    if (const char* old = std::getenv(name)) old_ = old;
    // An empty string still sets the variable, to nothing; only nullopt removes it. The table
    // below relies on the difference for WAYLAND_DISPLAY.
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  // Runs on every way out of the test's scope, a failed ASSERT included, so one case's session
  // does not reach the next.
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

// The three optional strings are environment variables, nullopt meaning unset. layerShell is the
// answer the compositor would give, and compositorAsked says whether that question may be put at
// all.
struct ChoiceCase {
  const char* what;
  std::optional<std::string> waylandDisplay, sessionType, qtPlatform;
  bool x11Option;
  bool layerShell;
  PeerSet want;
  bool compositorAsked;
};

std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) { return out << c.what; }

class PeerSetChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PeerSetChoiceTest, ChoosesFromTheSessionTheUserAndTheCompositor) {
  const ChoiceCase& c = GetParam();
  // All three variables are fixed before the facts are read, so the session the tests themselves
  // run in has no influence.
  ScopedEnv display("WAYLAND_DISPLAY", c.waylandDisplay);
  ScopedEnv session("XDG_SESSION_TYPE", c.sessionType);
  ScopedEnv platform("QT_QPA_PLATFORM", c.qtPlatform);
  // An argv needs writable characters, so the words live in local strings that stay in place for
  // as long as argv points into them.
  std::string program = "marqel", option = "--x11";
  char* argv[] = {program.data(), option.data(), nullptr};
  // The option is in the array in every case; the count alone hides it. With a count of 1 a reader
  // that ran on to the null pointer would still find --x11 and fail.
  const SessionFacts facts = ReadSessionFacts(c.x11Option ? 2 : 1, argv);

  bool asked = false;
  // The probe records that it was called besides answering, as the chosen windows alone cannot
  // show whether the compositor was bothered.
  const PeerSet chosen = ChoosePeerSet(facts, [&] {
    asked = true;
    return c.layerShell;
  });
  EXPECT_EQ(chosen, c.want);
  EXPECT_EQ(asked, c.compositorAsked);
}

const auto None = std::nullopt;
using std::string;

// Each row that expects no question still has layerShell true. A choice of QtX11 there must come
// from the session or the user, never from a compositor that said no.
INSTANTIATE_TEST_SUITE_P(
    Cases, PeerSetChoiceTest,
    ::testing::Values(
        ChoiceCase{"plain X11 session", None, string("x11"), None, false, true, PeerSet::QtX11, false},
        ChoiceCase{"no session type at all", None, None, None, false, true, PeerSet::QtX11, false},
        ChoiceCase{"an empty WAYLAND_DISPLAY is none", string(""), None, None, false, true, PeerSet::QtX11, false},
        ChoiceCase{"Wayland with layer-shell", string("wayland-1"), string("wayland"), None, false, true,
                   PeerSet::GtkLayerShell, true},
        ChoiceCase{"WAYLAND_DISPLAY alone", string("wayland-1"), None, None, false, true, PeerSet::GtkLayerShell,
                   true},
        ChoiceCase{"the session type alone (the default socket)", None, string("wayland"), None, false, true,
                   PeerSet::GtkLayerShell, true},
        ChoiceCase{"Wayland without layer-shell (GNOME)", string("wayland-0"), string("wayland"), None, false,
                   false, PeerSet::QtX11, true},
        ChoiceCase{"QT_QPA_PLATFORM=xcb asks for X11", string("wayland-0"), string("wayland"), string("xcb"), false,
                   true, PeerSet::QtX11, false},
        ChoiceCase{"QT_QPA_PLATFORM with xcb options", string("wayland-0"), None, string("xcb:foo"), false, true,
                   PeerSet::QtX11, false},
        ChoiceCase{"another Qt platform is no request for X11", string("wayland-0"), None, string("wayland"), false,
                   true, PeerSet::GtkLayerShell, true},
        ChoiceCase{"--x11 asks for X11", string("wayland-0"), string("wayland"), None, true, true, PeerSet::QtX11,
                   false}));

// Qt's options on the command line in a Wayland session with layer-shell: those that name X11
// choose the X11 program, so that they still do what Qt says they do.
struct ArgumentsCase {
  // The words after the program's name, which the test puts in front itself.
  std::vector<std::string> arguments;
  bool asksForX11;
};

std::ostream& operator<<(std::ostream& out, const ArgumentsCase& c) {
  for (const std::string& a : c.arguments) out << "[" << a << "]";
  return out;
}

class PeerSetArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(PeerSetArgumentsTest, QtOptionsThatNameX11AskForIt) {
  ScopedEnv display("WAYLAND_DISPLAY", string("wayland-1"));
  // Removed so that only the arguments can ask for X11.
  ScopedEnv platform("QT_QPA_PLATFORM", None);
  std::vector<std::string> words = {"marqel"};
  words.insert(words.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  std::vector<char*> argv;
  // Pointers are taken only once words is complete: a later insertion could move the strings and
  // leave argv dangling.
  for (std::string& w : words) argv.push_back(w.data());
  // The closing null is not counted: for -display :1 the count is 3 while argv holds four
  // pointers.
  argv.push_back(nullptr);
  const SessionFacts facts = ReadSessionFacts(static_cast<int>(words.size()), argv.data());
  EXPECT_EQ(facts.UserAsksForX11, GetParam().asksForX11);
  // The compositor always offers layer-shell here, so it cannot be what tips the choice to X11.
  EXPECT_EQ(ChoosePeerSet(facts, [] { return true; }),
            GetParam().asksForX11 ? PeerSet::QtX11 : PeerSet::GtkLayerShell);
}

// Naming a display asks for X11 whatever its value, while -platform does so only by its value: xcb
// does, wayland does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, PeerSetArgumentsTest,
    ::testing::Values(ArgumentsCase{{}, false}, ArgumentsCase{{"-display", ":1"}, true},
                      ArgumentsCase{{"--display", ":1"}, true}, ArgumentsCase{{"-platform", "xcb"}, true},
                      ArgumentsCase{{"--platform", "xcb"}, true},
                      ArgumentsCase{{"-platform", "wayland"}, false},
                      ArgumentsCase{{"-style", "Fusion"}, false},
                      // An option without its value is no choice (the command line refuses it).
                      ArgumentsCase{{"-display"}, false}));

}  // namespace
}  // namespace marqel::test
