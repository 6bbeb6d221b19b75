#pragma once
// The program: its event loop, its title, the default error report, and which of its
// own forms is active.

#include "desktop/forms/FormHost.h"
#include "desktop/forms/PlatformStartGuard.h"
#include "desktop/input/StaleInput.h"

#include <QApplication>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class TForm;

// The program's title: its file name up to the first dot, the first letter as
// stored and the rest in lower case ("Foo.Bar.exe" -> "Foo").
QString ProgramTitle(const QString& executablePath);

// The command line Qt gets: the program's name and nothing else. The programs take no
// arguments, and Qt's own (-reverse, -stylesheet, -platform...) would change how they look.
// It lives as long as the application, which keeps a reference to it.
struct TProgramNameOnly {
  TProgramNameOnly(int argc, char** argv);
  int Argc = 0;
  char* Argv[2] = {nullptr, nullptr};
};

// The window systems' clients read their settings as the application connects.
struct TWindowSystemClientsPrepared {
  TWindowSystemClientsPrepared();
};

class TApplication : private TProgramNameOnly,
                     private TPlatformStartGuard,
                     private TWindowSystemClientsPrepared,
                     public QApplication,
                     public IFormHost {
public:
  using TErrorReporter = std::function<void(const QString& caption, const QString& text)>;

  TApplication(int& argc, char** argv);

  // The running application, or nullptr when the program runs on a plain QApplication.
  static TApplication* Instance();
  QString Title() const;

  // The default reporter shows a modal error box; tests put a recorder in its place.
  void SetErrorReporter(TErrorReporter reporter);
  // Reports the message, then activates the visible form that was shown last (the one
  // that was active before may have been hidden in the meantime).
  void ReportError(const std::string& message) override;
  // Activates the visible form that was shown last.
  void ReturnToLastShownForm();

  // From now on, input the window system made before this call is dropped (TStaleInput).
  void DropInputQueuedUntilNow(QWidget& window);

  // Ends the program: the event loop ends with status 0 (at once, or as soon as it
  // starts); no form's close handler runs.
  void Terminate();

  // The last line of defence: an exception escaping any event handler is reported.
  bool notify(QObject* receiver, QEvent* event) override;

  // The program's own form that was activated last (a message box is not one).
  TForm* ActiveForm() const;
  // The first form created; closing it ends the program.
  TForm* MainForm() const;

private:
  // What the forms tell (IFormHost).
  void FormCreated(TForm& form) override;
  void FormShown(TForm& form) override;
  bool FormActivated(TForm& form) override;
  void FormClosed(TForm& form) override;

  TStaleInput StaleInput_;
  QString Title_;
  TErrorReporter Reporter_;
  // QWidget, not TForm: QPointer needs the complete type where it is used.
  QPointer<QWidget> ActiveForm_;
  QPointer<QWidget> MainForm_;
  // Forms in the order they were last shown, the latest at the end.
  std::vector<QPointer<QWidget>> ShownForms_;
};
