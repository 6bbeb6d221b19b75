#include "desktop/forms/Application.h"

#include "core/ErrorReportText.h"
#include "desktop/accessibility/Accessibility.h"
#include "desktop/forms/Form.h"
#include "desktop/forms/ProgramName.h"
#include "desktop/input/StaleInput.h"
#include "desktop/platforms/Platform.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPalette>
#include <QStyleFactory>
#include <QThread>
#if !QT_CONFIG(thread)
#include <private/qthread_p.h>
#endif

#include <algorithm>
#include <exception>
#include <utility>

QString ProgramTitle(const QString& executablePath) {
  const QString name = ProgramName(executablePath);
  if (name.isEmpty())
    return name;
  return name.left(1) + name.mid(1).toLower();
}

namespace {

// The classic desktop's standard colours, the same on every display.
QPalette ClassicPalette() {
  const QColor face(212, 208, 200);
  QPalette colours(Qt::black, face, Qt::white, QColor(128, 128, 128), QColor(160, 160, 160), Qt::black, Qt::white);
  colours.setColor(QPalette::Midlight, face);
  colours.setColor(QPalette::Shadow, Qt::black);
  colours.setColor(QPalette::Highlight, QColor(0, 0, 128));
  colours.setColor(QPalette::HighlightedText, Qt::white);
  colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  colours.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
  colours.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
  return colours;
}

void ShowErrorBox(const QString& caption, const QString& text) {
  // Application modal: no window of the program takes input while the box is open.
#ifdef Q_OS_WASM
  // A page has no nested event loop: the box is left open, the handler ends, and the form
  // comes back when the box is closed.
  auto* box = new QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  QObject::connect(box, &QDialog::finished, [] {
    if (TApplication* app = TApplication::Instance())
      app->ReturnToLastShownForm();
  });
  box->open();
#else
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
#endif
}

} // namespace

TProgramNameOnly::TProgramNameOnly(int argc, char** argv) {
  if (argc > 0 && argv != nullptr && argv[0] != nullptr) {
    Argc = 1;
    Argv[0] = argv[0];
  }
}

TWindowSystemClientsPrepared::TWindowSystemClientsPrepared() { PrepareWindowSystemClients(); }

TApplication::TApplication(int& argc, char** argv)
    : TProgramNameOnly(argc, argv),
      TPlatformStartGuard(TProgramNameOnly::Argv[0]),
      QApplication(TProgramNameOnly::Argc, TProgramNameOnly::Argv),
      Title_(ProgramTitle(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString())),
      Reporter_(ShowErrorBox) {
  PlatformStarted();
  if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
    setStyle(classic);
  setPalette(ClassicPalette());
  InstallControlAccessibility();
  StaleInput_.FollowKeysHeldBackForScreenReaders(*this);
  // The application name is the title; a display name would be appended to every caption.
  setApplicationName(Title_);
  // Only the main form's closing or an explicit end stops the program.
  setQuitOnLastWindowClosed(false);
}

TApplication* TApplication::Instance() { return dynamic_cast<TApplication*>(QCoreApplication::instance()); }

QString TApplication::Title() const { return Title_; }

void TApplication::SetErrorReporter(TErrorReporter reporter) { Reporter_ = std::move(reporter); }

void TApplication::ReportError(const std::string& message) {
  if (Reporter_)
    Reporter_(Title_, QString::fromStdString(ErrorReportText(message)));
  // A box left open (on the web) brings the form back itself once it is closed.
  if (activeModalWidget() == nullptr)
    ReturnToLastShownForm();
}

void TApplication::ReturnToLastShownForm() {
  // Without a window manager nothing brings a window back once the box is gone. When
  // it is the form that was active, it returns as the same one and its activation
  // handler does not run.
  const auto back = std::find_if(ShownForms_.rbegin(), ShownForms_.rend(),
                                 [](const QPointer<QWidget>& form) { return form && form->isVisible(); });
  if (back != ShownForms_.rend() && activeWindow() != *back)
    (*back)->activateWindow();
}

void TApplication::DropInputQueuedUntilNow(QWidget& window) { StaleInput_.DropQueuedUntilNow(window); }

namespace {

bool EventLoopRuns() {
#if QT_CONFIG(thread)
  return QThread::currentThread()->loopLevel() > 0;
#else
  // Qt built without threads (the web) has no QThread::loopLevel; its thread data counts.
  return QThreadData::current()->loopLevel > 0;
#endif
}

} // namespace

void TApplication::Terminate() {
  if (EventLoopRuns()) {
    exit(0);
    return;
  }
  // Before the loop runs, exit() would be forgotten: end the loop as its first act.
  QMetaObject::invokeMethod(
      this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

namespace {

// Holding Enter down must not press one button after another (the quiz window would
// answer question after question unseen): only the first press counts.
bool IsAutoRepeatedEnter(const QEvent& event) {
  if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride)
    return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  return key.isAutoRepeat() && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

} // namespace

bool TApplication::notify(QObject* receiver, QEvent* event) {
  if (IsAutoRepeatedEnter(*event) || StaleInput_.IsStale(*event))
    return true;
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ReportError(error.what());
    return false;
  }
}

TForm* TApplication::ActiveForm() const { return static_cast<TForm*>(ActiveForm_.data()); }

TForm* TApplication::MainForm() const { return static_cast<TForm*>(MainForm_.data()); }

void TApplication::FormCreated(TForm& form) {
  if (!MainForm_)
    MainForm_ = &form;
}

void TApplication::FormShown(TForm& form) {
  std::erase_if(ShownForms_, [&form](const QPointer<QWidget>& shown) { return !shown || shown == &form; });
  ShownForms_.emplace_back(&form);
}

bool TApplication::FormActivated(TForm& form) {
  const bool fromAnotherForm = ActiveForm_ != &form;
  ActiveForm_ = &form;
  return fromAnotherForm;
}

void TApplication::FormClosed(TForm& form) {
  if (MainForm_ == &form)
    Terminate();
}
