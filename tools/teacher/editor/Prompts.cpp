#include "tools/teacher/editor/Prompts.h"

#include "tools/teacher/editor/DistributionDialog.h"
#include "tools/teacher/editor/PlanDialog.h"

TEditorPrompts DialogPrompts() { return {ConfirmPlanDialog, PickPhotosDialog}; }
