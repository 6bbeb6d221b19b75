#pragma once
// One game of 39 questions and what each press of the confirm button does.
// The state lives in the confirm button's caption, read back through the view.

#include "core/QuizView.h"
#include "core/RandomSource.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace QuizCaption {
inline constexpr const char* AwaitAnswer = "OK";
inline constexpr const char* ShowCorrection = "NEXT";
inline constexpr const char* GameOver = "Start page";
} // namespace QuizCaption

class TQuizGame {
public:
  static constexpr int HistoryCapacity = 1001;

  explicit TQuizGame(IQuizView& view, std::unique_ptr<IRandomSource> random = MakeClockRandomSource());

  void StartGame();
  void Confirm();
  void SetDifficulty(bool advanced) { AdvancedMode = advanced; }

  std::int32_t QuestionCount = 0;
  std::int32_t ErrorCount = 0;
  std::int32_t CurrentSeed = 0;
  std::array<std::int32_t, HistoryCapacity> DrawHistory{};
  bool AdvancedMode = false;

  static std::string QuestionLabel(int questionCount);
  static std::string ErrorText(int errors, int questionCount);
  static std::string ResultText(bool advanced, int errors, int questionCount);

private:
  void FinishGame(int errors);
  void DrawNextSeed();
  void PresentFirstQuestion();
  bool IsAccepted() const;
  void ShowCorrection(int errors);

  IQuizView& View;
  std::unique_ptr<IRandomSource> Random;
};
