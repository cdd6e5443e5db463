#include "QtTextLines.h"

#include <QFontMetrics>
#include <QTextLine>
#include <algorithm>

namespace marqel::ui::qt {
namespace {

// Tabs, line breaks and mnemonics are drawn and measured by rules of their own.
bool PlainLine(const QString& text) {
  return !text.isEmpty() && !HasControlCharacter(text) && !text.contains(u'&');
}

// Wide enough that no line wraps.
constexpr qreal kUnwrapped = 1e6;

}  // namespace

bool HasControlCharacter(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0);
  });
}

std::unique_ptr<QTextLayout> LayOutLine(const QFont& font, const QString& text) {
  auto layout = std::make_unique<QTextLayout>(text, font);
  // The glyphs are kept past the layout: without this the layout drops them at its end, and
  // every draw of the line shapes the text again.
  layout->setCacheEnabled(true);
  layout->beginLayout();
  QTextLine line = layout->createLine();
  line.setLineWidth(kUnwrapped);
  layout->endLayout();
  return layout;
}

const QTextLayout* QtTextLines::Line(const QFont& font, const QString& text) {
  if (!PlainLine(text)) return nullptr;
  const auto found = std::find_if(kept_.begin(), kept_.end(),
                                  [&](const Kept& kept) { return kept.text == text && kept.font == font; });
  if (found != kept_.end()) return found->line.get();
  if (kept_.size() == kKept) kept_.pop_back();
  kept_.push_front({font, text, LayOutLine(font, text)});
  return kept_.front().line.get();
}

int QtTextLines::Width(const QFont& font, const QString& text) {
  const QTextLayout* layout = Line(font, text);
  if (layout == nullptr) return QFontMetrics(font).horizontalAdvance(text);
  return qRound(layout->lineAt(0).horizontalAdvance());
}

}  // namespace marqel::ui::qt
