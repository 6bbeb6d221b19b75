/*
 * Looks up a look by name and a picture row by slot, scanning short tables in order; results are
 * references into static data, and a miss throws.
 */
#include "LookBoxes.h"

#include <stdexcept>
#include <string>

const std::array<TNamedLook, 3>& AllLooks() {
  static const std::array<TNamedLook, 3> Looks{
      {{"splash", SplashLook()}, {"panels", PanelsLook()}, {"backdrop", BackdropLook()}}};
  return Looks;
}

const TLook& LookNamed(std::string_view name) {
  for (const TNamedLook& look : AllLooks())
    if (look.Name == name)
      return look.Look;
  throw std::invalid_argument("no look named " + std::string(name));
}

const TControlRow& QuizPictureRow(const TLook& look, int slot) {
  if (slot < 0 || slot > 3)
    throw std::out_of_range("picture slot " + std::to_string(slot));
  // Slots count from 0, names from 1: slot 2 is "Image3".
  const std::string name = "Image" + std::to_string(slot + 1);
  // A std::string on the left makes this compare text, not pointers.
  for (const TControlRow& row : look.QuizWindow.Controls)
    if (name == row.Name)
      return row;
  throw std::logic_error("the quiz window has no " + name);
}
