// The Qt peers on the offscreen platform: real widgets, no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <string>

#include "support/UserActions.h"
#include "ui/Application.h"
#include "ui/Bevel.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/qt/QtText.h"
#include "ui/RadioButton.h"
#include "ui/RadioGroup.h"
#include "ui/SpinEdit.h"
#include "ui/Timer.h"
#include "ui/qt/QtControlPeer.h"
#include "ui/qt/QtLook.h"
#include "ui/qt/QtWidgetSet.h"

namespace marqel::test {
namespace {

// Drives model forms and controls over real Qt widgets and checks what comes out on the native
// side: window flags, titles, geometry, focus and painted pixels. The fixture holds a widget set
// and an application for each test; a test makes a form through the application, puts controls on
// it and reaches the widget behind a control through its peer. User actions go to the widget and
// are checked in the model, while changes from code go to the model and are checked in the widget.
// The drawing cases compare grabbed pictures pixel for pixel with a reference.
class QtPeersTest : public ::testing::Test {
 protected:
  // Must stand before the application, which holds on to it: members are built in this order and
  // destroyed in reverse.
  ui::qt::QtWidgetSet widgets;
  ui::TApplication application{widgets};

  // The application makes the form and hands it back through the reference, and no test deletes
  // it. The first form made here acts as the main form, which the case about closing relies on.
  ui::TForm* NewForm(ui::TRect bounds) {
    ui::TForm* form = nullptr;
    application.CreateForm(form);
    form->SetBounds(bounds);
    return form;
  }

  // The cast is unchecked: the control must already have a peer, and one made by the Qt widget
  // set.
  static QWidget* Native(const ui::TControl& control) {
    return static_cast<ui::qt::QtControlPeer*>(control.Peer())->Widget();
  }
};

TEST_F(QtPeersTest, ABorderlessFormStandsAtTheBoundsItWasGiven) {
  ui::TForm* form = NewForm({0, 118, 145, 201});
  form->SetBorderStyle(ui::TBorderStyle::bsNone);
  form->SetVisible(true);
  QWidget* window = Native(*form);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window->geometry(), QRect(0, 118, 145, 201));
}

// Counts the native windows a widget is given and loses (Qt reports both as a change of its id).
class NativeWindowChanges : public QObject {
 public:
  int count = 0;

 protected:
  // Returning false lets the event go on to the widget, so counting does not change what is
  // counted. A rebuild can count twice, once for the id that goes and once for the new one.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WinIdChange) ++count;
    return false;
  }
};

// Floating and docking change a hidden strip's border and form style one after the other, as
// the strip does: its native window is rebuilt once for the pair, and a change of any other
// setting rebuilds nothing.
TEST_F(QtPeersTest, FloatingOrDockingAHiddenFormBuildsOneNativeWindow) {
  ui::TForm* form = NewForm({0, 118, 145, 201});
  form->SetBorderStyle(ui::TBorderStyle::bsNone);
  form->SetVisible(true);
  // Installed after the first show, so the window's first creation is not counted. It is destroyed
  // before the form, and Qt then drops it from the widget's filters by itself.
  NativeWindowChanges changes;
  Native(*form)->installEventFilter(&changes);
  // The caption is set between border and style on purpose: neither it nor the half-finished pair
  // may cost a window of its own. A rebuild at each of the two changes could count 4 where 2 are
  // allowed.
  auto floatOrDock = [&](ui::TBorderStyle border, ui::TFormStyle style) {
    form->SetVisible(false);
    form->SetBorderStyle(border);
    form->SetCaption(" ");
    form->SetFormStyle(style);
    form->SetVisible(true);
  };

  floatOrDock(ui::TBorderStyle::bsToolWindow, ui::TFormStyle::fsStayOnTop);
  const int afterFloat = changes.count;
  floatOrDock(ui::TBorderStyle::bsNone, ui::TFormStyle::fsNormal);
  // Only the changes since the float: with 2 before and 4 now, docking took 2.
  const int afterDock = changes.count - afterFloat;
  form->SetTabStop(true);
  form->SetColor(ui::TColor::clSilver);

  EXPECT_LE(afterFloat, 2) << "the old window goes and one new one comes";
  EXPECT_LE(afterDock, 2);
  // The sum is the count as it stood before the tab stop and the colour were set, so either of
  // them rebuilding the window would make the two sides differ.
  EXPECT_EQ(changes.count, afterFloat + afterDock) << "no other setting rebuilds the window";
  EXPECT_TRUE(Native(*form)->isVisible());
}

// The form is never shown, so the flags and the title must reach the widget as soon as they are
// set.
TEST_F(QtPeersTest, AToolWindowKeptOnTopHasATitleAndACloseBoxAndNoOtherButtons) {
  ui::TForm* form = NewForm({0, 300, 154, 136});
  form->SetBorderStyle(ui::TBorderStyle::bsToolWindow);
  form->SetFormStyle(ui::TFormStyle::fsStayOnTop);
  form->SetCaption(" ");
  const Qt::WindowFlags flags = Native(*form)->windowFlags();
  // The mask strips the hints and leaves the window type. The types share bits (Qt::Tool contains
  // those of Qt::Dialog), so the type is compared as a whole and not tested bit by bit.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(Native(*form)->windowTitle(), " ");
}

// A borderless form draws no title, and one with a blank caption has no name of its own: the
// display names its window by the application's title, while the model keeps its caption.
TEST_F(QtPeersTest, AWindowWithNoTitleBarAndABlankCaptionIsNamedByTheApplicationsTitle) {
  application.SetTitle("Marqel");
  struct Case {
    ui::TBorderStyle border;
    std::string caption;
    QString name;
  };
  // The application's title stands in only when both conditions hold, no border and a blank
  // caption, and a single space counts as blank. The last three rows break one condition each: a
  // caption of its own, or a border with a title bar, keeps the caption as it is, even when it is
  // empty.
  const Case cases[] = {
      {ui::TBorderStyle::bsNone, "", "Marqel"},
      {ui::TBorderStyle::bsNone, " ", "Marqel"},
      {ui::TBorderStyle::bsNone, "Strip", "Strip"},
      {ui::TBorderStyle::bsToolWindow, " ", " "},
      {ui::TBorderStyle::bsSingle, "", ""},
  };
  for (const Case& c : cases) {
    ui::TForm* form = NewForm({0, 0, 100, 100});
    form->SetBorderStyle(c.border);
    form->SetCaption(c.caption);
    EXPECT_EQ(Native(*form)->windowTitle(), c.name) << "caption '" << c.caption << "'";
    EXPECT_EQ(form->Caption(), c.caption);
  }
}

// The caption is set only once, before the loop, so the window's name has to be worked out again
// at each change of border.
TEST_F(QtPeersTest, TheNameFollowsTheTitleBarThroughFloatAndDock) {
  application.SetTitle("Marqel");
  ui::TForm* form = NewForm({0, 0, 100, 100});
  form->SetBorderStyle(ui::TBorderStyle::bsNone);
  form->SetCaption(" ");
  // The second round starts from a window that has already been renamed both ways, so a name left
  // over from the first would show.
  for (int round = 0; round < 2; ++round) {
    form->SetBorderStyle(ui::TBorderStyle::bsToolWindow);
    EXPECT_EQ(Native(*form)->windowTitle(), " ") << "floating, round " << round;
    form->SetBorderStyle(ui::TBorderStyle::bsNone);
    EXPECT_EQ(Native(*form)->windowTitle(), "Marqel") << "docked, round " << round;
  }
  EXPECT_EQ(form->Caption(), " ");
}

TEST_F(QtPeersTest, AFormThatMustNotTakeTheFocusShowsWithoutActivating) {
  ui::TForm* form = NewForm({0, 0, 100, 100});
  // Set before the border, so the attribute must also outlast the change of window flags that
  // follows.
  form->SetActivateOnShow(false);
  form->SetBorderStyle(ui::TBorderStyle::bsNone);
  EXPECT_TRUE(Native(*form)->testAttribute(Qt::WA_ShowWithoutActivating));
}

// The refused characters are ones that a careless narrowing could let through. U+0131, for
// example, has the low byte 0x31, which is the digit 1, and U+0663 is a digit to Unicode though
// not to this field. The last one lies beyond U+FFFF, so it arrives as two UTF-16 units in a
// single key press.
TEST_F(QtPeersTest, ASpinEditRefusesCharactersOutsideLatin1AndKeepsItsEditingKeys) {
  ui::TForm* form = NewForm({0, 0, 100, 100});
  auto* spin = ui::Create<ui::TSpinEdit>(*form, "Spin");
  spin->SetBounds({0, 0, 49, 22});
  spin->SetText("");
  form->SetVisible(true);
  QLineEdit* line = Native(*spin)->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);

  QTest::keyClicks(Native(*spin), "2");
  for (const QString& typed : {QString::fromUtf8("\u20AC"), QString::fromUtf8("\u0663"), QString::fromUtf8("\u0131"),
                               QString::fromUcs4(U"\U0001D7D9")}) {
    // Built by hand so that the event carries exactly this text, with no key code to go by.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
    QApplication::sendEvent(Native(*spin), &press);
  }
  EXPECT_EQ(spin->Text(), "2");
  EXPECT_EQ(line->text(), "2");
  QTest::keyClicks(Native(*spin), "7");
  // The text is now 27 with the caret behind the 7. Left puts the caret between the digits and
  // Backspace removes the 2, which leaves 7.
  QTest::keyClick(Native(*spin), Qt::Key_Left);
  QTest::keyClick(Native(*spin), Qt::Key_Backspace);
  EXPECT_EQ(spin->Text(), "7") << "the arrow and Backspace edit the text";
}

// A widget is born in the controls' default font, so Qt opens no font of the desktop's only for
// the moment before its peer sets the control's; the error box keeps the desktop's font; and
// the application has its font back once the widget set is gone.
TEST(QtWidgetSetFonts, WidgetsStartInTheControlsFontTheErrorBoxInTheDesktops) {
  const QFont desktop = QApplication::font();
  {
    ui::qt::QtWidgetSet widgets;
    EXPECT_EQ(QLineEdit().font(), ui::qt::ToQFont(ui::TFont{}));
    widgets.ShowErrorBox("Failed to set data for 'shift'.", "Marqel", [] {});
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr, 2000);
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    EXPECT_EQ(box->font(), desktop);
    box->button(QMessageBox::Ok)->click();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, 2000);
  }
  EXPECT_EQ(QApplication::font(), desktop);
}

TEST_F(QtPeersTest, AnAutoSizedLabelIsAsWideAsItsText) {
  ui::TForm* form = NewForm({0, 0, 300, 100});
  auto* label = ui::Create<ui::TLabel>(*form, "Label");
  label->SetBounds({8, 16, 3, 15});
  label->SetCaption("Mem(KB): 12 288/32 768");
  // Only a lower bound, as the exact width depends on the font: 22 characters in 60 pixels would
  // be under 3 pixels each, while the designed width is 3 in all.
  EXPECT_GT(Native(*label)->width(), 60);
  EXPECT_EQ(label->Width(), 3) << "the model keeps its designed width";
}

// A transparent label paints the bevel beneath it itself, so a new text repaints the label
// alone: the bevel's lines stay where the label covers them, and the label keeps its size.
TEST_F(QtPeersTest, ATransparentLabelShowsTheBevelBeneathItAndANewTextKeepsItsSize) {
  ui::TForm* form = NewForm({0, 0, 200, 100});
  auto* bevel = ui::Create<ui::TBevel>(*form, "Bevel");
  // The bevel covers x 1 to 144 and y 16 to 64. The label starts on its top line and its rows run
  // from y 16 to 30, so its widget lies over part of the lines checked below.
  bevel->SetBounds({1, 16, 144, 49});
  bevel->SetStyle(ui::TBevelStyle::bsRaised);
  auto* label = ui::Create<ui::TLabel>(*form, "Label");
  label->SetBounds({8, 16, 3, 15});
  label->SetTransparent(true);
  label->SetCaption("Mem(KB): 1/2");
  form->SetVisible(true);
  // Taken with a text of 12 characters; the next one has 22 and must still leave the geometry
  // alone.
  const QRect before = Native(*label)->geometry();
  label->SetCaption("Mem(KB): 995 016/4 644");
  EXPECT_EQ(Native(*label)->geometry(), before);

  const QImage picture = Native(*form)->grab().toImage();
  const QRgb light = Native(*form)->palette().color(QPalette::Light).rgb();
  const QRgb shadow = Native(*form)->palette().color(QPalette::Dark).rgb();
  const QRgb face = Native(*form)->palette().color(QPalette::Window).rgb();
  // Stops before x 144, because the corner belongs to the right-hand line, which the next loop
  // checks from y 17 down.
  for (int x = 1; x < 144; ++x) EXPECT_EQ(picture.pixel(x, 16), light) << "the bevel's top line at x " << x;
  for (int y = 17; y < 31; ++y) EXPECT_EQ(picture.pixel(144, y), shadow) << "the bevel's right line at y " << y;
  EXPECT_EQ(picture.pixel(170, 20), face) << "beyond the bevel, the window's colour";
}

// A transparent label draws its text from the line its measure laid out; what it draws is what
// a label drawn by QLabel shows for the same text in the same font, and its measure is the one
// QFontMetrics gives.
TEST_F(QtPeersTest, ATransparentLabelDrawsAndMeasuresItsTextAsQLabelAndQFontMetricsDo) {
  ui::TForm* form = NewForm({0, 0, 300, 60});
  ui::TFont font;
  font.Name = "Arial Narrow";
  font.Color = ui::TColor::clBlack;
  auto* drawnByQLabel = ui::Create<ui::TLabel>(*form, "Reference");
  // Both labels have the same left edge, size and font and differ only in their top, 4 against 30,
  // so equal drawing gives equal strips of the picture.
  drawnByQLabel->SetBounds({8, 4, 3, 15});
  drawnByQLabel->SetFont(font);
  auto* transparent = ui::Create<ui::TLabel>(*form, "Label");
  transparent->SetBounds({8, 30, 3, 15});
  transparent->SetFont(font);
  transparent->SetTransparent(true);
  form->SetVisible(true);
  // Besides plain status texts there are letter pairs that kern or join, a tab, an ampersand that
  // must not turn into a shortcut mark, and bytes above 0x7F, which are read as Latin-1.
  for (const char* text : {"Mem(KB): 995 016/4 644", "T: 12:05:09  D: 25.12.2026", "Page(MB): -12 / 0",
                           "AVAWATo fi fl", "Tab\there", "A&B", "\xe9t\xe9"}) {
    SCOPED_TRACE(text);
    drawnByQLabel->SetCaption(text);
    transparent->SetCaption(text);
    EXPECT_EQ(transparent->TextWidth(), QFontMetrics(Native(*transparent)->font()).horizontalAdvance(QString::fromLatin1(text)));
    const QImage picture = Native(*form)->grab().toImage();
    // Four pixels more than the text's advance, so that anything drawn past its end is compared as
    // well; the strip is never empty, even for a text of no width.
    const int width = std::max(transparent->TextWidth(), 1) + 4;
    EXPECT_EQ(picture.copy(8, 30, width, 15), picture.copy(8, 4, width, 15));
  }
}

// What a memo drew before it kept its rows: every row by QPainter::drawText, at the row pitch, in
// the border's contents less a small margin.
QImage RowsDrawnByDrawText(QImage picture, const QWidget& memo, const std::vector<std::string>& rows,
                           Qt::Alignment horizontal) {
  // The picture is passed by value and already shows the empty memo, so border and background come
  // from the widget itself and only the rows are added here.
  QPainter painter(&picture);
  painter.setFont(memo.font());
  painter.setPen(memo.palette().color(QPalette::Text));
  const QRect area = memo.contentsRect().adjusted(2, 1, -2, 0);
  int top = area.top();
  for (const std::string& row : rows) {
    // A row is left out only when its top is at or below the area's last line; one that starts
    // higher is still drawn, cut off where it does not fit.
    if (top >= area.bottom()) break;
    // Without the flag for shortcuts, an ampersand in a row is drawn as it stands.
    painter.drawText(QRect(area.left(), top, area.width(), ui::TMemo::kRowPitch),
                     horizontal | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromLatin1(row.c_str()));
    top += ui::TMemo::kRowPitch;
  }
  return picture;
}

TEST_F(QtPeersTest, AMemoDrawsItsRowsAsQPainterDrawTextDoes) {
  ui::TFont columnFont;
  columnFont.Pitch = ui::TFontPitch::fpFixed;
  columnFont.Charset = ui::TFontCharset::EastEurope;
  ui::TFont narrow;
  narrow.Name = "Arial Narrow";
  ui::TFont tall;  // taller than a row: clipped above and below
  tall.Name = "Times New Roman";
  tall.Height = -17;
  // Chosen for the places where laying out a row could differ from drawText: joined letters, an
  // empty row, one too wide for the memo, trailing spaces (which shift a right-aligned row), a tab
  // and Latin-1 letters.
  const std::vector<std::string> rows = {
      "C: System",  "AVAWATo fi fl",  "",     "Z: \\\\server\\a share far wider than the memo",
      "A&B 12 GB", "D:  ",           "Tab\there", "\xe9t\xe9 \xc5",  "below the last row"};
  struct Case {
    const char* name;
    ui::TFont font;
    ui::TAlignment alignment;
    Qt::Alignment horizontal;
  };
  // Each case pairs the model's alignment with the Qt flag that the reference is drawn with, so
  // the two must always name the same side.
  for (const Case& c : {Case{"column font, left", columnFont, ui::TAlignment::taLeftJustify, Qt::AlignLeft},
                        Case{"column font, right", columnFont, ui::TAlignment::taRightJustify, Qt::AlignRight},
                        Case{"column font, centre", columnFont, ui::TAlignment::taCenter, Qt::AlignHCenter},
                        Case{"narrow, left", narrow, ui::TAlignment::taLeftJustify, Qt::AlignLeft},
                        Case{"narrow, right", narrow, ui::TAlignment::taRightJustify, Qt::AlignRight},
                        Case{"narrow, centre", narrow, ui::TAlignment::taCenter, Qt::AlignHCenter},
                        Case{"tall, right", tall, ui::TAlignment::taRightJustify, Qt::AlignRight},
                        Case{"tall, centre", tall, ui::TAlignment::taCenter, Qt::AlignHCenter}}) {
    SCOPED_TRACE(c.name);
    ui::TForm* form = NewForm({0, 0, 200, 150});
    auto* memo = ui::Create<ui::TMemo>(*form, "Memo");
    memo->SetBounds({3, 5, 93, 110});
    memo->SetFont(c.font);
    memo->SetColor(ui::TColor::clSilver);
    memo->SetAlignment(c.alignment);
    form->SetVisible(true);
    // Grabbed after font, colour and alignment are set but before any row is added, as this is the
    // ground the reference is painted on.
    const QImage empty = Native(*memo)->grab().toImage();
    for (const std::string& row : rows) memo->Lines().Add(row);
    const QImage expected = RowsDrawnByDrawText(empty, *Native(*memo), rows, c.horizontal);
    // Guards the comparison: if the reference drew nothing, a memo that drew nothing would match
    // it.
    ASSERT_NE(expected, empty);
    EXPECT_EQ(Native(*memo)->grab().toImage(), expected);
    // Painted again from the kept rows, and after a refill that brings the same rows back.
    EXPECT_EQ(Native(*memo)->grab().toImage(), expected);
    // The same rows come back after a clear, so rows kept from before must not be lost, doubled or
    // out of place.
    memo->Lines().Clear();
    for (const std::string& row : rows) memo->Lines().Add(row);
    EXPECT_EQ(Native(*memo)->grab().toImage(), expected);
  }
}

// A row that changes is drawn anew, and so are all rows in a new font.
TEST_F(QtPeersTest, AMemoDrawsARowThatChangedAndItsRowsInANewFont) {
  ui::TForm* form = NewForm({0, 0, 200, 150});
  auto* memo = ui::Create<ui::TMemo>(*form, "Memo");
  memo->SetBounds({3, 5, 93, 60});
  memo->SetAlignment(ui::TAlignment::taRightJustify);
  form->SetVisible(true);
  const QImage empty = Native(*memo)->grab().toImage();
  memo->Lines().Add("C: 12 GB");
  memo->Lines().Add("D: 3 GB");
  // The picture is thrown away. The grab makes the memo paint its first rows, so that there is
  // something old to be shown by mistake.
  Native(*memo)->grab();
  memo->Lines().Clear();
  memo->Lines().Add("C: 12 GB");
  // Only this row differs from the one painted before, 4 against 3, while the first row is the
  // same as it was.
  memo->Lines().Add("D: 4 GB");
  EXPECT_EQ(Native(*memo)->grab().toImage(),
            RowsDrawnByDrawText(empty, *Native(*memo), {"C: 12 GB", "D: 4 GB"}, Qt::AlignRight));
  ui::TFont font;
  font.Name = "Courier New";
  font.Height = -13;
  memo->SetFont(font);
  // The reference needs an empty memo in the new font, so the rows are cleared and the picture
  // taken on the spot, after SetFont.
  const QImage emptyInNewFont = [&] {
    memo->Lines().Clear();
    return Native(*memo)->grab().toImage();
  }();
  // The texts are the same as those last painted in the old font, so a row looked up by its text
  // alone would come out in the wrong one.
  memo->Lines().Add("C: 12 GB");
  memo->Lines().Add("D: 4 GB");
  EXPECT_EQ(Native(*memo)->grab().toImage(),
            RowsDrawnByDrawText(emptyInNewFont, *Native(*memo), {"C: 12 GB", "D: 4 GB"}, Qt::AlignRight));
}


// What the widgets are given: the program's UTF-8 as it stands (a label in any script), text
// that is no UTF-8 byte by byte as Latin-1, and typed text back as Latin-1.
TEST(QtText, ShowsUtf8AsItStandsAndOtherBytesAsLatin1) {
  EXPECT_EQ(ui::qt::ToQString("C:\xE6\x95\xB0\xE6\x8D\xAE\xE7\x9B\x98"), QString::fromUtf8("C:\u6570\u636E\u76D8"));
  EXPECT_EQ(ui::qt::ToQString("\xF0\x9F\x92\xBE" "Disk"), QString::fromUtf8("\U0001F4BEDisk"));
  EXPECT_EQ(ui::qt::ToQString("caf\xE9"), QString::fromUtf8("caf\u00E9"));
  EXPECT_EQ(ui::qt::FromQString(QString::fromUtf8("caf\u00E9")), "caf\xE9");
}

}  // namespace
}  // namespace marqel::test
