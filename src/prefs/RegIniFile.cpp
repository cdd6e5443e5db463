#include "RegIniFile.h"

#include "StoredNumber.h"

namespace marqel {
namespace {

std::string Quoted(const std::string& name) { return "'" + name + "'"; }

bool IsTextType(ValueType type) { return type == ValueType::String || type == ValueType::ExpandString; }

}  // namespace

TRegIniFile::TRegIniFile(const std::string& baseKey) : TRegIniFile(CurrentRegistry(), baseKey) {}

TRegIniFile::TRegIniFile(Registry& registry, const std::string& baseKey) : key_(registry.OpenKey(baseKey)) {}

std::int32_t TRegIniFile::ReadInteger(const std::string& section, const std::string& ident, std::int32_t defaultValue) {
  const ValueRead read = key_->ReadValue(section, ident);
  switch (read.Status) {
    case ReadStatus::Absent:
      return defaultValue;
    case ReadStatus::Unreadable:
      throw ERegistryException("Failed to get data for " + Quoted(ident));
    case ReadStatus::Found:
      break;
  }
  // A value without data reads as empty text whatever its type; only data of another type is an error.
  if (read.Value.Data.empty()) return defaultValue;
  if (!IsTextType(read.Value.Type)) throw ERegistryException("Invalid data type for " + Quoted(ident));
  // Text that is no number counts as missing rather than as an error: "abc" gives the default,
  // "27" gives 27.
  return ReadStoredNumber(read.Value.Data).value_or(defaultValue);
}

bool TRegIniFile::ReadBool(const std::string& section, const std::string& ident, bool defaultValue) {
  // The default travels as 1 or 0, and a stored number other than 0, such as 2 or -1, reads as
  // true.
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

std::optional<std::uint32_t> TRegIniFile::ReadDword(const std::string& section, const std::string& ident) {
  const ValueRead read = key_->ReadValue(section, ident);
  if (read.Status != ReadStatus::Found || read.Value.Type != ValueType::Dword) return std::nullopt;
  const std::string& data = read.Value.Data;
  if (data.size() != sizeof(std::uint32_t)) return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t i = sizeof(std::uint32_t); i-- > 0;) value = value << 8 | static_cast<unsigned char>(data[i]);
  return value;  // little-endian, as the registry stores it
}

void TRegIniFile::WriteInteger(const std::string& section, const std::string& ident, std::int32_t value) {
  switch (key_->WriteValue(section, ident, RegistryValue::Text(std::to_string(value)))) {
    case WriteStatus::Written:
    // A key that could not be opened drops the write silently, so the caller cannot tell it from a
    // written one.
    case WriteStatus::KeyNotOpened:
      return;
    case WriteStatus::KeyNotCreated:
      throw ERegistryException("Failed to create key " + section);
    case WriteStatus::ValueNotSet:
      throw ERegistryException("Failed to set data for " + Quoted(ident));
  }
}

void TRegIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteInteger(section, ident, value ? 1 : 0);
}

}  // namespace marqel
