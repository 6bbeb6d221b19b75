// What a screen reader learns of the windows: the role and name of every control that
// paints itself, the inputs named by the label beside them, and the chosen entry of the
// list as its value and text.

#include "tests/windows/LookNames.h"
#include "tests/windows/QuizProgram.h"
#include "tests/windows/WindowsTests.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QDir>
#include <QtTest>

namespace {

// Qt's accessibility cache owns the returned interface, so neither helper frees it.
QAccessible::Role RoleOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->role(); }
QString NameOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); }

} // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

private slots:
  // The pictures are opened by relative paths such as obr/0/0.jpg, so the sample folder must be
  // current before a program is built.
  void init() { QDir::setCurrent(ZRNOVKA_SAMPLE_DIR); }

  void controlsTellTheirRoleAndName_data() {
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    for (const QString& look : LookNames()) {
      // Titles a row by look and control, for example "splash Label1", and returns it so that the
      // columns can be streamed in.
      const auto row = [&look](const char* control) -> QTestData& {
        return QTest::newRow(qPrintable(QString("%1 %2").arg(look, control)));
      };
      row("Label1") << look << "quiz"
                    << "Label1" << int(QAccessible::StaticText) << QString("Název");
      // The counter already reads "1. semínko" because the first question is prepared while the
      // windows are built, before OK is pressed.
      row("Label6") << look << "quiz"
                    << "Label6" << int(QAccessible::StaticText) << QString("1. semínko");
      // A text box has no caption of its own; the expected name is the text of Label1.
      row("Edit1") << look << "quiz"
                   << "Edit1" << int(QAccessible::EditableText) << QString("Název");
      row("ComboBox1") << look << "quiz"
                       << "ComboBox1" << int(QAccessible::ComboBox) << QString("Název");
      // Slots count from 1 here: Image1 is "obrázek 1" and Image4 is "obrázek 4".
      for (int slot = 1; slot <= 4; ++slot)
        row(qPrintable(QString("Image%1").arg(slot))) << look << "quiz" << QString("Image%1").arg(slot)
                                                      << int(QAccessible::Graphic) << QString("obrázek %1").arg(slot);
      row("GroupBox3") << look << "quiz"
                       << "GroupBox3" << int(QAccessible::Grouping) << QString();
      row("GroupBox1") << look << "start"
                       << "GroupBox1" << int(QAccessible::Grouping) << QString("   Obtížnost   ");
      // The caption of eight spaces is expected as it stands, neither trimmed nor reported as
      // empty.
      row("GroupBox2") << look << "start"
                       << "GroupBox2" << int(QAccessible::Grouping) << QString(8, QLatin1Char(' '));
      // Titled apart from the control's name because the quiz window's Label1 already has a row in
      // this look. Its text is empty until a game has ended.
      row("result label") << look << "start"
                          << "Label1" << int(QAccessible::StaticText) << QString();
    }
  }
  void controlsTellTheirRoleAndName() {
    QFETCH(QString, look);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    const TLook& chosen = LookNamed(look.toStdString());
    TQuizProgram program(chosen);
    // The cast gives both branches the common type TForm*, as the two windows are of different
    // classes.
    TForm* form = window == "quiz" ? static_cast<TForm*>(program.Form1.get()) : program.Form2.get();
    QWidget* widget = form->Control<QWidget>(control.toUtf8().constData());
    // The role travels through the data table as an int, so the widget's role is converted before
    // comparing.
    QCOMPARE(int(RoleOf(widget)), role);
    QCOMPARE(NameOf(widget), name);
  }

  // A choice leaves the list's name alone and is told as its value and its text; clearing
  // the choice empties them again. (The text's change events are seen end to end.)
  void listTellsItsChoiceWithoutRenamingItself() {
    const TLook& chosen = LookNamed("splash");
    TQuizProgram program(chosen);
    auto* list = program.Form1->Control<TDropDownList>("ComboBox1");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    // Nothing is chosen in a new game, so the text starts with no characters.
    QCOMPARE(text->characterCount(), 0);

    // The index is arbitrary; the expected text is read back from the list, so the test does not
    // depend on the catalogue's order.
    list->setCurrentIndex(3);
    const QString entry = list->Text();
    QVERIFY(!entry.isEmpty());
    QCOMPARE(accessible->text(QAccessible::Name), QString("Název"));
    QCOMPARE(accessible->text(QAccessible::Value), entry);
    // The text interface takes a half-open range, so 0 to characterCount() is the whole entry.
    QCOMPARE(text->text(0, text->characterCount()), entry);
    QCOMPARE(accessible->childCount(), 1);
    // The same interface pointers are asked again after clearing, which shows that they follow the
    // list's state and hold no copy of the old choice.
    list->ClearSelection();
    QCOMPARE(accessible->text(QAccessible::Value), QString());
    QCOMPARE(text->characterCount(), 0);
  }
};

static TRegisterWindowTest<AccessibilityTest> registerAccessibilityTest;
#include "AccessibilityTest.moc"
