/*
 * Turns the checker's findings on a picture into the fixes on offer, and carries out the chosen
 * one as a single change of the set. FixesFor and ApplyFix both ask SamplePicture, so a fix is
 * offered and later run by the same test, even if the file has gone in between. ApplyFix makes one
 * TSetWriter for each call and renames a file, copies the sample's bytes or writes a JPEG from
 * PreparePhoto. Each failure returns before the writer's Finish is called.
 */
#include "tools/teacher/library/PictureFixes.h"

#include "core/Utf8Path.h"
#include "tools/teacher/library/FileAccess.h"
#include "tools/teacher/library/PhotoFile.h"
#include "tools/teacher/library/SetWriter.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// The fix a finding's own command does, if one click can.
std::optional<TFix> FixOf(TFinding finding, const TFileInspection& inspection) {
  // Several findings may share a fix. A finding not named here gets no button of its own.
  switch (finding) {
  case TFinding::Rotated: return TFix::TurnUpright;
  case TFinding::NotBaseline:
  case TFinding::PrintColours: return TFix::MakeBaseline;
  case TFinding::NotJpeg:
    // A picture in another format is remade; a document is no picture to remake.
    if (inspection.ForeignFormat.empty() || inspection.ForeignFormat == "PDF")
      return std::nullopt;
    return TFix::MakeBaseline;
  case TFinding::Oversized:
  case TFinding::TooManyPixels: return TFix::ScaleDown;
  case TFinding::PartlyShown:
  case TFinding::BoxLeftEmpty: return TFix::TakeMiddle;
  // Without a file of the same name in other letters there is nothing to work on; FixesFor may
  // still offer the sample set's picture.
  case TFinding::Missing:
    if (inspection.SameNameOtherCase)
      return TFix::Rename;
    return std::nullopt;
  default: return std::nullopt;
  }
}

// The sample set's picture for a file of the set ("obr/3/7.jpg"), when it has it.
std::optional<fs::path> SamplePicture(const std::optional<fs::path>& sampleSet, const std::string& path) {
  if (!sampleSet)
    return std::nullopt;
  // The sample folder is itself an obr folder, so that part is taken off: "obr/3/7.jpg" is looked
  // for as "3/7.jpg" inside it.
  const fs::path picture = *sampleSet / PathFromUtf8(path).lexically_relative("obr");
  if (LookAt(picture).Kind != TEntryKind::Regular)
    return std::nullopt;
  return picture;
}

TSetResult Failed(std::string message) { return {false, false, std::move(message), {}}; }

} // namespace

std::vector<TFix> FixesFor(const TInspectedPicture& picture, const std::optional<fs::path>& sampleSet) {
  std::vector<TFix> fixes;
  for (const TFinding finding : picture.Inspection.Findings) {
    const std::optional<TFix> fix = FixOf(finding, picture.Inspection);
    // Findings PrintColours, Rotated, NotBaseline give MakeBaseline, TurnUpright: the third maps
    // to a fix already listed, which keeps its first place.
    if (fix && std::find(fixes.begin(), fixes.end(), *fix) == fixes.end())
      fixes.push_back(*fix);
  }
  if (SamplePicture(sampleSet, picture.Needed.Path))
    fixes.push_back(TFix::FromSampleSet);
  return fixes;
}

std::string FixLabel(TFix fix) {
  switch (fix) {
  case TFix::TurnUpright: return "Narovnat";
  case TFix::MakeBaseline: return "Převést na obyčejný JPEG";
  case TFix::ScaleDown: return "Zmenšit pro rámeček";
  case TFix::TakeMiddle: return "Vzít střed fotky";
  case TFix::Rename: return "Přejmenovat";
  case TFix::FromSampleSet: return "Vrátit obrázek vzorové sady";
  }
  return {};
}

TSetResult ApplyFix(const fs::path& setFolder, const TInspectedPicture& picture, TFix fix,
                    const std::optional<fs::path>& sampleSet, TUndoJournal* journal) {
  const std::string& path = picture.Needed.Path;
  TSetWriter writer(setFolder, "oprava " + path + ": " + FixLabel(fix));
  switch (fix) {
  case TFix::Rename: {
    // Asked again although FixesFor asked before: the caller may pass any fix, and the optional is
    // dereferenced just below.
    if (!picture.Inspection.SameNameOtherCase)
      return Failed("„" + path + "“ nemá vedle sebe stejně pojmenovaný soubor s jinými velkými písmeny.");
    // The finding holds a bare file name, so it is joined to the needed path's folder:
    // "obr/3/7.jpg" and "7.JPG" give "obr/3/7.JPG".
    const std::string onDisk =
        Utf8FromPath(PathFromUtf8(path).parent_path() / PathFromUtf8(*picture.Inspection.SameNameOtherCase));
    if (!writer.Rename(onDisk, path).Succeeded())
      return Failed(writer.Failure());
    break;
  }
  case TFix::FromSampleSet: {
    const std::optional<fs::path> sample = SamplePicture(sampleSet, path);
    if (!sample)
      return Failed("Vzorová sada obrázek „" + path + "“ nemá nebo nebyla nalezena.");
    const TEntry entry = LookAt(*sample);
    // One byte more than the size is asked for, 1001 for a file of 1000, so the limit leaves room
    // to meet the file's end. A read not marked whole is refused, and the set's picture stays as
    // it was.
    const TFileStart read = ReadFileStart(*sample, static_cast<std::size_t>(entry.Size) + 1);
    if (read.Error || !read.WholeFile)
      return Failed("Obrázek vzorové sady „" + Utf8FromPath(*sample) + "“ nelze přečíst.");
    if (!writer.Write(path, read.Bytes).Succeeded())
      return Failed(writer.Failure());
    break;
  }
  case TFix::TurnUpright:
  case TFix::MakeBaseline:
  case TFix::ScaleDown:
  case TFix::TakeMiddle: {
    // Made again from itself as the preparation tool makes a photo into a picture, which
    // does each of these at once; the bytes are read whole before the file is replaced.
    const int slot = picture.Needed.Slots.empty() ? 0 : picture.Needed.Slots.front();
    // The slot decides the size and the cut: a picture needed in several slots is made for the
    // first of them, one with none for slot 0.
    const TPreparedPhoto prepared = PreparePhoto(setFolder / PathFromUtf8(path), slot);
    if (!prepared.Error.empty())
      return Failed("„" + path + "“ nelze přečíst, a tak ani opravit (" + prepared.Error + ").");
    if (!writer.Write(path, prepared.Jpeg).Succeeded())
      return Failed(writer.Failure());
    break;
  }
  }
  // The list of written files is taken before Finish, so the result does not depend on what Finish
  // leaves in the writer. The journal may be null.
  TSetResult result{true, false, {}, writer.Written()};
  writer.Finish(journal);
  return result;
}
