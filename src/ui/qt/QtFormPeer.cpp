#include "QtFormPeer.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "QtText.h"
#include "QtWindowWatch.h"
#include "QtWidgetSet.h"
#include "QtX11Hints.h"
#include "ui/Application.h"
#include "ui/Dispatch.h"
#include "ui/KeyNavigation.h"

namespace marqel::ui::qt {
namespace {

class FormWindow : public QWidget {
 public:
  FormWindow() : QWidget(nullptr) {}
  QtFormPeer* peer = nullptr;

  // Qt's record of the lost window goes, and a new native window is made in its place.
  void Recreate() {
    destroy(true, true);
    create();
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (peer != nullptr) peer->NativeCloseRequested();
  }
  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    if (peer != nullptr && event->spontaneous()) peer->NativeMoved();
  }
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    if (peer != nullptr) peer->NativeFrameKnown();
  }
  // Escape from any widget of the window ends here; the check box and the buttons leave it.
  void keyPressEvent(QKeyEvent* event) override {
    if (peer != nullptr && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      peer->NativeEscape();
      return;
    }
    QWidget::keyPressEvent(event);
  }
  // Tab and Backtab from any widget of the window end here.
  bool focusNextPrevChild(bool next) override {
    if (peer == nullptr) return QWidget::focusNextPrevChild(next);
    peer->NativeTab(next);
    return true;
  }
};

Qt::WindowFlags FlagsFor(const TForm& form, const QtWidgetSet& widgets) {
  Qt::WindowFlags flags;
  switch (form.BorderStyle()) {
    case TBorderStyle::bsNone:
      flags = Qt::Window | Qt::FramelessWindowHint;
      if (!form.ActivateOnShow() && widgets.BorderlessUnfocusedBypassWindowManager())
        flags |= Qt::X11BypassWindowManagerHint;
      break;
    case TBorderStyle::bsToolWindow:
      flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
    case TBorderStyle::bsSingle:
      flags = Qt::Window;
      break;
  }
  if (form.FormStyle() == TFormStyle::fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

}  // namespace

QtFormPeer::QtFormPeer(TForm& form, QtWidgetSet& widgets)
    : QtControlPeer(form, new FormWindow), form_(form), widgets_(widgets) {
  auto* window = static_cast<FormWindow*>(Widget());
  window->peer = this;
  window->setAutoFillBackground(true);
  ApplyAll();
  window->winId();  // the native window exists from here on, mapped or not
  WatchNativeWindow(*this);
}

QtFormPeer::~QtFormPeer() {
  ForgetNativeWindow(*this);
  widgets_.FormShown(form_, false);
}

// Qt makes a new native window for new flags, so they are set only when the kind of window
// changes. A hidden window gets its new native window when it is next shown: floating or docking
// the strip, which changes its border and its form style while it is hidden, builds one native
// window, not one for each.
void QtFormPeer::ApplyWindowKind() {
  QWidget* window = Widget();
  window->setAttribute(Qt::WA_ShowWithoutActivating, !form_.ActivateOnShow());
  const Qt::WindowFlags flags = FlagsFor(form_, widgets_);
  if (flags == kind_) return;
  kind_ = flags;
  const bool wasVisible = window->isVisible();
  window->setWindowFlags(flags);
  ApplyText();  // the name depends on the title bar
  frame_ = QMargins();
  ApplyBounds();
  if (wasVisible) ApplyVisible();
}

// The native window's name. A window with no title bar draws no name, and one with a blank
// caption has none of its own: the task bars, window lists and tools that find windows by name
// would show Qt's stand-in (the lower-case application name) or nothing, so the window takes the
// application's title. Qt writes the name into every native window it makes for the widget, so it
// holds after any number of new windows. A window with a title bar shows its own caption.
std::string QtFormPeer::NativeName() const {
  const std::string& caption = form_.Caption();
  const bool blank = caption.find_first_not_of(' ') == std::string::npos;
  if (form_.BorderStyle() != TBorderStyle::bsNone || !blank || Application == nullptr) return caption;
  return Application->Title();
}

void QtFormPeer::ApplyText() { Widget()->setWindowTitle(ToQString(NativeName())); }

QSize QtFormPeer::ClientSize() const {
  const TRect& r = form_.BoundsRect();
  return {std::max(1, r.Width - frame_.left() - frame_.right()), std::max(1, r.Height - frame_.top() - frame_.bottom())};
}

void QtFormPeer::ApplyBounds() {
  QWidget* window = Widget();
  const TRect& r = form_.BoundsRect();
  const int clientWidth = ClientSize().width();
  const int clientHeight = ClientSize().height();
  applying_ = true;
  // A borderless or tool window cannot be resized by the user; the size is fixed before the
  // geometry is set, since Qt keeps a geometry within the size limits.
  if (form_.BorderStyle() != TBorderStyle::bsSingle) window->setFixedSize(clientWidth, clientHeight);
  window->setGeometry(r.Left + frame_.left(), r.Top + frame_.top(), clientWidth, clientHeight);
  applying_ = false;
  ApplyVisible();
}

void QtFormPeer::ApplyVisible() {
  QWidget* window = Widget();
  const bool mapped = form_.Showing();
  if (mapped == window->isVisible()) return;
  if (mapped) {
    window->show();
    SkipTaskBar(window);  // the application's own entry stands for it
    window->raise();
    if (form_.ActivateOnShow()) {
      FocusFirstStop();
      window->activateWindow();
    }
  } else {
    window->hide();
  }
  widgets_.FormShown(form_, mapped);
}

void QtFormPeer::Raise() {
  Widget()->raise();
  if (form_.ActivateOnShow()) Widget()->activateWindow();
}

// The window manager tells its frame only once the window is mapped, and says so with a
// configure event: the client area is then fitted inside the outer bounds.
bool QtFormPeer::FrameChanged() {
  if (form_.BorderStyle() == TBorderStyle::bsNone) return false;  // outer bounds are the client area
  QWidget* window = Widget();
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
  if (margins == frame_) return false;
  frame_ = margins;
  ApplyBounds();
  return true;
}

// A window shown at another size than its bounds give is sized again. Qt can be left holding a
// stale size for a hidden window: after the window manager exited under a floating strip, the
// docked strip's new native window came back at the floating window's outer size, its frame
// margins and all, though its bounds had been set since.
bool QtFormPeer::SizeDrifted() {
  if (Widget()->size() == ClientSize()) return false;
  ApplyBounds();
  return true;
}

// Window managers set the frame's extents a little after the window is mapped, and Qt reports
// no event for it: look again shortly after showing.
void QtFormPeer::NativeFrameKnown() {
  if (!FrameChanged()) SizeDrifted();
  QPointer<QWidget> window = Widget();
  for (int delay : {50, 200, 600}) {
    QTimer::singleShot(delay, window, [this, window] {
      if (window != nullptr && window->isVisible() && !FrameChanged()) SizeDrifted();
    });
  }
}

void QtFormPeer::NativeMoved() {
  if (applying_ || FrameChanged()) return;
  const QPoint outer = Widget()->frameGeometry().topLeft();
  if (outer.x() == form_.Left() && outer.y() == form_.Top()) return;
  Deliver(form_, MovedEvent{outer.x(), outer.y()});
}

void QtFormPeer::NativeCloseRequested() { Deliver(form_, CloseRequestEvent{}); }

const TControl* QtFormPeer::FocusedControl() const {
  const QtControlPeer* focused = Holding(Widget()->focusWidget());
  return focused == nullptr ? nullptr : &focused->Control();
}

void QtFormPeer::NativeEscape() { Deliver(form_, EscapeEvent{}); }

// A focus the user asked for: the window is activated, also one that shows without activating.
// Qt defers the activation of a window that is not mapped yet until it is.
void QtFormPeer::ApplyFocus() {
  const TControl* control = form_.RequestedFocus();
  if (control == nullptr) return;
  QWidget* window = Widget();
  window->raise();
  window->activateWindow();
  Focus(*control, Qt::OtherFocusReason);
}

void QtFormPeer::NativeTab(bool forward) {
  TabFrom(form_, FocusedControl(), forward, [forward](TControl& next) {
    Focus(next, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  });
}

void QtFormPeer::FocusFirstStop() {
  ui::FocusFirstStop(form_, FocusedControl(), [](TControl& first) { Focus(first, Qt::ActiveWindowFocusReason); });
}

// The X window in use now. Qt replaces it within its platform window when the flags change, so
// the widget's own record of the id can be stale; the platform window's is not.
WId QtFormPeer::NativeId() const {
  const QWindow* handle = Widget() != nullptr ? Widget()->windowHandle() : nullptr;
  return handle != nullptr && handle->handle() != nullptr ? handle->winId() : 0;
}

void QtFormPeer::NativeWindowDestroyed(WId window) {
  if (window == 0 || NativeId() != window) return;
  // Handled after the event that told it, outside the native event filter, and only if the
  // window is truly gone: Qt may have made a new window under the same id meanwhile.
  QTimer::singleShot(0, Widget(), [this, window] {
    if (NativeId() == window && !NativeWindowExists(window)) NativeWindowLost();
  });
}

void QtFormPeer::NativeWindowLost() {
  static_cast<FormWindow*>(Widget())->Recreate();
  frame_ = QMargins();
  ApplyAll();
  Deliver(form_, WindowLostEvent{});
}

}  // namespace marqel::ui::qt
