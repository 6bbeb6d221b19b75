#include "desktop/forms/Form.h"

#include "desktop/controls/CommandButton.h"
#include "desktop/controls/ControlStyle.h"
#include "desktop/controls/DropDownList.h"
#include "desktop/forms/FormBuilder.h"
#include "desktop/forms/FormHost.h"
#include "desktop/platforms/Platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

constexpr Qt::WindowFlags FixedFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowCloseButtonHint;

bool IsEnterKey(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

// Push and bit buttons: the ones Enter presses when they have the focus.
bool IsCommandButton(const QWidget* widget) { return dynamic_cast<const ICommandButton*>(widget) != nullptr; }

void ReportOrThrow(const std::string& message) {
  if (IFormHost* host = FormHost())
    host->ReportError(message);
  else
    throw std::runtime_error(message);
}

} // namespace

TForm::TForm(const TWindowDefinition& definition, QWidget* owner)
    : QWidget(nullptr, FixedFrame), Definition_(definition) {
  ApplyWindowLook();
  BuildControls();
  if (owner != nullptr) {
    // A transient window, not a child: the owner's lifetime and visibility stay its own.
    winId();
    owner->window()->winId();
    windowHandle()->setTransientParent(owner->window()->windowHandle());
  }
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { OnFocusChanged(old, now); });
  if (IFormHost* host = FormHost())
    host->FormCreated(*this);
}

TForm::~TForm() {
  // The controls go after this part of the form; their focus changes must not reach it.
  disconnect(qApp, nullptr, this, nullptr);
}

void TForm::ApplyWindowLook() {
  setObjectName(QString::fromUtf8(Definition_.Name));
  setWindowTitle(QString::fromUtf8(Definition_.Caption));
  setFixedSize(Definition_.ClientWidth, Definition_.ClientHeight);
  setFont(FontOf(Definition_.Font, QApplication::font()));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ColourOf(Definition_.Colour, colours.color(QPalette::Window)));
  colours.setColor(QPalette::WindowText, ColourOf(Definition_.Font.Colour, colours.color(QPalette::WindowText)));
  setPalette(colours);
  setAutoFillBackground(true);
  // The window itself holds the focus when no control may; it is no tab stop.
  setFocusPolicy(Qt::NoFocus);
}

void TForm::BuildControls() {
  TBuiltControls built = ::BuildControls(*this, Definition_.Controls, ReportOrThrow);
  Controls_ = std::move(built.ByName);
  TabOrder_ = std::move(built.TabOrder);
  DefaultButtons_ = std::move(built.DefaultButtons);
  CommandButtons_ = std::move(built.CommandButtons);

  for (const TControlRow& row : Definition_.Controls) {
    QWidget* control = Controls_.at(row.Name);
    if (row.OnClick != nullptr)
      if (auto* button = dynamic_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::clicked, this, [this, handler = row.OnClick] { RunHandler(handler); });
  }
  for (QWidget* control : TabOrder_)
    control->installEventFilter(this);
  RefreshDefaultFrames();
}

QWidget* TForm::FindControl(const char* name) const {
  const auto found = Controls_.find(name);
  if (found == Controls_.end())
    throw std::logic_error(std::string(Definition_.Name) + " has no control " + name);
  return found->second;
}

void TForm::ThrowWrongKind(const char* name) const {
  throw std::logic_error(std::string("Control ") + name + " of " + Definition_.Name + " is not of the kind asked for");
}

void TForm::SetHandler(const std::string& name, std::function<void()> handler) { Handlers_[name] = std::move(handler); }

bool TForm::HasHandler(const std::string& name) const { return Handlers_.contains(name); }

void TForm::RunHandler(const char* name) {
  if (name == nullptr)
    return;
  const auto found = Handlers_.find(name);
  if (found == Handlers_.end() || !found->second)
    return;
  // A copy: the handler may replace itself in the table while it runs.
  const std::function<void()> handler = found->second;
  if (IFormHost* host = FormHost())
    host->Guarded(handler);
  else
    handler();
}

void TForm::Create() {
  CheckHandlersBound(Definition_, [this](const std::string& name) { return HasHandler(name); });
  RunHandler(Definition_.OnCreate);
}

void TForm::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr)
    return;
  // Read after the frame is asked for: on the web, asking makes room on the screen.
  const auto outerTopLeft = [screen](QSize outer) {
    const QRect area = screen->geometry();
    return QPoint(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                  area.top() + std::max(0, (area.height() - outer.height()) / 2));
  };
  // Under a window manager Qt learns the frame only once the window is mapped, too late
  // for its first place, so the manager is asked first and the client area placed inside.
  if (const std::optional<QMargins> frame = CurrentPlatform().AskFrameExtents(*this)) {
    setGeometry(QRect(outerTopLeft(size().grownBy(*frame)) + QPoint(frame->left(), frame->top()), size()));
    return;
  }
  move(outerTopLeft(frameGeometry().size()));
}

void TForm::Show() {
  if (!PlacedOnce_) {
    CentreOnScreen();
    PlacedOnce_ = true;
  }
  setWindowState(windowState() & ~Qt::WindowMinimized);
  // Not show(): on the web it fills the screen with any window that is not a dialog.
  setVisible(true);
  if (IFormHost* host = FormHost())
    host->FormShown(*this);
  CurrentPlatform().Raise(*this);
  // Without a window manager nothing activates a window that is shown.
  CurrentPlatform().RequestActivation(*this);
  // The form the program shows is its active form from now on, whether or not the window
  // system follows: a compositor may withhold activation (focus-stealing prevention, no
  // seat), and the form must offer its input all the same. The window system's activation,
  // when it comes, finds the form active already and only brings back the focus.
  OnActivated();
}

void TForm::Hide() { hide(); }

void TForm::ShowModal() {
  Modal_ = true;
  Show();
}

bool TForm::IsModal() const { return Modal_; }

const TWindowDefinition& TForm::Definition() const { return Definition_; }

bool TForm::PressEnter() {
  QWidget* focused = focusWidget();
  QAbstractButton* target = nullptr;
  if (IsCommandButton(focused))
    target = static_cast<QAbstractButton*>(focused);
  else {
    // A default button covered by a panel still counts; one inside a hidden panel does not.
    const auto usable = std::find_if(DefaultButtons_.begin(), DefaultButtons_.end(),
                                     [this](QAbstractButton* button) { return IsUsable(button); });
    if (usable != DefaultButtons_.end())
      target = *usable;
  }
  if (target == nullptr)
    return false;
  target->click();
  return true;
}

bool TForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate)
    OnActivated();
  return handled;
}

void TForm::OnActivated() {
  // The focus is settled before the activation handler runs, which may show or hide controls.
  RestoreFocus();
  IFormHost* host = FormHost();
  if (host == nullptr || host->FormActivated(*this))
    RunHandler(Definition_.OnActivate);
}

void TForm::RestoreFocus() {
  QWidget* remembered = focusWidget();
  if (remembered == nullptr) {
    QWidget* first = FirstTabStop();
    (first != nullptr ? first : this)->setFocus(Qt::ActiveWindowFocusReason);
    return;
  }
  (remembered != this && IsUsable(remembered) ? remembered : this)->setFocus(Qt::ActiveWindowFocusReason);
}

QWidget* TForm::FirstTabStop() const {
  const auto first = std::find_if(TabOrder_.begin(), TabOrder_.end(), [this](QWidget* control) {
    return IsUsable(control) && (control->focusPolicy() & Qt::TabFocus) != 0;
  });
  return first != TabOrder_.end() ? *first : nullptr;
}

bool TForm::IsUsable(const QWidget* control) const { return control->isEnabled() && control->isVisibleTo(this); }

bool TForm::focusNextPrevChild(bool next) {
  // Qt asks this when the focused control is disabled or hidden, to pass the focus
  // on; ours goes to the window itself instead, and stays there.
  QWidget* focused = focusWidget();
  if (focused != nullptr && focused != this && !IsUsable(focused)) {
    setFocus(Qt::OtherFocusReason);
    return true;
  }
  return QWidget::focusNextPrevChild(next);
}

void TForm::OnFocusChanged(QWidget* old, QWidget* now) {
  // A control inside a disabled panel loses the focus without Qt asking where it
  // should go: it goes to the window as well.
  if (now == nullptr && old != nullptr && isActiveWindow() && isAncestorOf(old) && !IsUsable(old))
    setFocus(Qt::OtherFocusReason);
  RefreshDefaultFrames();
}

void TForm::RefreshDefaultFrames() {
  // The heavy frame marks the button Enter presses: the focused one, or the
  // default buttons while no other button has the focus.
  const auto* focused = dynamic_cast<const ICommandButton*>(focusWidget());
  for (ICommandButton* button : CommandButtons_)
    button->ShowDefaultFrame((button == focused && button->FramedWhileFocused()) ||
                             (button->IsDefault() && focused == nullptr));
}

void TForm::keyPressEvent(QKeyEvent* event) {
  if (IsEnterKey(*event) && PressEnter())
    return;
  QWidget::keyPressEvent(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && IsEnterKey(*static_cast<QKeyEvent*>(event))) {
    auto* list = dynamic_cast<TDropDownList*>(watched);
    if (list == nullptr || !list->TakeEnterThatClosedList())
      PressEnter();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm::closeEvent(QCloseEvent* event) {
  RunHandler(Definition_.OnClose);
  if (IFormHost* host = FormHost())
    host->FormClosed(*this);
  event->accept();
}
