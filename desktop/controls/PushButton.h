#pragma once
// A standard push button. Its caption takes the face, size and style of its font,
// but always the system's button-text colour.

#include "desktop/controls/CommandButton.h"
#include "layouts/WindowDefinition.h"

#include <QPushButton>

class TPushButton : public QPushButton, public ICommandButton {
public:
  TPushButton(const TControlRow& row, QWidget* parent);

  bool IsDefault() const override;
  void ShowDefaultFrame(bool shown) override;
  bool ShowsDefaultFrame() const override;
  bool FramedWhileFocused() const override { return true; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  bool Default_;
};
