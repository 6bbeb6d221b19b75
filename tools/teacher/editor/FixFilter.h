#pragma once
// The table's filter: when on, only the rows with a picture that needs fixing.

#include <QSortFilterProxyModel>

class TSetModel;

class TFixFilter : public QSortFilterProxyModel {
public:
  explicit TFixFilter(TSetModel* model, QObject* parent = nullptr);
  void SetOnlyNeedingFix(bool on);
  bool OnlyNeedingFix() const { return On; }

protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
  TSetModel* Model;
  bool On = false;
};
