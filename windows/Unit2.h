#pragma once
// The start page: the difficulty before a game, the score after it, and the way out.

#include "desktop/controls/Label.h"
#include "desktop/controls/Panel.h"
#include "desktop/controls/PushButton.h"
#include "desktop/controls/RadioButton.h"
#include "desktop/forms/Form.h"

class TForm1;

class TForm2 : public TForm {
public:
  TForm2(const TWindowDefinition& definition, TForm1& quizWindow);

  TPanel* GroupBox1;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TPushButton* Button1;
  TPanel* GroupBox2;
  TLabel* Label1;
  TPushButton* Button2;
  TPushButton* Button3;

  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void FormClose();

  // For the game, at the end of every game.
  void ShowResult(const QString& text);
  // For the quiz window when it takes over.
  void HideStartPage();

private:
  TForm1& QuizWindow;
};
