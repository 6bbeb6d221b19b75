#pragma once
// What a screen reader is told of the drop-down list: a combo box named by the label beside
// it (Qt on Linux would name it by its chosen entry instead), whose chosen entry is its
// value and its read-only text, with the open list as its one child.

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

class TDropDownList;

class TDropDownListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  explicit TDropDownListAccessible(TDropDownList* list);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QStringList actionNames() const override;
  void doAction(const QString& name) override;

  // The chosen entry as text; nothing in it can be selected or edited.
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
  TDropDownList* List() const;
  QString Chosen() const;
};
