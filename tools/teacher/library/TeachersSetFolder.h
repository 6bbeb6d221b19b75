#pragma once
// Where a teacher's own picture set lives: the folder the menu entries play first, so that
// preparing a set there is all it takes. The one platform-dependent fact of the tool; a
// system with other conventions gets its own TeachersSetFolder*.cpp (Posix, Windows).

#include <filesystem>

// The folder that holds (or will hold) the set's obr folder; empty when the system does
// not say where a user's data goes.
std::filesystem::path TeachersSetFolder();
