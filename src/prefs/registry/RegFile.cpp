#include "RegFile.h"

#include <cstdint>

#include "KeyNames.h"
#include "ui/HexDigit.h"

namespace marqel {
namespace {

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNoSection = "";

// A carriage return that ends no line counts as blank too.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameName(text.substr(0, prefix.size()), prefix);
}

std::optional<std::uint32_t> ParseHexNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    const int digit = ui::HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

// One physical line of the text: its content without the line ending, and where it ends.
struct PhysicalLine {
  std::string_view content;
  std::size_t end = 0;  // just past the line ending
};

PhysicalLine LineAt(std::string_view text, std::size_t begin) {
  const std::size_t newline = text.find('\n', begin);
  const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
  if (newline == std::string_view::npos) return {text.substr(begin), end};
  std::string_view content = text.substr(begin, newline - begin);
  if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
  return {content, end};
}

// A quoted text with "\\" and "\"" escaped, starting at the opening quote. Advances `text` past
// the closing quote.
std::optional<std::string> TakeQuoted(std::string_view& text) {
  if (text.empty() || text.front() != '"') return std::nullopt;
  std::string result;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      text.remove_prefix(i + 1);
      return result;
    }
    if (c == '\\') {
      if (i + 1 >= text.size() || (text[i + 1] != '\\' && text[i + 1] != '"')) return std::nullopt;
      result.push_back(text[++i]);
      continue;
    }
    result.push_back(c);
  }
  return std::nullopt;
}

// "41,00,42": bytes as one or two hexadecimal digits separated by commas; nothing at all is no bytes.
std::optional<std::string> ParseByteList(std::string_view list) {
  std::string bytes;
  list = TrimBlanks(list);
  if (list.empty()) return bytes;
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view item = TrimBlanks(list.substr(0, comma));
    if (item.empty() || item.size() > 2) return std::nullopt;
    const std::optional<std::uint32_t> byte = ParseHexNumber(item);
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
    if (comma == std::string_view::npos) return bytes;
    list.remove_prefix(comma + 1);
  }
}

// The part after "=": a quoted text, dword:, hex:, hex(N): or "-" for a removal.
struct ParsedData {
  bool ok = false;
  std::optional<RegistryValue> value;
};

ParsedData ParseData(std::string_view data) {
  data = TrimBlanks(data);
  if (data == "-") return {true, std::nullopt};
  if (!data.empty() && data.front() == '"') {
    std::optional<std::string> text = TakeQuoted(data);
    if (!text || !TrimBlanks(data).empty()) return {};
    return {true, RegistryValue::Text(*text)};
  }
  if (StartsWithNoCase(data, "dword:")) {
    const std::optional<std::uint32_t> number = ParseHexNumber(data.substr(6));
    if (!number) return {};
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((*number >> shift) & 0xFF));
    return {true, RegistryValue{ValueType::Dword, bytes}};
  }
  if (!StartsWithNoCase(data, "hex")) return {};
  data.remove_prefix(3);
  ValueType type = ValueType::Binary;
  if (!data.empty() && data.front() == '(') {
    const std::size_t close = data.find(')');
    if (close == std::string_view::npos) return {};
    const std::optional<std::uint32_t> number = ParseHexNumber(data.substr(1, close - 1));
    if (!number) return {};
    type = static_cast<ValueType>(*number);
    data.remove_prefix(close + 1);
  }
  if (data.empty() || data.front() != ':') return {};
  std::optional<std::string> bytes = ParseByteList(data.substr(1));
  if (!bytes) return {};
  return {true, RegistryValue{type, std::move(*bytes)}};
}

// The name before "=": "@" or a quoted text. Advances `text` past the "=".
std::optional<std::string> TakeValueName(std::string_view& text) {
  std::string name;
  if (!text.empty() && text.front() == '@') {
    text.remove_prefix(1);
  } else {
    std::optional<std::string> quoted = TakeQuoted(text);
    if (!quoted) return std::nullopt;
    name = std::move(*quoted);
  }
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  if (text.empty() || text.front() != '=') return std::nullopt;
  text.remove_prefix(1);
  return name;
}

bool ContinuesOnNextLine(std::string_view content) {
  content = TrimBlanks(content);
  return !content.empty() && content.back() == '\\';
}

bool IsHexData(std::string_view afterName) { return StartsWithNoCase(TrimBlanks(afterName), "hex"); }

std::string QuoteText(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') quoted.push_back('\\');
    quoted.push_back(c);
  }
  quoted.push_back('"');
  return quoted;
}

bool HasLineBreakOrNul(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

// Text data that can be written between quotes: one NUL, at the end, and no line break.
bool IsPlainText(const RegistryValue& value) {
  if (value.Type != ValueType::String || value.Data.empty() || value.Data.back() != '\0') return false;
  return !HasLineBreakOrNul(std::string_view(value.Data).substr(0, value.Data.size() - 1));
}

std::string HexList(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string list;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) list.push_back(',');
    const auto byte = static_cast<unsigned char>(bytes[i]);
    list.push_back(kDigits[byte >> 4]);
    list.push_back(kDigits[byte & 0xF]);
  }
  return list;
}

std::string HexNumber(std::uint32_t number, int minDigits) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[number & 0xF]);
    number >>= 4;
  } while (number != 0);
  while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
  return digits;
}

std::string FormatData(const RegistryValue& value) {
  if (IsPlainText(value)) return QuoteText(std::string_view(value.Data).substr(0, value.Data.size() - 1));
  if (value.Type == ValueType::Dword && value.Data.size() == 4) {
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(value.Data[i]);
    return "dword:" + HexNumber(number, 8);
  }
  if (value.Type == ValueType::Binary) return "hex:" + HexList(value.Data);
  return "hex(" + HexNumber(static_cast<std::uint32_t>(value.Type), 1) + "):" + HexList(value.Data);
}

bool IsWritableKeyPath(std::string_view path) {
  return !path.empty() && path.front() != '-' && !HasLineBreakOrNul(path);
}

// The length of the line ending just before `end`: 2 for CR LF, 1 for LF, 0 for none.
std::size_t LineEndingLength(std::string_view text, std::size_t end) {
  if (end == 0 || text[end - 1] != '\n') return 0;
  return (end >= 2 && text[end - 2] == '\r') ? 2 : 1;
}

// The content of the physical line that ends at `end`, just past its line ending.
std::string_view LineEndingAt(std::string_view text, std::size_t end) {
  const std::size_t contentEnd = end - LineEndingLength(text, end);
  const std::size_t newline = contentEnd == 0 ? std::string_view::npos : text.rfind('\n', contentEnd - 1);
  const std::size_t begin = newline == std::string_view::npos ? 0 : newline + 1;
  return text.substr(begin, contentEnd - begin);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  return text;
}

bool IsRecognisedHeader(std::string_view firstLine) { return TrimBlanks(WithoutByteOrderMark(firstLine)) == kHeader; }

// White space and line breaks alone, perhaps after a byte order mark: an emptied file.
bool IsBlankText(std::string_view text) {
  return WithoutByteOrderMark(text).find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Whether the key `path` is `ancestor` or lies below it, so that deleting `ancestor` deletes it.
bool IsSameOrBelow(std::string_view path, std::string_view ancestor) {
  if (ancestor.empty() || path.size() < ancestor.size() || !SameName(path.substr(0, ancestor.size()), ancestor)) {
    return false;
  }
  return path.size() == ancestor.size() || path[ancestor.size()] == '\\';
}

}  // namespace

RegFile RegFile::Parse(std::string text) {
  RegFile file(std::move(text));
  file.ParseText();
  return file;
}

RegFile RegFile::Unreadable() {
  RegFile file{std::string()};
  file.damaged_ = true;
  return file;
}

void RegFile::ParseText() {
  entries_.clear();
  damaged_ = false;
  const std::string_view text = text_;
  if (text.size() <= kMaxFileBytes && IsBlankText(text)) return;
  const PhysicalLine header = LineAt(text, 0);
  if (text.size() > kMaxFileBytes || text.find('\0') != std::string_view::npos || !IsRecognisedHeader(header.content)) {
    damaged_ = true;
    return;
  }
  lineEnding_ = (header.end >= 2 && text[header.end - 2] == '\r') ? "\r\n" : "\n";
  entries_.push_back({Entry::Kind::Header, 0, header.end, {}, {}, {}});

  std::string section(kNoSection);
  std::size_t begin = header.end;
  while (begin < text.size()) {
    PhysicalLine line = LineAt(text, begin);
    Entry entry{Entry::Kind::Other, begin, line.end, {}, {}, {}};
    const std::string_view trimmed = TrimBlanks(line.content);
    if (trimmed.empty()) {
      entry.kind = Entry::Kind::Blank;
    } else if (trimmed.front() == ';') {
      entry.kind = Entry::Kind::Comment;
    } else if (trimmed.front() == '[') {
      // A key being deleted, or a header that does not close, opens a section that is nobody's.
      const bool closed = trimmed.size() > 2 && trimmed.back() == ']';
      if (closed && trimmed[1] == '-') {
        section = kNoSection;
        entry.kind = Entry::Kind::Deletion;
        entry.key = std::string(trimmed.substr(2, trimmed.size() - 3));
      } else {
        section = closed ? std::string(trimmed.substr(1, trimmed.size() - 2)) : std::string(kNoSection);
        entry.kind = Entry::Kind::Section;
        entry.key = section;
      }
    } else if (trimmed.front() == '"' || trimmed.front() == '@') {
      std::string_view rest = trimmed;
      std::optional<std::string> name = TakeValueName(rest);
      if (name) {
        std::string data(rest);
        if (IsHexData(rest)) {
          while (ContinuesOnNextLine(line.content) && line.end < text.size()) {
            data.erase(data.find_last_of('\\'));
            line = LineAt(text, line.end);
            data += line.content;
          }
          entry.end = line.end;
        }
        ParsedData parsed = ParseData(data);
        if (parsed.ok) {
          entry.kind = Entry::Kind::Value;
          entry.key = section;
          entry.name = std::move(*name);
          entry.value = std::move(parsed.value);
        }
      }
    }
    entries_.push_back(std::move(entry));
    begin = entries_.back().end;
  }
}

// The index of the first entry after the last deletion of the key or of a key above it: what an
// import does with the key starts there.
std::size_t RegFile::FirstLiveEntry(std::string_view keyPath) const {
  for (std::size_t i = entries_.size(); i > 0; --i) {
    const Entry& entry = entries_[i - 1];
    if (entry.kind == Entry::Kind::Deletion && IsSameOrBelow(keyPath, entry.key)) return i;
  }
  return 0;
}

const RegFile::Entry* RegFile::LastValueEntry(std::string_view keyPath, std::string_view name) const {
  const std::size_t first = FirstLiveEntry(keyPath);
  for (std::size_t i = entries_.size(); i > first; --i) {
    const Entry& entry = entries_[i - 1];
    if (entry.kind == Entry::Kind::Value && SameName(entry.key, keyPath) && SameName(entry.name, name)) return &entry;
  }
  return nullptr;
}

bool RegFile::HasKey(std::string_view keyPath) const {
  if (keyPath.empty()) return false;
  for (std::size_t i = FirstLiveEntry(keyPath); i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    if (entry.kind == Entry::Kind::Section && IsSameOrBelow(entry.key, keyPath)) return true;
  }
  return false;
}

std::optional<RegistryValue> RegFile::Find(std::string_view keyPath, std::string_view name) const {
  if (keyPath.empty()) return std::nullopt;
  const Entry* entry = LastValueEntry(keyPath, name);
  if (entry == nullptr) return std::nullopt;
  return entry->value;
}

// Just past the last line of the key's last section that is not blank, so that the blank lines
// that part it from the next section stay where they are; npos when the file has no such section
// after the key's last deletion.
std::size_t RegFile::InsertionPointInKey(std::string_view keyPath) const {
  std::size_t point = std::string::npos;
  bool inKey = false;
  for (std::size_t i = FirstLiveEntry(keyPath); i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    if (entry.kind == Entry::Kind::Deletion) {
      inKey = false;  // another key's deletion; the lines after it are nobody's
    } else if (entry.kind == Entry::Kind::Section) {
      inKey = SameName(entry.key, keyPath);
      if (inKey) point = entry.end;
    } else if (inKey && entry.kind != Entry::Kind::Blank) {
      point = entry.end;
    }
  }
  return point;
}

RegFile::SetResult RegFile::Set(std::string_view keyPath, std::string_view name, const RegistryValue& value) {
  if (damaged_) return SetResult::Damaged;
  if (!IsWritableKeyPath(keyPath)) return SetResult::KeyNotWritable;
  const std::optional<std::string> line = FormatValue(name, value);
  if (!line) return SetResult::ValueNotWritable;

  // A text the store could not read back is never made: it would read as damaged from then on.
  std::string before = text_;
  if (entries_.empty()) {  // nothing yet, or white space alone
    text_ = std::string(kHeader) + lineEnding_;
    ParseText();
  }
  if (const Entry* existing = LastValueEntry(keyPath, name)) {
    // The value's own line ending stays, and so does the lack of one on a last line.
    text_.replace(existing->begin, existing->end - existing->begin - LineEndingLength(text_, existing->end), *line);
  } else if (const std::size_t point = InsertionPointInKey(keyPath); point != std::string::npos) {
    std::string lines = *line + lineEnding_;
    if (ContinuesOnNextLine(LineEndingAt(text_, point))) lines = ContinuationEnd() + lines;
    if (point == 0 || text_[point - 1] != '\n') lines = lineEnding_ + lines;
    text_.insert(point, lines);
  } else {
    const bool continues = ContinuesOnNextLine(LineEndingAt(text_, text_.size()));
    if (text_.back() != '\n') text_ += lineEnding_;
    if (continues) text_ += ContinuationEnd();
    if (entries_.back().kind != Entry::Kind::Blank) text_ += lineEnding_;
    text_ += "[" + std::string(keyPath) + "]" + lineEnding_ + *line + lineEnding_;
  }
  if (text_.size() > kMaxFileBytes) {
    text_ = std::move(before);
    ParseText();
    return SetResult::ValueNotWritable;
  }
  ParseText();
  return SetResult::Set;
}

// A broken hex value that ends the file would take the next line written as its continuation. A
// line of its own ends it first: a comment, since no hex data ends in ";", so that the broken
// value stays broken; a blank line would complete a value that lacks only its last line.
std::string RegFile::ContinuationEnd() const { return ";" + lineEnding_; }

std::optional<std::string> RegFile::FormatValue(std::string_view name, const RegistryValue& value) {
  if (HasLineBreakOrNul(name)) return std::nullopt;
  return (name.empty() ? std::string("@") : QuoteText(name)) + "=" + FormatData(value);
}

}  // namespace marqel
