// The registry class the preferences are loaded and saved through. It is opened on a base key
// of the current user's registry ("Software") and reads and writes the values of one of its
// subkeys, the section ("Marqel"), as decimal texts. Closing it (destroying it) closes the base
// key; nothing stays open between one load or save and the next.
//
// A missing section or value, empty data and a text that is no number give the caller's
// default. A value of another type than text is an ERegistryException, and so is a failure to
// read or write; the exception ends the load or save where it arose.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "prefs/registry/Registry.h"

namespace marqel {

class ERegistryException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TRegIniFile {
 public:
  // Opens `baseKey` in the program's registry (CurrentRegistry).
  explicit TRegIniFile(const std::string& baseKey);
  TRegIniFile(Registry& registry, const std::string& baseKey);

  std::int32_t ReadInteger(const std::string& section, const std::string& ident, std::int32_t defaultValue);
  bool ReadBool(const std::string& section, const std::string& ident, bool defaultValue);
  // A 32-bit number stored as one (REG_DWORD, four bytes); nothing for a missing, unreadable or
  // damaged value or one of another type. It never throws.
  std::optional<std::uint32_t> ReadDword(const std::string& section, const std::string& ident);
  // The store could not be read as a whole: every read gives its default (Registry.h).
  bool Damaged() const { return key_->Damaged(); }
  // Writes the number's "%d" text; a write the key's opening refused after creating it is skipped.
  void WriteInteger(const std::string& section, const std::string& ident, std::int32_t value);
  void WriteBool(const std::string& section, const std::string& ident, bool value);

 private:
  std::unique_ptr<RegistryKey> key_;
};

}  // namespace marqel
