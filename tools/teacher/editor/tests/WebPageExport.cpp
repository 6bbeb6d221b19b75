// zrnovka_editor_web_export SET WEB PAGE: the teacher's window, offscreen, opens the set in SET
// and publishes it as a web page from the web version in WEB into PAGE, as its menu entry does
// once the teacher has chosen the folder. scripts/test-web.sh then plays PAGE in a browser.
// Prints the window's verdict; exits 0 when the page was written.

#include "core/Utf8Path.h"
#include "tools/teacher/editor/EditorWindow.h"

#include <QApplication>
#include <QTimer>

#include <iostream>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 4) {
    std::cerr << "Usage: zrnovka_editor_web_export SET WEB PAGE\n";
    return 2;
  }
  const auto path = [&arguments](int i) { return PathFromUtf8(arguments[i].toStdString()); };
  bool written = false;
  TEditorPrompts prompts{[](QWidget*, const QString&) { return false; },
                         [](QWidget*, int, const TDistribution&) { return std::optional<TPhotoOfSlot>(); },
                         [&written](QWidget*, const QString& verdict, const QString&, bool) {
                           written = true;
                           std::cout << verdict.toStdString() << '\n';
                         }};
  TEditorWindow window(prompts);
  window.OpenSet({path(1), false});
  window.show();
  bool asked = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (window.IsBusy())
      return;
    if (asked) {
      if (!written)
        std::cerr << window.MessageText().toStdString() << '\n';
      QApplication::exit(written ? 0 : 1);
      return;
    }
    asked = true;
    window.PublishAsWebPage(path(3), path(2));
  });
  poll.start(50);
  return QApplication::exec();
}
