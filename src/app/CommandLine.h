// The command line, read before any window system is touched: "--help" and "--version" print to
// standard output and end with status 0; an option the program does not know prints one line
// and the usage to standard error and ends with status 2. On the Linux desktop Qt's own options
// (-display, -platform, -style ...) are let through, with their arguments, for QApplication.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "strip/StripOnRequest.h"

namespace marqel {

// Which toolkit reads the command line after us: Qt on the Linux desktop, nothing on Windows.
enum class ToolkitOptions { Qt, None };

// Show and Toggle ask the running Marqel to show its strip (--show) or to show or hide it
// (--toggle), and end.
enum class CommandLineAction { Run, Help, Version, UsageError, Show, Toggle };

// Hands a request to the running Marqel; false when none runs.
using StripRequestSender = std::function<bool(StripRequest)>;

struct CommandLineRequest {
  CommandLineAction action = CommandLineAction::Run;
  std::string error;  // for UsageError: one line, without the program's name
};

// `arguments` excludes the program name.
CommandLineRequest ParseCommandLine(const std::vector<std::string>& arguments, ToolkitOptions toolkit);

std::string UsageText(ToolkitOptions toolkit);
std::string VersionText();

// Parses, prints or sends what was asked, and returns the exit status when the program is to end
// now; nullopt when it is to start. A request with no Marqel running says so and ends with 1.
std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, ToolkitOptions toolkit,
                                     std::ostream& out, std::ostream& err, const StripRequestSender& send = {});
std::optional<int> AnswerCommandLine(int argc, char** argv, ToolkitOptions toolkit, const StripRequestSender& send);

}  // namespace marqel
