#pragma once
// More photos than the seed has slots: the teacher picks which photo goes into which slot, or
// keeps a slot's picture; nothing is left out without asking.

#include "tools/teacher/library/SetOperations.h"

#include <QWidget>

#include <optional>

// The choice, or nothing when the teacher cancelled.
std::optional<TPhotoOfSlot> PickPhotosDialog(QWidget* parent, int seed, const TDistribution& proposal);
