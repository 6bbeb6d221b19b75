#include "Application.h"

#include "Form.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPalette>
#include <QStyleFactory>
#include <QThread>

QString ProgramTitle(const QString& executablePath) {
  const QString fileName = QFileInfo(executablePath).fileName();
  const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
  if (stem.isEmpty())
    return stem;
  return stem.left(1) + stem.mid(1).toLower();
}

QString ErrorReportText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.'))
    return message + QLatin1Char('.');
  return message;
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
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), Title_(ProgramTitle(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString())),
      Reporter_(ShowErrorBox) {
  if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
    setStyle(classic);
  setPalette(ClassicPalette());
  // The application name is the title; a display name would be appended to every caption.
  setApplicationName(Title_);
  // Only the main form's closing or an explicit end stops the program.
  setQuitOnLastWindowClosed(false);
}

TApplication* TApplication::Instance() { return dynamic_cast<TApplication*>(QCoreApplication::instance()); }

QString TApplication::Title() const { return Title_; }

void TApplication::SetErrorReporter(TErrorReporter reporter) { Reporter_ = std::move(reporter); }

void TApplication::ReportError(const std::string& message) {
  const QPointer<QWidget> previous = ActiveForm_;
  if (Reporter_)
    Reporter_(Title_, ErrorReportText(QString::fromStdString(message)));
  // Nothing brings the window back on its own once the box is gone. It returns as
  // the same active form, so its activation handler does not run.
  if (previous && previous->isVisible() && activeWindow() != previous)
    previous->activateWindow();
}

void TApplication::Terminate() {
  if (QThread::currentThread()->loopLevel() > 0) {
    exit(0);
    return;
  }
  // Before the loop runs, exit() would be forgotten: end the loop as its first act.
  QMetaObject::invokeMethod(this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ReportError(error.what());
    return false;
  }
}

TForm* TApplication::ActiveForm() const { return static_cast<TForm*>(ActiveForm_.data()); }

TForm* TApplication::MainForm() const { return static_cast<TForm*>(MainForm_.data()); }

void TApplication::RegisterForm(TForm& form) {
  if (!MainForm_)
    MainForm_ = &form;
}

bool TApplication::NoteActivation(TForm& form) {
  const bool fromAnotherForm = ActiveForm_ != &form;
  ActiveForm_ = &form;
  return fromAnotherForm;
}
