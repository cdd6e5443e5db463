// A console program that starts another program as a console's user starts a GUI program: in
// a console of its own, with no standard handles (Windows gives a GUI program none), or with
// standard output alone going to a pipe, as `program > file` does:
//   console-parent.exe [--output-to-pipe] PROGRAM [ARGUMENTS...]
// It prints the program's exit status, then what the program left on the console's screen
// ("console: " lines), then what came through the pipe ("pipe: " lines).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

namespace {

std::string Quoted(const char* argument) {
  std::string quoted(1, '"');
  quoted += argument;
  quoted += '"';
  return quoted;
}

std::string ConsoleText() {
  HANDLE screen = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (screen == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(screen, &info)) return "(no console)\n";
  std::string text;
  for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
    std::string row(info.dwSize.X, ' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterA(screen, row.data(), info.dwSize.X, COORD{0, y}, &read);
    row.resize(read);
    row.erase(row.find_last_not_of(' ') + 1);
    if (!row.empty()) text += "console: " + row + "\n";
  }
  CloseHandle(screen);
  return text;
}

std::string Lines(const std::string& prefix, const std::string& text) {
  std::istringstream in(text);
  std::string line, lines;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines += prefix + line + "\n";
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  HANDLE report = GetStdHandle(STD_OUTPUT_HANDLE);
  int first = 1;
  const bool outputToPipe = argc > 1 && std::strcmp(argv[1], "--output-to-pipe") == 0;
  if (outputToPipe) ++first;
  if (first >= argc) {
    std::fprintf(stderr, "usage: console-parent.exe [--output-to-pipe] PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  std::string command = Quoted(argv[first]);
  for (int i = first + 1; i < argc; ++i) {
    command += ' ';
    command += Quoted(argv[i]);
  }

  FreeConsole();
  if (!AllocConsole()) {
    std::fprintf(stderr, "console-parent: no console (%lu)\n", GetLastError());
    return 3;
  }
  HANDLE pipeRead = nullptr, pipeWrite = nullptr;
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  if (outputToPipe && !CreatePipe(&pipeRead, &pipeWrite, &inherited, 0)) return 3;
  if (outputToPipe) SetHandleInformation(pipeRead, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = pipeWrite;  // none unless the pipe was asked for
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, outputToPipe, 0, nullptr, nullptr, &startup,
                      &process)) {
    std::fprintf(stderr, "console-parent: %s could not be started (%lu)\n", command.c_str(), GetLastError());
    return 3;
  }
  if (pipeWrite != nullptr) CloseHandle(pipeWrite);
  std::string piped;
  if (pipeRead != nullptr) {
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(pipeRead, buffer, sizeof buffer, &got, nullptr) && got > 0) piped.append(buffer, got);
  }
  if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 124);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);

  std::string all = "status " + std::to_string(status);
  all += '\n';
  all += ConsoleText();
  all += Lines("pipe: ", piped);
  DWORD written = 0;
  WriteFile(report, all.data(), static_cast<DWORD>(all.size()), &written, nullptr);
  return 0;
}
