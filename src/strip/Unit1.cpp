#include "Unit1.h"

#include "DriveTable.h"
#include "MonitorFollow.h"
#include "StatusLineTexts.h"
#include "StatusLines.h"
#include "StripOnRequest.h"
#include "StripLayout.h"
#include "prefs/Unit2.h"
#include "host/Host.h"
#include "host/LeftEdge.h"
#include "ui/Application.h"
#include "ui/Dispatch.h"

namespace marqel {
namespace {

constexpr std::int32_t kPhases = 16;

template <class T>
T* Place(ui::TControl& parent, const char* name, ui::TRect bounds, int tabOrder = -1) {
  T* control = ui::Create<T>(parent, name);
  control->SetBounds(bounds);
  control->SetTabOrder(tabOrder);
  return control;
}

ui::TFont HeadingFont() {
  ui::TFont font;
  font.Bold = true;
  font.Color = ui::TColor::clBlack;
  return font;
}

ui::TFont StatusLineFont() {
  ui::TFont font;
  font.Name = "Arial Narrow";
  font.Color = ui::TColor::clBlack;
  return font;
}

ui::TFont ColumnFont() {
  ui::TFont font;
  font.Pitch = ui::TFontPitch::fpFixed;
  font.Charset = ui::TFontCharset::EastEurope;
  return font;
}

ui::TLabel* PlaceStatusLine(ui::TControl& parent, const char* name, int top) {
  auto* label = Place<ui::TLabel>(parent, name, {8, top, 3, 15});
  label->SetFont(StatusLineFont());
  label->SetTransparent(true);
  return label;
}

ui::TButton* PlaceHeadingButton(ui::TControl& parent, const char* name, int left, const char* caption,
                                int tabOrder) {
  auto* button = Place<ui::TButton>(parent, name, {left, 1, 15, 15}, tabOrder);
  button->SetCaption(caption);
  button->SetFont(HeadingFont());
  return button;
}

ui::TMemo* PlaceColumn(ui::TControl& parent, const char* name, ui::TRect bounds, ui::TAlignment alignment,
                       int tabOrder) {
  auto* memo = Place<ui::TMemo>(parent, name, bounds, tabOrder);
  memo->SetFont(ColumnFont());
  memo->SetColor(ui::TColor::clSilver);
  memo->SetAlignment(alignment);
  memo->SetReadOnly(true);
  memo->SetWordWrap(false);
  memo->SetTabStop(false);
  memo->SetCursor(ui::TCursor::crArrow);
  return memo;
}

ViewMode ChosenView(const TForm2& preferences) {
  if (preferences.RadioButton1->Checked()) return ViewMode::Free;
  if (preferences.RadioButton2->Checked()) return ViewMode::FreeTotal;
  if (preferences.RadioButton3->Checked()) return ViewMode::FreeTotalUsed;
  return ViewMode::None;
}

StatusLineSwitches ChosenStatusLines(const TForm2& preferences) {
  return {preferences.CheckBox1->Checked(), preferences.CheckBox2->Checked(), preferences.CheckBox3->Checked()};
}

void AdvancePhaseCounter(std::int64_t ticks = 1) {
  PhaseCounter = static_cast<std::int32_t>((PhaseCounter + ticks % kPhases) % kPhases);
}

bool Floating(const TForm1& strip) { return strip.CheckBox1->Checked(); }

// The pointer touches the left edge while both windows are hidden and has stayed there for the
// reveal delay, or a floating strip's turn to refill has come.
bool RevealWanted(TForm1& strip, TPoint pointer, const StripMonitor& monitor, Host& host, RevealWait& wait) {
  const bool touchesLeftEdge = TouchesLeftEdge(pointer, monitor, host) && !strip.Visible() && !Form2->Visible();
  const bool waited = wait.Tick(touchesLeftEdge, std::chrono::milliseconds{Form2->RevealDelay()},
                                std::chrono::milliseconds{strip.Timer1->Interval()});
  return waited || (Floating(strip) && PhaseCounter == 0);
}

// Both windows hidden, the strip docked and Tivrel off: a tick can then do nothing but test the
// left edge (and move the counter, which only a floating strip reads).
bool OnlyTheEdgeMatters(const TForm1& strip) {
  return !strip.Visible() && !Form2->Visible() && !Floating(strip) && !Form2->CheckBox4->Checked();
}

// A docked strip's left edge is the monitor's, so only its width bounds it on the right. Its
// edges count as inside.
bool HideWanted(const TForm1& strip, TPoint pointer) {
  if (Floating(strip) || !strip.Visible()) return false;
  const std::int64_t bottom = static_cast<std::int64_t>(strip.Top()) + strip.Height();
  const std::int64_t right = static_cast<std::int64_t>(strip.Left()) + strip.Width();
  return pointer.Y > bottom || pointer.X > right || pointer.Y < strip.Top();
}

// The columns are hidden while they are refilled; a docked strip is then sized, placed beside
// the pointer and shown. The status lines are left for the next tick.
void RefreshStrip(TForm1& strip, TPoint pointer, Host& host, RefreshScratch& scratch) {
  strip.Memo1->SetVisible(false);
  strip.Memo2->SetVisible(false);
  strip.Memo1->Lines().Clear();
  strip.Memo2->Lines().Clear();
  FillDriveTable(host, ChosenView(*Form2), strip.Memo1->Lines(), strip.Memo2->Lines(), scratch);
  const bool docked = !Floating(strip);
  if (docked) {
    const StatusLineSwitches lines = ChosenStatusLines(*Form2);
    LayOutStrip(strip, lines, scratch,
                StatusLineTextsUntilNextLayout(host, lines, strip.Label2->Caption(), strip.Label3->Caption()));
    PlaceStrip(strip, pointer.Y, host);
  }
  strip.Memo1->SetVisible(true);
  strip.Memo2->SetVisible(true);
  if (docked) strip.SetVisible(true);
}

}  // namespace

TForm1::TForm1(ui::TComponent* owner) : ui::TForm(owner) {
  PhaseCounter = 0;
  TivrelState = AcceleratorState{};
  StatusLineRoom = 0;
  FollowedMonitorOrigin = {};

  SetName("Form1");
  SetBorderStyle(ui::TBorderStyle::bsNone);
  SetFormStyle(ui::TFormStyle::fsNormal);
  SetCaption("");
  SetBounds({364, 118, 410, 273});
  SetColor(ui::TColor::clBtnFace);
  SetActivateOnShow(false);

  // Creation order is painting and stacking order: the bevels, then the labels over them, then
  // the buttons, memos and check box above all.
  Bevel1 = Place<ui::TBevel>(*this, "Bevel1", {0, 0, 145, 201});
  Bevel1->SetStyle(ui::TBevelStyle::bsRaised);
  Bevel2 = Place<ui::TBevel>(*this, "Bevel2", {1, 16, 144, 49});
  Bevel2->SetStyle(ui::TBevelStyle::bsRaised);

  Label2 = PlaceStatusLine(*this, "Label2", 16);
  Label3 = PlaceStatusLine(*this, "Label3", 32);
  Label1 = Place<ui::TLabel>(*this, "Label1", {8, 1, 41, 13});
  Label1->SetCaption("Marqel");
  Label1->SetFont(HeadingFont());
  Label1->SetAutoSize(false);
  Label4 = PlaceStatusLine(*this, "Label4", 48);

  Button1 = PlaceHeadingButton(*this, "Button1", 130, "X", 2);
  Button2 = PlaceHeadingButton(*this, "Button2", 114, "?", 1);

  Memo2 = PlaceColumn(*this, "Memo2", {96, 64, 47, 129}, ui::TAlignment::taRightJustify, 3);
  Memo1 = PlaceColumn(*this, "Memo1", {2, 64, 93, 129}, ui::TAlignment::taLeftJustify, 4);

  CheckBox1 = Place<ui::TCheckBox>(*this, "CheckBox1", {101, 1, 15, 15}, 0);

  Timer1 = ui::Create<ui::TTimer>(*this, "Timer1");
  Timer1->SetInterval(100);
  Timer1->SetEnabled(true);

  OnCreate = [this](ui::TObject* sender) { FormCreate(sender); };
  Button1->OnClick = [this](ui::TObject* sender) { Button1Click(sender); };
  Button2->OnClick = [this](ui::TObject* sender) { Button2Click(sender); };
  Timer1->OnTimer = [this](ui::TObject* sender) { Timer1Timer(sender); };
  CheckBox1->OnClick = [this](ui::TObject* sender) { CheckBox1Click(sender); };
  OnEscape = [this](ui::TObject*) { StripEscapePressed(*this); };
}

TForm1::~TForm1() {
  if (edgeWatcher_ != nullptr) edgeWatcher_->CancelLeftEdgeWatch();
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::FormCreate(ui::TObject*) {
  SetWidth(Bevel1->Width());
  SetHeight(0);
  SetLeft(0);
}

void TForm1::Button1Click(ui::TObject*) { ui::Application->Terminate(); }

// Unchecking a floating strip's box docks it through CheckBox1Click, which runs at once.
void TForm1::Button2Click(ui::TObject*) {
  Form2->SetVisible(true);
  SetVisible(false);
  CheckBox1->SetChecked(false);
}

// A failing Tivrel push is reported and pushes nothing; the tick goes on with the pointer as it
// read it, so the strip can still be revealed, hidden and ended whatever the Shift field holds.
void TForm1::Timer1Timer(ui::TObject*) {
  Host& host = CurrentHost();
  TPoint sample = host.GetCursorPos().value_or(TPoint{0, 0});
  if (Form2->CheckBox4->Checked()) {
    ReportingAcceleratorStep(host, TivrelState, *this, Form2->SpinEdit1->Value(), Form2->SpinEdit2->Text(), sample);
  } else {
    AcceleratorOff(TivrelState, *this);
  }
  RefreshScratch scratch;
  AdvancePhaseCounter();
  const StripMonitor monitor = FollowLeftMonitor(*this, *Form2, host);
  if (RevealWanted(*this, sample, monitor, host, revealWait_)) {
    RefreshStrip(*this, sample, host, scratch);
  } else if (const bool outside = HideWanted(*this, sample); !HeldByRequest(*this, outside) && outside) {
    SetVisible(false);
  } else if (Visible()) {
    RefreshStatusLines(host, ChosenStatusLines(*Form2), *Label2, *Label3, *Label4);
  }
  WatchTheEdgeWhenIdle();
}

// While a touch waits for the reveal delay the strip ticks on: the pointer may rest at the edge
// without moving, and the watch would call only at the next touch.
void TForm1::WatchTheEdgeWhenIdle() {
  if (!OnlyTheEdgeMatters(*this) || revealWait_.Pending()) return;
  Host& host = CurrentHost();
  const std::chrono::milliseconds period{Timer1->Interval()};
  if (!host.WatchLeftEdge(period, [this](std::int64_t periods) { LeftEdgeTouched(periods); })) return;
  edgeWatcher_ = &host;
  Timer1->SetEnabled(false);
}

// The tick of the touch runs at once, through the timer as any tick does; the ticks the watch
// stood in for before it move the counter as they would have.
void TForm1::LeftEdgeTouched(std::int64_t periods) {
  edgeWatcher_ = nullptr;
  AdvancePhaseCounter(periods - 1);
  Timer1->SetEnabled(true);
  ui::Deliver(*Timer1, ui::TimerEvent{});
}

void TForm1::RevealAtPointerHeight() {
  if (edgeWatcher_ != nullptr) {
    edgeWatcher_->CancelLeftEdgeWatch();
    edgeWatcher_ = nullptr;
  }
  Timer1->SetEnabled(true);
  Host& host = CurrentHost();
  // Where the pointer cannot be read (on Wayland, over another program's window), the strip
  // stands at the middle of the edge.
  const std::optional<TPoint> pointer = host.GetCursorPos();
  const int height = pointer ? pointer->Y : host.GetSystemMetrics(SystemMetric::FullScreenClientHeight) / 2;
  RefreshScratch scratch;
  RefreshStrip(*this, {0, height}, host, scratch);
}

// The border style, not the box, tells the mode: borderless means docked, so the strip floats.
// A floating strip opens where the docked one stood; a docking strip stays hidden until the
// next reveal lays it out and places it.
void TForm1::CheckBox1Click(ui::TObject*) {
  if (BorderStyle() == ui::TBorderStyle::bsNone) {
    SetVisible(false);
    SetBorderStyle(ui::TBorderStyle::bsToolWindow);
    SetCaption(" ");
    SetFormStyle(ui::TFormStyle::fsStayOnTop);
    SetWidth(Width() + ui::kToolWindowFrame.Width());
    SetHeight(Height() + ui::kToolWindowFrame.Height());
    SetVisible(true);
  } else {
    SetVisible(false);
    SetLeft(0);
    SetBorderStyle(ui::TBorderStyle::bsNone);
    SetFormStyle(ui::TFormStyle::fsNormal);
    SetWidth(Width() - ui::kToolWindowFrame.Width());
    SetHeight(Height() - ui::kToolWindowFrame.Height());
  }
}

}  // namespace marqel
