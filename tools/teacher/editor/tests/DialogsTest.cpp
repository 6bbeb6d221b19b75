// The questions the window asks, answered by keys as a teacher answers them: Enter takes
// what is shown, Esc changes nothing, and the arrows pick another photo for a slot.

#include "tools/teacher/editor/DistributionDialog.h"
#include "tools/teacher/editor/PlanDialog.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sends the keys to whatever has the focus once the dialog is up.
void PressWhenShown(const std::vector<Qt::Key>& keys) {
  QTimer::singleShot(50, [keys] {
    for (const Qt::Key key : keys) {
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus);
      QTest::keyClick(focus, key);
    }
    // A dialog the keys left open would hang the test.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
        dialog->done(QDialog::Rejected + 7);
  });
}

TDistribution FivePhotosForFourSlots() {
  TDistribution proposal;
  proposal.PhotoOfSlot = {fs::path("a.jpg"), fs::path("b.jpg"), fs::path("c.jpg"), fs::path("d.jpg")};
  proposal.LeftOver = {fs::path("e.jpg")};
  return proposal;
}

} // namespace

class DialogsTest : public QObject {
  Q_OBJECT

private slots:
  void ThePlanIsAppliedByEnterOnly();
  void ThePhotosGoWhereTheTeacherLeavesThem();
};

void DialogsTest::ThePlanIsAppliedByEnterOnly() {
  PressWhenShown({Qt::Key_Return});
  QVERIFY(ConfirmPlanDialog(nullptr, QStringLiteral("Semeno 0 Bob koňský")));
  PressWhenShown({Qt::Key_Escape});
  QVERIFY(!ConfirmPlanDialog(nullptr, QStringLiteral("Semeno 0 Bob koňský")));
}

void DialogsTest::ThePhotosGoWhereTheTeacherLeavesThem() {
  const TDistribution proposal = FivePhotosForFourSlots();
  PressWhenShown({Qt::Key_Return});
  QCOMPARE(PickPhotosDialog(nullptr, 0, proposal), std::optional<TPhotoOfSlot>(proposal.PhotoOfSlot));

  // Seed 0 has all four slots; the first slot's choice gets the next photo in the list.
  PressWhenShown({Qt::Key_Down, Qt::Key_Return});
  TPhotoOfSlot changed = proposal.PhotoOfSlot;
  changed[0] = fs::path("b.jpg");
  QCOMPARE(PickPhotosDialog(nullptr, 0, proposal), std::optional<TPhotoOfSlot>(changed));

  PressWhenShown({Qt::Key_Escape});
  QCOMPARE(PickPhotosDialog(nullptr, 0, proposal), std::nullopt);

  // Seed 4 shows placeholders in slots 0 and 1: only its own slots are asked about.
  PressWhenShown({Qt::Key_Return});
  const std::optional<TPhotoOfSlot> placeholderSeed = PickPhotosDialog(nullptr, 4, proposal);
  QVERIFY(placeholderSeed.has_value());
  QVERIFY(!(*placeholderSeed)[0] && !(*placeholderSeed)[1]);
  QCOMPARE((*placeholderSeed)[2], proposal.PhotoOfSlot[2]);
}

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
