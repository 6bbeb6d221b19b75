/*
 * Keeps a queue of keys, oldest first: new ones join at the back, one let through leaves from the
 * back, and copies are matched from the front.
 */
#include "desktop/input/HeldBackKeys.h"

#include <QKeyEvent>

bool THeldBackKeys::TKey::SameKind(const QKeyEvent& key) const {
  return Type == key.type() && Key == key.key() && Modifiers == key.modifiers() && Text == key.text() &&
         AutoRepeat == key.isAutoRepeat();
}

void THeldBackKeys::Came(const QKeyEvent& key, unsigned long time) {
  if (Keys_.size() == Remembered)
    Keys_.pop_front();
  Keys_.push_back(
      {key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), time, &key, key.timestamp()});
}

void THeldBackKeys::LetThrough(const QEvent& event) {
  // An address can be used again by a later event, so kind and time stamp are compared too.
  if (Keys_.empty() || Keys_.back().Original != &event)
    return;
  if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
    return;
  const auto& key = static_cast<const QKeyEvent&>(event);
  if (Keys_.back().SameKind(key) && Keys_.back().Stamp == key.timestamp())
    Keys_.pop_back();
}

std::optional<unsigned long> THeldBackKeys::OriginalTime(const QKeyEvent& copy) {
  if (copy.timestamp() != 0)
    return std::nullopt;
  // Older keys that do not match are dropped: with A, B, C queued, a copy of B discards A and
  // leaves C.
  while (!Keys_.empty()) {
    const TKey taken = Keys_.front();
    Keys_.pop_front();
    if (taken.SameKind(copy))
      return taken.Time;
  }
  return std::nullopt;
}
