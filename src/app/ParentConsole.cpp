#include "ParentConsole.h"

#include <windows.h>

#include <string_view>

namespace marqel {
namespace {

// The caller gave the stream a handle: a file, a pipe or a console of its own.
HANDLE OwnHandle(DWORD stream) {
  HANDLE handle = GetStdHandle(stream);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN) return nullptr;
  return handle;
}

// The screen of the console of the process that started this one, or null when it has none.
// Attaching is denied when the process has a console already (Wine gives a GUI program its
// parent's): that one is used.
HANDLE ParentConsoleScreen() {
  if (AttachConsole(ATTACH_PARENT_PROCESS) == FALSE && GetLastError() != ERROR_ACCESS_DENIED) return nullptr;
  HANDLE screen = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  return screen == INVALID_HANDLE_VALUE ? nullptr : screen;
}

HANDLE OpenedScreenIfNeeded(HANDLE output, HANDLE error) {
  return output != nullptr && error != nullptr ? nullptr : ParentConsoleScreen();
}

HANDLE Either(HANDLE own, HANDLE console) { return own != nullptr ? own : console; }

}  // namespace

bool HandleBuffer::Write(const char* text, unsigned long count) {
  if (handle_ == nullptr) return true;  // nowhere to go, as a GUI program's output always went
  DWORD written = 0;
  return WriteFile(static_cast<HANDLE>(handle_), text, count, &written, nullptr) != FALSE && written == count;
}

HandleBuffer::int_type HandleBuffer::overflow(int_type character) {
  if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
  const char one = traits_type::to_char_type(character);
  return xsputn(&one, 1) == 1 ? character : traits_type::eof();
}

std::streamsize HandleBuffer::xsputn(const char* text, std::streamsize count) {
  std::string_view rest(text, static_cast<std::size_t>(count));
  while (!rest.empty()) {
    const std::size_t lineEnd = rest.find('\n');
    const std::string_view line = rest.substr(0, lineEnd);
    if (!line.empty() && !Write(line.data(), static_cast<unsigned long>(line.size()))) return 0;
    if (lineEnd == std::string_view::npos) break;
    if (!Write("\r\n", 2)) return 0;
    rest.remove_prefix(lineEnd + 1);
  }
  return count;
}

ConsoleOutput::ConsoleOutput()
    : console_(OpenedScreenIfNeeded(OwnHandle(STD_OUTPUT_HANDLE), OwnHandle(STD_ERROR_HANDLE))),
      outputBuffer_(Either(OwnHandle(STD_OUTPUT_HANDLE), static_cast<HANDLE>(console_))),
      errorBuffer_(Either(OwnHandle(STD_ERROR_HANDLE), static_cast<HANDLE>(console_))),
      output_(&outputBuffer_),
      error_(&errorBuffer_) {}

ConsoleOutput::~ConsoleOutput() {
  output_.flush();
  error_.flush();
  if (console_ != nullptr) CloseHandle(static_cast<HANDLE>(console_));
}

}  // namespace marqel
