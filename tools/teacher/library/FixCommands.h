#pragma once
// The commands a fix is told in, for the shell the teacher types them into: on Linux the
// usual tools (ImageMagick, exiftran); on Windows only what cmd.exe and PowerShell both
// have (ren, mkdir, move, icacls) and the preparation tool, which remakes a picture.
// Every command runs in the checked folder; paths are as the game names them.

#include <string>

enum class TShell { Posix, Windows };

#ifdef _WIN32
constexpr TShell HostShell = TShell::Windows;
#else
constexpr TShell HostShell = TShell::Posix;
#endif

// The word as the shell reads it whole: quoted unless it is plain.
std::string ShellWord(TShell shell, const std::string& word);

// Gives the file named nameOnDisk, beside path, the name path asks for.
std::string RenameCommand(TShell shell, const std::string& path, const std::string& nameOnDisk);

// Lets everyone read the picture folder, or one picture.
std::string FolderReadableCommand(TShell shell);
std::string FileReadableCommand(TShell shell, const std::string& path);

// Remakes the picture: on Linux by the given command; on Windows, one command a line, by
// moving it among the preparation tool's photos and letting the tool put it back.
std::string RemakeCommand(TShell shell, const std::string& path, const std::string& posixCommand);
