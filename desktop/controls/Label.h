#pragma once
// One line of text painted on its parent's surface. It sizes itself to its text and
// keeps its top-left corner, so a growing text grows to the right and never wraps.

#include "layouts/WindowDefinition.h"

#include <QString>
#include <QWidget>

class TLabel : public QWidget {
public:
  TLabel(const TControlRow& row, QWidget* parent);

  void SetText(const QString& text);
  QString Text() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void FitToText();

  QString Text_;
  bool FillsBackground_ = false;
};
