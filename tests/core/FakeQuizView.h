#pragma once
// A quiz window without a window: it keeps what the game sets and can be told to
// fail a picture load, the way a missing file would.

#include "core/PictureError.h"
#include "core/QuizGame.h"
#include "tests/support/SeededRandom.h"

#include <optional>
#include <string>
#include <vector>

class TFakeQuizView : public IQuizView {
public:
  std::string List, Typed, Caption = "OK", QuestionLabel, CorrectName, ErrorText = "  Chyb: ";
  bool CorrectionVisible = false, InputsEnabled = true;
  std::vector<int> ShownSeeds;
  std::vector<std::string> Results;
  std::optional<int> FailPicturesOfSeed; // every load of this seed throws

  std::string ListText() const override { return List; }
  std::string TypedText() const override { return Typed; }
  std::string ConfirmCaption() const override { return Caption; }
  void SetConfirmCaption(const std::string& c) override { Caption = c; }
  void SetQuestionLabel(const std::string& t) override { QuestionLabel = t; }
  void SetCorrectionVisible(bool v) override { CorrectionVisible = v; }
  void SetCorrectName(const std::string& n) override { CorrectName = n; }
  void SetErrorText(const std::string& t) override { ErrorText = t; }
  void SetInputsEnabled(bool e) override { InputsEnabled = e; }
  void ClearTypedText() override { Typed.clear(); }
  void ClearListSelection() override { List.clear(); }
  void ShowSeedPictures(int seed) override {
    if (FailPicturesOfSeed == seed)
      throw TPictureError("Cannot open file obr/0/" + std::to_string(seed) + ".jpg");
    ShownSeeds.push_back(seed);
  }
  void ShowResult(const std::string& text) override { Results.push_back(text); }
};
