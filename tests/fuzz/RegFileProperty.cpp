// The REGEDIT4 text under any bytes: what the parser says is damaged, that its entries cover the
// text, that every key and value reads as an import of the lines would leave it (key deletions
// included), that writing every value it read gives a text that reads back the same, and that
// setting one value changes that value alone and no byte outside its own line.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "Printable.h"
#include "Properties.h"
#include "prefs/registry/KeyNames.h"
#include "prefs/registry/RegFile.h"

namespace marqel::fuzz {
namespace {

using Entry = RegFile::Entry;

const std::string kMarqelKey = "HKEY_CURRENT_USER\\Software\\Marqel";

bool HasLineBreakOrNul(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

// An emptied file: white space and line breaks alone, perhaps after a byte order mark.
bool LooksBlank(std::string_view text) {
  return text.size() <= RegFile::kMaxFileBytes &&
         WithoutByteOrderMark(text).find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// A text is a store file when it is blank, or starts with a REGEDIT4 line (after a UTF-8 byte
// order mark, blanks around it) and holds no NUL within the size limit.
bool LooksDamaged(std::string_view text) {
  if (LooksBlank(text)) return false;
  if (text.size() > RegFile::kMaxFileBytes || text.find('\0') != std::string_view::npos) return true;
  std::string_view first = WithoutByteOrderMark(text.substr(0, text.find('\n')));
  const std::size_t begin = first.find_first_not_of(" \t\r");
  const std::size_t end = first.find_last_not_of(" \t\r");
  return begin == std::string_view::npos || first.substr(begin, end - begin + 1) != "REGEDIT4";
}

struct ValueName {
  std::string key;
  std::string name;
};

// Every (key, value name) the file mentions, once each however its case is written.
std::vector<ValueName> NamesIn(const RegFile& file) {
  std::vector<ValueName> names;
  for (const Entry& entry : file.Entries()) {
    if (entry.kind != Entry::Kind::Value || entry.key.empty()) continue;
    const bool seen = std::any_of(names.begin(), names.end(), [&](const ValueName& n) {
      return SameName(n.key, entry.key) && SameName(n.name, entry.name);
    });
    if (!seen) names.push_back({entry.key, entry.name});
  }
  return names;
}

std::string Describe(const std::optional<RegistryValue>& value) {
  if (!value) return "(none)";
  return "type " + std::to_string(static_cast<unsigned>(value->Type)) + " " + Printable(value->Data);
}

void RequireSameValue(const RegFile& read, const RegFile& expected, const ValueName& n, const std::string& what) {
  const std::optional<RegistryValue> got = read.Find(n.key, n.name);
  const std::optional<RegistryValue> want = expected.Find(n.key, n.name);
  Require(got == want, what + ": " + Printable(n.key) + " " + Printable(n.name) + " reads " + Describe(got) +
                           ", was " + Describe(want) + "\nin " + Printable(read.Text()));
}

// What an import of the file's lines, one after another, leaves in the registry: the keys, each
// with its values. Worked out here on its own from the entries, to check RegFile's lookups.
class ImportedRegistry {
 public:
  explicit ImportedRegistry(const RegFile& file) {
    for (const Entry& entry : file.Entries()) {
      if (entry.kind == Entry::Kind::Section && !entry.key.empty()) Create(entry.key);
      if (entry.kind == Entry::Kind::Deletion && !entry.key.empty()) Delete(entry.key);
      if (entry.kind == Entry::Kind::Value && !entry.key.empty()) {
        auto& values = keys_[entry.key];
        if (entry.value) {
          values.insert_or_assign(entry.name, *entry.value);
        } else {
          values.erase(entry.name);
        }
      }
    }
  }

  bool HasKey(const std::string& key) const { return keys_.count(key) != 0; }
  std::optional<RegistryValue> Find(const std::string& key, const std::string& name) const {
    const auto found = keys_.find(key);
    if (found == keys_.end()) return std::nullopt;
    const auto value = found->second.find(name);
    if (value == found->second.end()) return std::nullopt;
    return value->second;
  }

 private:
  // Opening a key makes it and every key above it.
  void Create(const std::string& key) {
    keys_[key];
    for (std::size_t slash = key.find('\\'); slash != std::string::npos; slash = key.find('\\', slash + 1)) {
      keys_[key.substr(0, slash)];
    }
  }
  // Deleting a key deletes every key below it.
  void Delete(const std::string& key) {
    for (auto it = keys_.begin(); it != keys_.end();) {
      const std::string& path = it->first;
      const bool below = path.size() > key.size() && path[key.size()] == '\\' && SameName(path.substr(0, key.size()), key);
      it = SameName(path, key) || below ? keys_.erase(it) : std::next(it);
    }
  }

  std::map<std::string, std::map<std::string, RegistryValue, NameLess>, NameLess> keys_;
};

// Every key and value the file names reads as the import leaves it.
void CheckReadsAsImported(const RegFile& file, const std::string& what) {
  const ImportedRegistry imported(file);
  for (const Entry& entry : file.Entries()) {
    if (entry.key.empty()) continue;
    Require(file.HasKey(entry.key) == imported.HasKey(entry.key),
            what + ": the key " + Printable(entry.key) + " is there: " + std::to_string(file.HasKey(entry.key)) +
                "\nin " + Printable(file.Text()));
    if (entry.kind != Entry::Kind::Value) continue;
    const std::optional<RegistryValue> got = file.Find(entry.key, entry.name);
    const std::optional<RegistryValue> want = imported.Find(entry.key, entry.name);
    Require(got == want, what + ": " + Printable(entry.key) + " " + Printable(entry.name) + " reads " + Describe(got) +
                             ", an import leaves " + Describe(want) + "\nin " + Printable(file.Text()));
  }
}

void CheckParse(const RegFile& file, std::string_view text) {
  Require(file.Damaged() == LooksDamaged(text), "damaged is " + std::to_string(file.Damaged()) + " for " + Printable(text));
  if (file.Damaged() || LooksBlank(text)) {
    Require(file.Entries().empty(), "a damaged or blank text has entries");
    return;
  }
  std::size_t at = 0;
  for (const Entry& entry : file.Entries()) {
    Require(entry.begin == at && entry.end > entry.begin, "the entries leave a gap or overlap at byte " + std::to_string(at));
    at = entry.end;
  }
  Require(at == text.size(), "the entries end at byte " + std::to_string(at) + " of " + std::to_string(text.size()));
  Require(file.Entries().front().kind == Entry::Kind::Header, "the first entry is not the header");
}

// Every value read, written into a file of its own, reads back as it was.
void CheckWriteReadsBack(const RegFile& file) {
  RegFile written = RegFile::Parse("");
  std::vector<ValueName> writable;
  for (const ValueName& n : NamesIn(file)) {
    if (HasLineBreakOrNul(n.key) || HasLineBreakOrNul(n.name)) continue;  // the format cannot hold them
    writable.push_back(n);
    const std::optional<RegistryValue> value = file.Find(n.key, n.name);
    if (!value) continue;  // removed
    Require(written.Set(n.key, n.name, *value) == RegFile::SetResult::Set, "a value read could not be written: " + Printable(n.name));
  }
  const RegFile reread = RegFile::Parse(written.Text());
  Require(!reread.Damaged(), "the written text is damaged: " + Printable(written.Text()));
  for (const ValueName& n : writable) RequireSameValue(reread, file, n, "written and read back");
  for (const ValueName& n : NamesIn(reread)) RequireSameValue(reread, file, n, "a value the writing made up");
}

RegFile::SetResult ExpectedSetResult(const RegFile& file, std::string_view key, std::string_view name) {
  if (file.Damaged()) return RegFile::SetResult::Damaged;
  if (key.empty() || key.front() == '-' || HasLineBreakOrNul(key)) return RegFile::SetResult::KeyNotWritable;
  if (HasLineBreakOrNul(name)) return RegFile::SetResult::ValueNotWritable;
  return RegFile::SetResult::Set;
}

const Entry* LastEntryOf(const RegFile& file, std::string_view key, std::string_view name) {
  const Entry* last = nullptr;
  for (const Entry& entry : file.Entries()) {
    if (entry.kind == Entry::Kind::Value && SameName(entry.key, key) && SameName(entry.name, name)) last = &entry;
  }
  return last;
}

// The new text is the old one with at most the replaced value's bytes taken out and new ones put in.
void RequireOnlyOwnBytesChanged(std::string_view before, std::string_view after, const Entry* replaced) {
  const std::size_t limit = std::min(before.size(), after.size());
  std::size_t prefix = 0;
  while (prefix < limit && before[prefix] == after[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < limit - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
  const std::size_t removedBegin = prefix;
  const std::size_t removedEnd = before.size() - suffix;
  if (removedBegin == removedEnd) return;
  Require(replaced != nullptr && replaced->begin <= removedBegin && removedEnd <= replaced->end,
          "bytes " + std::to_string(removedBegin) + " to " + std::to_string(removedEnd) +
              " changed outside the value's own line:\n" + Printable(before) + "\nbecame\n" + Printable(after));
}

void CheckSet(const RegFile& file, const std::string& key, const std::string& name, const RegistryValue& value) {
  RegFile changed = file;
  const RegFile::SetResult result = changed.Set(key, name, value);
  // A text that would grow past the size the store reads is refused too.
  const std::optional<std::string> line = RegFile::FormatValue(name, value);
  const bool mayBeTooLarge = line && file.Text().size() + line->size() + key.size() + 16 > RegFile::kMaxFileBytes;
  const bool refusedAsTooLarge = mayBeTooLarge && result == RegFile::SetResult::ValueNotWritable &&
                                 ExpectedSetResult(file, key, name) == RegFile::SetResult::Set;
  Require(refusedAsTooLarge || result == ExpectedSetResult(file, key, name),
          "Set gave " + std::to_string(static_cast<int>(result)) + " for " + Printable(key) + " " + Printable(name));
  if (result != RegFile::SetResult::Set) {
    Require(changed.Text() == file.Text(), "a refused Set changed the text");
    return;
  }
  const RegFile reread = RegFile::Parse(changed.Text());
  Require(!reread.Damaged(), "the text after Set is damaged: " + Printable(changed.Text()));
  Require(reread.Find(key, name) == value, "the value set reads " + Describe(reread.Find(key, name)) + " in " +
                                               Printable(changed.Text()));
  Require(reread.HasKey(key), "the key set is not there in " + Printable(changed.Text()));
  CheckReadsAsImported(reread, "after Set");
  for (const ValueName& n : NamesIn(file)) {
    if (SameName(n.key, key) && SameName(n.name, name)) continue;
    RequireSameValue(reread, file, n, "another value after Set");
  }
  for (const ValueName& n : NamesIn(reread)) {
    if (SameName(n.key, key) && SameName(n.name, name)) continue;
    RequireSameValue(reread, file, n, "a value the Set made out of other lines");
  }
  // A blank text is an empty file: the new one starts afresh.
  if (LooksBlank(file.Text())) {
    Require(changed.Text().starts_with("REGEDIT4"), "a blank text was not started afresh: " + Printable(changed.Text()));
    return;
  }
  RequireOnlyOwnBytesChanged(file.Text(), changed.Text(), LastEntryOf(file, key, name));
}

RegistryValue ValueFrom(FuzzInput& in) {
  const std::uint8_t kind = in.Byte();
  const std::string data(in.Text());
  switch (kind % 8) {
    case 0:
    case 1:
    case 2: return RegistryValue::Text(data);
    case 3: return RegistryValue{ValueType::Dword, data};
    case 4: return RegistryValue{ValueType::Binary, data};
    case 5: return RegistryValue{ValueType::ExpandString, data};
    case 6: return RegistryValue{ValueType::String, data};
    default: return RegistryValue{static_cast<ValueType>(in.Byte()), data};
  }
}

// The key a Set goes to: ours, one of the file's own sections, any text, or ours in other case.
std::string KeyFrom(std::uint8_t choice, const std::string& keyText, const RegFile& file) {
  std::vector<std::string> sections;
  for (const Entry& entry : file.Entries()) {
    if (entry.kind == Entry::Kind::Section && !entry.key.empty()) sections.push_back(entry.key);
  }
  switch (choice % 4) {
    case 1: {
      if (sections.empty()) return kMarqelKey;
      const std::size_t index = keyText.empty() ? 0 : static_cast<unsigned char>(keyText[0]);
      return sections[index % sections.size()];
    }
    case 2: return keyText;
    case 3: {
      std::string lower = kMarqelKey;
      std::transform(lower.begin(), lower.end(), lower.begin(), FoldCase);
      return lower;
    }
    default: return kMarqelKey;
  }
}

}  // namespace

void CheckRegFile(std::string_view input) {
  FuzzInput in(input);
  const std::uint8_t choice = in.Byte();
  const std::string name(in.Text());
  const RegistryValue value = ValueFrom(in);
  const std::string keyText(in.Text());
  const std::string_view text = in.Rest();

  const RegFile file = RegFile::Parse(std::string(text));
  CheckParse(file, text);
  if (!file.Damaged()) {
    CheckReadsAsImported(file, "parsed");
    CheckWriteReadsBack(file);
  }

  CheckSet(file, KeyFrom(choice, keyText, file), name, value);
}

}  // namespace marqel::fuzz
