#pragma once
// What the game needs of the windows. The quiz window provides all of it; it hands
// ShowResult on to the start page.

#include <string>

class IQuizView {
public:
  virtual ~IQuizView() = default;

  virtual std::string ListText() const = 0;  // selected entry, or "" when none
  virtual std::string TypedText() const = 0; // exactly as typed, untrimmed
  virtual std::string ConfirmCaption() const = 0;
  virtual void SetConfirmCaption(const std::string& caption) = 0;
  virtual void SetQuestionLabel(const std::string& text) = 0;
  virtual void SetCorrectionVisible(bool visible) = 0;
  virtual void SetCorrectName(const std::string& name) = 0;
  virtual void SetErrorText(const std::string& text) = 0;
  virtual void SetInputsEnabled(bool enabled) = 0; // text box, then list
  virtual void ClearTypedText() = 0;
  virtual void ClearListSelection() = 0;
  // May throw (a picture that cannot be loaded); the game lets it pass.
  virtual void ShowSeedPictures(int seedIndex) = 0;
  virtual void ShowResult(const std::string& text) = 0;
};
