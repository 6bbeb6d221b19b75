#pragma once
// A one-line text input: a single-line border when flat, a sunken 3D border otherwise.

#include "layouts/WindowDefinition.h"

#include <QLineEdit>
#include <QString>

class TTextBox : public QLineEdit {
public:
  TTextBox(const TControlRow& row, QWidget* parent);

  QString Text() const;
  void SetText(const QString& text);
  void Clear();
  bool IsFlat() const;

protected:
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  bool Flat_;
};
