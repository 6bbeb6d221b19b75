/*
 * Builds the scene back to front in a fixed coordinate space: sky, clouds, mountains, bones, bow,
 * then the arrow's light and its bright core. The painting helpers share one QPainter already
 * scaled to that space, and each sets the pens and brushes it needs, so the call order decides
 * what covers what. Clouds and arrow light are painted on separate transparent layers of the final
 * pixel size, softened, and laid over the picture with the transform reset. The string, draw hand,
 * arrow and glow all take the same nock point, which keeps them joined. Random details come from
 * generators with fixed seeds.
 */
#include "tools/generators/look_pictures/NightArcherPicture.h"

#include "tools/generators/look_pictures/BrushWork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Shapes are placed in these units whatever the output size; changing them means moving the
// literal coordinates below as well.
constexpr double DesignWidth = 1024.0;
constexpr double DesignHeight = 768.0;

const QColor Bone(196, 214, 236);
const QColor BoneEdge(52, 66, 104);
const QColor Hollow(10, 14, 30);
const QColor ArrowGlow(90, 230, 255);

// A mountain skyline by midpoint displacement: each halving adds a smaller random step.
std::vector<QPointF> RidgeLine(TRandom& rng, double baseY, double roughness) {
  // Must be a power of two, so that halving the span reaches every index. The 257 points then lie
  // 4 design units apart.
  constexpr int Segments = 256;
  std::vector<double> heights(Segments + 1, baseY);
  heights.front() = baseY + rng.Between(-roughness, roughness) / 2;
  heights.back() = baseY + rng.Between(-roughness, roughness) / 2;
  double step = roughness;
  // Each round needs the heights set by the one before. With roughness 140, the first sets index
  // 128 with a step of 140, the next sets 64 and 192 with 70, and the eighth fills the odd indices
  // with about 1.1.
  for (int span = Segments; span > 1; span /= 2, step *= 0.5) {
    for (int left = 0; left < Segments; left += span) {
      const int mid = left + span / 2;
      heights[mid] = (heights[left] + heights[left + span]) / 2 + rng.Between(-step, step);
    }
  }
  std::vector<QPointF> points;
  for (int i = 0; i <= Segments; ++i)
    points.emplace_back(DesignWidth * i / Segments, heights[i]);
  return points;
}

// Expects the points from left to right. The shape closes 5 units below the picture, which keeps
// the bottom edge of the pen's outline out of sight.
QPainterPath GroundBelow(const std::vector<QPointF>& line) {
  QPainterPath ground;
  ground.moveTo(0, DesignHeight + 5);
  for (const QPointF& point : line)
    ground.lineTo(point);
  ground.lineTo(DesignWidth, DesignHeight + 5);
  ground.closeSubpath();
  return ground;
}

void PaintSky(QPainter& painter) {
  // The gradient ends at 560; below that its last colour simply continues, mostly behind the
  // mountains.
  QLinearGradient sky(0, 0, 0, 560);
  sky.setColorAt(0.0, QColor(3, 6, 20));
  sky.setColorAt(0.6, QColor(10, 20, 50));
  sky.setColorAt(1.0, QColor(26, 42, 84));
  painter.fillRect(QRectF(0, 0, DesignWidth, DesignHeight), sky);

  // Stars share one random stream, so an extra draw inside the loop moves all the stars after it.
  TRandom rng(0x57A25);
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 180; ++i) {
    const QPointF star(rng.Between(0, DesignWidth), rng.Between(0, 460));
    painter.setBrush(QColor(200, 215, 255, static_cast<int>(rng.Between(40, 200))));
    painter.drawEllipse(star, rng.Between(0.5, 1.5), rng.Between(0.5, 1.5));
  }
  // A pale moon low in glow, upper right.
  PaintGlow(painter, QPointF(860, 120), 150, QColor(120, 150, 210, 60));
  painter.setBrush(QColor(196, 208, 232));
  painter.drawEllipse(QPointF(860, 120), 34, 34);
  painter.setBrush(QColor(160, 176, 210, 160));
  painter.drawEllipse(QPointF(850, 112), 7, 6);
  painter.drawEllipse(QPointF(872, 130), 9, 7);
}

// Clouds in drifting bands: soft lit tops over darker bellies, melted by blurring their layer.
QImage PaintClouds(QSize size) {
  // The layer has the final pixel size, not the design size, so it can later be drawn one to one.
  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  QPainter painter(&layer);
  ScaleToDesign(painter, size, DesignWidth, DesignHeight);
  TRandom rng(0xC10D);
  for (double bandY : {90.0, 200.0, 330.0}) {
    for (int i = 0; i < 26; ++i) {
      // Centres may lie about 50 units outside either side, so the bands run off the picture
      // instead of thinning out at its edges.
      const QPointF centre(rng.Between(-50, 1070), bandY + rng.Between(-25, 25));
      const double rx = rng.Between(50, 130);
      const double ry = rng.Between(16, 34);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(14, 22, 48, 170));
      painter.drawEllipse(centre + QPointF(0, ry * 0.5), rx, ry);
      painter.setBrush(QColor(62, 82, 132, static_cast<int>(rng.Between(50, 110))));
      painter.drawEllipse(centre - QPointF(0, ry * 0.3), rx * 0.8, ry * 0.6);
    }
  }
  // Painting on the layer has to finish before its pixels are read for the blur.
  painter.end();
  return Softened(layer, 10);
}

void PaintMountains(QPainter& painter) {
  // Both ridges draw from this generator, the far one first, so changing how many numbers it uses
  // also reshapes the near one.
  TRandom rng(0x40A7);
  const auto far = RidgeLine(rng, 470, 140);
  painter.setPen(QPen(QColor(80, 104, 160), 1.5));
  painter.setBrush(QColor(20, 32, 66));
  painter.drawPath(GroundBelow(far));

  // The mist fades to nothing at 500 and 620, so its rectangle shows no edges. Painted between the
  // ridges, it veils the far one and leaves the near one sharp.
  QLinearGradient mist(0, 500, 0, 620);
  mist.setColorAt(0.0, QColor(60, 80, 130, 0));
  mist.setColorAt(0.5, QColor(60, 80, 130, 60));
  mist.setColorAt(1.0, QColor(60, 80, 130, 0));
  painter.fillRect(QRectF(0, 500, DesignWidth, 120), mist);

  // The near ridge rises to a rock with a flat top for the archer to stand on.
  auto near = RidgeLine(rng, 690, 70);
  // Blends the ridge into a ledge around x = 615. Up to 100 units away the height is exactly 652;
  // from 260 units on the ridge is untouched. At 180 units `rise` and `smooth` are both 0.5, so a
  // point at 690 moves halfway to 655.2, giving 672.6. The feet in PaintLegs stand at y = 650
  // between x = 518 and 690, inside the flat part, so the two must move together.
  for (QPointF& point : near) {
    const double distance = std::abs(point.x() - 615);
    const double rise = std::clamp(1.0 - (distance - 100) / 160, 0.0, 1.0);
    const double smooth = rise * rise * (3 - 2 * rise);
    point.setY(point.y() * (1 - smooth) + (652 + 0.04 * std::max(0.0, distance - 100)) * smooth);
  }
  painter.setPen(QPen(QColor(60, 80, 130), 1.5));
  painter.setBrush(QColor(7, 12, 28));
  painter.drawPath(GroundBelow(near));
}

// A bone: a pale rod with knobbed ends, outlined so it reads against the dark.
void PaintBone(QPainter& painter, QPointF from, QPointF to, double width) {
  // The whole dark shape comes first, then the whole pale one, so no outline cuts across the joint
  // between rod and knob. For width 10 the rods are 14 and 10 wide and the knob radii 10 and 8,
  // leaving a rim of 2 all round.
  for (const auto& [colour, extra] : {std::pair{BoneEdge, 4.0}, std::pair{Bone, 0.0}}) {
    painter.setPen(QPen(colour, width + extra, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const double knob = width * 0.8 + extra / 2;
    painter.drawEllipse(from, knob, knob);
    painter.drawEllipse(to, knob, knob);
  }
}

// Forearms and shins are two bones side by side.
void PaintPairedBones(QPainter& painter, QPointF from, QPointF to, double width) {
  // The end points must differ, since the offset is divided by their distance. For width 10 the
  // bones are 5 wide with centres 9 apart; the gap of 4 is just filled by their two dark rims.
  const QPointF along = to - from;
  const double length = std::hypot(along.x(), along.y());
  const QPointF across(-along.y() / length * width * 0.45, along.x() / length * width * 0.45);
  PaintBone(painter, from + across, to + across, width * 0.5);
  PaintBone(painter, from - across, to - across, width * 0.5);
}

// The jaw goes over the round cranium, and the hollows over both. Coordinates are absolute, so
// moving the head means shifting every point here and the top of the spine.
void PaintSkull(QPainter& painter) {
  painter.setPen(QPen(BoneEdge, 3));
  painter.setBrush(Bone);
  painter.drawEllipse(QPointF(624, 248), 36, 34);
  QPainterPath face; // the jaw and muzzle, facing left
  face.moveTo(600, 255);
  face.lineTo(588, 270);
  face.lineTo(590, 296);
  face.lineTo(618, 300);
  face.lineTo(640, 276);
  face.closeSubpath();
  painter.drawPath(face);

  painter.setPen(Qt::NoPen);
  painter.setBrush(Hollow);
  painter.drawEllipse(QPointF(604, 246), 10, 11); // eye socket
  painter.setBrush(QColor(120, 240, 255));
  painter.drawEllipse(QPointF(603, 247), 2.5, 2.5); // a spark where the eye was
  painter.setBrush(Hollow);
  QPainterPath nose;
  nose.moveTo(592, 262);
  nose.lineTo(597, 272);
  nose.lineTo(590, 273);
  nose.closeSubpath();
  painter.drawPath(nose);
  painter.drawEllipse(QPointF(630, 262), 7, 5); // temple hollow
  painter.setPen(QPen(Hollow, 2));
  painter.drawLine(QPointF(591, 285), QPointF(614, 286));
  // Five strokes, at x = 594 to 610, cross the mouth line to separate the teeth.
  for (double x = 594; x < 614; x += 4)
    painter.drawLine(QPointF(x, 280), QPointF(x, 291));
}

void PaintSpineAndRibs(QPainter& painter) {
  QPainterPath spine;
  spine.moveTo(628, 292);
  spine.cubicTo(640, 340, 632, 420, 618, 470);
  // Ribs behind the spine first, then the front ones over it.
  for (int rib = 0; rib < 7; ++rib) {
    // Roots run from 18 to 63 percent of the way down the spine, leaving the neck and the lower
    // back bare.
    const QPointF root = spine.pointAtPercent(0.18 + rib * 0.075);
    // The reach grows to the fifth rib and then shrinks: 40, 52, 64, 76, 88, 82, 76.
    const double reach = 40 + 12 * std::min(rib, 4) - 6 * std::max(0, rib - 4);
    QPainterPath arc;
    arc.moveTo(root);
    arc.cubicTo(root + QPointF(14, -4), root + QPointF(-reach * 0.4, 16), root + QPointF(-reach, 18 + rib * 2));
    for (const auto& [colour, width] : {std::pair{BoneEdge, 8.0}, std::pair{Bone, 4.5}}) {
      painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(arc);
    }
  }
  PaintBone(painter, QPointF(590, 330), QPointF(584, 400), 5); // sternum
  // Vertebrae follow the ribs so that they lie over the rib roots. The floating-point division
  // matters: 0 to 14 map to both ends of the curve and even steps between, where integer division
  // would stack all but the last at the top.
  for (int i = 0; i <= 14; ++i) {
    const QPointF vertebra = spine.pointAtPercent(i / 14.0);
    painter.setPen(QPen(BoneEdge, 2));
    painter.setBrush(Bone);
    painter.drawRoundedRect(QRectF(vertebra - QPointF(8, 5), QSizeF(16, 10)), 4, 4);
  }
  // Pelvis: a flared hip blade narrowing to the hip joint, with a dark opening below.
  QPainterPath hip;
  hip.moveTo(590, 450);
  hip.cubicTo(600, 432, 646, 430, 652, 450);
  hip.cubicTo(648, 470, 632, 478, 628, 492);
  hip.cubicTo(620, 500, 606, 498, 602, 488);
  hip.cubicTo(598, 474, 586, 466, 590, 450);
  painter.setPen(QPen(BoneEdge, 3));
  painter.setBrush(Bone);
  painter.drawPath(hip);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Hollow);
  painter.drawEllipse(QPointF(616, 482), 6, 5);
}

// Has to run before PaintSpineAndRibs, whose pelvis then covers the tops of the thigh bones.
void PaintLegs(QPainter& painter) {
  // Far leg first, braced back; near leg forward.
  PaintBone(painter, QPointF(632, 482), QPointF(668, 566), 9);
  PaintPairedBones(painter, QPointF(668, 566), QPointF(690, 640), 11);
  PaintBone(painter, QPointF(690, 642), QPointF(660, 650), 6);
  PaintBone(painter, QPointF(606, 482), QPointF(566, 562), 10);
  PaintPairedBones(painter, QPointF(566, 562), QPointF(550, 640), 12);
  PaintBone(painter, QPointF(552, 642), QPointF(518, 650), 6);
}

// Bow held out to the left, drawn to the cheek; the string and arrow meet at the draw hand.
void PaintBowAndArms(QPainter& painter, QPointF nock) {
  // The string and the bow's curve share these tips, so they stay attached when a tip moves.
  const QPointF upperTip(482, 168), lowerTip(482, 472), grip(452, 320);
  painter.setPen(QPen(QColor(170, 220, 255, 200), 1.6));
  painter.drawLine(upperTip, nock);
  painter.drawLine(lowerTip, nock);

  QPainterPath bow;
  // The two limbs mirror each other about the grip's y = 320, for example 210 against 430. A
  // change to one limb's control points needs its mirror image in the other.
  bow.moveTo(upperTip);
  bow.cubicTo(438, 210, 430, 280, grip.x(), grip.y());
  bow.cubicTo(430, 360, 438, 430, lowerTip.x(), lowerTip.y());
  for (const auto& [colour, width] : {std::pair{QColor(10, 14, 30), 11.0}, std::pair{QColor(70, 96, 150), 6.0}}) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bow);
  }

  // Draw arm: elbow raised behind the head.
  PaintBone(painter, QPointF(642, 326), QPointF(706, 290), 9);
  // The forearm stops 6 units right of the nock, leaving room for the finger bones to close round
  // it.
  PaintPairedBones(painter, QPointF(706, 290), nock + QPointF(6, 0), 10);
  // Bow arm, straight out to the grip.
  PaintBone(painter, QPointF(600, 328), QPointF(530, 324), 9);
  PaintPairedBones(painter, QPointF(530, 324), grip + QPointF(10, 0), 10);
  PaintBone(painter, QPointF(628, 322), QPointF(598, 328), 6); // collarbone

  // Finger bones closing round the grip and the string.
  for (const QPointF& hand : {grip, nock}) {
    for (int finger = 0; finger < 3; ++finger)
      PaintBone(painter, hand + QPointF(0, -6 + finger * 6), hand + QPointF(-8, -4 + finger * 6), 3);
  }
}

void PaintArrowCore(QPainter& painter, QPointF nock, QPointF tip) {
  painter.setPen(QPen(QColor(235, 255, 255), 3.5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(nock, tip);
  // A unit vector along the arrow and its perpendicular place the head and feathers at any angle;
  // nock and tip must differ. The tip is the base of the head: with the tip at (352, 330), the
  // point lies 22 units further, near (330, 332).
  const QPointF along = (tip - nock) / std::hypot(tip.x() - nock.x(), tip.y() - nock.y());
  const QPointF across(-along.y(), along.x());
  QPainterPath head;
  head.moveTo(tip + along * 22);
  head.lineTo(tip + across * 8);
  head.lineTo(tip - across * 8);
  head.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(240, 255, 255));
  painter.drawPath(head);
  // Fletching at the nock.
  painter.setPen(QPen(QColor(200, 245, 255), 2.5));
  for (double back : {6.0, 14.0, 22.0}) {
    const QPointF at = nock + along * back;
    painter.drawLine(at, at - along * 8 + across * 8);
    painter.drawLine(at, at - along * 8 - across * 8);
  }
}

// The arrow's light: a wide faint halo, a tighter bright one along the shaft, a hot spot at
// the head. Added on top of everything so it brightens the bones near it.
QImage PaintArrowGlow(QSize size, QPointF nock, QPointF tip) {
  QImage glow(size, QImage::Format_ARGB32_Premultiplied);
  // Transparent pixels add nothing when the layer is composited, so only the lit area changes the
  // picture.
  glow.fill(Qt::transparent);
  QPainter painter(&glow);
  ScaleToDesign(painter, size, DesignWidth, DesignHeight);
  PaintGlow(painter, (nock + tip) / 2, 190, QColor(40, 140, 220, 70));
  painter.setPen(
      QPen(QColor(ArrowGlow.red(), ArrowGlow.green(), ArrowGlow.blue(), 160), 22, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(nock, tip);
  PaintGlow(painter, tip, 70, QColor(160, 245, 255, 220), 0.15);
  painter.end();
  return Softened(glow, 6);
}

} // namespace

QImage DrawNightArcherPicture(QSize size) {
  // The pixels start uninitialised; the sky's full-size fill is what gives each one a value.
  QImage picture(size, QImage::Format_RGB32);
  const QPointF nock(602, 302), tip(352, 330);
  {
    // Lives in its own block so that painting has ended before the grain is worked into the
    // pixels.
    QPainter painter(&picture);
    ScaleToDesign(painter, size, DesignWidth, DesignHeight);
    PaintSky(painter);
    // The cloud layer is already in output pixels, and drawing it under the design transform would
    // scale it twice. The transform is set again afterwards for the mountains and bones.
    painter.resetTransform();
    painter.drawImage(QPointF(0, 0), PaintClouds(size));
    ScaleToDesign(painter, size, DesignWidth, DesignHeight);
    PaintMountains(painter);
    PaintLegs(painter);
    PaintSpineAndRibs(painter);
    PaintSkull(painter);
    PaintBowAndArms(painter, nock);

    painter.resetTransform();
    // Adds the light to the colours beneath, capped at full brightness. The normal mode must
    // return before the arrow core, which is meant to cover what lies under it.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.drawImage(QPointF(0, 0), PaintArrowGlow(size, nock, tip));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    ScaleToDesign(painter, size, DesignWidth, DesignHeight);
    PaintArrowCore(painter, nock, tip);
  }
  AddGrain(picture, 2, 0xA2C4E2);
  return picture;
}
