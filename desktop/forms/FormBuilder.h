#pragma once
// Creating a window's controls from the rows of its definition, in creation order,
// with the stacking and tab order the definitions rely on.

#include "layouts/WindowDefinition.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

class QAbstractButton;
class QWidget;
class ICommandButton;

struct TBuiltControls {
  std::map<std::string, QWidget*> ByName;
  // Panels, inputs and buttons, parent by parent, depth first.
  std::vector<QWidget*> TabOrder;
  // Rows marked default, in creation order.
  std::vector<QAbstractButton*> DefaultButtons;
  std::vector<ICommandButton*> CommandButtons;
};

// Builds the rows' controls on the form. A decorative picture that cannot be read
// is reported and its box stays empty; a row naming an unknown parent, or one that
// is not a panel, throws std::logic_error.
TBuiltControls BuildControls(QWidget& form, std::span<const TControlRow> rows,
                             const std::function<void(const std::string&)>& reportError);

// A handler the definition names (for the window or a row) that the window never bound
// would do nothing when its moment comes: throws std::logic_error naming the first one.
void CheckHandlersBound(const TWindowDefinition& definition, const std::function<bool(const std::string&)>& isBound);
