/*
 * Paints the falcon picture in layers. The background is drawn and blurred first; the bird and its
 * branch go onto a separate transparent layer, whose opacity also serves as the mask for a soft
 * shadow. Shadow, bird and finally grain are then laid over the background. The part painters
 * share one design coordinate system, set up by ScaleToDesign, and later parts cover earlier ones,
 * so the order of calls shapes the picture as much as the outlines do.
 */
#include "tools/generators/look_pictures/FalconPicture.h"

#include "tools/generators/look_pictures/BrushWork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// The coordinates in the part painters below are in this design space, not in pixels; changing
// either size would rescale everything against the fixed numbers.
constexpr double DesignWidth = 1000.0;
constexpr double DesignHeight = 1333.0;

const QColor SlateDark(38, 45, 58);
const QColor Slate(74, 86, 104);
const QColor SlateLight(120, 134, 152);
const QColor Chest(240, 233, 216);
const QColor Bar(66, 66, 76);
const QColor Yellow(240, 196, 40);
const QColor YellowEdge(150, 110, 20);

// Foliage far behind the bird: big green blobs melted together, then brighter discs of light
// through leaves, Softened less so they stay round.
QImage PaintGreenBokeh(QSize size) {
  QImage back(size, QImage::Format_RGB32);
  // The seed is fixed, so the foliage repeats from run to run. Each draw advances the stream:
  // adding or removing one changes every blob and disc after it.
  TRandom rng(0x5EEDF41C);
  {
    QPainter painter(&back);
    ScaleToDesign(painter, size, DesignWidth, DesignHeight);
    QLinearGradient sky(0, 0, 0, DesignHeight);
    sky.setColorAt(0.0, QColor(70, 112, 48));
    sky.setColorAt(0.5, QColor(92, 134, 58));
    sky.setColorAt(1.0, QColor(36, 66, 30));
    painter.fillRect(QRectF(0, 0, DesignWidth, DesignHeight), sky);
    for (int i = 0; i < 70; ++i) {
      // Centres may lie up to about 100 units outside the picture, so that glows also spill in
      // over its edges.
      const QPointF centre(rng.Between(-100, 1100), rng.Between(-100, 1430));
      const QColor green =
          QColor::fromHsv(static_cast<int>(rng.Between(70, 115)), static_cast<int>(rng.Between(110, 220)),
                          static_cast<int>(rng.Between(40, 170)), static_cast<int>(rng.Between(90, 200)));
      PaintGlow(painter, centre, rng.Between(60, 260), green, 0.4);
    }
  }
  // The painter's block has to end before this, since the image it paints on is replaced here.
  back = Softened(back, 24);
  {
    QPainter painter(&back);
    // A new painter starts without a transform, so the design scale has to be set again.
    ScaleToDesign(painter, size, DesignWidth, DesignHeight);
    for (int i = 0; i < 45; ++i) {
      // Discs of light are centred only above y 900, which leaves the bottom of the picture
      // calmer.
      const QPointF centre(rng.Between(0, 1000), rng.Between(0, 900));
      const double radius = rng.Between(14, 60);
      QColor light = QColor::fromHsv(static_cast<int>(rng.Between(55, 95)), static_cast<int>(rng.Between(60, 150)), 235,
                                     static_cast<int>(rng.Between(50, 130)));
      painter.setPen(Qt::NoPen);
      painter.setBrush(light);
      painter.drawEllipse(centre, radius, radius);
    }
  }
  return Softened(back, 5, 1);
}

// The perch: a branch across the lower part, lit from above.
void PaintBranch(QPainter& painter) {
  QPainterPath branch;
  // The branch runs from x -30 to 1030, so its cut ends fall outside the picture.
  branch.moveTo(-30, 985);
  branch.cubicTo(300, 960, 700, 930, 1030, 905);
  branch.lineTo(1030, 975);
  branch.cubicTo(700, 1000, 300, 1035, -30, 1055);
  branch.closeSubpath();
  QLinearGradient bark(0, 930, 0, 1040);
  bark.setColorAt(0.0, QColor(128, 104, 78));
  bark.setColorAt(0.35, QColor(96, 74, 54));
  bark.setColorAt(1.0, QColor(42, 32, 24));
  painter.setPen(Qt::NoPen);
  painter.setBrush(bark);
  painter.drawPath(branch);

  TRandom rng(0xBA4C);
  painter.setPen(QPen(QColor(50, 38, 28, 140), 2.5, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 60; ++i) {
    const double x = rng.Between(-20, 1020);
    // Follows the branch's upper edge as a straight line from 985 at x -30 to 905 at x 1030. At x
    // 500 that gives 945, and the random 8 to 55 puts the crack between 953 and 1000, inside the
    // bark.
    const double top = 985 - (x + 30) * 80 / 1060 + rng.Between(8, 55);
    painter.drawLine(QPointF(x, top), QPointF(x + rng.Between(25, 70), top - rng.Between(0, 6)));
  }
  // A twig leaving the branch to the right, for depth.
  painter.setPen(QPen(QColor(70, 54, 40), 14, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(820, 930), QPointF(930, 820));
}

void PaintTail(QPainter& painter) {
  QPainterPath tail;
  tail.moveTo(545, 860);
  tail.lineTo(645, 860);
  tail.cubicTo(660, 1000, 670, 1120, 665, 1215);
  tail.cubicTo(640, 1240, 590, 1240, 570, 1225);
  tail.cubicTo(560, 1100, 550, 980, 545, 860);
  QLinearGradient shade(560, 0, 665, 0);
  shade.setColorAt(0.0, Slate);
  shade.setColorAt(1.0, SlateDark);
  painter.setPen(Qt::NoPen);
  painter.setBrush(shade);
  painter.drawPath(tail);
  painter.save();
  // The bands below are drawn wider than the tail, from x 540 to 680, and the clip trims them to
  // its outline. The restore afterwards lifts the clip for the parts that follow.
  painter.setClipPath(tail);
  painter.setPen(QPen(SlateLight, 7));
  // Gives nine bands, from y 940 to 1212, before the broad pale one near the tip.
  for (double y = 940; y < 1230; y += 34)
    painter.drawLine(QPointF(540, y), QPointF(680, y - 6));
  painter.setPen(QPen(QColor(230, 226, 215), 10));
  painter.drawLine(QPointF(540, 1228), QPointF(680, 1222));
  painter.restore();
}

// Used both to fill the body and, in PaintModelling, to limit the shading, so a change of shape
// here carries over to both.
QPainterPath BodyOutline() {
  QPainterPath body;
  body.moveTo(405, 380);
  body.cubicTo(340, 430, 318, 560, 335, 700);
  body.cubicTo(350, 820, 400, 905, 470, 935);
  body.cubicTo(540, 950, 600, 920, 625, 860);
  body.cubicTo(660, 740, 650, 540, 590, 440);
  body.cubicTo(560, 390, 520, 360, 480, 360);
  body.closeSubpath();
  return body;
}

// Pale front with dark bars, white on the throat and upper breast as in a grown bird.
void PaintBarredBody(QPainter& painter) {
  const QPainterPath body = BodyOutline();
  QLinearGradient light(330, 0, 650, 0);
  light.setColorAt(0.0, QColor(250, 246, 234));
  light.setColorAt(0.6, Chest);
  light.setColorAt(1.0, QColor(170, 162, 150));
  painter.setPen(Qt::NoPen);
  painter.setBrush(light);
  painter.drawPath(body);

  painter.save();
  painter.setClipPath(body);
  TRandom rng(0xBA55);
  int row = 0;
  for (double y = 540; y < 950; y += 24, ++row) {
    // Odd rows start 14 units further right, about half the 30 between bars, so that the bars do
    // not line up in columns.
    const double shift = (row % 2) * 14.0;
    for (double x = 320 + shift; x < 640; x += 30) {
      const double w = rng.Between(14, 22);
      const double sag = rng.Between(3, 6);
      QPainterPath bar;
      bar.moveTo(x, y);
      // A quadratic curve dips half as far as its control point: with a sag of 4 the outward curve
      // is 4 deep and the returning one 2, which makes a thin crescent that the 4.5 wide pen
      // fills.
      bar.quadTo(x + w / 2, y + sag * 2, x + w, y);
      bar.quadTo(x + w / 2, y + sag, x, y);
      painter.setPen(QPen(Bar, 4.5, Qt::SolidLine, Qt::RoundCap));
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(bar);
    }
  }
  // Fine streaks on the upper breast where the bars begin.
  painter.setPen(QPen(QColor(110, 104, 100, 150), 3, Qt::SolidLine, Qt::RoundCap));
  // The remainder staggers the streaks without a random draw: x 350, 376 and 402 give 10, 2 and
  // 11, so they start at y 505, 497 and 506.
  for (double x = 350; x < 560; x += 26)
    painter.drawLine(QPointF(x, 495 + std::fmod(x, 17.0)), QPointF(x + 2, 512 + std::fmod(x, 17.0)));
  painter.restore();
}

// The wing's tip is at (625, 1130); the flight feathers in PaintWing aim at it by fixed numbers
// and must move with it.
QPainterPath WingOutline() {
  QPainterPath wing;
  // Starts high under the nape: the slate mantle joins hood and wing.
  wing.moveTo(478, 392);
  wing.cubicTo(570, 350, 680, 470, 690, 620);
  wing.cubicTo(700, 800, 690, 960, 625, 1130);
  wing.cubicTo(600, 1040, 560, 930, 520, 850);
  wing.cubicTo(480, 760, 460, 620, 470, 520);
  wing.cubicTo(470, 460, 470, 420, 478, 392);
  wing.closeSubpath();
  return wing;
}

// The folded wing: slate with paler feather edges, long dark flight feathers to the tip.
void PaintWing(QPainter& painter) {
  const QPainterPath wing = WingOutline();
  QLinearGradient shade(470, 450, 700, 700);
  shade.setColorAt(0.0, SlateLight);
  shade.setColorAt(0.4, Slate);
  shade.setColorAt(1.0, SlateDark);
  painter.setPen(QPen(QColor(25, 30, 40), 3));
  painter.setBrush(shade);
  painter.drawPath(wing);

  painter.save();
  painter.setClipPath(wing);
  // Coverts: rows of rounded feather tips, paler at their edges.
  for (int row = 0; row < 9; ++row) {
    const double y = 470 + row * 42;
    for (int i = 0; i < 5; ++i) {
      // Tips stand 46 apart and odd rows shift by half of that, 23, so each tip sits below the gap
      // between two above, like roof tiles.
      const double x = 470 + i * 46 + (row % 2) * 23;
      QPainterPath tip;
      // Each tip is 48 wide on a spacing of 46, so neighbours overlap by 2 and leave no gap.
      tip.moveTo(x - 24, y);
      tip.cubicTo(x - 20, y + 30, x + 20, y + 30, x + 24, y);
      painter.setPen(QPen(QColor(150, 164, 182, 150), 3.5));
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(tip);
      painter.setPen(QPen(QColor(30, 36, 48, 120), 5));
      painter.drawLine(QPointF(x - 14, y + 10), QPointF(x + 14, y + 10));
    }
  }
  // Primaries: long, dark, converging on the wing tip.
  for (int i = 0; i < 6; ++i) {
    // The feathers start between x 520 and 670 and all end at (625, 1128), just inside the wing
    // tip.
    const double startX = 520 + i * 30;
    QPainterPath feather;
    feather.moveTo(startX, 800);
    feather.quadTo(startX + 20, 980, 625, 1128);
    painter.setPen(QPen(QColor(20, 24, 32, 190), 4));
    painter.drawPath(feather);
    painter.setPen(QPen(QColor(140, 152, 170, 90), 2));
    // Draws the same feather again 4 units to the right as a pale edge; the shift is undone below,
    // or it would add up from feather to feather.
    painter.translate(4, 0);
    painter.drawPath(feather);
    painter.translate(-4, 0);
  }
  painter.restore();
}

// Yellow legs and toes gripping the branch, with black talons.
void PaintFoot(QPainter& painter, double x, double branchTop) {
  painter.setPen(QPen(YellowEdge, 3));
  painter.setBrush(Yellow);
  QPainterPath leg;
  leg.addRoundedRect(QRectF(x - 13, branchTop - 52, 28, 64), 12, 12);
  painter.drawPath(leg);
  for (int toe = 0; toe < 3; ++toe) {
    // The three toes reach 36, 44 and 52 units out and drop 6, 16 and 26, which fans them over the
    // branch.
    const double reach = 36 + toe * 8;
    const double drop = 6 + toe * 10;
    QPainterPath path;
    path.moveTo(x, branchTop);
    path.quadTo(x - reach * 0.6, branchTop - 6, x - reach, branchTop + drop);
    // The toe is stroked twice along one path: 22 wide in the edge colour, then 16 wide in yellow,
    // which leaves an outline of 3 units on each side.
    painter.setPen(QPen(YellowEdge, 22, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(QPen(Yellow, 16, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path);
    QPainterPath talon;
    // Placed relative to the toe's end. For the first toe of the foot at (462, 958) that end is
    // (426, 964), and the talon runs from (422, 959) down to its point at (420, 980).
    talon.moveTo(x - reach - 4, branchTop + drop - 5);
    talon.quadTo(x - reach - 14, branchTop + drop + 6, x - reach - 6, branchTop + drop + 16);
    talon.lineTo(x - reach + 4, branchTop + drop + 4);
    talon.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 18, 18));
    painter.drawPath(talon);
  }
}

// Feathered thighs: pale with bars, falling over the top of the legs.
void PaintThighs(QPainter& painter) {
  for (double x : {455.0, 545.0}) {
    QPainterPath thigh;
    thigh.addEllipse(QPointF(x, 890), 48, 55);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(222, 214, 198));
    painter.drawPath(thigh);
    // Saved and restored within the loop, because the first thigh's clip would otherwise cut off
    // the fill of the second.
    painter.save();
    painter.setClipPath(thigh);
    painter.setPen(QPen(Bar, 4, Qt::SolidLine, Qt::RoundCap));
    for (double y = 850; y < 945; y += 16)
      for (double bx = x - 44; bx < x + 44; bx += 22)
        painter.drawLine(QPointF(bx, y), QPointF(bx + 12, y + 3));
    painter.restore();
  }
}

// Black hood running down into the moustache stripe, white cheek and throat, yellow eye ring
// and cere, hooked blue-grey beak.
void PaintHead(QPainter& painter) {
  // This pale ellipse goes down first; the cheek is simply the part of it that the hood leaves
  // uncovered.
  const QPointF centre(460, 320);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(244, 240, 230));
  painter.drawEllipse(centre, 92, 84);

  QPainterPath hood;
  hood.moveTo(383, 300);
  hood.cubicTo(395, 250, 450, 225, 500, 235);
  hood.cubicTo(545, 245, 565, 290, 560, 340);
  hood.cubicTo(558, 380, 548, 410, 525, 428);
  // The lower edge climbs here to about y 350 and then drops to y 452, which opens the pale cheek
  // and leaves the moustache stripe on its left.
  hood.cubicTo(505, 400, 500, 370, 488, 352);
  hood.cubicTo(470, 340, 455, 345, 448, 360);
  hood.cubicTo(442, 395, 438, 425, 425, 452);
  hood.cubicTo(405, 430, 395, 395, 392, 360);
  hood.cubicTo(388, 340, 382, 320, 383, 300);
  hood.closeSubpath();
  QLinearGradient hoodShade(400, 240, 560, 420);
  hoodShade.setColorAt(0.0, QColor(70, 80, 96));
  hoodShade.setColorAt(1.0, QColor(24, 28, 36));
  painter.setBrush(hoodShade);
  painter.drawPath(hood);

  // Eye: yellow ring, near-black iris, one highlight.
  const QPointF eye(428, 312);
  painter.setBrush(QColor(246, 206, 60));
  painter.drawEllipse(eye, 22, 21);
  painter.setBrush(QColor(18, 14, 12));
  painter.drawEllipse(eye, 15, 15);
  painter.setBrush(QColor(255, 255, 255, 230));
  // The highlight sits up and to the left of the eye's centre, in keeping with the light in
  // PaintModelling.
  painter.drawEllipse(QPointF(eye.x() - 5, eye.y() - 6), 4.5, 4.5);

  // Cere at the base of the beak.
  QPainterPath cere;
  cere.moveTo(396, 296);
  cere.cubicTo(378, 296, 368, 306, 366, 320);
  cere.cubicTo(372, 336, 388, 340, 400, 336);
  cere.closeSubpath();
  painter.setPen(QPen(YellowEdge, 2));
  painter.setBrush(Yellow);
  painter.drawPath(cere);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(60, 40, 20));
  painter.drawEllipse(QPointF(379, 314), 4, 3);

  // Hooked beak: upper mandible curving down past the lower one.
  QPainterPath beak;
  beak.moveTo(368, 304);
  beak.cubicTo(345, 308, 330, 325, 330, 350);
  // The tip at (338, 378) hangs 28 units below the mouth corner at (356, 350), which makes the
  // hook.
  beak.cubicTo(330, 362, 333, 372, 338, 378);
  beak.cubicTo(342, 366, 348, 356, 356, 350);
  beak.cubicTo(370, 352, 385, 350, 398, 342);
  beak.cubicTo(385, 336, 370, 330, 366, 320);
  beak.closeSubpath();
  // Runs from the base of the beak on the right to its tip at the lower left, so the tip is
  // darkest.
  QLinearGradient horn(395, 310, 332, 372);
  horn.setColorAt(0.0, QColor(140, 156, 176));
  horn.setColorAt(0.6, QColor(92, 104, 124));
  horn.setColorAt(1.0, QColor(30, 32, 40));
  painter.setPen(QPen(QColor(30, 34, 44), 2));
  painter.setBrush(horn);
  painter.drawPath(beak);
  painter.drawLine(QPointF(356, 350), QPointF(394, 341));
}

// Light from the upper left over the whole bird, shadow to the lower right.
void PaintModelling(QPainter& painter) {
  QPainterPath bird = BodyOutline().united(WingOutline());
  bird.addEllipse(QPointF(460, 320), 92, 84);
  painter.save();
  painter.setClipPath(bird);
  // With radius 520 the warm light fades out 260 units from its centre; beyond that the shade
  // deepens, to its darkest at 520 and further out.
  QRadialGradient light(QPointF(380, 330), 520);
  light.setColorAt(0.0, QColor(255, 250, 230, 50));
  light.setColorAt(0.5, QColor(255, 250, 230, 0));
  light.setColorAt(0.8, QColor(0, 0, 0, 30));
  light.setColorAt(1.0, QColor(0, 0, 0, 90));
  painter.fillRect(QRectF(250, 200, 500, 1050), light);
  painter.restore();
}

QImage PaintFalconLayer(QSize size) {
  // The layer needs an alpha channel: it lets the background show around the bird and gives
  // ShadowOf its shape.
  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  QPainter painter(&layer);
  ScaleToDesign(painter, size, DesignWidth, DesignHeight);
  // The tail comes before the branch, which therefore crosses in front of it; the head comes after
  // the wing and covers the top of the mantle.
  PaintTail(painter);
  PaintBranch(painter);
  PaintBarredBody(painter);
  PaintThighs(painter);
  PaintWing(painter);
  PaintHead(painter);
  PaintModelling(painter);
  // The feet follow PaintModelling, so its light and shade do not tint them. The branch's upper
  // edge is at about y 948 for x 462 and 941 for x 552, so both feet rest roughly ten units into
  // the bark.
  PaintFoot(painter, 462, 958);
  PaintFoot(painter, 552, 950);
  return layer;
}

// A soft dark halo under the bird and branch, so they stand off the busy background.
QImage ShadowOf(const QImage& layer) {
  // QImage copies on write, so painting the shadow leaves the caller's layer unchanged.
  QImage shadow = layer;
  QPainter painter(&shadow);
  // SourceIn scales the fill by the opacity already there: opaque pixels become the dark green at
  // alpha 110, and transparent ones stay transparent.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(shadow.rect(), QColor(10, 25, 10, 110));
  // Ends painting explicitly, because the picture is read below while the painter is still in
  // scope.
  painter.end();
  return Softened(shadow, 16);
}

} // namespace

QImage DrawFalconPicture(QSize size) {
  QImage picture = PaintGreenBokeh(size);
  const QImage falcon = PaintFalconLayer(size);
  {
    QPainter painter(&picture);
    // The offset is a share of the size, so the shadow falls alike at any scale: at 1000 x 1333 it
    // is 12 right and about 10.7 down.
    painter.drawImage(QPointF(size.width() * 0.012, size.height() * 0.008), ShadowOf(falcon));
    painter.drawImage(QPointF(0, 0), falcon);
  }
  // Grain comes last so that bird and background get the same texture, and after the painter's
  // block because AddGrain replaces the image.
  AddGrain(picture, 2, 0xF41C0);
  return picture;
}
