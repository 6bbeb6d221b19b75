/*
 * Finds the seed a photo folder is meant for by trying the strictest reading first: the
 * catalogue's spelling, then a seed number, then a comparison of folded names. A folded name that
 * fits two seeds is reported as ambiguous instead of going to the first.
 */
#include "SeedFolderName.h"

#include "SeedCatalogue.h"

#include <QString>

#include <algorithm>

namespace {

// Decomposes accented letters so their marks can be dropped; "Čočka loupaná", "cocka_loupana"
// and a name a file system stored decomposed all end up as "cockaloupana".
QString Folded(const std::string& utf8) {
  const QString decomposed = QString::fromStdString(utf8).normalized(QString::NormalizationForm_KD).toCaseFolded();
  QString folded;
  for (const QChar c : decomposed) {
    const bool blank = c.isSpace() || c == u'_' || c == u'-' || c == u'.';
    if (!blank && c.category() != QChar::Mark_NonSpacing)
      folded += c;
  }
  return folded;
}

int IndexOf(const std::string& name) {
  const bool digits = std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
  // The limit of three digits keeps stoi in range: 007 gives 7, while 39 is past the last seed and
  // gives -1.
  if (name.empty() || name.size() > 3 || !digits)
    return -1;
  const int index = std::stoi(name);
  return index < TSeedCatalogue::SeedCount ? index : -1;
}

} // namespace

TSeedFolderName SeedOfFolderName(const std::string& folderName) {
  for (int seed = 0; seed < TSeedCatalogue::SeedCount; ++seed)
    if (TSeedCatalogue::Name[static_cast<std::size_t>(seed)] == folderName)
      return {TNameMatch::Exact, seed};

  const int index = IndexOf(folderName);
  if (index >= 0)
    return {TNameMatch::Index, index};

  const QString folded = Folded(folderName);
  TSeedFolderName found;
  // A name made of blanks alone, such as "--", folds to nothing and stays Unknown.
  for (int seed = 0; seed < TSeedCatalogue::SeedCount && !folded.isEmpty(); ++seed) {
    if (Folded(std::string(TSeedCatalogue::Name[static_cast<std::size_t>(seed)])) != folded)
      continue;
    if (found.Match == TNameMatch::Forgiving)
      return {TNameMatch::Ambiguous, -1};
    found = {TNameMatch::Forgiving, seed};
  }
  return found;
}
