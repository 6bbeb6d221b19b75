#pragma once
// Draws a slot cell: the box's outline at thumbnail size, the thumbnail in it, a verdict mark
// in its corner and, for a placeholder, a label saying so.

#include <QStyledItemDelegate>

class TCellDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
