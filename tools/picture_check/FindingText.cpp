/*
 * Puts one file's inspection result into Czech words. StateText walks the findings in their stored
 * order and asks Text for the wording of one finding at a time; the small helpers supply quotes,
 * sizes, coding names and the look of a turned picture. Nothing is kept between calls, and each
 * finding's text reads just the inspection fields that belong to it.
 */
#include "FindingText.h"

#include "JpegHeaderScan.h"

namespace {

std::string Quoted(const std::string& text) { return "„" + text + "“"; }

std::string SizeText(TSize size) { return std::to_string(size.Width) + " × " + std::to_string(size.Height); }

// The default also takes 0, which Text passes when the scan found no frame marker.
std::string CodingName(std::uint8_t frameMarker) {
  switch (frameMarker) {
  case 0xC1: return "rozšířený sekvenční JPEG";
  case 0xC2: return "progresivní JPEG";
  case 0xC9: return "JPEG s aritmetickým kódováním";
  case 0xCA: return "progresivní JPEG s aritmetickým kódováním";
  default: return "bezeztrátový nebo hierarchický JPEG";
  }
}

// How the picture comes out when the tag is ignored, as the programs do.
std::string HowItShows(int orientation) {
  // An upright 1 or a value out of range would also end in the default and be called "na boku", so
  // ask only about an orientation that turns or mirrors the picture.
  switch (orientation) {
  case 2: return "zrcadlově obrácený";
  case 3: return "vzhůru nohama";
  case 4: return "vzhůru nohama a zrcadlově obrácený";
  case 5:
  case 7: return "na boku a zrcadlově obrácený";
  default: return "na boku"; // 6 and 8
  }
}

std::string Text(TFinding finding, const TFileInspection& inspection, const TSlotBox& box) {
  switch (finding) {
  case TFinding::Missing:
    // The optional name must be tested before it is dereferenced for the longer text.
    if (inspection.SameNameOtherCase)
      return "chybí (je tu " + Quoted(*inspection.SameNameOtherCase) + ", ale na velkých a malých písmenech záleží)";
    return "chybí";
  case TFinding::NotJpeg:
    return "není to JPEG (nezačíná bajty FF D8); hra ohlásí " + Quoted(inspection.LoadError);
  case TFinding::Empty:
    return "prázdný soubor (0 bajtů); hra ohlásí " + Quoted(inspection.LoadError);
  case TFinding::Refused:
    return "hra ho nenačte, ohlásí " + Quoted(inspection.LoadError);
  case TFinding::BreaksOff:
    return "useknutý: data končí dřív než obrázek, zbytek hra ukáže šedý";
  case TFinding::Damaged:
    return "poškozená data: hra ho ukáže, ale s vadami";
  case TFinding::NotBaseline:
    return CodingName(inspection.FrameMarker.value_or(0)) +
           ", ne základní (baseline): načte se, ale uložte ho raději jako baseline";
  case TFinding::Rotated:
    return "otočený značkou EXIF (Orientation = " + std::to_string(inspection.ExifOrientation) +
           "): hra značku nepoužije a ukáže ho " + HowItShows(inspection.ExifOrientation);
  case TFinding::Oversized:
    return "zbytečně velký: " + SizeText(inspection.Picture) + ", " + std::to_string(inspection.TimesTheShownPixels) +
           "krát víc pixelů, než ukáže jeho rámeček " + SizeText(box.Size) + "; zdržuje načítání otázky";
  }
  // Reached only by a value that no case handles; after an earlier finding its empty text would
  // leave a trailing "; ".
  return {};
}

} // namespace

std::string StateText(const TFileInspection& inspection, const TSlotBox& box) {
  if (inspection.IsFine())
    return "v pořádku";
  std::string text;
  // The separator depends on the text so far: two findings give "A; B", a single one stays bare.
  for (const TFinding finding : inspection.Findings)
    text += (text.empty() ? "" : "; ") + Text(finding, inspection, box);
  return text;
}
