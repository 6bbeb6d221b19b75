#pragma once
// Playing the open set: the chosen look's program, found beside this one (or in the build
// tree's apps folder), started on its own with the set's folder as its working folder, which
// is all the menu entries do too.

#include <QString>

#include <filesystem>
#include <optional>
#include <string_view>

// seedquiz-<look>, or nothing when it is in none of the places looked in.
std::optional<std::filesystem::path> QuizProgramFile(std::string_view look);

// Empty when the program started; otherwise why not, in Czech.
QString StartGame(std::string_view look, const std::filesystem::path& setFolder);
