// Single lines of text laid out by Qt's text engine, kept for the last few texts: a label's
// measure in the tick and the paint that follows it share one shaping of the new text.
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <deque>
#include <memory>

namespace marqel::ui::qt {

// `text` laid out in `font` as one unwrapped line that keeps its glyphs: drawn again, it is
// not shaped again. The text is taken as it is: a caller leaves the texts that Qt's drawing
// rewrites first (tabs, line breaks, mnemonics) to Qt's usual paths.
std::unique_ptr<QTextLayout> LayOutLine(const QFont& font, const QString& text);

// Whether `text` holds a character that QPainter::drawText draws by a rule of its own (a tab, a
// line break, any other control character).
bool HasControlCharacter(const QString& text);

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

}  // namespace marqel::ui::qt
