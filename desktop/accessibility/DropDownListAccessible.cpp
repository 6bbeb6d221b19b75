/*
 * Answers a screen reader's questions from the list's present state, keeping no copy, so value,
 * text and open state follow the control. The drop-down list itself sends the events for a changed
 * choice; here the same text is read back through List() and Chosen().
 */
#include "desktop/accessibility/DropDownListAccessible.h"

#include "desktop/controls/DropDownList.h"

#include <QAbstractItemView>

TDropDownListAccessible::TDropDownListAccessible(TDropDownList* list)
    : QAccessibleWidget(list, QAccessible::ComboBox) {}

TDropDownList* TDropDownListAccessible::List() const { return static_cast<TDropDownList*>(widget()); }

QString TDropDownListAccessible::Chosen() const { return List()->Text(); }

void* TDropDownListAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The caller gets a bare pointer, so the cast must pick the text interface's part of the object,
  // whose address differs from the widget part's.
  if (type == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString TDropDownListAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value)
    return Chosen();
  return QAccessibleWidget::text(kind);
}

QAccessible::State TDropDownListAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.expandable = true;
  state.expanded = List()->IsOpen();
  return state;
}

int TDropDownListAccessible::childCount() const { return List()->view() != nullptr ? 1 : 0; }

QAccessibleInterface* TDropDownListAccessible::child(int index) const {
  if (index != 0 || List()->view() == nullptr)
    return nullptr;
  return QAccessible::queryAccessibleInterface(List()->view());
}

int TDropDownListAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child != nullptr && child->object() == List()->view() ? 0 : -1;
}

QStringList TDropDownListAccessible::actionNames() const {
  // Both names lead to the same toggle in doAction; the base class's actions follow them.
  return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void TDropDownListAccessible::doAction(const QString& name) {
  if (name == showMenuAction() || name == pressAction()) {
    if (List()->IsOpen())
      List()->hidePopup();
    else
      List()->showPopup();
    return;
  }
  QAccessibleWidget::doAction(name);
}

QString TDropDownListAccessible::text(int startOffset, int endOffset) const {
  // The end offset is exclusive: with "Berlin" chosen, 1 and 4 give mid(1, 3), "erl".
  return Chosen().mid(startOffset, endOffset - startOffset);
}

int TDropDownListAccessible::characterCount() const { return static_cast<int>(Chosen().size()); }

// An empty range and no attributes: the text carries no formatting to report.
QString TDropDownListAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = offset;
  *endOffset = offset;
  return {};
}
