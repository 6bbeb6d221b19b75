/*
 * Runs the quiz as a small state machine whose state is the confirm button's caption. Confirm
 * judges the answer, then shows a correction, moves to the next question or finishes the game,
 * which at once presents the first question of a new one. DrawHistory and QuestionCount together
 * record the seeds already asked, so that none repeats within a game.
 */
#include "core/QuizGame.h"

#include "core/SeedCatalogue.h"

#include <algorithm>

namespace {
constexpr int LastQuestion = TSeedCatalogue::SeedCount;

std::string NameOf(int seed) { return std::string(TSeedCatalogue::Name[seed]); }
} // namespace

TQuizGame::TQuizGame(IQuizView& view, std::unique_ptr<IRandomSource> random) : View(view), Random(std::move(random)) {}

std::string TQuizGame::QuestionLabel(int questionCount) { return std::to_string(questionCount) + ". semínko"; }

std::string TQuizGame::ErrorText(int errors, int questionCount) {
  return " Chyb: " + std::to_string(errors) + "/" + std::to_string(questionCount) + " ";
}

std::string TQuizGame::ResultText(bool advanced, int errors, int questionCount) {
  return std::string(advanced ? "Pokročilý" : "Začátečník") + ": Skore: " + std::to_string(errors) + " / " +
         std::to_string(questionCount);
}

void TQuizGame::StartGame() {
  CurrentSeed = 0;
  PresentFirstQuestion();
}

// Seed 0 is recorded and the window reset before its pictures load, so a picture
// that fails to load costs only the pictures, never the count of questions.
void TQuizGame::PresentFirstQuestion() {
  // QuestionCount is 0 in a new object and after FinishGame, so the first seed lands at index 0;
  // question n is kept at index n - 1.
  DrawHistory[QuestionCount] = CurrentSeed;
  QuestionCount = 1;
  View.SetQuestionLabel(QuestionLabel(QuestionCount));
  View.SetCorrectionVisible(false);
  View.ClearTypedText();
  View.ClearListSelection();
  View.SetInputsEnabled(true);
  View.ShowSeedPictures(CurrentSeed);
}

bool TQuizGame::IsAccepted() const {
  const std::string& name = NameOf(CurrentSeed);
  // Either input may hold the name. The caption test lets the press after a shown correction go
  // on, whatever the inputs contain.
  return View.ListText() == name || View.TypedText() == name || View.ConfirmCaption() == QuizCaption::ShowCorrection;
}

void TQuizGame::ShowCorrection(int errors) {
  View.SetCorrectionVisible(true);
  View.SetCorrectName(NameOf(CurrentSeed));
  View.SetErrorText(ErrorText(errors, QuestionCount));
}

void TQuizGame::Confirm() {
  if (View.ConfirmCaption() == QuizCaption::GameOver) {
    // ErrorCount still lacks the wrong last answer: with 38 earlier errors the result is 39.
    FinishGame(ErrorCount + 1);
    return;
  }
  View.SetInputsEnabled(false);
  const bool accepted = IsAccepted();

  if (QuestionCount == LastQuestion) {
    if (accepted) {
      FinishGame(ErrorCount);
    } else {
      // The last wrong answer is only reported; it is counted when the game finishes.
      ShowCorrection(ErrorCount + 1);
      View.SetConfirmCaption(QuizCaption::GameOver);
    }
    return;
  }

  if (!accepted) {
    // Counted once a question, because the next press is accepted through the caption.
    ++ErrorCount;
    ShowCorrection(ErrorCount);
    View.SetConfirmCaption(QuizCaption::ShowCorrection);
    return;
  }

  View.SetInputsEnabled(true);
  View.ClearListSelection();
  View.ClearTypedText();
  // Must be reset before the next answer, or IsAccepted would take anything.
  View.SetConfirmCaption(QuizCaption::AwaitAnswer);
  View.SetCorrectionVisible(false);
  // The draw searches the first QuestionCount entries, so the new seed is stored and the count
  // raised after it. Pictures load last, when the question is already recorded.
  DrawNextSeed();
  DrawHistory[QuestionCount] = CurrentSeed;
  ++QuestionCount;
  View.SetQuestionLabel(QuestionLabel(QuestionCount));
  View.ShowSeedPictures(CurrentSeed);
}

void TQuizGame::FinishGame(int errors) {
  // The result is shown before the counts it uses are cleared, and QuestionCount must be 0 again
  // before PresentFirstQuestion writes the history.
  View.ShowResult(ResultText(AdvancedMode, errors, QuestionCount));
  View.SetConfirmCaption(QuizCaption::AwaitAnswer);
  QuestionCount = 0;
  ErrorCount = 0;
  DrawHistory.fill(0);
  CurrentSeed = 0;
  PresentFirstQuestion();
}

void TQuizGame::DrawNextSeed() {
  Random->Reseed();
  const auto asked = DrawHistory.begin();
  // Draws again until the seed is not among those asked. Confirm stops at the last question, so at
  // least one seed is still free here and the loop can end.
  do {
    CurrentSeed = Random->Next(TSeedCatalogue::SeedCount);
  } while (std::find(asked, asked + QuestionCount, CurrentSeed) != asked + QuestionCount);
}
