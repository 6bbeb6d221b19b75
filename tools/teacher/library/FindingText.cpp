/*
 * Turns one finding from the file inspection into Czech text: a cause, and a command or step that
 * mends it. ExplainFinding switches on the finding and fills the gaps from the inspection's fields
 * and the slot's box, while the small helpers above it build the phrases and ImageMagick commands.
 * Commands that remake a picture are written for a POSIX shell first and pass through
 * RemakeCommand, which swaps them for other steps on Windows. ShortState is separate: it joins a
 * brief name for each finding of one file.
 */
#include "tools/teacher/library/FindingText.h"

#include "tools/teacher/library/FixCommands.h"

#include <algorithm>

namespace {

std::string Quoted(const std::string& text) { return "„" + text + "“"; }

std::string SizeText(TSize size) { return std::to_string(size.Width) + " × " + std::to_string(size.Height); }

// Takes the second byte of the JPEG start-of-frame marker. The phrase follows "Je to ", so a new
// one must fit that sentence. Baseline (0xC0) has no case and would be called lossless or
// hierarchical, so ask only about files already found not to be baseline.
std::string CodingName(std::uint8_t frameMarker) {
  switch (frameMarker) {
  case 0xC1: return "rozšířený sekvenční JPEG";
  case 0xC2: return "progresivní JPEG";
  case 0xC9: return "JPEG s aritmetickým kódováním";
  case 0xCA: return "progresivní JPEG s aritmetickým kódováním";
  default: return "bezeztrátový nebo hierarchický JPEG";
  }
}

// How the picture comes out when the EXIF tag is ignored, as the programs do.
std::string HowItShows(int orientation) {
  // Each phrase completes "hra ... ukáže ho". Orientation 1 would fall to the default and be
  // called sideways, so this is for turned pictures only.
  switch (orientation) {
  case 2: return "zrcadlově obrácený";
  case 3: return "vzhůru nohama";
  case 4: return "vzhůru nohama a zrcadlově obrácený";
  // Both are a quarter turn plus a mirroring; they differ only in the direction of the turn, which
  // the sentence does not tell.
  case 5:
  case 7: return "na boku a zrcadlově obrácený";
  default: return "na boku"; // 6 and 8
  }
}

// ImageMagick is told the format, since the name says ".jpg" whatever the file holds.
std::string ConvertCommand(const std::string& format, const std::string& path) {
  std::string lower = format;
  // The lambda takes unsigned char because tolower is undefined for the negative values a plain
  // char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The prefix governs reading only; the output format follows from the ".jpg" of the path. "PNG"
  // with obr/0/7.jpg gives "convert png:obr/0/7.jpg -quality 90 obr/0/7.jpg", which overwrites the
  // file in place.
  return "convert " + lower + ":" + path + " -quality 90 " + path;
}

// Twice the box, so that the picture stays sharp on a screen with doubled pixels. A box that
// draws its picture at its own size from the corner gets one of exactly its size, scaled to
// cover it and cut from the middle, as the preparation tool makes it: the corner alone
// rarely holds the seed.
std::string ShrinkCommand(const std::string& path, const TSlotBox& box) {
  // ImageMagick wants a plain letter x between the numbers, so SizeText with its "×" cannot be
  // used in a command.
  const std::string boxSize = std::to_string(box.Size.Width) + "x" + std::to_string(box.Size.Height);
  // Without a "^" the size is a limit and the proportions stay: a 400 × 300 box gives "-resize
  // 800x600", which makes a 3000 × 4000 photo 450 × 600.
  if (box.Mode == TDisplayMode::Fit)
    return "convert " + path + " -resize " + std::to_string(2 * box.Size.Width) + "x" +
           std::to_string(2 * box.Size.Height) + " " + path;
  // The "^" makes the size a minimum, so both sides cover the box before the cut. For a 300 × 300
  // box a 4000 × 3000 photo becomes 400 × 300, then loses 50 pixels on the left and on the right.
  // A picture smaller than the box is enlarged the same way.
  return "convert " + path + " -resize " + boxSize + "^ -gravity center -extent " + boxSize + " -quality 90 " + path;
}

// "18 %"
std::string PercentOf(int part, int whole) {
  // Widened before the multiplication so that the product cannot overflow an int. The division
  // rounds down: 299 of 1000 gives "29 %". A whole of zero gives "0 %" instead of dividing by it.
  return std::to_string(whole > 0 ? std::int64_t{part} * 100 / whole : 0) + " %";
}

// The fix where bytes are missing or damaged: converting the file at hand could not bring them
// back, so no command is offered.
const char* const CopyAgain = "zkopírujte obrázek znovu z původního místa (z fotoaparátu, zálohy)";
const char* const SaveAgainFromOriginal = "uložte obrázek znovu z původní fotografie jako obyčejný JPEG";

} // namespace

// Which fields of the inspection are read depends on the finding, so they must be filled in to
// match it: LinkTarget for DanglingLink, SystemError for ReadError, Picture for the findings about
// size. The box matters only to those last ones.
TFindingText ExplainFinding(TFinding finding, const TFileInspection& inspection, const std::string& path,
                            const TSlotBox& box, TShell shell) {
  // On Windows the POSIX command is dropped. For obr\0\7.jpg the fix becomes three lines: mkdir
  // opravy\7\0, move obr\0\7.jpg opravy\7\0, and zrnovka-prepare --update opravy . to put the
  // picture back.
  const auto remake = [&](const std::string& posixCommand) { return RemakeCommand(shell, path, posixCommand); };
  switch (finding) {
  case TFinding::Missing:
    // With "7.JPG" on the disk and obr/0/7.jpg asked for, the POSIX fix is "mv obr/0/7.JPG
    // obr/0/7.jpg". Without such a neighbour there is nothing to rename and the teacher has to
    // supply a picture.
    if (inspection.SameNameOtherCase)
      return {"Soubor chybí. Je tu " + Quoted(*inspection.SameNameOtherCase) +
                  ", jenže hra rozlišuje velká a malá písmena.",
              RenameCommand(shell, path, *inspection.SameNameOtherCase)};
    return {"Soubor chybí.", "uložte sem obrázek JPEG s tímto jménem"};
  case TFinding::DanglingLink:
    return {"Je to odkaz na " + Quoted(inspection.LinkTarget) + ", který neexistuje.",
            "opravte odkaz, nebo místo něj uložte samotný obrázek"};
  case TFinding::LinkLoop:
    return {"Je to odkaz, který vede v kruhu zpět sám na sebe.", "místo odkazu uložte samotný obrázek"};
  // The command takes no path: it opens the whole obr tree, whichever folder on the way was
  // closed.
  case TFinding::NoAccess: return {"Do složky, ve které leží, nemáte přístup.", FolderReadableCommand(shell)};
  case TFinding::Unreadable: return {"Nemáte oprávnění soubor číst.", FileReadableCommand(shell, path)};
  case TFinding::ReadError:
    return {"Soubor nejde přečíst (" + inspection.SystemError + "); disk nebo kopie může být vadná.", CopyAgain};
  case TFinding::Folder:
    return {"Místo obrázku je tu složka.", "složku přejmenujte nebo přesuňte a uložte sem obrázek"};
  case TFinding::SpecialFile:
    return {"Místo obrázku je tu zvláštní soubor (zařízení nebo roura), ne obyčejný soubor.",
            "uložte sem obyčejný obrázek JPEG"};
  case TFinding::Empty: return {"Soubor je prázdný (0 bajtů), nejspíš se nedokopíroval.", CopyAgain};
  case TFinding::NotJpeg:
    // Has to come before the general sentence below, which would otherwise name no format and
    // build a command with an empty prefix.
    if (inspection.ForeignFormat.empty())
      return {"Není to obrázek JPEG ani jiný známý obrázek, jen má příponu .jpg.",
              "nahraďte ho fotografií uloženou jako JPEG"};
    // A document gets advice to replace it rather than a convert command.
    if (inspection.ForeignFormat == "PDF")
      return {"Není to obrázek JPEG, ale dokument PDF.", "nahraďte ho fotografií uloženou jako JPEG"};
    // The same string serves the sentence and the command, so a name added to ForeignFormat must,
    // in lower case, also be a format prefix ImageMagick knows, as "WebP" gives "webp".
    return {"Není to obrázek JPEG, ale " + inspection.ForeignFormat + ", jen má příponu .jpg.",
            remake(ConvertCommand(inspection.ForeignFormat, path))};
  case TFinding::PrintColours:
    return {"Barvy jsou uložené pro tiskárnu (CMYK); hra umí jen barvy pro obrazovku (RGB).",
            remake("convert " + path + " -colorspace sRGB -quality 90 " + path)};
  case TFinding::UnusualPrecision:
    return {"Obrázek má " + std::to_string(inspection.Precision) + " bitů na barvu; hra umí jen obvyklých 8.",
            remake("convert " + path + " -depth 8 -quality 90 " + path)};
  case TFinding::UnsupportedCoding:
    // With no marker recorded the 0 reaches CodingName's default, so the sentence still gets a
    // name.
    return {"Je to " + CodingName(inspection.FrameMarker.value_or(0)) + ", a ten hra neumí.", SaveAgainFromOriginal};
  case TFinding::HeaderCut:
    return {"Soubor končí hned na začátku, ještě před obrázkem; nejspíš se nedokopíroval.", CopyAgain};
  case TFinding::TooManyPixels:
    return {"Obrázek je obrovský (" + SizeText(inspection.Picture) + " pixelů); tolik jich hra nenačte.",
            remake(ShrinkCommand(path, box))};
  case TFinding::Refused: return {"Obrázek je poškozený.", SaveAgainFromOriginal};
  // The check failed, not the picture, so the fix stays empty; whoever prints it must allow for
  // that.
  case TFinding::CouldNotCheck: return {"Soubor se nepodařilo zkontrolovat (" + inspection.SystemError + ").", {}};
  case TFinding::BreaksOff:
    // Both endings have the same cure; only what the pupil sees differs. GreyBelow tells a picture
    // with a grey rest from one that is whole but blurred.
    if (inspection.GreyBelow)
      return {"Soubor je useknutý: data končí dřív než obrázek, takže hra jeho zbytek ukáže šedě.", CopyAgain};
    return {"Soubor je useknutý: data končí dřív, než obrázek zaostří, takže ho hra ukáže celý, ale rozmazaný.",
            CopyAgain};
  case TFinding::Damaged: return {"Data obrázku jsou místy poškozená; hra ho ukáže s vadami.", CopyAgain};
  case TFinding::NotBaseline:
    return {"Je to " + CodingName(inspection.FrameMarker.value_or(0)) +
                "; hra ho ukáže, ale obyčejný JPEG (baseline) načte rychleji.",
            remake("convert " + path + " -interlace none " + path)};
  // exiftran -a turns the picture by its EXIF tag and -i writes it back to the same file. It does
  // so without decoding to pixels, so no quality is lost.
  case TFinding::Rotated:
    return {"Fotoaparát ho uložil otočený a jen poznámkou v souboru (EXIF) říká, jak ho narovnat; "
            "hra poznámku nečte a ukáže ho " +
                HowItShows(inspection.ExifOrientation) + ".",
            remake("exiftran -ai " + path)};
  // The factor comes ready from the inspection; it is not worked out from the box here.
  case TFinding::Oversized:
    return {"Je zbytečně velký: " + SizeText(inspection.Picture) + " pixelů, " +
                std::to_string(inspection.TimesTheShownPixels) + "krát víc, než ukáže jeho rámeček " +
                SizeText(box.Size) + "; zdržuje načítání otázky.",
            remake(ShrinkCommand(path, box))};
  // The min keeps a side that fits whole at 100 %. A 4000 × 300 picture in a 400 × 300 box shows
  // 10 % of the width and 100 % of the height; in a box wider than the picture the bare quotient
  // would pass 100 %.
  case TFinding::PartlyShown:
    return {"Rámeček " + SizeText(box.Size) + " kreslí obrázek ve skutečné velikosti od levého horního rohu: z " +
                SizeText(inspection.Picture) + " pixelů ukáže jen levý horní roh (" +
                PercentOf(std::min(box.Size.Width, inspection.Picture.Width), inspection.Picture.Width) + " šířky a " +
                PercentOf(std::min(box.Size.Height, inspection.Picture.Height), inspection.Picture.Height) +
                " výšky), střed fotografie ne.",
            remake(ShrinkCommand(path, box))};
  case TFinding::BoxLeftEmpty:
    return {"Obrázek " + SizeText(inspection.Picture) + " je menší než rámeček " + SizeText(box.Size) +
                ", který ho kreslí ve skutečné velikosti od levého horního rohu; zbytek rámečku zůstane prázdný.",
            remake(ShrinkCommand(path, box))};
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new finding lacks its text.
  return {};
}

// Keeps the order of Findings: Rotated followed by Oversized reads "otočený, zbytečně velký". A
// fine file is answered first, since its empty list would give an empty text.
std::string ShortState(const TFileInspection& inspection) {
  if (inspection.IsFine())
    return "v pořádku";
  std::string text;
  for (const TFinding finding : inspection.Findings) {
    // Stays empty for a finding without a case below, which would leave a bare comma in the list.
    const char* name = "";
    switch (finding) {
    case TFinding::Missing: name = "chybí"; break;
    case TFinding::DanglingLink: name = "odkaz nikam"; break;
    case TFinding::LinkLoop: name = "odkaz v kruhu"; break;
    case TFinding::NoAccess: name = "složka bez přístupu"; break;
    case TFinding::Unreadable: name = "bez oprávnění číst"; break;
    case TFinding::ReadError: name = "nejde přečíst"; break;
    case TFinding::Folder: name = "složka"; break;
    case TFinding::SpecialFile: name = "zvláštní soubor"; break;
    case TFinding::Empty: name = "prázdný"; break;
    case TFinding::NotJpeg: name = "není JPEG"; break;
    case TFinding::PrintColours: name = "barvy pro tisk (CMYK)"; break;
    case TFinding::UnusualPrecision: name = "neobvyklá hloubka barev"; break;
    case TFinding::UnsupportedCoding: name = "neznámá varianta JPEG"; break;
    case TFinding::HeaderCut: name = "useknutý na začátku"; break;
    case TFinding::TooManyPixels: name = "příliš mnoho pixelů"; break;
    case TFinding::Refused: name = "poškozený"; break;
    case TFinding::CouldNotCheck: name = "nezkontrolován"; break;
    case TFinding::BreaksOff: name = "useknutý"; break;
    case TFinding::Damaged: name = "poškozená data"; break;
    case TFinding::NotBaseline: name = "není baseline"; break;
    case TFinding::Rotated: name = "otočený"; break;
    case TFinding::Oversized: name = "zbytečně velký"; break;
    case TFinding::PartlyShown: name = "vidět jen roh"; break;
    case TFinding::BoxLeftEmpty: name = "menší než rámeček"; break;
    }
    // The name is made a std::string because two C strings cannot be added.
    text += (text.empty() ? "" : ", ") + std::string(name);
  }
  return text;
}
