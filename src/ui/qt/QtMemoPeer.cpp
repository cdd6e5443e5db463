#include "QtMemoPeer.h"

#include <QFrame>
#include <QPainter>
#include <QTextLayout>
#include <memory>
#include <string>
#include <vector>

#include "QtText.h"
#include "QtTextLines.h"

namespace marqel::ui::qt {
namespace {

// A memo's rows, each laid out once and kept while its text and the font stay: a refill that
// brings the same texts back shapes nothing.
class KeptRows {
 public:
  // The line of row `index` holding `text`; nullptr for a row that is left to drawText (empty, or
  // holding a control character).
  const QTextLayout* Row(std::size_t index, const QFont& font, const std::string& text) {
    if (!(font == font_)) {
      rows_.clear();
      font_ = font;
    }
    if (index >= rows_.size()) rows_.resize(index + 1);
    Kept& row = rows_[index];
    if (!row.laidOut || row.text != text) {
      row.text = text;
      row.laidOut = true;
      const QString line = ToQString(text);
      row.line = line.isEmpty() || HasControlCharacter(line) ? nullptr : LayOutLine(font, line);
    }
    return row.line.get();
  }

  // Lets go of the rows from `count` on.
  void Keep(std::size_t count) {
    if (rows_.size() > count) rows_.resize(count);
  }

 private:
  struct Kept {
    std::string text;
    bool laidOut = false;
    std::unique_ptr<QTextLayout> line;
  };
  QFont font_;
  std::vector<Kept> rows_;
};

// Draws a kept line in `box` where QPainter::drawText(box, horizontal | Qt::AlignVCenter |
// Qt::TextSingleLine, text) draws it: centred on the line's ascent and descent, clipped to the
// box where it reaches past it.
void DrawRow(QPainter& painter, const QTextLayout& layout, const QRectF& box, Qt::Alignment horizontal) {
  const QTextLine line = layout.lineAt(0);
  const qreal height = line.ascent() + line.descent();
  const qreal width = line.naturalTextWidth();
  const qreal advance = line.horizontalAdvance();
  const qreal y = (box.height() - height) / 2;
  qreal boundsX = 0;
  qreal x = 0;
  if (horizontal & Qt::AlignRight) {
    boundsX = box.width() - width;
    x = box.width() - advance;
  } else if (horizontal & Qt::AlignHCenter) {
    boundsX = (box.width() - width) / 2;
    x = (box.width() - advance) / 2;
  }
  const bool clip = !box.contains(QRectF(box.x() + boundsX, box.y() + y, width, height));
  if (clip) {
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
  }
  line.draw(&painter, QPointF(box.x() + x, box.y() + y));
  if (clip) painter.restore();
}

class MemoWidget : public QFrame {
 public:
  MemoWidget(QWidget* parent, TMemo& memo) : QFrame(parent), memo_(memo) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    const QRect area = contentsRect().adjusted(2, 1, -2, 0);
    const Qt::Alignment horizontal =
        memo_.Alignment() == TAlignment::taRightJustify ? Qt::AlignRight
        : memo_.Alignment() == TAlignment::taCenter     ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
    const bool keptRows = layoutDirection() == Qt::LeftToRight;
    int top = area.top();
    std::size_t index = 0;
    for (const std::string& text : memo_.Lines().Lines()) {
      if (top >= area.bottom()) break;
      const QRect box(area.left(), top, area.width(), TMemo::kRowPitch);
      const QTextLayout* line = keptRows ? rows_.Row(index, painter.font(), text) : nullptr;
      if (line != nullptr) {
        DrawRow(painter, *line, box, horizontal);
      } else if (!text.empty()) {
        painter.drawText(box, horizontal | Qt::AlignVCenter | Qt::TextSingleLine, ToQString(text));
      }
      top += TMemo::kRowPitch;
      ++index;
    }
    rows_.Keep(index);
  }

 private:
  TMemo& memo_;
  KeptRows rows_;
};

}  // namespace

QtMemoPeer::QtMemoPeer(TMemo& memo) : QtControlPeer(memo, new MemoWidget(ParentWidget(memo), memo)) {
  ApplyAll();
}

// A screen reader reads the rows as the widget's name, one row a line.
void QtMemoPeer::ApplyLines() {
  QString rows;
  for (const std::string& text : static_cast<const TMemo&>(Control()).Lines().Lines()) {
    if (!rows.isEmpty()) rows += QLatin1Char('\n');
    rows += ToQString(text);
  }
  Widget()->setAccessibleName(rows);
  Widget()->update();
}

void QtMemoPeer::ApplyStyle() {
  QtControlPeer::ApplyStyle();
  Widget()->update();
}

}  // namespace marqel::ui::qt
