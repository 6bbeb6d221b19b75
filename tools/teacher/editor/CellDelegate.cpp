#include "tools/teacher/editor/CellDelegate.h"

#include "tools/teacher/editor/SetModel.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int Margin = 4;
constexpr int MarkSize = 16;

} // namespace

QSize TCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QVariant box = index.data(BoxSizeRole);
  if (!box.isValid())
    return QStyledItemDelegate::sizeHint(option, index);
  return box.toSize() + QSize(2 * Margin + MarkSize / 2, 2 * Margin);
}

void TCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (!index.data(BoxSizeRole).isValid()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // The selection and focus as the platform's style draws them; the rest is the cell's own.
  QStyleOptionViewItem background = option;
  initStyleOption(&background, index);
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);

  const QString path = index.data(PathRole).toString();
  if (path.isEmpty())
    return;
  const QSize boxSize = index.data(BoxSizeRole).toSize();
  const QRect box(option.rect.topLeft() + QPoint(Margin, Margin), boxSize);
  painter->save();
  painter->setClipRect(option.rect);
  // The box's own extent, so that a picture that leaves part of it empty shows as such.
  painter->fillRect(box, option.palette.color(QPalette::Mid).lighter(130));
  const QImage thumbnail = index.data(ThumbnailRole).value<QImage>();
  if (!thumbnail.isNull())
    painter->drawImage(box.topLeft(), thumbnail);
  // A file the game cannot show: the checker's words for it once known, the decoder's before.
  const QString verdictWords = index.data(VerdictWordsRole).toString();
  const QString error = verdictWords.isEmpty() ? index.data(ThumbnailErrorRole).toString() : verdictWords;
  if (thumbnail.isNull() && !index.data(ThumbnailErrorRole).toString().isEmpty()) {
    painter->setPen(option.palette.color(QPalette::Text));
    QFont font = option.font;
    font.setPointSizeF(font.pointSizeF() * 0.8);
    painter->setFont(font);
    painter->drawText(box.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, error);
  }
  const bool placeholder = index.data(PlaceholderRole).toBool();
  if (placeholder) {
    // Dashed outline and a label: the seed has no picture of its own here.
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box.adjusted(1, 1, -1, -1));
    QFont font = option.font;
    font.setPointSizeF(font.pointSizeF() * 0.75);
    font.setBold(true);
    painter->setFont(font);
    const QString label = QStringLiteral("zástupný");
    const QSize labelSize = painter->fontMetrics().size(0, label) + QSize(6, 2);
    const QRect placed(QPoint(box.left() + 2, box.bottom() - labelSize.height() - 1), labelSize);
    painter->fillRect(placed, option.palette.color(QPalette::Highlight));
    painter->setPen(option.palette.color(QPalette::HighlightedText));
    painter->drawText(placed, Qt::AlignCenter, label);
  }
  const auto verdict = static_cast<TVerdict>(index.data(VerdictRole).toInt());
  DrawVerdictMark(*painter, QRect(box.right() - MarkSize / 2, box.top() - 2, MarkSize, MarkSize), verdict);
  painter->restore();
}
