#include "QtMemoPeer.h"

#include <QFrame>
#include <QPainter>

#include "QtText.h"

namespace ui::qt {
namespace {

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
    int top = area.top();
    for (const std::string& line : memo_.Lines().Lines()) {
      if (top >= area.bottom()) break;
      painter.drawText(QRect(area.left(), top, area.width(), TMemo::kRowPitch),
                       horizontal | Qt::AlignVCenter | Qt::TextSingleLine, ToQString(line));
      top += TMemo::kRowPitch;
    }
  }

 private:
  TMemo& memo_;
};

}  // namespace

QtMemoPeer::QtMemoPeer(TMemo& memo) : QtControlPeer(memo, new MemoWidget(ParentWidget(memo), memo)) {
  ApplyAll();
}

void QtMemoPeer::ApplyLines() { Widget()->update(); }

void QtMemoPeer::ApplyStyle() { Widget()->update(); }

}  // namespace ui::qt
