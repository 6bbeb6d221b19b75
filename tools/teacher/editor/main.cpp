// zrnovka-editor [FOLDER]: the teacher's window on the picture set in FOLDER (the folder that
// holds obr), or on the set the menu entries play.

#include "core/Utf8Path.h"
#include "tools/teacher/editor/EditorWindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <iostream>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zrnovka-editor"));
  QApplication::setApplicationDisplayName(QStringLiteral(ZRNOVKA_EDITOR_TITLE));
  // The desktop matches the window with its menu entry (Wayland's app id) by this name.
  QApplication::setDesktopFileName(QStringLiteral(ZRNOVKA_EDITOR_APP_ID));
  // Qt's own dialogs (the file dialog's buttons) in Czech too, where Qt's translations are
  // installed; without them they stay in English and everything else still works.
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Czech, QLocale::Czechia), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 2 || (arguments.size() == 2 && arguments[1].startsWith('-'))) {
    std::cerr << "Použití: zrnovka-editor [SLOŽKA]\n  SLOŽKA: složka sady obrázků (ta, ve které je obr)\n";
    return 2;
  }
  std::optional<std::filesystem::path> given;
  if (arguments.size() == 2)
    given = PathFromUtf8(arguments[1].toStdString());

  TEditorWindow window;
  if (const std::optional<TOpenedSet> set = SetToOpen(given))
    window.OpenSet(*set);
  else
    window.ShowMessage(
        QStringLiteral("Nebyla nalezena žádná sada obrázků, ani vzorová. Otevřete složku sady (Ctrl+O)."), true);
  window.show();
  // Without a window manager nothing activates a new window, and keys would go nowhere.
  window.activateWindow();
  return QApplication::exec();
}
