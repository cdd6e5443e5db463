#include "QtTaskBarEntry.h"

#include <QCloseEvent>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "QtText.h"
#include "QtX11Hints.h"

namespace marqel::ui::qt {

class QtTaskBarEntry::EntryWindow : public QWidget {
 public:
  explicit EntryWindow(QtTaskBarEntry& entry) : QWidget(nullptr, Qt::Window), entry_(entry) {
    constexpr int kOffScreen = -32000;  // where minimised windows go
    setGeometry(kOffScreen, kOffScreen, 1, 1);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowRole("marqel-taskbar-entry");
  }

 protected:
  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isVisible() || isMinimized()) return;
    // Picked in the task bar: back to the minimised state once the window manager is done, and
    // the shown form to the front. A window manager that exits maps its minimised windows: with
    // none left, the entry is unmapped.
    QTimer::singleShot(0, this, [this] {
      if (!isVisible() || isMinimized()) return;
      if (!WindowManagerRunning()) {
        hide();
        return;
      }
      showMinimized();
      if (entry_.raise_) entry_.raise_();
    });
  }
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (entry_.close_) entry_.close_();
  }

 private:
  QtTaskBarEntry& entry_;
};

QtTaskBarEntry::QtTaskBarEntry(std::function<void()> raise, std::function<void()> close)
    : window_(std::make_unique<EntryWindow>(*this)), raise_(std::move(raise)), close_(std::move(close)) {}

QtTaskBarEntry::~QtTaskBarEntry() = default;

QWidget* QtTaskBarEntry::Window() const { return window_.get(); }

void QtTaskBarEntry::Show(bool shown, const std::string& title) {
  if (shown) window_->setWindowTitle(ToQString(title));
  if (shown && !window_->isVisible() && WindowManagerRunning()) {
    window_->showMinimized();
  } else if (!shown && window_->isVisible()) {
    window_->hide();
  }
}

}  // namespace marqel::ui::qt
