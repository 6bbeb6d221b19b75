#include "desktop/controls/PushButton.h"

#include "desktop/controls/ControlStyle.h"
#include "desktop/controls/FrameLines.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

TPushButton::TPushButton(const TControlRow& row, QWidget* parent)
    : QPushButton(QString::fromUtf8(row.Text), parent), Default_(row.Default) {
  ApplyRowPlacement(*this, row);
  ApplyRowFont(*this, row.Font);
  if (!row.Colour.IsNone()) {
    QPalette colours = palette();
    colours.setColor(QPalette::Button, ColourOf(row.Colour));
    setPalette(colours);
  }
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  ShowDefaultFrame(Default_);
}

bool TPushButton::IsDefault() const { return Default_; }

void TPushButton::ShowDefaultFrame(bool shown) {
  // Qt's own default mark stays in step for the accessibility layer; the frame is ours.
  setDefault(shown);
  update();
}

bool TPushButton::ShowsDefaultFrame() const { return isDefault(); }

// The style draws a default button's frame only for buttons that become default on
// focus, and with a pen that misses whole device pixels when scaled: the frame and
// the bevel are drawn here, the caption by the style.
void TPushButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  const bool framed = ShowsDefaultFrame();
  const TButtonStance stance =
      !isDown() ? TButtonStance::Raised : (framed ? TButtonStance::Flat : TButtonStance::Sunken);
  const QRect face = DrawButtonFace(painter, rect(), colours, framed, stance);

  QStyleOptionButton caption;
  initStyleOption(&caption);
  caption.rect = face;
  style()->drawControl(QStyle::CE_PushButtonLabel, &caption, &painter, this);

  if (hasFocus())
    DrawButtonFocus(painter, *this, colours);
}
