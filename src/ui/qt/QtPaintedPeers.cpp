#include "QtPaintedPeers.h"

#include <QLabel>
#include <QPainter>

#include "QtBevelPaint.h"
#include "QtLook.h"
#include "QtTextLines.h"
#include "QtText.h"

namespace marqel::ui::qt {
namespace {

class BevelWidget : public QWidget {
 public:
  BevelWidget(QWidget* parent, TBevel& bevel) : QWidget(parent), bevel_(bevel) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    PaintBevel(painter, rect(), bevel_.Style() == TBevelStyle::bsRaised, palette(), event->rect());
  }

 private:
  TBevel& bevel_;
};

// A transparent label paints what lies beneath it itself, the parent's colour and the bevels
// created before it, so that a new text repaints the label alone and not the window and its
// bevels under it (Qt would otherwise paint every widget beneath a see-through one first). Its
// text it draws from the kept line that the tick's measure laid out, as QLabel draws a plain
// line at the top left, so that a new text is shaped once; any other text QLabel draws.
class LabelWidget : public QLabel {
 public:
  LabelWidget(QWidget* parent, TLabel& label, QtTextLines& lines) : QLabel(parent), label_(label), lines_(lines) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!label_.Transparent()) {
      QLabel::paintEvent(event);
      return;
    }
    const QTextLayout* line = KeptLine();
    {
      QPainter painter(this);
      PaintBeneath(painter);
      if (line != nullptr) {
        painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
        line->draw(&painter, contentsRect().topLeft());
      }
    }
    if (line == nullptr) QLabel::paintEvent(event);
  }

 private:
  // The line QLabel would draw as its plain text, enabled, at the top left with no margin.
  const QTextLayout* KeptLine() {
    const Qt::Alignment align = alignment();
    const bool topLeft = (align & Qt::AlignHorizontal_Mask) == Qt::AlignLeft && (align & Qt::AlignTop);
    if (!isEnabled() || !topLeft || margin() != 0 || indent() > 0 || textFormat() != Qt::PlainText ||
        layoutDirection() != Qt::LeftToRight) {
      return nullptr;
    }
    return lines_.Line(font(), text());
  }

  void PaintBeneath(QPainter& painter) {
    painter.fillRect(rect(), parentWidget()->palette().color(QPalette::Window));
    const TControl* parent = label_.Parent();
    if (parent == nullptr) return;
    for (const TControl* sibling : parent->Controls()) {
      if (sibling == &label_) break;
      const auto* bevel = dynamic_cast<const TBevel*>(sibling);
      if (bevel == nullptr || !bevel->Visible()) continue;
      const TRect& b = bevel->BoundsRect();
      const QRect box(b.Left - label_.Left(), b.Top - label_.Top(), b.Width, b.Height);
      if (box.intersects(rect())) PaintBevel(painter, box, bevel->Style() == TBevelStyle::bsRaised, palette(), rect());
    }
  }

  TLabel& label_;
  QtTextLines& lines_;
};

// How far a transparent label that sizes itself reaches to the right: past any window's edge,
// so that a longer text never needs a new size (the parent clips what lies beyond it).
constexpr int kTransparentLabelReach = 4096;

}  // namespace

QtBevelPeer::QtBevelPeer(TBevel& bevel) : QtControlPeer(bevel, new BevelWidget(ParentWidget(bevel), bevel)) {
  ApplyAll();
}

QtLabelPeer::QtLabelPeer(TLabel& label, QtTextLines& lines)
    : QtControlPeer(label, new LabelWidget(ParentWidget(label), label, lines)), label_(label) {
  auto* widget = static_cast<QLabel*>(Widget());
  widget->setWordWrap(false);
  widget->setTextFormat(Qt::PlainText);
  widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  ApplyAll();
}

void QtLabelPeer::ApplyText() {
  static_cast<QLabel*>(Widget())->setText(ToQString(label_.Caption()));
  if (label_.AutoSize() && !label_.Transparent()) ApplyBounds();
}

void QtLabelPeer::ApplyStyle() {
  auto* widget = static_cast<QLabel*>(Widget());
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (label_.Alignment() == TAlignment::taCenter) horizontal = Qt::AlignHCenter;
  if (label_.Alignment() == TAlignment::taRightJustify) horizontal = Qt::AlignRight;
  widget->setAlignment(horizontal | Qt::AlignTop);
  widget->setAutoFillBackground(!label_.Transparent());
  widget->setAttribute(Qt::WA_OpaquePaintEvent, label_.Transparent());
  ApplyBounds();
}

void QtLabelPeer::ApplyColor() {
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Window, ToQColor(label_.Color()));
  Widget()->setPalette(palette);
}

// An auto-sizing label is as wide as its text, a transparent one as wide as any text; the model
// keeps its designed size.
void QtLabelPeer::ApplyBounds() {
  const TRect& r = label_.BoundsRect();
  const int width =
      label_.PaintedWidth(r.Width, label_.Transparent() ? kTransparentLabelReach : Widget()->sizeHint().width());
  // A transparent label's size is fixed, so that a new text asks its window for no layout pass
  // (Qt posts one to the parent of a widget whose size may vary).
  if (label_.Transparent()) {
    Widget()->setFixedSize(width, r.Height);
  } else {
    Widget()->setMinimumSize(0, 0);
    Widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  Widget()->setGeometry(r.Left, r.Top, width, r.Height);
}

}  // namespace marqel::ui::qt
