// Picture boxes: the display modes as drawn, an empty box, failed loads, decoding
// for a small box, and the embedded pictures of a window definition.

#include "desktop/controls/PictureBox.h"
#include "core/PictureError.h"
#include "desktop/forms/Form.h"
#include "tests/desktop/DesktopTestSupport.h"

#include <QFile>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

#include <string>
#include <vector>

// Lets a display mode be a column of test data. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TDisplayMode)

namespace {

// Must stay the same blue as the window colour given in WindowOf. Nothing lossy touches it, so the
// tests compare it exactly.
const QColor Backdrop(0, 0, 255);
// Goes through JPEG compression, which may shift it slightly; the tests therefore compare it with
// RoughlyEqual.
const QColor Red(255, 0, 0);

// The span only refers to the caller's array, so each test keeps its rows in a local declared
// before the form that uses them.
TWindowDefinition WindowOf(std::span<const TControlRow> rows, QSize size = {240, 160}) {
  return {"PictureForm", "Pictures", size.width(),
          size.height(), {0x0000FF}, {"Times New Roman", 16, false, false, Colours::SystemText},
          rows};
}

// The colour the form shows at a point of the box.
QColor SeenAt(TForm& form, const TPictureBox& box, QPoint inBox) {
  // Reads a snapshot of the whole form, not of the box, so that whatever shows through or beside
  // the picture is seen too. Adding the box's position is right only for a box placed directly on
  // the form.
  return Snapshot(form).pixelColor(box.pos() + inBox);
}

// A picture with no two pixels alike along a row or a column, smooth enough to scale.
QString WriteGradientJpeg(const QString& dir, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  // Red grows along a row and green down a column, each from 30 to at most 219, while blue follows
  // the diagonal. A picture drawn shifted or cut at the wrong place thus shows up as a colour
  // difference.
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y,
                     qRgb(30 + 190 * x / size.width(), 30 + 190 * y / size.height(),
                          90 + 60 * (x + y) / (size.width() + size.height())));
  const QString path = dir + QStringLiteral("/gradient-%1x%2.jpg").arg(size.width()).arg(size.height());
  // The name holds the size, so data rows that ask for the same picture share one file instead of
  // encoding it again.
  if (!QFile::exists(path) && !image.save(path, "JPG", 95))
    qFatal("cannot write fixture %s", qPrintable(path));
  return path;
}

// The picture decoded whole at full scale and scaled to its drawn size, as the boxes did
// before they decoded only what they show.
QImage DrawnFromFullDecode(const QString& path, QSize drawn) {
  const TDecodedPicture full = LoadPictureFile(path.toStdString());
  // This image only wraps the decoded pixels and is valid no longer than the decoded picture
  // above. Rows follow each other without padding, four bytes to a pixel.
  const QImage image(full.Pixels.data(), full.Width, full.Height, full.Width * 4, QImage::Format_RGB32);
  // Scaling to the same size would return an image that still shares the wrapped pixels, which die
  // on return; the copy owns its own.
  if (image.size() == drawn)
    return image.copy();
  return image.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Takes the worst channel and not the sum: (10, 20, 30) against (12, 15, 30) gives 5.
int LargestDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

// The fixture pictures live in one temporary directory, removed together with the test object.
// Wide and Small are written once and only read afterwards; every test builds its own form, so no
// loaded picture passes from one test to the next.
class TPictureBoxTest : public QObject {
  Q_OBJECT

  QTemporaryDir Fixtures;
  QString Wide;  // 200 x 100
  QString Small; // 40 x 20

private slots:
  // Qt Test runs this first even when only one test function is named on the command line, so the
  // child processes started further down get fixtures of their own.
  void initTestCase() {
    QVERIFY(Fixtures.isValid());
    Wide = WriteJpeg(Fixtures.path(), "wide.jpg", {200, 100}, Red);
    Small = WriteJpeg(Fixtures.path(), "small.jpg", {40, 20}, Red);
  }

  // A 100 x 100 box at (20, 20) of a blue window: what is drawn where, and the window
  // showing around it but never outside the box.
  void DrawsInItsDisplayMode_data() {
    // The expected rectangles are in box coordinates and not clipped. Centring halves what is left
    // over, which may be negative: (100 - 200) / 2 puts the wide picture at -50, (100 - 40) / 2
    // the small one at 30. Fit halves 200 x 100 to 100 x 50 and, when centred, moves it down by
    // 25. Stretch ignores the proportions.
    QTest::addColumn<TDisplayMode>("mode");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("plain, clipped") << TDisplayMode::Plain << false << true << QRect(0, 0, 200, 100);
    QTest::newRow("plain small") << TDisplayMode::Plain << false << false << QRect(0, 0, 40, 20);
    QTest::newRow("plain centred small") << TDisplayMode::Plain << true << false << QRect(30, 40, 40, 20);
    QTest::newRow("plain centred large") << TDisplayMode::Plain << true << true << QRect(-50, 0, 200, 100);
    QTest::newRow("fit shrinks") << TDisplayMode::Fit << false << true << QRect(0, 0, 100, 50);
    QTest::newRow("fit centred") << TDisplayMode::Fit << true << true << QRect(0, 25, 100, 50);
    QTest::newRow("fit never enlarges") << TDisplayMode::Fit << false << false << QRect(0, 0, 40, 20);
    QTest::newRow("stretch") << TDisplayMode::Stretch << false << false << QRect(0, 0, 100, 100);
  }
  void DrawsInItsDisplayMode() {
    QFETCH(TDisplayMode, mode);
    QFETCH(bool, centred);
    QFETCH(bool, wide);
    QFETCH(QRect, drawn);
    // clang-format off
    const TControlRow rows[] = {
        {.Name = "Image1", .Kind = TControlKind::PictureBox, .Left = 20, .Top = 20, .Width = 100, .Height = 100, .Mode = mode,
         .Centred = centred}};
    // clang-format on
    TForm form(WindowOf(rows));
    auto* box = form.Control<TPictureBox>("Image1");
    box->LoadPicture((wide ? Wide : Small).toStdString());
    const TRect rect = box->PictureRect();
    QCOMPARE(QRect(rect.Left, rect.Top, rect.Width, rect.Height), drawn);

    const QImage image = Snapshot(form);
    // PictureRect may reach past the box, so the visible part is cut out first and then moved into
    // form coordinates. The plain wide picture becomes 100 x 100 at (20, 20), with its last pixel
    // at (119, 119).
    const QRect visible = drawn.intersected(QRect(0, 0, 100, 100)).translated(box->pos());
    for (const QPoint& corner : {visible.topLeft(), visible.topRight(), visible.bottomLeft(), visible.bottomRight()})
      QVERIFY2(RoughlyEqual(image.pixelColor(corner), Red),
               qPrintable(QString("at %1,%2").arg(corner.x()).arg(corner.y())));
    // One step diagonally beyond two opposite corners, here (19, 19) and (120, 120), the window
    // must show again.
    for (const QPoint& outside : {visible.topLeft() - QPoint(1, 1), visible.bottomRight() + QPoint(1, 1)})
      if (image.rect().contains(outside))
        QCOMPARE(image.pixelColor(outside), Backdrop);
  }

  void EmptyBoxLetsEarlierSiblingsAndParentShow() {
    // clang-format off
    const TControlRow rows[] = {
        {.Name = "Label1", .Kind = TControlKind::Label, .Left = 30, .Top = 30, .Text = "Pod", .Colour = Colours::Yellow,
         .Font = {"Times New Roman", 16, false, false, Colours::Navy}},
        {.Name = "Image1", .Kind = TControlKind::PictureBox, .Left = 20, .Top = 20, .Width = 100, .Height = 100}};
    // clang-format on
    TForm form(WindowOf(rows));
    auto* box = form.Control<TPictureBox>("Image1");
    QVERIFY(!box->HasPicture());
    QCOMPARE(box->PictureRect(), TRect{});
    // This point is (100, 100) on the form, clear of the label; the next is (31, 31), a pixel
    // inside the label's corner, where its background is expected and not its text. The box comes
    // after the label in the rows, so it lies on top and would hide both if it painted anything.
    QCOMPARE(SeenAt(form, *box, {80, 80}), Backdrop);
    QCOMPARE(SeenAt(form, *box, {11, 11}), QColor(Qt::yellow));
  }

  void FailedLoadThrowsAndKeepsPicture_data() {
    QTest::addColumn<QString>("file");
    // A %1 in the message stands for the full path, known only once the fixture directory exists.
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("missing")       << "missing.jpg" << "Cannot open file %1";
    QTest::newRow("not JPEG data") << "text.jpg"    << "JPEG error #52";
    // clang-format on
  }
  void FailedLoadThrowsAndKeepsPicture() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFile text(Fixtures.filePath("text.jpg"));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("no picture here") > 0);
    // Closing writes out the buffered text, so the load below finds the whole file.
    text.close();
    // clang-format off
    const TControlRow rows[] = {{.Name = "Image1", .Kind = TControlKind::PictureBox, .Left = 20, .Top = 20, .Width = 100,
                                 .Height = 100, .Mode = TDisplayMode::Fit}};
    // clang-format on
    TForm form(WindowOf(rows));
    auto* box = form.Control<TPictureBox>("Image1");
    // A successful load comes first, so that there is a picture and a placement for the failed one
    // to leave alone.
    box->LoadPicture(Wide.toStdString());
    const TRect before = box->PictureRect();

    const std::string path = Fixtures.filePath(file).toStdString();
    try {
      box->LoadPicture(path);
      // QFAIL records the failure and returns; it throws nothing that the handler below could
      // catch.
      QFAIL("the load did not fail");
    } catch (const TPictureError& error) {
      // The replacement leaves a message without %1 as it is, so both rows go through the same
      // comparison.
      QCOMPARE(QString::fromStdString(error.what()), QString(message).replace("%1", QString::fromStdString(path)));
    }
    QVERIFY(box->HasPicture());
    QCOMPARE(box->PictureRect(), before);
    // The 200 x 100 picture is fitted to 100 x 50 at the top of the box, and this is its middle.
    QVERIFY(RoughlyEqual(SeenAt(form, *box, {50, 25}), Red));
  }

  void LargePictureIsDecodedForTheBoxButPlacedByItsOwnSize() {
    const QString large = WriteJpeg(Fixtures.path(), "large.jpg", {1600, 1200}, Red);
    // clang-format off
    const TControlRow rows[] = {
        {.Name = "Fit", .Kind = TControlKind::PictureBox, .Left = 0, .Top = 0, .Width = 100, .Height = 100,
         .Mode = TDisplayMode::Fit, .Centred = true},
        {.Name = "Plain", .Kind = TControlKind::PictureBox, .Left = 120, .Top = 0, .Width = 100, .Height = 100}};
    // clang-format on
    TForm form(WindowOf(rows));
    auto* fit = form.Control<TPictureBox>("Fit");
    fit->LoadPicture(large.toStdString());
    // 1600 x 1200 shrinks sixteenfold to 100 x 75, and half of the remaining 25 rows, rounded
    // down, gives the top of 12.
    QCOMPARE(fit->PictureRect(), (TRect{0, 12, 100, 75}));
    // The held size may lie between the drawn size and an eighth of the original, 200 x 150.
    // Anything smaller than drawn would have to be enlarged again and look coarse.
    const QSize held = fit->HeldSize();
    QVERIFY2(held.width() <= 200 && held.height() <= 150, "held at more than an eighth");
    QVERIFY2(held.width() >= 100 && held.height() >= 75, "held at less than drawn");

    auto* plain = form.Control<TPictureBox>("Plain");
    plain->LoadPicture(large.toStdString());
    // A plain box holds only the part it shows, yet reports the picture's own size. The height
    // held is exactly the box's; the width may run past it by a few columns, for which the check
    // below leaves room.
    QCOMPARE(plain->PictureRect(), (TRect{0, 0, 1600, 1200}));
    QCOMPARE(plain->HeldSize().height(), 100);
    QVERIFY2(plain->HeldSize().width() >= 100 && plain->HeldSize().width() <= 100 + 17, "held more than is shown");
  }

  // Decoding only what is shown draws what decoding everything drew: exactly for plain
  // boxes, within the rounding of the scaling for fitted and stretched ones.
  void DrawsWhatAFullDecodeDrew_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<TDisplayMode>("mode");
    QTest::addColumn<bool>("centred");
    // 60 x 40 fits into both boxes unscaled and the others exceed both. 1488 x 1984 divides evenly
    // by eight, while 301 x 207 and 1601 x 1203 do not, which tries the rounding of a reduced
    // decode.
    const QSize pictures[] = {{60, 40}, {301, 207}, {1488, 1984}, {1601, 1203}};
    const QSize boxes[] = {{100, 100}, {233, 175}};
    const struct {
      const char* Name;
      TDisplayMode Mode;
      bool Centred;
    } modes[] = {{"plain", TDisplayMode::Plain, false},
                 {"plain centred", TDisplayMode::Plain, true},
                 {"fit", TDisplayMode::Fit, false},
                 {"fit centred", TDisplayMode::Fit, true},
                 {"stretch", TDisplayMode::Stretch, false}};
    for (const QSize picture : pictures)
      for (const QSize box : boxes)
        for (const auto& mode : modes)
          QTest::addRow("%dx%d in %dx%d, %s", picture.width(), picture.height(), box.width(), box.height(), mode.Name)
              << picture << box << mode.Mode << mode.Centred;
  }
  void DrawsWhatAFullDecodeDrew() {
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(TDisplayMode, mode);
    QFETCH(bool, centred);
    const QString path = WriteGradientJpeg(Fixtures.path(), picture);
    // clang-format off
    const TControlRow rows[] = {{.Name = "Image1", .Kind = TControlKind::PictureBox, .Left = 3, .Top = 5,
                                 .Width = box.width(), .Height = box.height(), .Mode = mode, .Centred = centred}};
    // clang-format on
    TForm form(WindowOf(rows, box + QSize(10, 10)));
    // The form is ten pixels larger than the box each way, so the box is seen whole and the form's
    // edge cuts nothing off.
    auto* pictureBox = form.Control<TPictureBox>("Image1");
    pictureBox->LoadPicture(path.toStdString());

    const TRect drawn = pictureBox->PictureRect();
    const QImage expected = DrawnFromFullDecode(path, {drawn.Width, drawn.Height});
    const QImage seen = Snapshot(form);
    const QRect visible = QRect(drawn.Left, drawn.Top, drawn.Width, drawn.Height).intersected(QRect(QPoint(), box));
    // Where no scaling takes place the pixels must be identical, and that includes a fitted
    // picture that was small enough already: 60 x 40 in fit mode allows 0, the same picture
    // stretched allows 6.
    const int tolerance = mode == TDisplayMode::Plain || QSize(drawn.Width, drawn.Height) == picture ? 0 : 6;
    int worst = 0;
    // The loop runs in box coordinates, while the expected image starts at the picture's own
    // corner. With 1488 x 1984 centred plain in 100 x 100 the picture lies at (-694, -942), so box
    // pixel (0, 0) is compared with picture pixel (694, 942).
    for (int y = visible.top(); y <= visible.bottom(); ++y)
      for (int x = visible.left(); x <= visible.right(); ++x)
        worst = std::max(worst, LargestDifference(seen.pixel(pictureBox->pos() + QPoint(x, y)),
                                                  expected.pixel(x - drawn.Left, y - drawn.Top)));
    QVERIFY2(worst <= tolerance, qPrintable(QString("a colour differs by %1").arg(worst)));
  }

  // The held pixels are copied for the visible part in whole pixels: at no size and no
  // screen scale does the copy reach past the picture, which would draw a black line.
  void DrawsOnlyPixelsOfThePicture_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<TDisplayMode>("mode");
    const QSize pictures[] = {{1488, 1984}, {240, 320}, {333, 250}, {1000, 999}, {175, 233}};
    const QSize boxes[] = {{233, 233}, {174, 240}, {100, 37}};
    for (const QSize picture : pictures)
      for (const QSize box : boxes)
        for (const TDisplayMode mode : {TDisplayMode::Fit, TDisplayMode::Stretch})
          QTest::addRow("%dx%d in %dx%d, %s", picture.width(), picture.height(), box.width(), box.height(),
                        mode == TDisplayMode::Fit ? "fit" : "stretch")
              << picture << box << mode;
  }
  void DrawsOnlyPixelsOfThePicture() {
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(TDisplayMode, mode);
    const QString path = WriteJpeg(
        Fixtures.path(), QStringLiteral("red-%1x%2.jpg").arg(picture.width()).arg(picture.height()), picture, Red);
    // clang-format off
    const TControlRow rows[] = {{.Name = "Image1", .Kind = TControlKind::PictureBox, .Width = box.width(),
                                 .Height = box.height(), .Mode = mode, .Centred = true}};
    // clang-format on
    TForm form(WindowOf(rows));
    auto* pictureBox = form.Control<TPictureBox>("Image1");
    pictureBox->LoadPicture(path.toStdString());
    const TRect drawn = pictureBox->PictureRect();
    // Some of these boxes are taller than the 160 rows of the default form, so the box itself is
    // grabbed and not the form.
    const QImage seen = pictureBox->grab(QRect(drawn.Left, drawn.Top, drawn.Width, drawn.Height)).toImage();
    // The grabbed image is in device pixels, at a screen scale of 2 twice as many as the drawn
    // rectangle has each way. The last column and row must come from the image, or the far edges
    // would go unchecked.
    const int right = seen.width() - 1;
    const int bottom = seen.height() - 1;
    // Only the outermost rows and columns are read, because a copy reaching past the picture would
    // show there.
    for (int x = 0; x <= right; ++x)
      for (const int y : {0, bottom})
        QVERIFY2(RoughlyEqual(seen.pixelColor(x, y), Red), qPrintable(QString("at %1,%2").arg(x).arg(y)));
    for (int y = 0; y <= bottom; ++y)
      for (const int x : {0, right})
        QVERIFY2(RoughlyEqual(seen.pixelColor(x, y), Red), qPrintable(QString("at %1,%2").arg(x).arg(y)));
  }

  // Qt's screen scale is fixed for a process: the test above runs again in a child at each.
  void DrawsOnlyPixelsOfThePictureAtEveryScreenScale_data() {
    QTest::addColumn<QString>("scale");
    for (const char* scale : {"1.25", "1.5", "2"})
      QTest::newRow(scale) << QString(scale);
  }
  void DrawsOnlyPixelsOfThePictureAtEveryScreenScale() {
    QFETCH(QString, scale);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt reads this variable when the application object is created, so it has to be in the
    // child's environment before the start.
    environment.insert("QT_SCALE_FACTOR", scale);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // Starts this same program with one function named, which runs with all its data rows. That
    // function starts no child, so nothing recurses.
    child.start(QCoreApplication::applicationFilePath(), {"DrawsOnlyPixelsOfThePicture", "-silent"});
    // Waits for two minutes at most, and also returns false if the child could not be started.
    QVERIFY(child.waitForFinished(120000));
    // The exit code means something only after a normal exit, so a crash is ruled out first. Zero
    // then stands for no failed check.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
  }

  void EmbeddedPicturesComeFromTheDefinition() {
    QImage pattern(30, 20, QImage::Format_RGB888);
    // A bitmap loses nothing, so this colour can be compared exactly below, unlike the red of the
    // photo.
    pattern.fill(QColor(255, 255, 128));
    const QString bitmap = Fixtures.filePath("pattern.bmp");
    QVERIFY(pattern.save(bitmap, "BMP"));
    // Named as a picture set's file may be: the box reads it by the same extension rule.
    const QString photo = WriteJpeg(Fixtures.path(), "photo.JPEG", {1600, 1600}, Red);
    // The rows keep bare pointers into these strings, so both must be named locals that outlive
    // the building of the form.
    const std::string bitmapPath = bitmap.toStdString();
    const std::string photoPath = photo.toStdString();
    // clang-format off
    const TControlRow rows[] = {
        {.Name = "Pattern", .Kind = TControlKind::PictureBox, .Left = 0, .Top = 0, .Width = 100, .Height = 100,
         .Picture = bitmapPath.c_str()},
        {.Name = "Photo", .Kind = TControlKind::PictureBox, .Left = 120, .Top = 0, .Width = 40, .Height = 40,
         .Mode = TDisplayMode::Stretch, .Picture = photoPath.c_str()}};
    // clang-format on
    TForm form(WindowOf(rows));
    auto* patternBox = form.Control<TPictureBox>("Pattern");
    // No load is called here: building the form from its rows has already filled both boxes.
    QCOMPARE(patternBox->PictureRect(), (TRect{0, 0, 30, 20}));
    QCOMPARE(SeenAt(form, *patternBox, {10, 10}), QColor(255, 255, 128));
    // Ten pixels beyond the 30 wide pattern but still inside the box, where the window has to
    // show.
    QCOMPARE(SeenAt(form, *patternBox, {40, 10}), Backdrop);
    auto* photoBox = form.Control<TPictureBox>("Photo");
    QCOMPARE(photoBox->PictureRect(), (TRect{0, 0, 40, 40}));
    // 200 is an eighth of the photo's 1600 pixels, so it must not have been decoded at full size
    // for a box of 40.
    QVERIFY(photoBox->HeldSize().width() <= 200);
    QVERIFY(RoughlyEqual(SeenAt(form, *photoBox, {20, 20}), Red));
  }

  void MissingEmbeddedPictureIsReportedAndTheFormStillBuilt() {
    // clang-format off
    const TControlRow rows[] = {
        {.Name = "Image1", .Kind = TControlKind::PictureBox, .Width = 50, .Height = 50, .Picture = ":/nowhere/backdrop.jpg"},
        {.Name = "Label1", .Kind = TControlKind::Label, .Text = "dál"}};
    // clang-format on
    TErrorRecorder errors;
    // The recorder has to exist before this line, since the picture is loaded, and its failure
    // reported, while the form is being constructed.
    TForm form(WindowOf(rows));
    // The final full stop is not part of the file name; the report adds it to the message.
    QCOMPARE(errors.Texts(), QStringList{"Cannot open file :/nowhere/backdrop.jpg."});
    QVERIFY(!form.Control<TPictureBox>("Image1")->HasPicture());
    // The label comes after the failing row, so finding it proves that building went on past the
    // error.
    QCOMPARE(form.Control<QWidget>("Label1")->objectName(), QString("Label1"));
  }
};

DESKTOP_TEST_MAIN(TPictureBoxTest)
#include "PictureBoxTest.moc"
