#pragma once
// Every action of the teacher's window in one place: its Czech text, its keyboard shortcut and
// the object name the scenarios and screen readers find it by. The window connects them.

#include "tools/teacher/library/PictureFixes.h"

#include <QAction>
#include <QObject>

#include <array>

constexpr std::array<TFix, 6> AllFixes = {TFix::TurnUpright, TFix::MakeBaseline, TFix::ScaleDown,
                                          TFix::TakeMiddle,  TFix::Rename,       TFix::FromSampleSet};

struct TEditorActions {
  QAction* OpenSet;
  QAction* MakeOwnSet;
  QAction* Refresh;
  QAction* Play;
  QAction* PublishForEveryone;
  QAction* PublishToFolder;
  QAction* PublishAsWebPage;
  QAction* Quit;
  QAction* PhotoToCell;
  QAction* PhotosToSeed;
  QAction* FolderToSeed;
  QAction* ClassFolder;
  QAction* Undo;
  QAction* OnlyNeedingFix;
  QAction* Cancel;
  std::array<QAction*, AllFixes.size()> Fixes; // in the order of AllFixes
};

// The actions, owned by owner.
TEditorActions MakeEditorActions(QObject* owner);

// The action of a fix.
QAction* FixAction(const TEditorActions& actions, TFix fix);
