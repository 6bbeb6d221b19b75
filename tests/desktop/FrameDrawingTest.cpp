// The frames of buttons, input fields and panels, line by line from the outside in, at
// scales 1 and 2: at 2 every line is the 1x line doubled, with nothing of the background
// between two lines; at 1.5 no line goes missing.

#include "desktop/controls/BitButton.h"
#include "desktop/controls/DropDownList.h"
#include "desktop/controls/Panel.h"
#include "desktop/controls/PushButton.h"
#include "desktop/controls/TextBox.h"
#include "desktop/forms/Form.h"
#include "tests/desktop/DesktopTestSupport.h"

#include <QObject>

#include <cmath>
#include <vector>

namespace {

const TFontStyle Text{"Times New Roman", 16, true, true, Colours::Navy};

// clang-format off
const TControlRow FrameRows[] = {
    {.Name = "Ok", .Kind = TControlKind::PushButton, .Left = 10, .Top = 10, .Width = 75, .Height = 25, .Text = "OK",
     .Font = Text, .Default = true},
    {.Name = "Konec", .Kind = TControlKind::PushButton, .Left = 100, .Top = 10, .Width = 75, .Height = 25, .Text = "Konec",
     .Font = Text},
    {.Name = "BitBtn1", .Kind = TControlKind::BitButton, .Left = 190, .Top = 10, .Width = 75, .Height = 25, .Text = "OK",
     .Colour = Colours::SystemButton, .Font = Text, .Default = true},
    {.Name = "BitBtn2", .Kind = TControlKind::BitButton, .Left = 280, .Top = 10, .Width = 75, .Height = 25, .Text = "Dal",
     .Colour = Colours::SystemButton, .Font = Text},
    {.Name = "Panel", .Kind = TControlKind::Panel, .Left = 10, .Top = 50, .Width = 380, .Height = 80, .Colour = Colours::Navy,
     .Font = Text},
    {.Name = "Edit1", .Kind = TControlKind::TextBox, .Parent = "Panel", .Left = 10, .Top = 20, .Width = 150, .Height = 27,
     .Colour = Colours::Yellow, .Font = Text},
    {.Name = "ComboBox1", .Kind = TControlKind::DropDownList, .Parent = "Panel", .Left = 180, .Top = 20, .Width = 169,
     .Height = 27, .Colour = Colours::Yellow, .Font = Text, .Rows = 3, .ItemHeight = 19},
};
// clang-format on
const TWindowDefinition FrameWindow{"FrameForm", "Frames", 400, 140, Colours::Black, Text, FrameRows};

const QColor Black(0, 0, 0), White(255, 255, 255), Grey(128, 128, 128), Face(212, 208, 200), Yellow(255, 255, 0),
    Navy(0, 0, 128);
// A sampled pixel that comes back in this magenta was left unpainted, so a gap between two frame
// lines can't pass for one of the colours above.
const QColor Background(255, 0, 255); // never drawn by a control

// One line of a frame, counted from the control's edge: its colour at the middle of
// the top, left, bottom and right edge.
struct TRing {
  QColor Top, Left, Bottom, Right;
};

// Draws the widget alone into an image measured in device pixels. Since the image carries the
// scale as its device pixel ratio, the control still paints in logical coordinates: a 75 x 25
// button gives 150 x 50 pixels at 2, and 113 x 38 at 1.5, where both halves round up.
QImage RenderAt(QWidget& widget, qreal scale) {
  QImage image(QSize(std::lround(widget.width() * scale), std::lround(widget.height() * scale)), QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  // A new QImage has undefined contents, so the fill has to come before the render.
  image.fill(Background);
  widget.render(&image);
  return image;
}

// The colours of the device pixels that make up one logical pixel.
std::vector<QColor> DevicePixels(const QImage& image, int x, int y, int scale) {
  std::vector<QColor> pixels;
  // Logical pixel (3, 2) at scale 2 covers device pixels (6, 4), (7, 4), (6, 5) and (7, 5). This
  // holds for whole scales only; the test at 1.5 samples device pixels itself.
  for (int dy = 0; dy < scale; ++dy)
    for (int dx = 0; dx < scale; ++dx)
      pixels.push_back(image.pixelColor(x * scale + dx, y * scale + dy));
  return pixels;
}

QString Name(const QColor& colour) { return colour.name(); }

} // namespace

// Each test builds its own form from FrameWindow, renders a single control through RenderAt and
// compares sampled pixels exactly, with no tolerance. State set on a control therefore never
// carries over into the next data row.
class TFrameDrawingTest : public QObject {
  Q_OBJECT

  // Brings the control into the named state on a shown form.
  static QWidget* Prepare(TForm& form, const QString& control, const QString& state) {
    // The converted name is a temporary that lives until the end of this statement, long enough
    // for the lookup.
    QWidget* widget = form.Control<QWidget>(control.toUtf8().constData());
    if (state == "focused")
      widget->setFocus(Qt::TabFocusReason);
    else
      form.setFocus(Qt::OtherFocusReason);
    // A pressed control went through the branch above, so the focus is on the form and not on the
    // button. The cast is unchecked: a row may use this state only for a control that is a
    // QAbstractButton. setDown changes the look without emitting clicked.
    if (state == "pressed")
      static_cast<QAbstractButton*>(widget)->setDown(true);
    return widget;
  }

private slots:
  void FramesAreDrawnLineByLine_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("scale");
    QTest::addColumn<std::vector<TRing>>("rings");
    const std::vector<TRing> defaultButton{
        {Black, Black, Black, Black}, {White, White, Black, Black}, {Face, Face, Grey, Grey}};
    const std::vector<TRing> plainButton{
        {White, White, Black, Black}, {Face, Face, Grey, Grey}, {Face, Face, Face, Face}};
    // The outer black ring stays while pressed, but the bevel gives way to a single grey line of
    // the same colour on all four edges.
    const std::vector<TRing> pressedDefault{
        {Black, Black, Black, Black}, {Grey, Grey, Grey, Grey}, {Face, Face, Face, Face}};
    // A bit button pressed is flat, framed or not.
    const std::vector<TRing> pressedFlat{{Grey, Grey, Grey, Grey}, {Face, Face, Face, Face}};
    // Without the black ring the bevel is turned round: the dark lines move to the top and left,
    // the light ones to the bottom and right.
    const std::vector<TRing> pressedPlain{
        {Black, Black, White, White}, {Grey, Grey, Face, Face}, {Face, Face, Face, Face}};
    // The arrow button sits at the right, inside the border.
    const std::vector<TRing> sunkenField{
        {Grey, Grey, White, White}, {Black, Black, Face, Face}, {Yellow, Yellow, Yellow, Black}};
    // Differs from sunkenField only in the right edge of the third line, as a text box has no
    // arrow button there.
    const std::vector<TRing> sunkenText{
        {Grey, Grey, White, White}, {Black, Black, Face, Face}, {Yellow, Yellow, Yellow, Yellow}};
    for (int scale : {1, 2}) {
      // Adds the scale to the row name, as in "text box at 2", so that the ten cases stay distinct
      // in both passes of the loop.
      const auto row = [scale](const char* name) -> QTestData& {
        return QTest::newRow(qPrintable(QString("%1 at %2").arg(name).arg(scale)));
      };
      // clang-format off
      row("default push button")         << "Ok"        << "unfocused" << scale << defaultButton;
      row("other push button")           << "Konec"     << "unfocused" << scale << plainButton;
      // The black ring follows the focus too: Konec is not marked Default in FrameRows, yet with
      // the focus it must look just like the default button.
      row("focused push button")         << "Konec"     << "focused"   << scale << defaultButton;
      row("pressed default push button") << "Ok"        << "pressed"   << scale << pressedDefault;
      row("pressed other push button")   << "Konec"     << "pressed"   << scale << pressedPlain;
      row("default bit button")          << "BitBtn1"   << "unfocused" << scale << defaultButton;
      row("pressed bit button")          << "BitBtn1"   << "pressed"   << scale << pressedDefault;
      row("pressed other bit button")    << "BitBtn2"   << "pressed"   << scale << pressedFlat;
      row("text box")                    << "Edit1"     << "unfocused" << scale << sunkenText;
      row("drop-down list")              << "ComboBox1" << "unfocused" << scale << sunkenField;
      // clang-format on
    }
  }
  void FramesAreDrawnLineByLine() {
    QFETCH(QString, control);
    QFETCH(QString, state);
    QFETCH(int, scale);
    QFETCH(std::vector<TRing>, rings);
    TForm form(FrameWindow);
    // The focus only takes effect in an active window, so the form must be active before Prepare
    // moves the focus.
    QVERIFY(ShowActive(form));
    QWidget* widget = Prepare(form, control, state);
    const QImage image = RenderAt(*widget, scale);
    const int w = widget->width(), h = widget->height();
    for (int i = 0; i < static_cast<int>(rings.size()); ++i) {
      const struct {
        const char* Edge;
        int X, Y;
        QColor Expected;
      } samples[] = {{"top", w / 2, i, rings[i].Top},
                     {"left", i, h / 2, rings[i].Left},
                     {"bottom", w / 2, h - 1 - i, rings[i].Bottom},
                     {"right", w - 1 - i, h / 2, rings[i].Right}};
      // At scale 2 all four device pixels of a sample must match, so a line drawn only one device
      // pixel wide fails.
      for (const auto& sample : samples)
        for (const QColor& pixel : DevicePixels(image, sample.X, sample.Y, scale))
          QVERIFY2(pixel == sample.Expected, qPrintable(QString("line %1, %2 edge: %3, expected %4")
                                                            .arg(i)
                                                            .arg(sample.Edge)
                                                            .arg(Name(pixel), Name(sample.Expected))));
    }
  }

  void PanelFrameIsEtchedAtEveryScale_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
  }
  void PanelFrameIsEtchedAtEveryScale() {
    QFETCH(int, scale);
    // The form is not shown here: QWidget::render also draws a widget that isn't visible, and no
    // focus or pressed state is being tested.
    TForm form(FrameWindow);
    auto* panel = form.Control<TPanel>("Panel");
    const QImage image = RenderAt(*panel, scale);
    // The upper line need not lie at the panel's top edge, so its position is asked of the panel;
    // the other three edges are expected at the control's own border.
    const int top = panel->FrameTop(), w = panel->width(), h = panel->height();
    // The frame is a grey rectangle with a white one shifted a pixel right and down. In the 380 x
    // 80 panel the bottom edge is grey at y 78 and white at 79, the right edge grey at x 378 and
    // white at 379. The bottom left and top right corners belong to neither rectangle and stay
    // navy. The points avoid the text box and the list inside the panel, which are rendered along
    // with it.
    const struct {
      int X, Y;
      QColor Expected;
    } samples[] = {{60, top, Grey},    {60, top + 1, White}, {60, top - 1, Navy}, {60, top + 2, Navy},
                   {0, 40, Grey},      {1, 40, White},       {2, 40, Navy},       {60, h - 2, Grey},
                   {60, h - 1, White}, {60, h - 3, Navy},    {w - 2, 40, Grey},   {w - 1, 40, White},
                   {w - 3, 40, Navy},  {0, h - 1, Navy},     {w - 1, top, Navy},  {0, top, Grey}};
    for (const auto& sample : samples)
      for (const QColor& pixel : DevicePixels(image, sample.X, sample.Y, scale))
        QVERIFY2(pixel == sample.Expected, qPrintable(QString("(%1, %2): %3, expected %4")
                                                          .arg(sample.X)
                                                          .arg(sample.Y)
                                                          .arg(Name(pixel), Name(sample.Expected))));
  }

  // At 1.5 a line is one or two device pixels wide, but none is lost and nothing of
  // what lies beneath shows between the lines.
  void NoLineIsLostAtOneAndAHalf() {
    TForm form(FrameWindow);
    QVERIFY(ShowActive(form));
    // Both buttons tested are Default, so they keep the black ring without having the focus.
    form.setFocus(Qt::OtherFocusReason);
    for (const char* name : {"Ok", "BitBtn1"}) {
      QWidget* button = form.Control<QWidget>(name);
      const QImage image = RenderAt(*button, 1.5);
      const int x = image.width() / 2;
      QList<QColor> downTheTop;
      // Three logical lines cover 4.5 device pixels at this scale, so the first five rows are
      // enough to meet all three colours.
      for (int y = 0; y < 5; ++y)
        downTheTop.append(image.pixelColor(x, y));
      // The first loop rejects any colour but these three, including Background; the second
      // demands that each occurs at least once. Neither looks at the order or at how wide a line
      // came out.
      QList<QColor> expected{Black, White, Face};
      for (const QColor& colour : downTheTop)
        QVERIFY2(expected.contains(colour), qPrintable(name + (": " + Name(colour))));
      for (const QColor& colour : expected)
        QVERIFY2(downTheTop.contains(colour), qPrintable(name + (": no " + Name(colour))));
    }
  }
};

DESKTOP_TEST_MAIN(TFrameDrawingTest)
#include "FrameDrawingTest.moc"
