/*
 * Drives a quiz game of 39 questions through a fake view and a seeded random source, then checks
 * what the player would see and what the game counts. A test puts an answer into the view's list
 * or typed field and calls Confirm, which judges it. A right answer moves straight on, while a
 * wrong one shows the correction and needs a second Confirm. The shared view records shown seeds,
 * captions and results, so assertions read it beside the game's own counters. StartGame must come
 * before the first Confirm.
 */
#include "core/QuizGame.h"
#include "core/SeedCatalogue.h"
#include "tests/core/FakeQuizView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

std::string NameOf(int seed) { return std::string(TSeedCatalogue::Name[seed]); }

// A game already standing on question 1, because the constructor calls StartGame. With the same
// seed the draws repeat from run to run.
struct GameFixture {
  explicit GameFixture(unsigned seed = 1) {
    auto random = std::make_unique<TSeededRandom>(seed);
    // The pointer is taken before the move, which leaves the local one null. Game owns the object,
    // so Random is valid only as long as Game is.
    Random = random.get();
    Game = std::make_unique<TQuizGame>(View, std::move(random));
    Game->StartGame();
  }
  void AnswerRight() {
    View.List = NameOf(Game->CurrentSeed);
    Game->Confirm();
  }
  // Leaves the list alone: a name left there from an earlier question is still wrong, since no
  // seed comes twice in a game.
  void AnswerWrong() {
    View.Typed = "nevím";
    Game->Confirm();
  }
  // Questions 1..count answered; wrong ones corrected and moved past.
  void Play(int count, const std::set<int>& wrongQuestions) {
    // A failed ASSERT here leaves only Play, and the calling test carries on.
    for (int q = 1; q <= count; ++q) {
      ASSERT_EQ(Game->QuestionCount, q);
      if (wrongQuestions.count(q)) {
        // A wrong question 39 gets no second Confirm, so the game stays on its closing page and
        // the caller makes the press that reports the result. A right answer to question 39 ends
        // the game at once.
        AnswerWrong();
        if (q < TSeedCatalogue::SeedCount)
          Game->Confirm(); // NEXT
      } else {
        AnswerRight();
      }
    }
  }
  // Declared before Game so that it is destroyed after it; the game works on this very view.
  TFakeQuizView View;
  TSeededRandom* Random = nullptr;
  std::unique_ptr<TQuizGame> Game;
};

TEST(QuizGame, EveryGameAsksSeedZeroFirstThenEachSeedOnce) {
  for (unsigned seed = 0; seed < 50; ++seed) {
    GameFixture f(seed);
    for (int game = 0; game < 2; ++game) {
      // In the first game one seed has been shown before and 40 after, so entries 0 to 38 are
      // taken; in the second it is 40 and 79, giving entries 39 to 77.
      const std::vector<int> before = f.View.ShownSeeds;
      f.Play(TSeedCatalogue::SeedCount, {});
      ASSERT_EQ(f.View.Results.size(), static_cast<size_t>(game + 1));
      // The game's first question was shown when the previous one ended (or at start-up);
      // the last picture shown belongs to the next game.
      std::vector<int> shown(f.View.ShownSeeds.begin() + static_cast<long>(before.size()) - 1,
                             f.View.ShownSeeds.end() - 1);
      ASSERT_EQ(shown.size(), 39u) << "seed " << seed;
      EXPECT_EQ(shown.front(), 0);
      std::set<int> distinct(shown.begin(), shown.end());
      EXPECT_EQ(distinct.size(), 39u);
      EXPECT_EQ(*distinct.rbegin(), 38);
    }
    // Question 1 is fixed on seed 0, which leaves 38 draws a game. A draw repeated because its
    // seed was already used does not re-seed.
    EXPECT_EQ(f.Random->Reseeds, 2 * 38) << "one re-seed per draw";
  }
}

TEST(QuizGame, ResultTextNamesTheDifficulty) {
  for (const bool advanced : {false, true}) {
    GameFixture f;
    f.Game->SetDifficulty(advanced);
    f.Play(39, {});
    // The score counts wrong answers, so a faultless game reads 0.
    EXPECT_EQ(f.View.Results.back(), advanced ? "Pokročilý: Skore: 0 / 39" : "Začátečník: Skore: 0 / 39");
  }
}

TEST(QuizGame, ThirdWrongAnswerAtQuestionSevenThenNext) {
  GameFixture f;
  f.Play(6, {2, 5});
  f.AnswerWrong();
  // Errors at questions 2, 5 and 7 make three, set against the number of the current question
  // rather than against 39.
  EXPECT_EQ(f.View.ErrorText, " Chyb: 3/7 ");
  EXPECT_EQ(f.View.CorrectName, NameOf(f.Game->CurrentSeed));
  EXPECT_TRUE(f.View.CorrectionVisible);
  EXPECT_EQ(f.View.Caption, "NEXT");
  EXPECT_FALSE(f.View.InputsEnabled);
  EXPECT_EQ(f.Game->ErrorCount, 3);

  f.Game->Confirm(); // accepted whatever the inputs hold
  EXPECT_EQ(f.View.QuestionLabel, "8. semínko");
  EXPECT_EQ(f.View.Caption, "OK");
  EXPECT_TRUE(f.View.InputsEnabled);
  EXPECT_FALSE(f.View.CorrectionVisible);
  EXPECT_EQ(f.View.Typed, "");
  EXPECT_EQ(f.View.List, "");
  EXPECT_EQ(f.Game->ErrorCount, 3);
}

TEST(QuizGame, LastQuestionWrongIsReportedThenCountedAtTheEnd) {
  GameFixture f;
  f.Play(38, {1, 2, 3, 4, 5});
  f.AnswerWrong();
  EXPECT_EQ(f.View.ErrorText, " Chyb: 6/39 ");
  EXPECT_EQ(f.View.Caption, "Start page");
  EXPECT_FALSE(f.View.InputsEnabled);
  // The text already says 6 while the counter holds 5: the error on the last question is added by
  // the closing Confirm, unlike earlier ones, which count at once.
  EXPECT_EQ(f.Game->ErrorCount, 5);
  EXPECT_TRUE(f.View.Results.empty());

  f.Game->Confirm();
  EXPECT_EQ(f.View.Results, std::vector<std::string>{"Začátečník: Skore: 6 / 39"});
}

TEST(QuizGame, LastQuestionRightAfterFiveErrors) {
  GameFixture f;
  f.Play(39, {3, 9, 11, 20, 38});
  EXPECT_EQ(f.View.Results, std::vector<std::string>{"Začátečník: Skore: 5 / 39"});
}

TEST(QuizGame, EveryAnswerWrong) {
  GameFixture f;
  std::set<int> all;
  for (int q = 1; q <= 39; ++q)
    all.insert(q);
  f.Play(39, all);
  EXPECT_EQ(f.View.ErrorText, " Chyb: 39/39 ");
  f.Game->Confirm();
  EXPECT_EQ(f.View.Results.back(), "Začátečník: Skore: 39 / 39");
}

TEST(QuizGame, AfterAGameTheNextIsPreparedOnSeedZero) {
  GameFixture f;
  f.Play(38, {4});
  f.AnswerWrong();
  f.Game->Confirm();
  EXPECT_EQ(f.Game->QuestionCount, 1);
  EXPECT_EQ(f.Game->ErrorCount, 0);
  EXPECT_EQ(f.Game->CurrentSeed, 0);
  // Zero is both the cleared value and the seed of question 1, so a freshly prepared history is
  // all zeros.
  EXPECT_TRUE(std::all_of(f.Game->DrawHistory.begin(), f.Game->DrawHistory.end(), [](int v) { return v == 0; }));
  EXPECT_EQ(f.View.QuestionLabel, "1. semínko");
  EXPECT_EQ(f.View.Caption, "OK");
  EXPECT_FALSE(f.View.CorrectionVisible);
  EXPECT_TRUE(f.View.InputsEnabled);
  EXPECT_EQ(f.View.Typed, "");
  EXPECT_EQ(f.View.ShownSeeds.back(), 0);
}

TEST(QuizGame, AnswersAreComparedExactly) {
  struct Case {
    std::string list, typed;
    bool accepted;
  };
  // Question 1 asks for "Bob koňský". A match in either field is enough, so a wrong list choice
  // does not spoil a right typed text.
  const std::vector<Case> cases = {
      {"", "Bob koňský", true},
      {"", "bob koňský", false},       // case
      {"", "Bob konsky", false},       // missing diacritics
      {"", "Bob koňský ", false},      // trailing blank
      {"", " Bob koňský", false},      // leading blank
      {"", "", false},                 // nothing at all
      {"Bob koňský", "nesmysl", true}, // the list wins over a wrong typed text
      {"Cizrna beraní", "Bob koňský", true},
      {"Cizrna beraní", "", false},
  };
  for (const auto& c : cases) {
    GameFixture f;
    f.View.List = c.list;
    f.View.Typed = c.typed;
    f.Game->Confirm();
    EXPECT_EQ(f.View.Caption, c.accepted ? "OK" : "NEXT") << "list '" << c.list << "' typed '" << c.typed << "'";
    EXPECT_EQ(f.Game->QuestionCount, c.accepted ? 2 : 1);
  }
}

TEST(QuizGame, FailedPicturesInConfirmKeepTheCountedQuestion) {
  GameFixture f;
  // Finds the seed of question 2 in advance by repeating the game's draw: same seed 1, one
  // re-seed, then numbers below 39 until one is not 0. It must stay in step with how the game
  // draws.
  const int next = [&] {
    TSeededRandom probe(1);
    probe.Reseed();
    int s;
    do
      s = probe.Next(39);
    while (s == 0);
    return s;
  }();
  f.View.FailPicturesOfSeed = next;
  f.View.List = NameOf(0);
  EXPECT_THROW(f.Game->Confirm(), TPictureError);
  // The question is counted, recorded and labelled before its pictures are shown, so the exception
  // leaves a question that can be answered. Index 1 of the history belongs to question 2.
  EXPECT_EQ(f.Game->QuestionCount, 2);
  EXPECT_EQ(f.Game->CurrentSeed, next);
  EXPECT_EQ(f.Game->DrawHistory[1], next);
  EXPECT_EQ(f.View.QuestionLabel, "2. semínko");
  EXPECT_TRUE(f.View.InputsEnabled);

  f.View.FailPicturesOfSeed.reset();
  f.AnswerRight(); // the game goes on from question 2
  EXPECT_EQ(f.Game->QuestionCount, 3);
}

TEST(QuizGame, FailedSeedZeroPicturesStillLeaveQuestionOne) {
  // At start-up.
  TFakeQuizView view;
  view.FailPicturesOfSeed = 0;
  // GameFixture won't do here, as its constructor would throw from StartGame. Seed 0 keeps failing
  // for the whole test, so the closing Confirm throws too.
  TQuizGame game(view, std::make_unique<TSeededRandom>(3));
  EXPECT_THROW(game.StartGame(), TPictureError);
  EXPECT_EQ(game.QuestionCount, 1);
  EXPECT_EQ(game.DrawHistory[0], 0);
  EXPECT_EQ(view.QuestionLabel, "1. semínko");

  // A wrong answer reports question 1, and the rest of the game never repeats seed 0.
  view.Typed = "x";
  game.Confirm();
  EXPECT_EQ(view.ErrorText, " Chyb: 1/1 ");
  game.Confirm();
  // Starts with seed 0, already asked. The loop adds the 37 seeds of questions 2 to 38 and the
  // insert after it adds the last, making 39.
  std::set<int> asked{0};
  while (game.QuestionCount < 39) {
    EXPECT_TRUE(asked.insert(game.CurrentSeed).second) << game.CurrentSeed;
    view.List = NameOf(game.CurrentSeed);
    EXPECT_NO_THROW(game.Confirm());
  }
  asked.insert(game.CurrentSeed);
  EXPECT_EQ(asked.size(), 39u);

  // At the end of a game: the result is shown, the next game is ready on question 1.
  view.List = NameOf(game.CurrentSeed);
  EXPECT_THROW(game.Confirm(), TPictureError);
  EXPECT_EQ(view.Results.back(), "Začátečník: Skore: 1 / 39");
  EXPECT_EQ(game.QuestionCount, 1);
  EXPECT_EQ(game.ErrorCount, 0);
  EXPECT_EQ(view.Caption, "OK");
  EXPECT_FALSE(view.CorrectionVisible);
  EXPECT_TRUE(view.InputsEnabled);
  EXPECT_EQ(view.List, "");
}

TEST(QuizGame, GameOverPressFinishesWithTheLastErrorCounted) {
  GameFixture f;
  f.Play(38, {});
  // Picks a name that is wrong whatever seed was drawn last: 1, or 2 when the question is seed 1
  // itself.
  f.View.List = NameOf(f.Game->CurrentSeed == 1 ? 2 : 1);
  f.Game->Confirm();
  ASSERT_EQ(f.View.Caption, "Start page");
  f.View.List = NameOf(f.Game->CurrentSeed); // a right answer now changes nothing
  f.Game->Confirm();
  EXPECT_EQ(f.View.Results.back(), "Začátečník: Skore: 1 / 39");
}

} // namespace
