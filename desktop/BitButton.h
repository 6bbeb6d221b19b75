#pragma once
// A push button that draws itself in the classic way: face in the system button
// colour, caption centred in its own font and font colour, no image.

#include "WindowDefinition.h"

#include <QAbstractButton>
#include <QString>

class TBitButton : public QAbstractButton {
public:
  TBitButton(const TControlRow& row, QWidget* parent);

  QString Caption() const;
  void SetCaption(const QString& caption);
  // Whether the window's definition marks it as a default button (pressed by Enter).
  bool IsDefault() const;
  // The heavy frame of the button Enter would press; the form decides as the focus moves.
  void ShowDefaultFrame(bool shown);
  bool ShowsDefaultFrame() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void DrawCaption(QPainter& painter, const QRect& face) const;

  bool Default_;
  bool DefaultFrameShown_;
};
