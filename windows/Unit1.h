#pragma once
// The quiz window: shows the current seed, takes the answer and hands every press of
// the confirm button to the game. It carries no game logic of its own.

#include "core/QuizGame.h"
#include "desktop/controls/BitButton.h"
#include "desktop/controls/DropDownList.h"
#include "desktop/controls/Label.h"
#include "desktop/controls/Panel.h"
#include "desktop/controls/PictureBox.h"
#include "desktop/controls/TextBox.h"
#include "desktop/forms/Form.h"

#include <memory>

class TForm2;

class TForm1 : public TForm, public IQuizView {
public:
  explicit TForm1(const TWindowDefinition& definition, std::unique_ptr<IRandomSource> random = MakeClockRandomSource());

  // Set by TProgramWindows once the start page exists.
  TForm2* StartPage = nullptr;

  TPictureBox* Image1;
  TPictureBox* Image2;
  TPictureBox* Image3;
  TPictureBox* Image4;
  TLabel* Label1;
  TDropDownList* ComboBox1;
  TTextBox* Edit1;
  TBitButton* BitBtn1;
  TLabel* Label6;
  TPanel* GroupBox3;
  TLabel* Label7;
  TLabel* Label3;

  TQuizGame Game;

  void FormCreate();
  void FormActivate();
  void BitBtn1Click();
  void Button1Click();

  // What the game needs of the window.
  std::string ListText() const override;
  std::string TypedText() const override;
  std::string ConfirmCaption() const override;
  void SetConfirmCaption(const std::string& caption) override;
  void SetQuestionLabel(const std::string& text) override;
  void SetCorrectionVisible(bool visible) override;
  void SetCorrectName(const std::string& name) override;
  void SetErrorText(const std::string& text) override;
  void SetInputsEnabled(bool enabled) override;
  void ClearTypedText() override;
  void ClearListSelection() override;
  void ShowSeedPictures(int seedIndex) override;
  void ShowResult(const std::string& text) override;
};
