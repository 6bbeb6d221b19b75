// The checker's fixes are commands the teacher's own shell has: Linux's unchanged, and on
// Windows only what cmd.exe and PowerShell both know, never mv, convert or exiftran.

#include "tools/teacher/library/DisplayBoxes.h"
#include "tools/teacher/library/FindingText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TFileInspection Inspection() {
  TFileInspection inspection;
  inspection.SameNameOtherCase = "7.JPG";
  inspection.ForeignFormat = "GIF";
  inspection.ExifOrientation = 6;
  inspection.Picture = {4000, 3000};
  return inspection;
}

// Keeps only the command part of the explanation. The slot picks the box the picture is measured
// against and is not read from the path, so a caller who cares about the box must pass both.
std::string FixFor(TFinding finding, TShell shell, const std::string& path, int slot = 0) {
  return ExplainFinding(finding, Inspection(), path, LargestBoxOfSlot(slot), shell).Fix;
}

// Folders run seed first, then slot, the reverse of the set: obr\0\7.jpg goes to opravy\7\0. The
// mkdir comes before the move, which needs the folder to exist.
const std::string RemakeOwnPicture = "mkdir opravy\\7\\0\n"
                                     "move obr\\0\\7.jpg opravy\\7\\0\n"
                                     "zrnovka-prepare --update opravy .";

// Compares whole commands, so a changed space or quote fails. The ren takes a bare new name as its
// second word, while mv repeats the path. The "gif:" prefix is there because the file's own name
// claims .jpg. 466 is twice the 233 pixel edge of the box. The placeholder obr\neni.jpg belongs to
// no seed or slot, so it moves straight into opravy.
TEST(FixCommands, EachShellIsToldItsOwnCommands) {
  struct TCase {
    TFinding Finding;
    TShell Shell;
    std::string Path;
    std::string Fix;
  };
  // clang-format off
  const TCase cases[] = {
    {TFinding::Missing,      TShell::Posix,   "obr/0/7.jpg",    "mv obr/0/7.JPG obr/0/7.jpg"},
    {TFinding::Missing,      TShell::Windows, "obr\\0\\7.jpg",  "ren obr\\0\\7.JPG 7.jpg"},
    {TFinding::NoAccess,     TShell::Posix,   "obr/0/7.jpg",    "chmod -R a+rX obr"},
    {TFinding::NoAccess,     TShell::Windows, "obr\\0\\7.jpg",  "icacls obr /grant \"*S-1-5-32-545:(OI)(CI)RX\" /T"},
    {TFinding::Unreadable,   TShell::Posix,   "obr/0/7.jpg",    "chmod a+r obr/0/7.jpg"},
    {TFinding::Unreadable,   TShell::Windows, "obr\\0\\7.jpg",  "icacls obr\\0\\7.jpg /grant \"*S-1-5-32-545:R\""},
    {TFinding::NotJpeg,      TShell::Posix,   "obr/0/7.jpg",    "convert gif:obr/0/7.jpg -quality 90 obr/0/7.jpg"},
    {TFinding::NotJpeg,      TShell::Windows, "obr\\0\\7.jpg",  RemakeOwnPicture},
    {TFinding::PrintColours, TShell::Posix,   "obr/0/7.jpg",    "convert obr/0/7.jpg -colorspace sRGB -quality 90 obr/0/7.jpg"},
    {TFinding::PrintColours, TShell::Windows, "obr\\0\\7.jpg",  RemakeOwnPicture},
    {TFinding::Oversized,    TShell::Posix,   "obr/0/7.jpg",    "convert obr/0/7.jpg -resize 466x466 obr/0/7.jpg"},
    {TFinding::Oversized,    TShell::Windows, "obr\\0\\7.jpg",  RemakeOwnPicture},
    {TFinding::Rotated,      TShell::Posix,   "obr/neni.jpg",   "exiftran -ai obr/neni.jpg"},
    {TFinding::Rotated,      TShell::Windows, "obr\\neni.jpg",  "mkdir opravy\nmove obr\\neni.jpg opravy\nzrnovka-prepare --update opravy ."},
    {TFinding::PartlyShown,  TShell::Windows, "obr\\2\\12.jpg", "mkdir opravy\\12\\2\nmove obr\\2\\12.jpg opravy\\12\\2\nzrnovka-prepare --update opravy ."},
  };
  // clang-format on
  for (const TCase& c : cases)
    EXPECT_EQ(FixFor(c.Finding, c.Shell, c.Path), c.Fix) << c.Path;
}

// Every finding, not just the ones above: a command Windows lacks would leave the teacher
// with an error instead of a fix.
TEST(FixCommands, WindowsIsNeverToldALinuxCommand) {
  // Counts through the enumerators, so it relies on their values running without gaps from Missing
  // to BoxLeftEmpty; a finding added after the last one is covered only if this bound moves with
  // it.
  for (int finding = static_cast<int>(TFinding::Missing); finding <= static_cast<int>(TFinding::BoxLeftEmpty);
       ++finding)
    for (const char* command : {"mv ", "convert ", "exiftran", "chmod"})
      EXPECT_EQ(FixFor(static_cast<TFinding>(finding), TShell::Windows, "obr\\3\\7.jpg", 3).find(command),
                std::string::npos)
          << "finding " << finding << " tells Windows " << command;
}

// Inside single quotes a POSIX shell has no escape, so an apostrophe closes the word, stands
// escaped and opens it again: it's becomes 'it'\''s'. The last case pins that a path without
// spaces stays bare.
TEST(FixCommands, AWordWithSpacesIsQuotedAsTheShellReadsIt) {
  EXPECT_EQ(ShellWord(TShell::Posix, "Moje hry/Zrnovka"), "'Moje hry/Zrnovka'");
  EXPECT_EQ(ShellWord(TShell::Posix, "it's"), "'it'\\''s'");
  EXPECT_EQ(ShellWord(TShell::Windows, "D:\\Moje hry\\Zrnovka"), "\"D:\\Moje hry\\Zrnovka\"");
  EXPECT_EQ(ShellWord(TShell::Windows, "D:\\hry\\Zrnovka"), "D:\\hry\\Zrnovka");
}

} // namespace
