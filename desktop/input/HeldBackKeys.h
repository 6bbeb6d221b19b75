#pragma once
// While a screen reader listens, Qt's accessibility bridge on Linux takes each key as it
// comes (in an application event filter), asks the screen reader whether it wants it, and
// sends a copy once answered: no longer spontaneous and without the window system's time.
// This remembers the keys as they come and forgets those the bridge let through, so that
// a copy can be told the time of its original: the oldest taken key of its kind (the
// bridge keeps their order).

#include <QEvent>
#include <QString>

#include <cstdint>
#include <deque>
#include <optional>

class QKeyEvent;

class THeldBackKeys {
public:
  // A key from the window system, made at `time` on the platform's clock, before the
  // bridge sees it.
  void Came(const QKeyEvent& key, unsigned long time);
  // An event that went past the bridge: if it is the key that came last, it was not taken.
  void LetThrough(const QEvent& event);
  // For a copy the bridge sent, the window system's time of its original.
  std::optional<unsigned long> OriginalTime(const QKeyEvent& copy);

private:
  struct TKey {
    QEvent::Type Type;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    QString Text;
    bool AutoRepeat;
    unsigned long Time;
    const QEvent* Original; // compared only while that key is being handled
    std::uint64_t Stamp;    // the original's own time stamp, to tell it from an event in its place

    bool SameKind(const QKeyEvent& key) const;
  };
  // Far more than the bridge ever holds back; the oldest go first.
  static constexpr std::size_t Remembered = 256;
  std::deque<TKey> Keys_;
};
