#include "QtPaintedPeers.h"

#include <QLabel>
#include <QPainter>

#include "QtLook.h"
#include "QtText.h"

namespace ui::qt {
namespace {

// A one-pixel 3D box: light on the top and left, shadow on the bottom and right when raised.
class BevelWidget : public QWidget {
 public:
  BevelWidget(QWidget* parent, TBevel& bevel) : QWidget(parent), bevel_(bevel) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const bool raised = bevel_.Style() == TBevelStyle::bsRaised;
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor topLeft = raised ? light : shadow;
    const QColor bottomRight = raised ? shadow : light;
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(topLeft);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(bottomRight);
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
  }

 private:
  TBevel& bevel_;
};

}  // namespace

QtBevelPeer::QtBevelPeer(TBevel& bevel) : QtControlPeer(bevel, new BevelWidget(ParentWidget(bevel), bevel)) {
  ApplyAll();
}

QtLabelPeer::QtLabelPeer(TLabel& label) : QtControlPeer(label, new QLabel(ParentWidget(label))), label_(label) {
  auto* widget = static_cast<QLabel*>(Widget());
  widget->setWordWrap(false);
  widget->setTextFormat(Qt::PlainText);
  widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  ApplyAll();
}

void QtLabelPeer::ApplyText() {
  static_cast<QLabel*>(Widget())->setText(ToQString(label_.Caption()));
  if (label_.AutoSize()) ApplyBounds();
}

void QtLabelPeer::ApplyStyle() {
  auto* widget = static_cast<QLabel*>(Widget());
  Qt::Alignment horizontal = Qt::AlignLeft;
  if (label_.Alignment() == TAlignment::taCenter) horizontal = Qt::AlignHCenter;
  if (label_.Alignment() == TAlignment::taRightJustify) horizontal = Qt::AlignRight;
  widget->setAlignment(horizontal | Qt::AlignTop);
  widget->setAutoFillBackground(!label_.Transparent());
  ApplyBounds();
}

void QtLabelPeer::ApplyColor() {
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Window, ToQColor(label_.Color()));
  Widget()->setPalette(palette);
}

// An auto-sizing label is as wide as its text; the model keeps its designed size.
void QtLabelPeer::ApplyBounds() {
  const TRect& r = label_.BoundsRect();
  int width = r.Width;
  if (label_.AutoSize()) width = std::max(r.Width, Widget()->sizeHint().width());
  Widget()->setGeometry(r.Left, r.Top, width, r.Height);
}

}  // namespace ui::qt
