// Where the Windows program's help, version and errors go.
//
// marqel.exe is a GUI program: typed in a console, it is started without standard handles (and
// the C library's streams have nowhere to write), and the console goes on at once. A
// ConsoleOutput writes each of the two streams to the handle the caller gave it (a file or pipe
// the output was redirected to) and, where there is none, to the console of the process that
// started the program, when it has one. It attaches only when it is made, just before the
// program prints: attached, the program would end with the console's Ctrl+C.
#pragma once

#include <ostream>
#include <streambuf>

namespace marqel {

// Writes to a system handle (a HANDLE), line ends as "\r\n"; nothing where the handle is null.
class HandleBuffer : public std::streambuf {
 public:
  explicit HandleBuffer(void* handle) : handle_(handle) {}

 protected:
  int_type overflow(int_type character) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;

 private:
  bool Write(const char* text, unsigned long count);

  void* handle_;
};

class ConsoleOutput {
 public:
  ConsoleOutput();
  ~ConsoleOutput();
  ConsoleOutput(const ConsoleOutput&) = delete;
  ConsoleOutput& operator=(const ConsoleOutput&) = delete;

  std::ostream& Output() { return output_; }
  std::ostream& Error() { return error_; }

 private:
  void* console_ = nullptr;  // the console's screen, opened here, or null
  HandleBuffer outputBuffer_;
  HandleBuffer errorBuffer_;
  std::ostream output_;
  std::ostream error_;
};

}  // namespace marqel
