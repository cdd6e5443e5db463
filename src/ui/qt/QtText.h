// The program's texts are UTF-8, or single bytes read as Latin-1 where they are not valid UTF-8
// (ui/ProgramText.h); Qt's are Unicode. The one conversion each way.
#pragma once

#include <QString>
#include <string>

#include "ui/ProgramText.h"

namespace marqel::ui::qt {

inline QString ToQString(const std::string& text) {
  const auto size = static_cast<qsizetype>(text.size());
  return IsValidUtf8(text) ? QString::fromUtf8(text.data(), size) : QString::fromLatin1(text.data(), size);
}

// Characters beyond Latin-1 become "?".
inline std::string FromQString(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace marqel::ui::qt
