#pragma once
// A standard push button. Its caption takes the face, size and style of its font,
// but always the system's button-text colour.

#include "WindowDefinition.h"

#include <QPushButton>

class TPushButton : public QPushButton {
public:
  TPushButton(const TControlRow& row, QWidget* parent);

  // Whether the window's definition marks it as a default button (pressed by Enter).
  bool IsDefault() const;
  // Shows the default button's heavy frame or not, as the focus moves.
  void ShowDefaultFrame(bool shown);
  bool ShowsDefaultFrame() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  bool Default_;
};
