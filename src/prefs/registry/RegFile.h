// The store file's text: the registry's REGEDIT4 export format.
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\Marqel]
//   "sensitivity"="27"        text (REG_SZ); "\\" and "\"" are escaped, the NUL is implied
//   "count"=dword:0000001b    a 32-bit number
//   "path"=hex(2):41,00       expandable text; "hex:" is binary, "hex(N):" any other type N
//   @="..."                   the key's unnamed value
//
// A hex value may go on over several lines, each but the last ending in a backslash. A line
// that does not parse is kept and ignored. The file reads as an import of it would leave the
// registry, line by line: where a value appears twice the last line wins, "name"=- removes it,
// and "[-HKEY_CURRENT_USER\Software\Marqel]" deletes that key and every key below it, values
// and all; a section of the key after that line makes it afresh. Values after a deletion line,
// up to the next section, belong to no key, as they do for an import.
//
// Parsing is a pure function of the text, so tests and fuzzers feed it strings. Setting a value
// replaces the lines of that one value, or adds a line to its key, and leaves every other byte of
// the text as it was; the line goes where an import keeps it, after any deletion of its key. A
// text of white space alone (what an editor leaves of an emptied file) is an empty file. A text
// that is not such a file (no REGEDIT4 line first, NUL bytes, more than kMaxFileBytes) is
// damaged: it holds no values and is never rewritten; a Set that would take the text over
// kMaxFileBytes is refused, so that what is written can always be read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Registry.h"

namespace marqel {

class RegFile {
 public:
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // One logical line: a physical line, or a hex value with its continuation lines.
  struct Entry {
    enum class Kind { Header, Blank, Comment, Section, Deletion, Value, Other };
    Kind kind = Kind::Other;
    std::size_t begin = 0;  // the bytes of the text it spans, line ending included
    std::size_t end = 0;
    std::string key;   // a section's or a deletion's path, or that of the section a value lies in ("" if none)
    std::string name;  // a value's name, "" for @
    std::optional<RegistryValue> value;  // nothing for a removal
  };

  // An empty text, or one of white space alone, is a file with nothing in it yet.
  static RegFile Parse(std::string text);
  // A file that could not be read at all: damaged, with no text.
  static RegFile Unreadable();

  bool Damaged() const { return damaged_; }
  const std::string& Text() const { return text_; }
  const std::vector<Entry>& Entries() const { return entries_; }

  // The value as an import of the file would leave it; nothing when absent or removed.
  std::optional<RegistryValue> Find(std::string_view keyPath, std::string_view name) const;
  // Whether an import of the file would leave the key: a section of it, or of a key below it,
  // after the last deletion of it or of a key above it.
  bool HasKey(std::string_view keyPath) const;

  enum class SetResult { Set, Damaged, KeyNotWritable, ValueNotWritable };
  SetResult Set(std::string_view keyPath, std::string_view name, const RegistryValue& value);

  // The line a value is written as, without its line ending; nothing when the name cannot be
  // written in this format (a line break or a NUL in it).
  static std::optional<std::string> FormatValue(std::string_view name, const RegistryValue& value);

 private:
  explicit RegFile(std::string text) : text_(std::move(text)) {}
  void ParseText();
  std::size_t FirstLiveEntry(std::string_view keyPath) const;
  const Entry* LastValueEntry(std::string_view keyPath, std::string_view name) const;
  std::size_t InsertionPointInKey(std::string_view keyPath) const;
  std::string ContinuationEnd() const;

  std::string text_;
  std::vector<Entry> entries_;
  std::string lineEnding_ = "\n";
  bool damaged_ = false;
};

}  // namespace marqel
