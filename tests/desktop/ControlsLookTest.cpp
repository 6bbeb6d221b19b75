// How labels, panels and buttons draw themselves, sampled from the pixels.

#include "desktop/controls/BitButton.h"
#include "desktop/controls/ControlStyle.h"
#include "desktop/controls/Label.h"
#include "desktop/controls/Panel.h"
#include "desktop/controls/PushButton.h"
#include "desktop/forms/Form.h"
#include "tests/desktop/DesktopTestSupport.h"

#include <QFontMetrics>
#include <QObject>

namespace {

// The pixel tests look for this colour as QColor(0, 0, 128), so changing it here means changing
// them too.
const TFontStyle NavyText{"Times New Roman", 16, true, true, Colours::Navy};
const TFontStyle WhiteText{"Times New Roman", 16, true, true, Colours::White};

// clang-format off
const TControlRow LookRows[] = {
    {.Name = "Label1", .Kind = TControlKind::Label, .Left = 10, .Top = 8, .Width = 40, .Height = 19, .Text = "Název",
     .Colour = Colours::Yellow, .Font = NavyText},
    {.Name = "Label2", .Kind = TControlKind::Label, .Left = 10, .Top = 40, .Width = 4, .Height = 19, .Colour = Colours::Yellow,
     .Font = NavyText},
    {.Name = "Blanks", .Kind = TControlKind::Panel, .Left = 10, .Top = 70, .Width = 200, .Height = 60, .Text = "        ",
     .Colour = Colours::Navy, .Font = WhiteText},
    {.Name = "NoCaption", .Kind = TControlKind::Panel, .Left = 220, .Top = 70, .Width = 150, .Height = 60,
     .Colour = Colours::Navy, .Font = WhiteText},
    {.Name = "Captioned", .Kind = TControlKind::Panel, .Left = 10, .Top = 140, .Width = 200, .Height = 60, .Text = "Obtížnost",
     .Colour = Colours::Yellow, .Font = NavyText},
    {.Name = "Push", .Kind = TControlKind::PushButton, .Left = 220, .Top = 140, .Width = 75, .Height = 25, .Text = "Konec",
     .Colour = Colours::SystemButton, .Font = {"Times New Roman", 16, true, true, Colours::Red}},
    {.Name = "Confirm", .Kind = TControlKind::BitButton, .Left = 300, .Top = 140, .Width = 75, .Height = 25, .Text = "OK",
     .Colour = Colours::SystemButton, .Font = NavyText, .Default = true},
    {.Name = "Other", .Kind = TControlKind::BitButton, .Left = 300, .Top = 170, .Width = 75, .Height = 25, .Text = "NEXT",
     .Colour = Colours::SystemButton, .Font = NavyText},
};
// clang-format on

// clang-format off
const TWindowDefinition LookWindow{"LookForm", "Look", 400, 210, Colours::Black,
                                   {"Times New Roman", 16, true, true, Colours::SystemText}, LookRows};
// clang-format on

int CountPixels(const QImage& image, QColor colour) {
  // Counts exact matches only: a glyph's blended edge pixels are left out, which is why the tests
  // ask for a minimum number of text pixels and not an exact one.
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += image.pixelColor(x, y) == colour ? 1 : 0;
  return count;
}

} // namespace

// Each test builds its own form, most from LookWindow, and compares grabbed pixels with the
// application palette or with the colours given in the rows. No state passes from one test to the
// next, so a test may press, disable or retitle a control without putting it back.
class TControlsLookTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test runs the slot without the _data suffix once for each row added here; the column names
  // must match the QFETCH names there.
  void LabelSizesItselfToOneLineOfText_data() {
    // Widths in bold italic Liberation Serif at 16 px, the metric twin of the design font.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("design text") << QString::fromUtf8("Název") << 40;
    // An empty text still gets the width of one blank, 4 px, so the label does not vanish.
    QTest::newRow("empty takes a blank") << "" << 4;
    QTest::newRow("question") << QString::fromUtf8("39. semínko") << 79;
    // The window is 400 px wide; the label takes its full 853 px and is not cut to its parent's
    // width.
    QTest::newRow("wider than the window") << QString(60, QLatin1Char('W')) << 853;
  }
  void LabelSizesItselfToOneLineOfText() {
    QFETCH(QString, text);
    QFETCH(int, width);
    TForm form(LookWindow);
    auto* label = form.Control<TLabel>("Label2");
    // Label2 starts out empty and 4 px wide, so the longer texts show that SetText itself resizes
    // the label.
    label->SetText(text);
    // The top left corner must stay at the row's Left and Top, whatever the text's length.
    QCOMPARE(label->pos(), QPoint(10, 40));
    QCOMPARE(label->width(), width);
    QCOMPARE(label->height(), 19);
  }

  void LabelGrowsAndShrinksToTheRight() {
    TForm form(LookWindow);
    auto* label = form.Control<TLabel>("Label1");
    const QRect design = label->geometry();
    QCOMPARE(design.size(), QSize(40, 19)); // the layout's own size for "Název" at 16 px
    // Longer and shorter texts are set in turn on the same label, so it must also give back width
    // it gained earlier.
    label->SetText(QString::fromUtf8("Název a ještě něco"));
    QCOMPARE(label->geometry().topLeft(), design.topLeft());
    QVERIFY(label->width() > design.width());
    QCOMPARE(label->height(), design.height());
    label->SetText("N");
    QCOMPARE(label->geometry().topLeft(), design.topLeft());
    QVERIFY(label->width() < design.width());
  }

  void EmptyLabelShowsPatchOfItsColour() {
    TForm form(LookWindow);
    const QImage image = Snapshot(form);
    const QRect patch = form.Control<TLabel>("Label2")->geometry();
    QVERIFY(patch.width() > 0);
    QCOMPARE(image.pixelColor(patch.center()), QColor(Qt::yellow));
    // right() is the last column inside the rectangle: the patch covers x 10 to 13, so this
    // samples x = 15, where the black window must show.
    QCOMPARE(image.pixelColor(patch.right() + 2, patch.center().y()), QColor(Qt::black));
  }

  void PanelCoversLaterLabelsAndPicturesOfSameParent() {
    // Created after the panel, the label and the box still lie beneath it; between
    // themselves they keep their creation order.
    // clang-format off
    const TControlRow rows[] = {
        {.Name = "Panel", .Kind = TControlKind::Panel, .Left = 0, .Top = 0, .Width = 60, .Height = 60, .Colour = Colours::Navy,
         .Font = WhiteText},
        {.Name = "Under", .Kind = TControlKind::Label, .Left = 40, .Top = 40, .Text = "WWWWWW", .Colour = Colours::Yellow,
         .Font = NavyText},
        {.Name = "Over", .Kind = TControlKind::Label, .Left = 80, .Top = 40, .Text = "W", .Colour = Colours::Red,
         .Font = NavyText},
        {.Name = "Button", .Kind = TControlKind::PushButton, .Left = 150, .Top = 40, .Width = 40, .Height = 25, .Text = "B",
         .Font = NavyText},
    };
    // clang-format on
    TForm form({"StackForm", "Stack", 200, 100, Colours::Black, NavyText, rows});
    const QImage image = Snapshot(form);
    // This point lies in both the panel (0 to 59) and the first label (from 40 on), and the panel
    // wins although its row comes first.
    QCOMPARE(image.pixelColor(50, 50), QColor(0, 0, 128));
    // Past the panel's right edge the same label is visible again, so it was covered and not
    // missing.
    QCOMPARE(image.pixelColor(70, 42), QColor(Qt::yellow));
    // The yellow label's six letters reach beyond x = 80, where the red label starts; the red one
    // was created later and lies on top.
    QCOMPARE(image.pixelColor(81, 42), QColor(Qt::red));
    // childAt returns the topmost child at a point, so the button is not hidden under another
    // control there.
    QCOMPARE(form.childAt(155, 45)->objectName(), QString("Button"));
  }

  // The etched frame is two lines, one pixel apart, in the system's dark and light colours. The
  // test samples each side at a point away from the corners, where the lines of two sides would
  // meet.
  void PanelFrameIsEtchedBelowHalfALine() {
    TForm form(LookWindow);
    auto* panel = form.Control<TPanel>("NoCaption");
    const int top = 8; // a 16 px line is 19 px high
    QCOMPARE(panel->FrameTop(), top);
    const QImage image = Snapshot(*panel);
    // The frame takes its two colours from the application's palette, not from the panel's own
    // navy.
    const QPalette system = QApplication::palette();
    const QColor shadow = system.color(QPalette::Dark);
    const QColor highlight = system.color(QPalette::Light);
    // Shadow outside, highlight inside it, at the top and the left; the other way round at the bottom and right.
    QCOMPARE(image.pixelColor(60, top), shadow);
    QCOMPARE(image.pixelColor(60, top + 1), highlight);
    QCOMPARE(image.pixelColor(0, 30), shadow);
    QCOMPARE(image.pixelColor(1, 30), highlight);
    // The panel is 60 px high, so the bottom pair is at y = 58 and 59; with a width of 150 the
    // right pair is at x = 148 and 149.
    QCOMPARE(image.pixelColor(60, panel->height() - 2), shadow);
    QCOMPARE(image.pixelColor(60, panel->height() - 1), highlight);
    QCOMPARE(image.pixelColor(panel->width() - 2, 30), shadow);
    QCOMPARE(image.pixelColor(panel->width() - 1, 30), highlight);
    // Above the line and inside the frame the panel keeps its own colour: the frame starts lower
    // than the panel's edge, but the fill does not.
    QCOMPARE(image.pixelColor(60, top - 1), QColor(0, 0, 128));
    QCOMPARE(image.pixelColor(60, 30), QColor(0, 0, 128));
    // No caption: the line runs through where a caption would start.
    QCOMPARE(image.pixelColor(10, top), shadow);
  }

  void BlankCaptionLeavesGapInTheLine() {
    TForm form(LookWindow);
    auto* panel = form.Control<TPanel>("Blanks");
    const int top = panel->FrameTop();
    const int gapEnd = 40; // eight blanks of 4 px after the 8 px the line runs before a caption
    const QImage image = Snapshot(*panel);
    const QColor shadow = QApplication::palette().color(QPalette::Dark);
    // Column 7 is the last one of the line before the gap that starts at 8.
    QCOMPARE(image.pixelColor(7, top), shadow);
    for (int x = 8; x < gapEnd; ++x) {
      // Both lines of the etching must be broken, the shadow at top and the highlight just below
      // it.
      QCOMPARE(image.pixelColor(x, top), QColor(0, 0, 128));
      QCOMPARE(image.pixelColor(x, top + 1), QColor(0, 0, 128));
    }
    // The gap is exactly as wide as the caption: 8 + 8 * 4 = 40, and the line goes on at that
    // column.
    QCOMPARE(image.pixelColor(gapEnd, top), shadow);
  }

  void CaptionIsDrawnInFontColourOnPanelColour() {
    TForm form(LookWindow);
    auto* panel = form.Control<TPanel>("Captioned");
    const QImage image = Snapshot(*panel);
    // The rectangle starts at x = 8, where captions begin, and is one text line high, so the
    // frame's top line would cross it if it were not interrupted.
    const QRect caption(8, 0, QFontMetrics(panel->font()).horizontalAdvance(panel->Caption()),
                        LineHeight(panel->font()));
    QVERIFY(CountPixels(image.copy(caption), QColor(0, 0, 128)) > 20);
    // No shadow pixel may be left here: the frame line must not run behind or between the letters.
    QVERIFY(CountPixels(image.copy(caption), QApplication::palette().color(QPalette::Dark)) == 0);
  }

  void PushButtonCaptionIgnoresFontColour() {
    TForm form(LookWindow);
    auto* button = form.Control<TPushButton>("Push");
    // Size and style of the row's font do apply to a push button; only its colour, red here, is
    // ignored.
    QCOMPARE(button->font().pixelSize(), 16);
    QVERIFY(button->font().italic() && button->font().bold());
    const QImage image = Snapshot(*button);
    QCOMPARE(CountPixels(image, QColor(Qt::red)), 0);
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    // The crop takes 6 px off the sides and 4 px off the top and bottom, so the button's border
    // does not count as text.
    QVERIFY(CountPixels(image.copy(image.rect().adjusted(6, 4, -6, -4)), buttonText) > 10);
  }

  // The frame belongs to the default button while no other button has the focus; a focused button
  // takes it over, and the default one loses it for that time.
  void BitButtonDrawsDefaultFrameUntilAnotherButtonHasFocus() {
    TForm form(LookWindow);
    QVERIFY(ShowActive(form));
    auto* confirm = form.Control<TBitButton>("Confirm");
    auto* other = form.Control<TBitButton>("Other");
    const QColor frame = QApplication::palette().color(QPalette::Shadow);
    form.setFocus(); // away from the push button that is the first tab stop
    // Confirm is the button whose row sets Default, and at this point the window itself has the
    // focus.
    QVERIFY(confirm->ShowsDefaultFrame());
    // The frame runs along the outermost pixels, so the corner is enough to tell whether it is
    // drawn.
    QCOMPARE(Snapshot(*confirm).pixelColor(0, 0), frame);
    QVERIFY(Snapshot(*other).pixelColor(0, 0) != frame);

    other->setFocus(Qt::TabFocusReason);
    QVERIFY(!confirm->ShowsDefaultFrame());
    QVERIFY(Snapshot(*confirm).pixelColor(0, 0) != frame);
    const QImage focused = Snapshot(*other);
    QCOMPARE(focused.pixelColor(0, 0), frame);
    // The dotted focus rectangle, four pixels in: dots alternate along its top edge.
    int dots = 0;
    // Compares 35 neighbouring pairs, x = 5 to 39. A solid or missing line would give few changes
    // or none, a dotted one changes at nearly each step, and more than 20 leaves some room.
    for (int x = 5; x < 40; ++x)
      dots += focused.pixelColor(x, 4) != focused.pixelColor(x + 1, 4) ? 1 : 0;
    QVERIFY(dots > 20);
  }

  void PressedBitButtonMovesOnePixel() {
    TForm form(LookWindow);
    auto* button = form.Control<TBitButton>("Other");
    const QImage up = Snapshot(*button);
    button->setDown(true);
    const QImage down = Snapshot(*button);
    // For the 75 by 25 button this is x 5 to 68 and y 5 to 18. Moved by one pixel it ends at 69
    // and 19, so both crops stay clear of the edge, which also changes when pressed.
    const QRect caption = up.rect().adjusted(5, 5, -6, -6);
    // Without this check, a blank button face would pass the comparison below, since any shift of
    // a plain area looks the same.
    QVERIFY(up.copy(caption) != down.copy(caption));
    // The pressed picture, read one pixel further right and down, must equal the raised one
    // exactly: the caption moves and does not change otherwise.
    QCOMPARE(down.copy(caption.translated(1, 1)), up.copy(caption));
  }

  void DisabledBitButtonEmbossesItsCaption() {
    TForm form(LookWindow);
    auto* button = form.Control<TBitButton>("Other");
    button->setEnabled(false);
    const QImage image = Snapshot(*button);
    const QPalette system = QApplication::palette();
    // Three pixels are cut off all round so that the button's edge does not add to the counts of
    // dark and light pixels.
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    // The font's navy must be gone completely; the caption is now made of the palette's dark and
    // light colours, both of which have to appear.
    QCOMPARE(CountPixels(image.copy(inside), QColor(0, 0, 128)), 0);
    QVERIFY(CountPixels(image.copy(inside), system.color(QPalette::Dark)) > 10);
    QVERIFY(CountPixels(image.copy(inside), system.color(QPalette::Light)) > 10);
  }
};

DESKTOP_TEST_MAIN(TControlsLookTest)
#include "ControlsLookTest.moc"
