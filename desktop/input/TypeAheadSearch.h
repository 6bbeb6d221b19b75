#pragma once
// Choosing an entry of a closed list by typing its first letters: letters typed less
// than half a second apart form one prefix; a longer pause starts a new one.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class TTypeAheadSearch {
public:
  using TClock = std::function<std::int64_t()>; // milliseconds, any fixed origin
  static constexpr std::int64_t PauseMs = 500;

  TTypeAheadSearch();
  void SetClock(TClock clock);

  // Adds a letter and returns the index of the first entry that starts with the
  // prefix (case ignored), or -1. A letter that matches nothing stays in the prefix
  // until Backspace takes it back or a pause ends the prefix.
  int Type(const QString& letter, const QStringList& entries);
  // Takes back the last letter and returns the first entry matching what is left,
  // or -1 when nothing is left.
  int Backspace(const QStringList& entries);
  QString Prefix() const;

private:
  // Forgets the prefix when the last key was too long ago, and notes this key's time.
  void NoteKey();
  static int FirstMatch(const QString& prefix, const QStringList& entries);

  TClock Clock_;
  std::int64_t LastKeyMs_ = 0;
  bool HasTyped_ = false;
  QString Prefix_;
};
