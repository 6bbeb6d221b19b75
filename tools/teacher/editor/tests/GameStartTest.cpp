// Play finds each look's program where the build or the installation puts it, and says in
// Czech why a game cannot start rather than starting one on no set.

#include "tools/teacher/editor/GameStart.h"
#include "layouts/Looks.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

TEST(GameStartTest, EveryLooksProgramIsFound) {
  for (const TNamedLook& look : AllLooks()) {
    const std::optional<std::filesystem::path> program = QuizProgramFile(look.Name);
    ASSERT_TRUE(program.has_value()) << look.Name;
    EXPECT_EQ(program->stem().string(), "seedquiz-" + std::string(look.Name));
  }
  EXPECT_FALSE(QuizProgramFile("nosuchlook").has_value());
}

TEST(GameStartTest, AGameThatCannotStartIsToldWhy) {
  const TScratchFolder noSet;
  // clang-format off
  const std::vector<std::pair<std::string_view, QString>> cases = {
      {"nosuchlook", QStringLiteral("Hru seedquiz-nosuchlook nelze spustit: program nebyl nalezen vedle programu zrnovka-editor.")},
      {"splash",     QStringLiteral("Hru seedquiz-splash nelze spustit: ve složce sady chybí složka obr.")},
  };
  // clang-format on
  for (const auto& [look, message] : cases)
    EXPECT_EQ(StartGame(look, noSet.Path()).toStdString(), message.toStdString()) << look;
}
