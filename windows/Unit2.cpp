/*
 * Swaps two panels on one form and switches between that form and the quiz window. Button1 opens
 * the quiz, ShowResult returns with the result in GroupBox2, and Button3 brings GroupBox1 back for
 * another round.
 */
#include "windows/Unit2.h"

#include "desktop/forms/Application.h"
#include "windows/Unit1.h"

TForm2::TForm2(const TWindowDefinition& definition, TForm1& quizWindow)
    : TForm(definition, &quizWindow),
      GroupBox1(Control<TPanel>("GroupBox1")),
      RadioButton1(Control<TRadioButton>("RadioButton1")),
      RadioButton2(Control<TRadioButton>("RadioButton2")),
      Button1(Control<TPushButton>("Button1")),
      GroupBox2(Control<TPanel>("GroupBox2")),
      Label1(Control<TLabel>("Label1")),
      Button2(Control<TPushButton>("Button2")),
      Button3(Control<TPushButton>("Button3")),
      QuizWindow(quizWindow) {
  // The handlers capture this and use QuizWindow by reference, so the quiz window must outlive
  // this form.
  SetHandler("FormCreate", [this] { FormCreate(); });
  SetHandler("Button1Click", [this] { Button1Click(); });
  SetHandler("Button2Click", [this] { Button2Click(); });
  SetHandler("Button3Click", [this] { Button3Click(); });
  SetHandler("FormClose", [this] { FormClose(); });
  Create();
}

void TForm2::FormCreate() { ShowModal(); }

void TForm2::Button1Click() {
  // Showing before hiding avoids a moment with neither window on screen; ShowResult keeps the same
  // order.
  QuizWindow.Show();
  Hide();
}

void TForm2::Button2Click() { TApplication::Instance()->Terminate(); }

void TForm2::Button3Click() {
  // Label1 keeps the old result until the next ShowResult overwrites it.
  GroupBox2->hide();
  GroupBox1->show();
}

void TForm2::FormClose() { TApplication::Instance()->Terminate(); }

void TForm2::ShowResult(const QString& text) {
  Show();
  QuizWindow.Hide();
  GroupBox1->hide();
  GroupBox2->show();
  Label1->SetText(text);
}

void TForm2::HideStartPage() { Hide(); }
