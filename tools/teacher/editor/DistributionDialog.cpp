/*
 * Asks which photo goes into which slot of a seed, starting from a proposed distribution. All the
 * photos are gathered in one list, each slot with a picture of its own gets a choice over that
 * list, and the chosen positions are turned back into paths. The list must therefore keep its
 * order from the filling of the choices until they are read.
 */
#include "tools/teacher/editor/DistributionDialog.h"

#include "core/Utf8Path.h"
#include "tools/teacher/editor/CellText.h"
#include "tools/teacher/editor/DialogButtons.h"
#include "tools/teacher/editor/DropPlan.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>

#include <algorithm>
#include <array>
#include <vector>

namespace fs = std::filesystem;

std::optional<TPhotoOfSlot> PickPhotosDialog(QWidget* parent, int seed, const TDistribution& proposal) {
  // Proposed photos come first, in slot order, then the left-over ones, so every proposed photo is
  // certain to be found here again.
  std::vector<fs::path> photos;
  for (const std::optional<fs::path>& photo : proposal.PhotoOfSlot)
    if (photo)
      photos.push_back(*photo);
  photos.insert(photos.end(), proposal.LeftOver.begin(), proposal.LeftOver.end());

  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Které fotky kam – %1").arg(SeedTitle(seed)));
  dialog.setObjectName(QStringLiteral("distributionDialog"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* intro =
      new QLabel(QStringLiteral("Fotek je víc, než má semeno míst. Vyberte, která fotka půjde do kterého místa; "
                                "ostatní se nepoužijí."));
  intro->setWordWrap(true);
  layout->addWidget(intro);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  // An entry stays nullptr for a slot that shows a placeholder, so each later use has to test it.
  std::array<QComboBox*, 4> choices{};
  for (int slot = 0; slot < 4; ++slot) {
    // The seed's number serves as the row, which holds because rows and seeds are numbered alike.
    if (TargetOfCell({seed, slot}).empty())
      continue;
    auto* choice = new QComboBox;
    // Takes position 0, so the photo at photos[i] is item i + 1: a proposed photos[2] selects item
    // 3, and reading subtracts the 1 again.
    choice->addItem(QStringLiteral("(ponechat stávající obrázek)"));
    for (const fs::path& photo : photos)
      choice->addItem(QString::fromStdString(Utf8FromPath(photo.filename())));
    const std::optional<fs::path>& proposed = proposal.PhotoOfSlot[static_cast<std::size_t>(slot)];
    if (proposed)
      choice->setCurrentIndex(1 +
                              static_cast<int>(std::find(photos.begin(), photos.end(), *proposed) - photos.begin()));
    auto* label = new QLabel(QStringLiteral("Místo &%1 (obr/%1):").arg(slot));
    label->setBuddy(choice);
    choice->setAccessibleName(QStringLiteral("Fotka pro místo %1").arg(slot));
    form->addRow(label, choice);
    choices[static_cast<std::size_t>(slot)] = choice;
  }
  AddConfirmButtons(dialog, *layout, QStringLiteral("&Vložit"));
  // Every seed has a picture of its own in slot 3, so there is always a first choice.
  FocusWhenShown(dialog, *std::find_if(choices.begin(), choices.end(), [](QComboBox* choice) { return choice; }));
  // Cancelling returns nothing at all, while confirming with every slot kept returns a choice with
  // no photo in it; a caller has to tell the two apart.
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  TPhotoOfSlot chosen;
  // Slots without a choice and slots left at position 0 stay unset. One photo may be picked for
  // several slots.
  for (std::size_t slot = 0; slot < 4; ++slot)
    if (choices[slot] && choices[slot]->currentIndex() > 0)
      chosen[slot] = photos[static_cast<std::size_t>(choices[slot]->currentIndex() - 1)];
  return chosen;
}
