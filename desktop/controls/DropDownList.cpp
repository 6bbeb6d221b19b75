#include "desktop/controls/DropDownList.h"

#include "desktop/controls/ControlStyle.h"
#include "desktop/controls/FrameLines.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace {

// Every entry of the open list gets the same height, whatever its font would ask for.
class TFixedHeightDelegate : public QStyledItemDelegate {
public:
  TFixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), Height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (Height_ > 0)
      size.setHeight(Height_);
    return size;
  }

private:
  int Height_;
};

bool IsTypedText(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return false;
  const QString text = event.text();
  return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

TDropDownList::TDropDownList(const TControlRow& row, QWidget* parent) : QComboBox(parent), ItemHeight_(row.ItemHeight) {
  ApplyRowPlacement(*this, row);
  ApplyRowFont(*this, row.Font);
  setEditable(false);
  QPalette colours = palette();
  const QColor back = ColourOf(row.Colour, colours.color(QPalette::Base));
  const QColor text = ColourOf(row.Font.Colour, colours.color(QPalette::Text));
  for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
    colours.setColor(role, back);
  for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
    colours.setColor(role, text);
  setPalette(colours);
  view()->setPalette(colours);
  if (row.Rows > 0)
    setMaxVisibleItems(row.Rows);
  view()->setItemDelegate(new TFixedHeightDelegate(ItemHeight_, view()));
  // Installed after the open list's own filter, so it sees the keys first.
  view()->installEventFilter(this);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QComboBox::currentIndexChanged, this, [this] { TellChosenText(); });
}

void TDropDownList::AddItem(const QString& text) {
  // Qt selects the first entry put into an empty list; ours starts with none.
  const int selected = currentIndex();
  addItem(text);
  if (selected < 0)
    setCurrentIndex(-1);
}

QString TDropDownList::Text() const { return currentIndex() < 0 ? QString() : currentText(); }

void TDropDownList::ClearSelection() { setCurrentIndex(-1); }

int TDropDownList::Count() const { return count(); }

int TDropDownList::Rows() const { return maxVisibleItems(); }

// The longest seed names are wider than the box: the open list shows them whole rather
// than cut short, so two names that differ only at their end can be told apart.
void TDropDownList::showPopup() {
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const int frame = 2 * view()->frameWidth() + 8;
  view()->setTextElideMode(Qt::ElideNone);
  view()->setMinimumWidth(std::max(width(), view()->sizeHintForColumn(0) + scrollBar + frame));
  QComboBox::showPopup();
}

int TDropDownList::ItemHeight() const { return ItemHeight_ > 0 ? ItemHeight_ : view()->sizeHintForRow(0); }

bool TDropDownList::IsOpen() const { return view()->isVisible(); }

bool TDropDownList::TakeEnterThatClosedList() { return std::exchange(EnterClosedList_, false); }

bool TDropDownList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view()) {
    if (event->type() == QEvent::ShortcutOverride && IsOpen()) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      EnterClosedList_ = key == Qt::Key_Return || key == Qt::Key_Enter;
    } else if (event->type() == QEvent::KeyPress) {
      EnterClosedList_ = false; // the list stayed open and took the key itself
    }
  }
  return QComboBox::eventFilter(watched, event);
}

// The list is named by its label, so a screen reader hears a new choice as its text
// changing rather than as its name.
void TDropDownList::TellChosenText() {
  const QString chosen = Text();
  if (!ToldText_.isEmpty()) {
    QAccessibleTextRemoveEvent removed(this, 0, ToldText_);
    QAccessible::updateAccessibility(&removed);
  }
  if (!chosen.isEmpty()) {
    QAccessibleTextInsertEvent inserted(this, 0, chosen);
    QAccessible::updateAccessibility(&inserted);
  }
  ToldText_ = chosen;
}

void TDropDownList::SetTypeAheadClock(TTypeAheadSearch::TClock clock) { Search_.SetClock(std::move(clock)); }

QStringList TDropDownList::Entries() const {
  QStringList entries;
  for (int i = 0; i < count(); ++i)
    entries.append(itemText(i));
  return entries;
}

void TDropDownList::SelectMatch(int index) {
  if (index >= 0)
    setCurrentIndex(index);
}

void TDropDownList::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The field in the list's colour; the sunken border and the arrow button in the
  // system's colours, drawn here, since the style takes the list's colour for both.
  option.subControls = QStyle::SC_ComboBoxEditField;
  painter.fillRect(rect().adjusted(2, 2, -2, -2), palette().color(QPalette::Base));
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  DrawShades(painter, rect(), SunkenFieldShades());
  DrawArrowButton(painter, option);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void TDropDownList::DrawArrowButton(QPainter& painter, const QStyleOptionComboBox& option) const {
  const QPalette system = QApplication::palette();
  const QRect button = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
  const bool pressed = IsOpen();
  if (pressed) {
    DrawOutline(painter, button, system.color(QPalette::Dark));
    painter.fillRect(button.adjusted(1, 1, -1, -1), system.color(QPalette::Button));
  } else {
    painter.fillRect(button.adjusted(2, 2, -2, -2), system.color(QPalette::Button));
    // The drop button's light line is the face outside and white inside, unlike a push button's.
    DrawShades(painter, button,
               {system.color(QPalette::Button), system.color(QPalette::Shadow), system.color(QPalette::Light),
                system.color(QPalette::Dark)});
  }
  QStyleOption arrow;
  arrow.initFrom(this);
  arrow.palette = system;
  arrow.rect = button.adjusted(3, 3, -3, -3).translated(pressed ? 1 : 0, pressed ? 1 : 0);
  if (!isEnabled())
    arrow.state &= ~QStyle::State_Enabled;
  style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);
}

void TDropDownList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Backspace) {
    SelectMatch(Search_.Backspace(Entries()));
    return;
  }
  if (IsTypedText(*event)) {
    SelectMatch(Search_.Type(event->text(), Entries()));
    return;
  }
  QComboBox::keyPressEvent(event);
}
