/*
 * Turns the program's arguments into either an exit status or leave to start. The parser reduces
 * them to one request, and the answering function carries that request out: it prints to the given
 * streams or hands a strip request to the sender. An empty optional means that start-up should go
 * on; a number is the status to exit with. Parsing itself prints and sends nothing, and the
 * toolkit decides which extra options pass and which help text appears.
 */
#include "CommandLine.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>

#include "Version.h"

namespace marqel {
namespace {

constexpr int kUsageErrorStatus = 2;
constexpr int kNotRunningStatus = 1;
constexpr char kNotRunning[] = "Marqel is not running on this display.\n";

// Qt's options, as QGuiApplication, QApplication and the xcb platform read them. Qt accepts each
// with one dash or two, and the style options also as "-style=NAME".
constexpr std::array<std::string_view, 17> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "session", "display", "name", "visual",
    "style", "stylesheet", "qmljsdebugger"};
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "sync", "nograb", "dograb",
                                                      "testability"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// "-display" and "--display" both name "display"; nullopt for what is no option of Qt's.
std::optional<std::string_view> QtOptionName(std::string_view argument) {
  // A lone "-" is too short to be an option. "--" passes this test but leaves an empty name, which
  // is in neither table, so the parser reports it as unknown.
  if (argument.size() < 2 || argument[0] != '-') return std::nullopt;
  argument.remove_prefix(argument[1] == '-' ? 2 : 1);
  return argument;
}

}  // namespace

// The first argument that is not passed over decides the result, and later ones are not looked at:
// "--show --bad" is Show, while "--bad --show" is a usage error.
CommandLineRequest ParseCommandLine(const std::vector<std::string>& arguments, ToolkitOptions toolkit) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "-h" || argument == "--help") return {CommandLineAction::Help, {}};
    if (argument == "-V" || argument == "--version") return {CommandLineAction::Version, {}};
    if (argument == "--show") return {CommandLineAction::Show, {}};
    if (argument == "--toggle") return {CommandLineAction::Toggle, {}};
    if (toolkit == ToolkitOptions::Qt) {
      if (argument == "--x11") continue;  // chosen at start-up, see PeerSetChoice.h
      if (const auto name = QtOptionName(argument)) {
        const std::size_t equals = name->find('=');
        // With "-style=fusion" the name looked up is "style", and the value is in the same
        // argument, so nothing more is skipped. A flag with "=", such as "-sync=1", matches
        // neither table and ends as unknown.
        if (equals != std::string_view::npos && Contains(kQtOptionsWithValue, name->substr(0, equals))) continue;
        if (Contains(kQtFlags, *name)) continue;
        if (Contains(kQtOptionsWithValue, *name)) {
          if (i + 1 == arguments.size()) return {CommandLineAction::UsageError, "option '" + argument + "' needs a value"};
          // The value is skipped unread, even if it looks like an option: in "-display --help" the
          // second word is the display's value and no help is printed.
          ++i;
          continue;
        }
      }
    }
    // An empty argument or a lone "-" is not taken for an option and gets the "unexpected
    // argument" message below.
    if (argument.size() > 1 && argument[0] == '-') {
      return {CommandLineAction::UsageError, "unknown option '" + argument + "'"};
    }
    return {CommandLineAction::UsageError, "unexpected argument '" + argument + "'"};
  }
  // Reached when there are no arguments or all of them were Qt's or "--x11".
  return {};
}

std::string UsageText(ToolkitOptions toolkit) {
  std::string text =
      "Usage: marqel [OPTION]...\n"
      "Shows drives, free space, memory and the time in a strip at the left screen edge.\n"
      "\n"
      "      --show       show the running Marqel's strip, with the keyboard focus in it\n"
      "      --toggle     show the running Marqel's strip, or hide it when it is shown\n"
      "  -h, --help       print this help and exit\n"
      "  -V, --version    print the version and exit\n";
  if (toolkit == ToolkitOptions::Qt) {
    text +=
        "      --x11        use X11 (XWayland) even on a Wayland compositor with layer-shell\n"
        "\n"
        "Qt's own options are accepted too, among them -display DISPLAY and -platform NAME.\n"
        "Settings: ${XDG_CONFIG_HOME:-~/.config}/marqel/user.reg. See marqel(1).\n";
  } else {
    text += "\nSettings: HKEY_CURRENT_USER\\Software\\Marqel.\n";
  }
  return text;
}

std::string VersionText() {
  return std::string("marqel ") + kVersion + " (" + kReleaseDate +
         ")\n"
         "Copyright (c) the Marqel developers. MIT licence: free to use, change and share.\n";
}

std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, ToolkitOptions toolkit,
                                     std::ostream& out, std::ostream& err, const StripRequestSender& send) {
  const CommandLineRequest request = ParseCommandLine(arguments, toolkit);
  switch (request.action) {
    case CommandLineAction::Run:
      return std::nullopt;
    case CommandLineAction::Help:
      out << UsageText(toolkit) << std::flush;
      // The flush comes before this test so that a write error still held back by buffering shows
      // up as status 1.
      return out ? 0 : 1;
    case CommandLineAction::Version:
      out << VersionText() << std::flush;
      return out ? 0 : 1;
    case CommandLineAction::Show:
    case CommandLineAction::Toggle: {
      const StripRequest strip = request.action == CommandLineAction::Show ? StripRequest::Show : StripRequest::Toggle;
      // An empty sender counts the same as one that reports failure: the message goes to the error
      // stream and the status is 1.
      if (send && send(strip)) return 0;
      err << kNotRunning << std::flush;
      return kNotRunningStatus;
    }
    case CommandLineAction::UsageError:
      err << "marqel: " << request.error << '\n' << UsageText(toolkit) << std::flush;
      return kUsageErrorStatus;
  }
  return std::nullopt;
}

std::optional<int> AnswerCommandLine(int argc, char** argv, ToolkitOptions toolkit, const StripRequestSender& send) {
  std::vector<std::string> arguments;
  // Starts at 1 to leave out the program's name; an argc of 0 gives an empty list.
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return AnswerCommandLine(arguments, toolkit, std::cout, std::cerr, send);
}

}  // namespace marqel
