#include "tools/teacher/library/SeedFolderName.h"

#include "core/SeedCatalogue.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <numeric>

namespace {

// Decomposes accented letters so their marks can be dropped; "Čočka loupaná", "cocka_loupana"
// and a name a file system stored decomposed all give the words "cocka" and "loupana".
QStringList FoldedWords(const std::string& utf8) {
  const QString decomposed = QString::fromStdString(utf8).normalized(QString::NormalizationForm_KD).toCaseFolded();
  QStringList words(QString{});
  for (const QChar c : decomposed) {
    const bool blank = c.isSpace() || c == u'_' || c == u'-' || c == u'.';
    if (blank && !words.back().isEmpty())
      words.append(QString{});
    else if (!blank && c.category() != QChar::Mark_NonSpacing)
      words.back() += c;
  }
  if (words.back().isEmpty())
    words.removeLast();
  return words;
}

QStringList SeedWords(int seed) {
  return FoldedWords(std::string(TSeedCatalogue::Name[static_cast<std::size_t>(seed)]));
}

bool IsNumber(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int IndexOf(const std::string& name) {
  if (name.size() > 3 || !IsNumber(name))
    return -1;
  const int index = std::stoi(name);
  return index < TSeedCatalogue::SeedCount ? index : -1;
}

// Letters to add, drop or change to turn one text into the other.
int EditDistance(const QString& a, const QString& b) {
  std::vector<int> row(static_cast<std::size_t>(b.size()) + 1);
  std::iota(row.begin(), row.end(), 0);
  for (qsizetype i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (qsizetype j = 1; j <= b.size(); ++j) {
      const int above = row[static_cast<std::size_t>(j)];
      row[static_cast<std::size_t>(j)] =
          std::min({above + 1, row[static_cast<std::size_t>(j - 1)] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row.back();
}

// The seed whose name's words are closest to the folder's, word for word, so that one
// misspelt word of a long name ("psenicka") still finds it.
int NearestSeed(const QStringList& words) {
  const auto distance = [&](int seed) {
    const QStringList seedWords = SeedWords(seed);
    int total = 0;
    for (const QString& word : words) {
      int best = EditDistance(word, seedWords.front());
      for (const QString& seedWord : seedWords)
        best = std::min(best, EditDistance(word, seedWord));
      total += best;
    }
    return total;
  };
  int nearest = 0;
  int best = distance(0);
  for (int seed = 1; seed < TSeedCatalogue::SeedCount; ++seed) {
    if (const int d = distance(seed); d < best) {
      best = d;
      nearest = seed;
    }
  }
  return nearest;
}

} // namespace

TSeedFolderName SeedOfFolderName(const std::string& folderName) {
  // macOS stores names decomposed: the same letters, so still the catalogue's spelling.
  const QString composed = QString::fromStdString(folderName).normalized(QString::NormalizationForm_C);
  for (int seed = 0; seed < TSeedCatalogue::SeedCount; ++seed)
    if (QString::fromUtf8(TSeedCatalogue::Name[static_cast<std::size_t>(seed)]) == composed)
      return {TNameMatch::Exact, seed};

  const int index = IndexOf(folderName);
  if (index >= 0)
    return {TNameMatch::Index, index};
  if (IsNumber(folderName))
    return {}; // a number past the last seed is no misspelt name

  const QStringList words = FoldedWords(folderName);
  if (words.isEmpty())
    return {};
  const QString joined = words.join(QString{});
  for (int seed = 0; seed < TSeedCatalogue::SeedCount; ++seed)
    if (SeedWords(seed).join(QString{}) == joined)
      return {TNameMatch::Forgiving, seed};

  std::vector<int> candidates;
  for (int seed = 0; seed < TSeedCatalogue::SeedCount; ++seed) {
    const QStringList seedWords = SeedWords(seed);
    if (std::all_of(words.begin(), words.end(), [&](const QString& word) { return seedWords.contains(word); }))
      candidates.push_back(seed);
  }
  if (candidates.size() == 1)
    return {TNameMatch::Words, candidates.front()};
  if (candidates.size() > 1)
    return {TNameMatch::Ambiguous, -1, candidates};
  return {TNameMatch::Unknown, -1, {}, NearestSeed(words)};
}
