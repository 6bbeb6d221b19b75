/*
 * Cuts the shown pixels out of a decoded picture and scales them only when their size differs from
 * the target's.
 */
#include "desktop/controls/ShownPartImage.h"

#include <QRect>
#include <QSize>

QImage ShownPartImage(const QImage& held, QPoint heldAt, const TShownPixels& shown) {
  const TRect& from = shown.FromScaled;
  // Moves the part into held's own coordinates: left 30 with heldAt 10 becomes 20.
  const QRect source = QRect(from.Left, from.Top, from.Width, from.Height).translated(-heldAt).intersected(held.rect());
  if (shown.InBox.Width <= 0 || shown.InBox.Height <= 0 || source.isEmpty())
    return {};
  const QSize target(shown.OnScreen.Width, shown.OnScreen.Height);
  QImage image = held.copy(source);
  if (!image.isNull() && image.size() != target)
    image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return image;
}
