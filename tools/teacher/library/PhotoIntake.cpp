/*
 * Sorts what is handed over into photos to use and Czech sentences saying why the rest is left
 * out. GatherPhotos sends a folder through GatherFolder and a lone file straight to PhotoRefusal;
 * both ways append to one result, in which Photos and Shapes grow together so that one index
 * serves both. ClassifyDroppedFolder judges by names and entry types alone and reads no photo.
 * FolderEntries and SlotFolderNumber also serve the planning of a whole set, so both walk folders
 * in the same order and by the same slot rule.
 */
#include "tools/teacher/library/PhotoIntake.h"

#include "core/SeedCatalogue.h"
#include "core/Utf8Path.h"
#include "tools/teacher/library/FileAccess.h"
#include "tools/teacher/library/ForeignFormat.h"
#include "tools/teacher/library/PhotoFile.h"
#include "tools/teacher/library/SeedFolderName.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Files a system leaves in folders by itself; never the teacher's photos.
bool IsClutter(const fs::path& path) {
  // The dot test drops hidden folders as well as hidden files, so neither reaches a teacher as a
  // refusal.
  const std::string name = Utf8FromPath(path.filename());
  return name.empty() || name[0] == '.' || name == "Thumbs.db" || name == "desktop.ini";
}

std::string Quoted(const fs::path& path) { return "„" + Utf8FromPath(path.filename()) + "“"; }

// Enough for every format's signature.
constexpr std::size_t SignatureBytes = 64;

// Seeds index the catalogue unchecked: a caller must rule out -1 first, as ClassifyDroppedFolder
// does for Nearest.
std::string SeedNames(const std::vector<int>& seeds) {
  std::string names;
  for (const int seed : seeds)
    names += (names.empty() ? "" : ", ") + std::string(TSeedCatalogue::Name[static_cast<std::size_t>(seed)]);
  return names;
}

// Goes down one level at most: the call for a slot folder carries a pinnedSlot of 0 or more, so a
// "2" inside "1" fails the test below and is refused as "1/2".
void GatherFolder(const fs::path& folder, const std::string& shownPrefix, int pinnedSlot, TGatheredPhotos& gathered) {
  for (const fs::directory_entry& entry : FolderEntries(folder)) {
    const std::string name = Utf8FromPath(entry.path().filename());
    // With an error code is_directory does not throw; an entry whose type cannot be told counts as
    // a file, and PhotoRefusal finds the words for it.
    std::error_code unknown;
    if (entry.is_directory(unknown)) {
      if (const int slot = SlotFolderNumber(name); pinnedSlot < 0 && slot >= 0)
        GatherFolder(entry.path(), shownPrefix + name + "/", slot, gathered);
      else
        gathered.Refused.push_back("Podsložka „" + shownPrefix + name +
                                   "“ vynechána: fotky se berou jen ze složky samé a z podsložek 0 až 3.");
      continue;
    }
    if (std::string refusal = PhotoRefusal(entry.path()); !refusal.empty()) {
      gathered.Refused.push_back(std::move(refusal));
      continue;
    }
    // The two lists must grow by one each. The header is read again here because PhotoRefusal
    // returns only its verdict, not the size.
    gathered.Photos.push_back(entry.path());
    gathered.Shapes.push_back({shownPrefix + name, ReadPhotoHeader(entry.path()).Upright, pinnedSlot});
  }
}

} // namespace

std::vector<fs::directory_entry> FolderEntries(const fs::path& folder) {
  std::vector<fs::directory_entry> entries;
  // Errors end the loop instead of throwing: a folder that cannot be opened gives no entries, and
  // a listing that breaks off keeps those already read.
  std::error_code unknown;
  for (fs::directory_iterator it(folder, unknown), end; !unknown && it != end; it.increment(unknown))
    if (!IsClutter(it->path()))
      entries.push_back(*it);
  // The system lists entries in no set order. Names are compared character by character, so
  // "10.jpg" comes before "2.jpg".
  std::sort(entries.begin(), entries.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
  return entries;
}

// Only a single character counts: "2" gives 2, while "4", "02" and an empty name give -1.
int SlotFolderNumber(const std::string& name) {
  return name.size() == 1 && name[0] >= '0' && name[0] <= '3' ? name[0] - '0' : -1;
}

// The tests run from cheap to costly and from particular to general: a video or a PDF is named as
// such before the reader could call it merely unreadable. The last one may decode the whole photo,
// for formats LibraryFormatOf knows.
std::string PhotoRefusal(const fs::path& path) {
  const TEntry entry = LookAt(path);
  switch (entry.Kind) {
  case TEntryKind::Regular: break;
  case TEntryKind::Folder: return Quoted(path) + " je složka, ne fotografie.";
  case TEntryKind::Special: return Quoted(path) + " není obyčejný soubor, ale roura, zařízení nebo socket; nečte se.";
  case TEntryKind::Missing: return Quoted(path) + " neexistuje.";
  case TEntryKind::DanglingLink:
  case TEntryKind::LinkLoop: return Quoted(path) + " je odkaz, který nevede k žádnému souboru.";
  case TEntryKind::NoAccess: return Quoted(path) + " nelze otevřít: do jeho složky nemáte přístup.";
  case TEntryKind::Unknown: return Quoted(path) + " nelze otevřít (" + entry.Error.message() + ").";
  }
  if (entry.Size == 0)
    return Quoted(path) + " je prázdný soubor (0 bajtů), nejspíš se nedokopíroval.";
  const TFileStart start = ReadFileStart(path, SignatureBytes);
  if (start.Error)
    return Quoted(path) + " nelze přečíst (" + start.Error.message() + ").";
  if (const std::string video = VideoFormat(start.Bytes); !video.empty())
    return Quoted(path) + " je video (" + video + "), ne fotografie; uložte z něj snímek jako obrázek.";
  // Other foreign formats are let through, since the reader below may know them.
  if (ForeignFormat(start.Bytes) == "PDF")
    return Quoted(path) + " je dokument PDF, ne fotografie.";
  const TPhotoHeader header = ReadPhotoHeader(path);
  if (!header.Readable)
    return Quoted(path) + " není fotografie, kterou by nástroj přečetl (" + header.Error + ").";
  return {};
}

// Photos keep the order given, with a folder's photos standing where the folder stood. A file
// given directly skips the clutter test, and one given twice is listed twice.
TGatheredPhotos GatherPhotos(const std::vector<fs::path>& filesAndFolders) {
  TGatheredPhotos gathered;
  for (const fs::path& given : filesAndFolders) {
    if (LookAt(given).Kind == TEntryKind::Folder) {
      GatherFolder(given, "", -1, gathered);
      continue;
    }
    if (std::string refusal = PhotoRefusal(given); !refusal.empty()) {
      gathered.Refused.push_back(std::move(refusal));
      continue;
    }
    gathered.Photos.push_back(given);
    gathered.Shapes.push_back({Utf8FromPath(given.filename()), ReadPhotoHeader(given).Upright, -1});
  }
  // Refused may hold lines as well. The folder is named only when it was the single thing given;
  // an empty list gets the general sentence.
  if (gathered.Photos.empty())
    gathered.Message = filesAndFolders.size() == 1 && LookAt(filesAndFolders.front()).Kind == TEntryKind::Folder
                           ? "Ve složce " + Quoted(filesAndFolders.front()) + " není žádná fotografie."
                           : std::string("Není tu žádná fotografie, kterou by nástroj přečetl.");
  return gathered;
}

TDroppedFolder ClassifyDroppedFolder(const fs::path& folder) {
  if (LookAt(folder).Kind != TEntryKind::Folder)
    return {TDroppedFolderKind::NoPhotos, -1, Quoted(folder) + " není složka."};
  const std::vector<fs::directory_entry> entries = FolderEntries(folder);
  bool hasFiles = false;
  bool hasSeedFolders = false;
  for (const fs::directory_entry& entry : entries) {
    std::error_code unknown;
    const std::string name = Utf8FromPath(entry.path().filename());
    // Any entry that is not a folder sets hasFiles, photo or not; whether it can be read is found
    // out later.
    if (!entry.is_directory(unknown))
      hasFiles = true;
    else if (SlotFolderNumber(name) < 0 && SeedOfFolderName(name).Seed >= 0)
      hasSeedFolders = true;
  }
  const TSeedFolderName own = SeedOfFolderName(Utf8FromPath(folder.filename()));
  // A seed's folder may hold slot folders 0-3, which also read as seeds' numbers.
  if (own.Seed >= 0 && !hasSeedFolders)
    return {TDroppedFolderKind::SeedFolder, own.Seed, {}};
  // Seed folders inside outweigh the folder's own name: one named for a seed but holding other
  // seeds' folders is still a class folder.
  if (hasSeedFolders)
    return {TDroppedFolderKind::ClassFolder, -1, {}};
  // Clutter is already gone from entries, so a folder with nothing but Thumbs.db is called empty
  // too.
  if (!hasFiles && entries.empty())
    return {TDroppedFolderKind::NoPhotos, -1, "Složka " + Quoted(folder) + " je prázdná."};
  const std::string drop = " Přejmenujte ji, nebo ji pusťte na řádek semene, kam patří.";
  if (own.Match == TNameMatch::Ambiguous)
    return {TDroppedFolderKind::AmbiguousName, -1,
            "Jméno složky " + Quoted(folder) + " se hodí na více semen (" + SeedNames(own.Candidates) + ")." + drop};
  const std::string nearest = own.Nearest < 0 ? "" : " Nejpodobnější je „" + SeedNames({own.Nearest}) + "“.";
  // What is left here holds only folders, none of them named for a seed, so renaming it would not
  // help and the advice in drop is left out.
  if (!hasFiles)
    return {TDroppedFolderKind::NoPhotos, -1,
            "Ve složce " + Quoted(folder) + " nejsou fotografie ani složky pojmenované podle semen."};
  return {TDroppedFolderKind::UnknownName, -1,
          "Jméno složky " + Quoted(folder) + " neodpovídá žádnému semeni." + nearest + drop};
}
