/*
 * Draws single seeds from a description of their shape, colours and surface. Size, tilt and
 * colours are varied first; then an outline is built around the origin and the painter is moved
 * and turned, so later steps work in the seed's own coordinates. Shadow, shaded body, surface
 * marks, gloss and edge line follow in that order, each over the last. The same outline path
 * serves as shadow, body, clip and edge, which keeps them aligned. Variation comes from the
 * caller's generator, so one more or one fewer draw changes the seeds that follow.
 */
#include "tools/generators/sample_set/SeedDrawing.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// The outline in seed coordinates: centred on the origin, length along x (tip of pointed
// seeds at +x), width along y.
QPainterPath OutlinePath(TOutline outline, double l, double w) {
  // Half extents. A cubic that starts and ends on the axis, with both control points at one
  // height, peaks at three quarters of that height, hence factors above 1: the kidney's 1.3
  // reaches 0.975 of the half width and the spindle's 1.36 reaches 1.02.
  const double x = l / 2, y = w / 2;
  QPainterPath path;
  switch (outline) {
  // Both are plain ellipses here; the disc gets its tilt and rim in DrawSeed.
  case TOutline::Oval:
  case TOutline::Lens: path.addEllipse(QPointF(0, 0), x, y); break;
  case TOutline::Kidney:
    path.moveTo(-x, 0);
    path.cubicTo(-x, -1.3 * y, x, -1.3 * y, x, 0);
    // The two lower curves meet at 0.62 of the half width, which forms the notch. DrawSurface
    // places the kidney's scar by this point.
    path.cubicTo(x, 1.1 * y, 0.3 * x, 1.1 * y, 0, 0.62 * y);
    path.cubicTo(-0.3 * x, 1.1 * y, -x, 1.1 * y, -x, 0);
    break;
  case TOutline::Teardrop:
    path.moveTo(x, 0);
    path.cubicTo(0.3 * x, -1.15 * y, -x, -1.25 * y, -x, 0);
    path.cubicTo(-x, 1.25 * y, 0.3 * x, 1.15 * y, x, 0);
    break;
  case TOutline::Spindle:
    path.moveTo(-x, 0);
    path.cubicTo(-0.5 * x, -1.36 * y, 0.5 * x, -1.36 * y, x, 0);
    path.cubicTo(0.5 * x, 1.36 * y, -0.5 * x, 1.36 * y, -x, 0);
    break;
  case TOutline::Wedge: // crown at +x
    path.moveTo(-x, -0.25 * y);
    path.cubicTo(-0.3 * x, -0.7 * y, 0.5 * x, -1.0 * y, 0.85 * x, -0.85 * y);
    path.cubicTo(1.05 * x, -0.6 * y, 1.05 * x, 0.6 * y, 0.85 * x, 0.85 * y);
    path.cubicTo(0.5 * x, 1.0 * y, -0.3 * x, 0.7 * y, -x, 0.25 * y);
    path.cubicTo(-1.08 * x, 0.1 * y, -1.08 * x, -0.1 * y, -x, -0.25 * y);
    break;
  case TOutline::Triangle:
    path.moveTo(x, 0);
    path.cubicTo(0.4 * x, -0.4 * y, -0.4 * x, -1.0 * y, -0.8 * x, -0.95 * y);
    path.cubicTo(-1.1 * x, -0.9 * y, -1.1 * x, 0.9 * y, -0.8 * x, 0.95 * y);
    path.cubicTo(-0.4 * x, 1.0 * y, 0.4 * x, 0.4 * y, x, 0);
    break;
  case TOutline::Angular: // truncated top at +x, narrow base at -x
    path.moveTo(-x, -0.35 * y);
    path.lineTo(0.8 * x, -y);
    path.quadTo(x, -0.95 * y, x, -0.6 * y);
    path.quadTo(1.05 * x, 0, x, 0.6 * y);
    path.quadTo(x, 0.95 * y, 0.8 * x, y);
    path.lineTo(-x, 0.35 * y);
    path.quadTo(-1.1 * x, 0, -x, -0.35 * y);
    break;
  case TOutline::Beaked: // a rounded head with a small beak at +x
    // Shifted and shortened to span -x to 0.9x, leaving the front for the beak.
    path.addEllipse(QPointF(-0.05 * x, 0), 0.95 * x, y);
    QPainterPath beak;
    beak.moveTo(0.6 * x, -0.35 * y);
    beak.quadTo(1.1 * x, -0.1 * y, 1.05 * x, 0.25 * y);
    beak.quadTo(0.85 * x, 0.3 * y, 0.6 * x, 0.3 * y);
    beak.closeSubpath();
    // Merging gives one outer contour; two overlapping shapes would show the beak's inner edge
    // when the outline is stroked.
    path = path.united(beak);
    break;
  }
  path.closeSubpath();
  return path;
}

// Channels shift slightly on their own, changing the hue, and then together, changing the
// brightness. The clamp matters for bright colours: 250 at a factor of 1.05 would be 262 and stays
// 255. The result is opaque whatever the input's alpha.
QColor Jitter(const QColor& colour, double amount, TRandom& random) {
  const auto shift = [&](int channel) {
    return std::clamp(static_cast<int>(channel * (1 + random.Around(amount * 0.08))), 0, 255);
  };
  const double common = random.Around(amount * 0.5); // lighter or darker as a whole
  const QColor varied(shift(colour.red()), shift(colour.green()), shift(colour.blue()));
  // Qt takes percentages, with 100 meaning unchanged. Splitting by sign keeps the factor at 100 or
  // more: 0.2 becomes lighter(120) and -0.2 becomes darker(120).
  return common >= 0 ? varied.lighter(100 + static_cast<int>(common * 100))
                     : varied.darker(100 + static_cast<int>(-common * 100));
}

// Relies on the caller having clipped to the outline, because marks are scattered over the whole
// bounding box. The flags combine, with later blocks painting over earlier ones. Blocks that set a
// brush clear it again, or the next open curve would be filled as well as stroked.
void DrawSurface(QPainter& p, const TSeedLook& look, double l, double w, const QColor& second, TRandom& random) {
  const double x = l / 2, y = w / 2;
  const double line = std::max(0.6, w * 0.04);
  p.setBrush(Qt::NoBrush);

  if (look.Surface & Wrinkled) {
    p.setPen(QPen(QColor(0, 0, 0, 30), line * 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 9; ++i) {
      QPainterPath fold;
      QPointF at(random.Between(-x, x), random.Between(-y, y));
      fold.moveTo(at);
      fold.cubicTo(at + QPointF(random.Around(x * 0.4), random.Around(y * 0.4)),
                   at + QPointF(random.Around(x * 0.5), random.Around(y * 0.5)),
                   at + QPointF(random.Around(x * 0.6), random.Around(y * 0.6)));
      p.drawPath(fold);
    }
  }
  if (look.Surface & Knobbly) {
    for (int i = 0; i < 26; ++i) {
      const QPointF at(random.Between(-x, x), random.Between(-y, y));
      const double r = w * random.Between(0.06, 0.12);
      // Offsetting the gradient makes each bump look raised. The edge nearest the highlight is
      // 0.58r from its centre, still in the light part, while the opposite edge is 1.42r away,
      // past the gradient's end, and gets the darkest tone.
      QRadialGradient bump(at - QPointF(r * 0.3, r * 0.3), r * 1.2);
      bump.setColorAt(0, QColor(255, 255, 255, 70));
      bump.setColorAt(0.6, QColor(0, 0, 0, 0));
      bump.setColorAt(1, QColor(0, 0, 0, 45));
      p.setPen(Qt::NoPen);
      p.setBrush(bump);
      p.drawEllipse(at, r, r);
    }
    p.setBrush(Qt::NoBrush);
  }
  if (look.Surface & Striped) {
    // Nine stripes, strong and faint in turn, spread at -x and gather towards +x: the outermost
    // starts at 0.88 of the half width and ends at 0.2.
    for (int k = -4; k <= 4; ++k) {
      QColor stripe = second;
      stripe.setAlpha(k % 2 == 0 ? 200 : 110);
      p.setPen(QPen(stripe, w * random.Between(0.04, 0.07), Qt::SolidLine, Qt::RoundCap));
      QPainterPath path;
      path.moveTo(-x, k * y * 0.22);
      path.quadTo(0, k * y * 0.26, x, k * y * 0.05);
      p.drawPath(path);
    }
  }
  if (look.Surface & (Mottled | Speckled)) {
    p.setPen(Qt::NoPen);
    // When both flags are set, only the speckles are drawn. For a seed 60 pixels wide they have
    // radii of 0.9 to 2.1, against 3 to 8.4 for mottling.
    const bool speckled = look.Surface & Speckled;
    for (int i = 0; i < (speckled ? 60 : 22); ++i) {
      QColor spot = second;
      spot.setAlpha(speckled ? 190 : 120);
      p.setBrush(spot);
      const double r = w * (speckled ? random.Between(0.015, 0.035) : random.Between(0.05, 0.14));
      p.drawEllipse(QPointF(random.Between(-x, x), random.Between(-y, y)), r * random.Between(1, 1.8), r);
    }
    p.setBrush(Qt::NoBrush);
  }
  if (look.Surface & HuskRibs) {
    QColor vein = second;
    vein.setAlpha(150);
    p.setPen(QPen(vein, line, Qt::SolidLine, Qt::RoundCap));
    // Five veins share both end points and differ only in their bulge; the middle one is straight.
    for (int k = -2; k <= 2; ++k) {
      QPainterPath rib;
      rib.moveTo(-0.9 * x, 0);
      rib.cubicTo(-0.4 * x, k * y * 0.45, 0.4 * x, k * y * 0.45, 0.95 * x, 0);
      p.drawPath(rib);
    }
  }
  if (look.Surface & Crease) {
    QColor furrow = second;
    furrow.setAlpha(170);
    p.setPen(QPen(furrow, std::max(0.8, w * 0.09), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-0.78 * x, 0.06 * y), QPointF(0.8 * x, 0.02 * y));
  }
  if (look.Surface & Dent) {
    QRadialGradient dimple(QPointF(0.72 * x, 0), y * 0.55);
    dimple.setColorAt(0, QColor(120, 90, 30, 120));
    dimple.setColorAt(1, QColor(120, 90, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(dimple);
    p.drawEllipse(QPointF(0.72 * x, 0), 0.22 * x, 0.55 * y);
    p.setBrush(Qt::NoBrush);
  }
  if (look.Surface & Ridges) {
    // Light lines on dark seeds, dark lines on light ones. The test uses the look's own colour,
    // not the varied one, so seeds of one look never differ in this.
    QColor edge = look.Base.lightness() < 100 ? QColor(255, 255, 255, 60) : QColor(0, 0, 0, 50);
    p.setPen(QPen(edge, line, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x * 0.95, 0), QPointF(-x * 0.85, y * 0.1));
    if (look.Outline == TOutline::Angular)
      p.drawLine(QPointF(x * 0.95, -0.5 * y), QPointF(-x * 0.85, -0.2 * y));
  }
  if (look.Surface & Hilum) {
    p.setPen(Qt::NoPen);
    p.setBrush(second);
    // This ellipse spans 0.4 to 0.6 of the half width, just inside the notch's edge at 0.62.
    if (look.Outline == TOutline::Kidney) // in the notch
      p.drawEllipse(QPointF(0, 0.5 * y), 0.14 * x, 0.1 * y);
    else if (look.LengthMm > 12) // broad bean: a black scar across one end
      p.drawEllipse(QPointF(0.84 * x, 0), 0.07 * x, 0.42 * y);
    else
      p.drawEllipse(QPointF(0.05 * x, -0.78 * y), 0.22 * x, 0.1 * y);
    p.setBrush(Qt::NoBrush);
  }
  if (look.Surface & Hairy) {
    p.setPen(QPen(QColor(250, 240, 215, 170), std::max(0.5, line * 0.6)));
    for (int i = 0; i < 9; ++i) {
      const double a = random.Between(-0.6, 0.6);
      p.drawLine(QPointF(x * 0.9, a * y * 0.5),
                 QPointF(x * 0.9 + w * 0.22 * std::cos(a), a * y * 0.5 + w * 0.22 * std::sin(a)));
    }
  }
}

} // namespace

void DrawSeed(QPainter& p, const TSeedLook& look, const TSeedPlacement& placement, TRandom& random) {
  // One factor scales length and width together, so a seed varies in size but keeps its
  // proportions.
  const double scale = placement.PixelsPerMm * (1 + random.Around(0.06));
  double l = look.LengthMm * scale;
  double w = look.WidthMm * scale;
  if (look.Outline == TOutline::Lens) // a disc lying tilted shows as an ellipse
    w *= random.Chance(0.6) ? 1.0 : random.Between(0.35, 0.9);
  const QColor base = Jitter(look.Base, look.Variation, random);
  const QColor second = Jitter(look.Second, look.Variation, random);
  const QPainterPath outline = OutlinePath(look.Outline, l, w);

  // Saved state lets the transform, clip, pen and brush changes below be undone at the end. Qt
  // applies the last transform first: a seed is sheared, turned about its own centre, then moved
  // into place.
  p.save();
  p.translate(placement.Centre);
  p.rotate(placement.AngleDegrees);
  if (look.Surface & Curved)
    p.shear(0, random.Around(0.25));

  // The shadow falls to the lower right; two soft layers stand in for a blur.
  p.setPen(Qt::NoPen);
  // Turns a direction in the picture into seed coordinates; subtracting the mapped origin removes
  // the translation. With w = 50 the picture offset is (6, 8), and a seed turned by 180 degrees
  // needs (-6, -8) to get it. The layers below use 1.4 and 0.8 times that.
  const QPointF shadowOffset =
      p.transform().inverted().map(QPointF(w * 0.12, w * 0.16)) - p.transform().inverted().map(QPointF(0, 0));
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawPath(outline.translated(shadowOffset * 1.4));
  p.setBrush(QColor(0, 0, 0, 50));
  p.drawPath(outline.translated(shadowOffset * 0.8));

  // Lit from the upper left of the picture, whichever way the seed lies.
  const QPointF light =
      p.transform().inverted().map(QPointF(-w * 0.3, -w * 0.3)) - p.transform().inverted().map(QPointF(0, 0));
  // The gradient is centred on the lit spot. For an unturned seed of 100 x 50 that is (-15, -15)
  // with radius 75, so the far end at (50, 0) falls at 0.89, close to the darkest tone.
  QRadialGradient body(light, std::max(l, w) * 0.75);
  body.setColorAt(0, base.lighter(125));
  body.setColorAt(0.55, base);
  body.setColorAt(1, base.darker(165));
  p.setBrush(body);
  p.drawPath(outline);

  // Set only now, since the shadow lies partly outside the outline. Intersecting respects a clip
  // the caller already had.
  p.setClipPath(outline, Qt::IntersectClip);
  if (look.Outline == TOutline::Wedge) { // the crown is paler than the tip
    // The first 60 percent stays clear: for a length of 100 the colour starts at x = 10 and is
    // strongest at 50.
    QLinearGradient crown(QPointF(-l / 2, 0), QPointF(l / 2, 0));
    QColor crownColour = second;
    crown.setColorAt(0, QColor(0, 0, 0, 0));
    crown.setColorAt(0.6, QColor(0, 0, 0, 0));
    crownColour.setAlpha(200);
    crown.setColorAt(1, crownColour);
    p.setBrush(crown);
    p.drawPath(outline);
  }
  if (look.Outline == TOutline::Lens) { // the thin rim of a disc
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(base.lighter(115), std::max(0.6, w * 0.06)));
    // Radii of 0.4 against the outline's 0.5 put the ring at 80 percent of the way out.
    p.drawEllipse(QPointF(0, 0), l * 0.4, w * 0.4);
  }
  DrawSurface(p, look, l, w, second, random);
  // Comes after the surface marks so that the shine lies over them. A gloss of 0.5 gives the
  // centre an alpha of 100; zero skips the step.
  if (look.Gloss > 0) {
    QRadialGradient shine(light * 0.9, std::min(l, w) * 0.3);
    shine.setColorAt(0, QColor(255, 255, 255, static_cast<int>(200 * look.Gloss)));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(light * 0.9, std::min(l, w) * 0.3, std::min(l, w) * 0.3);
  }
  // Half of the edge line's width falls outside the outline, and the clip would cut it off.
  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(base.darker(190), std::max(0.5, w * 0.025)));
  p.drawPath(outline);
  p.restore();
}
