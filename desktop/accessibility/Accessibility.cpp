/*
 * Gives Qt a factory that maps the program's own control classes to screen reader roles, tried in
 * turn until one fits.
 */
#include "desktop/accessibility/Accessibility.h"

#include "desktop/accessibility/DropDownListAccessible.h"
#include "desktop/controls/DropDownList.h"
#include "desktop/controls/Label.h"
#include "desktop/controls/Panel.h"
#include "desktop/controls/PictureBox.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* OwnControls(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // Qt asks for objects of other kinds too, and only widgets are handled here.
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
  // Null leaves the object to the other factories and Qt's own interfaces.
  return nullptr;
}

} // namespace

void InstallControlAccessibility() { QAccessible::installFactory(OwnControls); }
