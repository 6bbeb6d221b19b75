#pragma once
// What the form asks of a button Enter presses, push or bit button: whether the
// window's definition makes it a default button, and the heavy frame that marks the
// button Enter would press, moved by the form as the focus moves.

class ICommandButton {
public:
  virtual ~ICommandButton() = default;

  virtual bool IsDefault() const = 0;
  virtual void ShowDefaultFrame(bool shown) = 0;
  virtual bool ShowsDefaultFrame() const = 0;
  // A push button is framed while it has the focus; a bit button never is then.
  virtual bool FramedWhileFocused() const = 0;
};
