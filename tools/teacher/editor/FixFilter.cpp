#include "tools/teacher/editor/FixFilter.h"

#include "tools/teacher/editor/SetModel.h"

TFixFilter::TFixFilter(TSetModel* model, QObject* parent) : QSortFilterProxyModel(parent), Model(model) {
  setSourceModel(model);
  // A verdict that changes may move a row in or out.
  connect(model, &TSetModel::VerdictsChanged, this, [this] {
    if (On)
      invalidateFilter();
  });
}

void TFixFilter::SetOnlyNeedingFix(bool on) {
  On = on;
  invalidateFilter();
}

bool TFixFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  return !On || Model->RowNeedsFixing(sourceRow);
}
