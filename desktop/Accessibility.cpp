/*
 * Registers a factory with Qt that gives the program's own controls an accessible role, so that
 * screen readers can announce them. The drop-down list gets an interface class of its own; the
 * others need only a role on Qt's standard widget interface.
 */
#include "desktop/Accessibility.h"

#include "desktop/DropDownList.h"
#include "desktop/DropDownListAccessible.h"
#include "desktop/Label.h"
#include "desktop/Panel.h"
#include "desktop/PictureBox.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* OwnControls(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr)
    return nullptr;
  if (dynamic_cast<TLabel*>(widget) != nullptr)
    return new QAccessibleWidget(widget, QAccessible::StaticText);
  if (dynamic_cast<TPanel*>(widget) != nullptr)
    return new QAccessibleWidget(widget, QAccessible::Grouping);
  if (auto* list = dynamic_cast<TDropDownList*>(widget))
    return new TDropDownListAccessible(list);
  if (dynamic_cast<TPictureBox*>(widget) != nullptr)
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  // Null lets Qt go on to its other factories.
  return nullptr;
}

} // namespace

void InstallControlAccessibility() { QAccessible::installFactory(OwnControls); }
