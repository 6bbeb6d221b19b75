#include "windows/Unit1.h"

#include "core/SeedCatalogue.h"
#include "core/SeedPictures.h"
#include "desktop/forms/Application.h"
#include "windows/Unit2.h"

#include <QAccessible>

namespace {
QString ToQt(const std::string& text) { return QString::fromStdString(text); }
std::string FromQt(const QString& text) { return text.toStdString(); }
} // namespace

TForm1::TForm1(const TWindowDefinition& definition, std::unique_ptr<IRandomSource> random)
    : TForm(definition),
      Image1(Control<TPictureBox>("Image1")),
      Image2(Control<TPictureBox>("Image2")),
      Image3(Control<TPictureBox>("Image3")),
      Image4(Control<TPictureBox>("Image4")),
      Label1(Control<TLabel>("Label1")),
      ComboBox1(Control<TDropDownList>("ComboBox1")),
      Edit1(Control<TTextBox>("Edit1")),
      BitBtn1(Control<TBitButton>("BitBtn1")),
      Label6(Control<TLabel>("Label6")),
      GroupBox3(Control<TPanel>("GroupBox3")),
      Label7(Control<TLabel>("Label7")),
      Label3(Control<TLabel>("Label3")),
      Game(*this, std::move(random)) {
  // For a screen reader: the inputs are named by the label beside them, the pictures by
  // their place.
  Edit1->setAccessibleName(Label1->Text());
  ComboBox1->setAccessibleName(Label1->Text());
  int place = 1;
  for (TPictureBox* picture : {Image1, Image2, Image3, Image4})
    picture->setAccessibleName(QString::fromUtf8("obrázek %1").arg(place++));
  SetHandler("FormCreate", [this] { FormCreate(); });
  SetHandler("FormActivate", [this] { FormActivate(); });
  SetHandler("BitBtn1Click", [this] { BitBtn1Click(); });
  SetHandler("Button1Click", [this] { Button1Click(); });
  Create();
}

void TForm1::FormCreate() {
  for (int i = 0; i <= TSeedCatalogue::ChoiceListHigh; ++i)
    ComboBox1->AddItem(QString::fromUtf8(TSeedCatalogue::ChoiceList[i].data(),
                                         static_cast<qsizetype>(TSeedCatalogue::ChoiceList[i].size())));
  Game.StartGame();
}

void TForm1::FormActivate() {
  StartPage->HideStartPage();
  if (StartPage->RadioButton1->Checked()) {
    Game.SetDifficulty(false);
    ComboBox1->show();
    Edit1->hide();
    return;
  }
  if (StartPage->RadioButton2->Checked()) {
    Game.SetDifficulty(true);
    Edit1->show();
    ComboBox1->hide();
  }
}

void TForm1::BitBtn1Click() { Game.Confirm(); }

// Only the splash look has the panel and its Start button.
void TForm1::Button1Click() { Control<TPanel>("GroupBox1")->hide(); }

std::string TForm1::ListText() const { return FromQt(ComboBox1->Text()); }
std::string TForm1::TypedText() const { return FromQt(Edit1->Text()); }
std::string TForm1::ConfirmCaption() const { return FromQt(BitBtn1->Caption()); }
void TForm1::SetConfirmCaption(const std::string& caption) { BitBtn1->SetCaption(ToQt(caption)); }
void TForm1::SetQuestionLabel(const std::string& text) { Label6->SetText(ToQt(text)); }
void TForm1::SetCorrectionVisible(bool visible) {
  GroupBox3->setVisible(visible);
  if (visible) {
    // A screen reader announces the correction as the player sees it appear. (Qt's Linux
    // bridge drops alerts; there the reader is told of the label appearing.)
    QAccessibleEvent shown(Label3, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
  }
}
void TForm1::SetCorrectName(const std::string& name) { Label3->SetText(ToQt(name)); }
void TForm1::SetErrorText(const std::string& text) { Label7->SetText(ToQt(text)); }

void TForm1::SetInputsEnabled(bool enabled) {
  Edit1->setEnabled(enabled);
  ComboBox1->setEnabled(enabled);
}

void TForm1::ClearTypedText() { Edit1->Clear(); }
void TForm1::ClearListSelection() { ComboBox1->ClearSelection(); }
void TForm1::ShowSeedPictures(int seedIndex) {
  // Keys and clicks that arrived while the pictures loaded were not meant for the next
  // question, which the player had not seen yet; nor for an error box the load raises.
  TApplication* app = TApplication::Instance();
  try {
    LoadSeedPictures(seedIndex, {Image1, Image2, Image3, Image4});
  } catch (...) {
    if (app != nullptr)
      app->DropInputQueuedUntilNow(*this);
    throw;
  }
  if (app != nullptr)
    app->DropInputQueuedUntilNow(*this);
}

void TForm1::ShowResult(const std::string& text) { StartPage->ShowResult(ToQt(text)); }
