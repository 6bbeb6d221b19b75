/*
 * Finds a list entry by a growing prefix: each key first passes the pause check, which may empty
 * the prefix, then edits it and searches from the top.
 */
#include "desktop/input/TypeAheadSearch.h"

#include <QElapsedTimer>

TTypeAheadSearch::TTypeAheadSearch() {
  QElapsedTimer started;
  started.start();
  Clock_ = [started] { return started.elapsed(); };
}

void TTypeAheadSearch::SetClock(TClock clock) { Clock_ = std::move(clock); }

void TTypeAheadSearch::NoteKey() {
  const std::int64_t now = Clock_();
  // A gap of 499 ms continues the prefix, 500 ms starts anew.
  if (!HasTyped_ || now - LastKeyMs_ >= PauseMs)
    Prefix_.clear();
  LastKeyMs_ = now;
  HasTyped_ = true;
}

int TTypeAheadSearch::Type(const QString& letter, const QStringList& entries) {
  NoteKey();
  Prefix_ += letter;
  return FirstMatch(Prefix_, entries);
}

int TTypeAheadSearch::Backspace(const QStringList& entries) {
  NoteKey();
  Prefix_.chop(1);
  // Every string starts with an empty prefix, so without this check the first entry would match.
  return Prefix_.isEmpty() ? -1 : FirstMatch(Prefix_, entries);
}

QString TTypeAheadSearch::Prefix() const { return Prefix_; }

int TTypeAheadSearch::FirstMatch(const QString& prefix, const QStringList& entries) {
  for (int i = 0; i < entries.size(); ++i)
    if (entries[i].startsWith(prefix, Qt::CaseInsensitive))
      return i;
  return -1;
}
