// Single lines of text laid out by Qt's text engine, kept for the last few texts: a label's
// measure in the tick and the paint that follows it share one shaping of the new text.
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <deque>
#include <memory>

namespace ui::qt {

class QtTextLines {
 public:
  // The line of `text` in `font`, laid out on the first request; nullptr for a text this does
  // not lay out (empty, or holding a control character or '&'), which is left to Qt's usual
  // paths.
  const QTextLayout* Line(const QFont& font, const QString& text);

  // How wide `text` is drawn in `font`: what QFontMetrics::horizontalAdvance gives, taken from
  // the kept line where there is one.
  int Width(const QFont& font, const QString& text);

 private:
  struct Kept {
    QFont font;
    QString text;
    std::unique_ptr<QTextLayout> line;
  };
  // Three status lines and a text or two more of other labels; the newest first.
  static constexpr std::size_t kKept = 8;
  std::deque<Kept> kept_;
};

}  // namespace ui::qt
