#pragma once
// What a cell says in words: to a screen reader (its name and description) and in the
// details pane (each finding's cause and fix, the checker's own Czech texts).

#include "tools/teacher/editor/CellPlace.h"
#include "tools/teacher/library/SetInspection.h"

#include <QString>
#include <QStringList>

// "0 Bob koňský", or "Zástupné obrázky" for the last row.
QString SeedTitle(int row);

// "místo 0 (obr/0)"
QString SlotTitle(int slot);

// picture: the checker's look at the cell's file; nullptr while the check runs or for a cell
// that shows nothing.
QString CellAccessibleName(const TCellPlace& place, const TInspectedPicture* picture);
QString CellAccessibleDescription(const TCellPlace& place, const TInspectedPicture* picture);

struct TFindingLines {
  QString Cause;
  QString Fix; // the checker's command or step; may be empty
};

// Each finding of the file in the checker's words, the game-stopping ones first.
QList<TFindingLines> FindingLinesOf(const TInspectedPicture& picture);
