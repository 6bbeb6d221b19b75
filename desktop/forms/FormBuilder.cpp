/*
 * Turns a definition's rows into widgets in one pass, then sets stacking and tab order in further
 * passes over the same rows. The first pass fills a map from name to widget that the later ones
 * look up, so names must be unique and a panel's row must come before its children's. A separate
 * check compares the handler names in a definition with what the window has bound.
 */
#include "desktop/forms/FormBuilder.h"

#include "desktop/controls/BitButton.h"
#include "desktop/controls/DropDownList.h"
#include "desktop/controls/Label.h"
#include "desktop/controls/Panel.h"
#include "desktop/controls/PictureBox.h"
#include "desktop/controls/PushButton.h"
#include "desktop/controls/RadioButton.h"
#include "desktop/controls/TextBox.h"

#include <stdexcept>
#include <string_view>

namespace {

// Pictures and labels are painted on their parent's surface; the others are windows of their own.
bool PaintsOnParent(TControlKind kind) { return kind == TControlKind::PictureBox || kind == TControlKind::Label; }

// parent nullptr: the window itself.
bool HasParent(const TControlRow& row, const char* parent) {
  // Two null parents match, a null and a named one do not; a string_view must not be built from
  // null.
  if (row.Parent == nullptr || parent == nullptr)
    return row.Parent == parent;
  return std::string_view(row.Parent) == parent;
}

QWidget* CreateControl(const TControlRow& row, QWidget* parent,
                       const std::function<void(const std::string&)>& reportError) {
  switch (row.Kind) {
  case TControlKind::PictureBox: {
    auto* box = new TPictureBox(row, parent);
    if (row.Picture != nullptr) {
      // Only a failed load is caught here: the error is reported and the box is still returned, so
      // later lookups by name find it.
      try {
        box->LoadEmbeddedPicture(QString::fromUtf8(row.Picture));
      } catch (const std::exception& error) {
        reportError(error.what());
      }
    }
    return box;
  }
  case TControlKind::Label: return new TLabel(row, parent);
  case TControlKind::Panel: return new TPanel(row, parent);
  case TControlKind::DropDownList: return new TDropDownList(row, parent);
  case TControlKind::TextBox: return new TTextBox(row, parent);
  case TControlKind::BitButton: return new TBitButton(row, parent);
  case TControlKind::PushButton: return new TPushButton(row, parent);
  case TControlKind::RadioButton: return new TRadioButton(row, parent);
  }
  // Reached only when Kind holds a value that no case names.
  throw std::logic_error(std::string("Control ") + row.Name + " is of an unknown kind");
}

// The map holds only rows already built, so a row that names itself or a later row as parent is
// refused. This also rules out cycles of panels.
QWidget* ParentOf(const TControlRow& row, QWidget& form, const std::map<std::string, QWidget*>& built) {
  if (row.Parent == nullptr)
    return &form;
  const auto found = built.find(row.Parent);
  if (found == built.end())
    throw std::logic_error(std::string("Control ") + row.Name + " names parent " + row.Parent +
                           ", which is not created before it");
  if (dynamic_cast<TPanel*>(found->second) == nullptr)
    throw std::logic_error(std::string("Control ") + row.Name + " names parent " + row.Parent +
                           ", which is not a panel");
  return found->second;
}

// Lowers the parent's pictures and labels beneath its other controls; going from
// the last to the first keeps their creation order among themselves.
void LowerPaintedControls(std::span<const TControlRow> rows, const char* parent,
                          const std::map<std::string, QWidget*>& built) {
  // lower() puts a widget at the very bottom. For pictures A then B, B is lowered first and A
  // after it, which leaves A, B and then the other controls from bottom to top.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (HasParent(*row, parent) && PaintsOnParent(row->Kind))
      built.at(row->Name)->lower();
  }
}

// A panel goes in just before its own contents: rows P (panel), B on the window and C inside P
// give P, C, B. The recursion ends because a parent is always built before its children.
void AppendTabOrder(std::span<const TControlRow> rows, const char* parent, const std::map<std::string, QWidget*>& built,
                    std::vector<QWidget*>& order) {
  for (const TControlRow& row : rows) {
    if (!HasParent(row, parent) || PaintsOnParent(row.Kind))
      continue;
    order.push_back(built.at(row.Name));
    if (row.Kind == TControlKind::Panel)
      AppendTabOrder(rows, row.Name, built, order);
  }
}

} // namespace

TBuiltControls BuildControls(QWidget& form, std::span<const TControlRow> rows,
                             const std::function<void(const std::string&)>& reportError) {
  TBuiltControls result;
  for (const TControlRow& row : rows) {
    if (result.ByName.contains(row.Name))
      throw std::logic_error(std::string("Control ") + row.Name + " is defined twice");
    QWidget* control = CreateControl(row, ParentOf(row, form, result.ByName), reportError);
    result.ByName.emplace(row.Name, control);
    if (auto* button = dynamic_cast<ICommandButton*>(control))
      result.CommandButtons.push_back(button);
    // The default mark is ignored on other kinds of control.
    if (row.Default && (row.Kind == TControlKind::BitButton || row.Kind == TControlKind::PushButton))
      result.DefaultButtons.push_back(static_cast<QAbstractButton*>(control));
  }

  LowerPaintedControls(rows, nullptr, result.ByName);
  // lower() reorders only widgets that share a parent, so each panel needs a pass of its own.
  for (const TControlRow& row : rows)
    if (row.Kind == TControlKind::Panel)
      LowerPaintedControls(rows, row.Name, result.ByName);

  AppendTabOrder(rows, nullptr, result.ByName, result.TabOrder);
  // Each call links one pair, so going from front to back chains the whole list; with fewer than
  // two controls nothing is linked.
  for (std::size_t i = 1; i < result.TabOrder.size(); ++i)
    QWidget::setTabOrder(result.TabOrder[i - 1], result.TabOrder[i]);
  return result;
}

void CheckHandlersBound(const TWindowDefinition& definition, const std::function<bool(const std::string&)>& isBound) {
  // A null name means that no handler is wanted, and it passes. The window's handlers are checked
  // before the rows', which decides the one named in the error.
  const auto check = [&](const char* handler) {
    if (handler != nullptr && !isBound(handler))
      throw std::logic_error(std::string(definition.Name) + " has no handler " + handler);
  };
  check(definition.OnCreate);
  check(definition.OnActivate);
  check(definition.OnClose);
  for (const TControlRow& row : definition.Controls)
    check(row.OnClick);
}
