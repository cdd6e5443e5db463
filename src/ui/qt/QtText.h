// The program's texts are single-byte Latin-1; Qt's are Unicode. The one conversion each way.
#pragma once

#include <QString>
#include <string>

namespace ui::qt {

inline QString ToQString(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Characters beyond Latin-1 become "?".
inline std::string FromQString(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace ui::qt
