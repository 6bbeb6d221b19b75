/*
 * Finds rows by scanning a window's table; results point into that table, so nothing is copied.
 */
#include "layouts/LookBoxes.h"

#include <stdexcept>
#include <string>

const TControlRow* ControlRow(const TWindowDefinition& window, std::string_view name) {
  for (const TControlRow& row : window.Controls)
    if (name == row.Name)
      return &row;
  return nullptr;
}

const TControlRow& QuizPictureRow(const TLook& look, int slot) {
  if (slot < 0 || slot > 3)
    throw std::out_of_range("picture slot " + std::to_string(slot));
  // Slots count from 0, box names from 1: slot 2 is Image3.
  const std::string name = "Image" + std::to_string(slot + 1);
  if (const TControlRow* row = ControlRow(look.QuizWindow, name))
    return *row;
  throw std::logic_error("the quiz window has no " + name);
}
