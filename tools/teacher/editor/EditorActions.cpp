/*
 * Creates the window's actions and finds the one that belongs to a given fix. MakeEditorActions
 * passes every action through Make, so text, object name, shortcut and tooltip are set in one way,
 * and fills Fixes by walking AllFixes. FixAction goes the other way, from a fix to its place in
 * AllFixes and so to its action. AllFixes, FixNames and Fixes share one order, and a new fix has
 * to take the same place in each.
 */
#include "tools/teacher/editor/EditorActions.h"

#include <QKeySequence>

#include <algorithm>

namespace {

// In the order of AllFixes.
constexpr std::array<const char*, AllFixes.size()> FixNames = {"fixTurnUpright", "fixMakeBaseline", "fixScaleDown",
                                                               "fixTakeMiddle",  "fixRename",       "fixFromSampleSet"};

// The owner becomes the action's parent and deletes it with itself, so callers keep plain
// pointers. The name is looked up at run time, so changing one breaks whoever finds the action by
// it.
QAction* Make(QObject* owner, const char* name, const QString& text, const QKeySequence& shortcut) {
  auto* action = new QAction(text, owner);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  // A screen reader reads the text without its accelerator mark and with its shortcut.
  QString plain = text;
  // "&Hrát" with Ctrl+P ends as "Hrát (Ctrl+P)"; an action without a shortcut gets the bare text,
  // with no empty brackets.
  plain.remove('&');
  plain.remove(QStringLiteral("…"));
  action->setToolTip(shortcut.isEmpty() ? plain : plain + " (" + shortcut.toString(QKeySequence::NativeText) + ")");
  return action;
}

} // namespace

TEditorActions MakeEditorActions(QObject* owner) {
  // Designated initialisers must follow the order of the fields in TEditorActions, and a pointer
  // left out would be null.
  TEditorActions actions{
      .OpenSet = Make(owner, "openSet", QStringLiteral("&Otevřít sadu…"), QKeySequence::Open),
      .MakeOwnSet = Make(owner, "makeOwnSet", QStringLiteral("&Vytvořit vlastní sadu ze vzorové"),
                         QKeySequence(Qt::CTRL | Qt::Key_N)),
      .Refresh = Make(owner, "refresh", QStringLiteral("O&bnovit"), QKeySequence(Qt::Key_F5)),
      .Play = Make(owner, "play", QStringLiteral("&Hrát"), QKeySequence(Qt::CTRL | Qt::Key_P)),
      .PublishForEveryone =
          Make(owner, "publishForEveryone", QStringLiteral("Zveřejnit pro &všechny na tomto počítači"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)),
      .PublishToFolder = Make(owner, "publishToFolder", QStringLiteral("Zveřejnit do &složky…"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)),
      .PublishAsWebPage = Make(owner, "publishAsWebPage", QStringLiteral("Zveřejnit jako &webovou stránku…"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W)),
      .Quit = Make(owner, "quit", QStringLiteral("&Konec"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
      .PhotoToCell = Make(owner, "photoToCell", QStringLiteral("Vložit &fotku do vybraného místa…"),
                          QKeySequence(Qt::CTRL | Qt::Key_I)),
      .PhotosToSeed = Make(owner, "photosToSeed", QStringLiteral("Vložit fotky &semeni…"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)),
      .FolderToSeed = Make(owner, "folderToSeed", QStringLiteral("Vložit složku s fotkami s&emeni…"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)),
      .ClassFolder = Make(owner, "classFolder", QStringLiteral("Načíst složku &třídy…"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)),
      .Undo = Make(owner, "undo", QStringLiteral("&Zpět"), QKeySequence::Undo),
      .OnlyNeedingFix =
          Make(owner, "onlyNeedingFix", QStringLiteral("&Jen co potřebuje opravu"), QKeySequence(Qt::CTRL | Qt::Key_J)),
      .Cancel = Make(owner, "cancel", QStringLiteral("Zrušit"), QKeySequence(Qt::Key_Escape)),
      .Fixes = {},
  };
  actions.OnlyNeedingFix->setCheckable(true);
  for (std::size_t i = 0; i < AllFixes.size(); ++i) {
    // The shortcut follows the position: i = 0 gives Ctrl+1 for TurnUpright, i = 5 gives Ctrl+6
    // for FromSampleSet. Reordering AllFixes therefore moves the shortcuts too, and the scheme has
    // digits for nine fixes at most.
    actions.Fixes[i] = Make(owner, FixNames[i], QString::fromStdString(FixLabel(AllFixes[i])),
                            QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>(i))));
  }
  return actions;
}

QAction* FixAction(const TEditorActions& actions, TFix fix) {
  const auto at = std::find(AllFixes.begin(), AllFixes.end(), fix);
  // The distance from the start of AllFixes is the index into Fixes. The fix must be listed in
  // AllFixes, since the result of the search is used without a check.
  return actions.Fixes[static_cast<std::size_t>(at - AllFixes.begin())];
}
