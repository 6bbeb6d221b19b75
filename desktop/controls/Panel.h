#pragma once
// A frame with an optional caption that holds other controls. The caption sits on
// the frame's top line and interrupts it.

#include "layouts/WindowDefinition.h"

#include <QString>
#include <QWidget>

class TPanel : public QWidget {
public:
  TPanel(const TControlRow& row, QWidget* parent);

  QString Caption() const;
  // The y of the frame's top line: half the height of a line of the panel's font, less 1.
  int FrameTop() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QString Caption_;
};
