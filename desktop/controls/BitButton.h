#pragma once
// A push button that draws itself in the classic way: face in the system button
// colour, caption centred in its own font and font colour, no image.

#include "desktop/controls/CommandButton.h"
#include "layouts/WindowDefinition.h"

#include <QAbstractButton>
#include <QString>

class TBitButton : public QAbstractButton, public ICommandButton {
public:
  TBitButton(const TControlRow& row, QWidget* parent);

  QString Caption() const;
  void SetCaption(const QString& caption);
  bool IsDefault() const override;
  void ShowDefaultFrame(bool shown) override;
  bool ShowsDefaultFrame() const override;
  bool FramedWhileFocused() const override { return false; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void DrawCaption(QPainter& painter, const QRect& face) const;

  bool Default_;
  bool DefaultFrameShown_;
};
