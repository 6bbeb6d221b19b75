// The six window definitions: every control the windows need, with the right kind,
// every handler bound, and the built windows placing and stacking controls as designed.

#include "tests/windows/LookNames.h"
#include "tests/windows/QuizProgram.h"
#include "tests/windows/WindowsTests.h"

#include <QDir>
#include <QtTest>

#include <vector>

namespace {

// One control that a window cannot do without, looked up by name in the definition's rows.
struct TRequiredControl {
  const char* Name;
  TControlKind Kind;
};

// The least a quiz window must define in each look. Further controls, such as the splash look's
// Image6, are allowed and not checked against this list.
const std::vector<TRequiredControl> QuizWindowNeeds = {
    {"Image1", TControlKind::PictureBox}, {"Image2", TControlKind::PictureBox},
    {"Image3", TControlKind::PictureBox}, {"Image4", TControlKind::PictureBox},
    {"Label1", TControlKind::Label},      {"ComboBox1", TControlKind::DropDownList},
    {"Edit1", TControlKind::TextBox},     {"BitBtn1", TControlKind::BitButton},
    {"Label6", TControlKind::Label},      {"GroupBox3", TControlKind::Panel},
    {"Label7", TControlKind::Label},      {"Label3", TControlKind::Label},
};
// The same for the start page. Names are looked up per window, so this Label1 is a different
// control from the quiz window's.
const std::vector<TRequiredControl> StartPageNeeds = {
    {"GroupBox1", TControlKind::Panel},          {"RadioButton1", TControlKind::RadioButton},
    {"RadioButton2", TControlKind::RadioButton}, {"Button1", TControlKind::PushButton},
    {"GroupBox2", TControlKind::Panel},          {"Label1", TControlKind::Label},
    {"Button2", TControlKind::PushButton},       {"Button3", TControlKind::PushButton},
};

// A dynamic_cast of a pointer gives null when the widget is of another kind, so this is true just
// for pictures and labels.
bool PaintsOnItsParent(const QWidget* widget) {
  return dynamic_cast<const TPictureBox*>(widget) || dynamic_cast<const TLabel*>(widget);
}

// Stacking index among the siblings: later is drawn over earlier.
int StackIndex(const QWidget* widget) {
  // Qt draws child widgets in the order of the parent's list. The list may also hold objects that
  // are not widgets, so an index means something only when compared with a sibling's. The
  // const_cast serves the lookup, which changes nothing.
  return static_cast<int>(widget->parentWidget()->children().indexOf(const_cast<QWidget*>(widget)));
}

// pos() is relative to the parent; mapping the corner to the window makes controls inside panels
// comparable with window coordinates.
QRect WindowRect(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

// Compares a built window with its definition row by row, then checks the stacking. A failed check
// leaves this helper and marks the test as failed, but the caller's loop goes on.
void CheckBuiltForm(const TForm& form) {
  for (const auto& row : form.Definition().Controls) {
    // findChild searches the whole tree, so controls nested in panels are found as well as those
    // directly on the form.
    auto* widget = form.findChild<QWidget*>(row.Name);
    QVERIFY2(widget, row.Name);
    // A row without a parent belongs to the form itself.
    const QString parent = row.Parent ? QString(row.Parent) : form.objectName();
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->pos(), QPoint(row.Left, row.Top));
    // Labels are held to their position but not to the width and height in their row.
    if (row.Kind != TControlKind::Label)
      QCOMPARE(widget->size(), QSize(row.Width, row.Height));
    // isHidden() tells the widget's own flag. isVisible() would be false for every control of the
    // quiz window, which is not shown yet, and for those on a hidden panel.
    QCOMPARE(widget->isHidden(), !row.Visible);
  }
  // Pictures and labels lie beneath every panel, input and button of the same parent.
  for (auto* painted : form.findChildren<QWidget*>()) {
    if (!PaintsOnItsParent(painted))
      continue;
    // Siblings without a row in the definition are passed over, since the order is promised for
    // defined controls only.
    for (auto* sibling : painted->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!PaintsOnItsParent(sibling) && ControlRow(form.Definition(), qPrintable(sibling->objectName())))
        QVERIFY2(StackIndex(painted) < StackIndex(sibling),
                 qPrintable(painted->objectName() + " under " + sibling->objectName()));
  }
}

} // namespace

class LookDefinitionsTest : public QObject {
  Q_OBJECT

private slots:
  void init() { QDir::setCurrent(ZRNOVKA_SAMPLE_DIR); }

  void everyNeededControlIsThereWithItsKind_data() { AddLookRows(); }
  void everyNeededControlIsThereWithItsKind() {
    QFETCH(QString, look);
    const TLook& definitions = LookNamed(look.toStdString());
    // Pairs each definition with its own list of needs, so both windows go through the same loop.
    for (const auto& [definition, needs] :
         {std::pair{&definitions.QuizWindow, &QuizWindowNeeds}, std::pair{&definitions.StartPage, &StartPageNeeds}}) {
      for (const auto& need : *needs) {
        const TControlRow* row = ControlRow(*definition, need.Name);
        // Stops the test on a missing row before the next line reads its kind.
        QVERIFY2(row, need.Name);
        QVERIFY2(row->Kind == need.Kind, need.Name);
      }
    }
  }

  void builtWindowsFollowTheirDefinitions_data() { AddLookRows(); }
  void builtWindowsFollowTheirDefinitions() {
    QFETCH(QString, look);
    TQuizProgram program(LookNamed(look.toStdString()));
    // The element type is spelled out because the two pointers have different classes and no
    // common type could be deduced.
    for (TForm* form : std::initializer_list<TForm*>{program.Form1.get(), program.Form2.get()}) {
      const auto& definition = form->Definition();
      QCOMPARE(form->windowTitle(), QString(definition.Caption));
      QCOMPARE(form->size(), QSize(definition.ClientWidth, definition.ClientHeight));
      // A null name means that the window binds nothing to that event; a name that is given must
      // be registered with the form.
      for (const char* handler : {definition.OnCreate, definition.OnActivate, definition.OnClose})
        if (handler)
          QVERIFY2(form->HasHandler(handler), handler);
      for (const auto& row : definition.Controls)
        if (row.OnClick)
          QVERIFY2(form->HasHandler(row.OnClick), row.OnClick);
      CheckBuiltForm(*form);
    }
  }

  void correctionPanelCoversItsDesignedRectangle_data() {
    QTest::addColumn<QString>("look");
    QTest::addColumn<QRect>("rectangle");
    // Left, top, width and height in window coordinates: this one spans columns 8 to 560 and rows
    // 0 to 88.
    QTest::newRow("splash") << "splash" << QRect(8, 0, 553, 89);
    QTest::newRow("panels") << "panels" << QRect(8, 240, 537, 89);
    QTest::newRow("backdrop") << "backdrop" << QRect(16, 8, 537, 89);
  }
  void correctionPanelCoversItsDesignedRectangle() {
    QFETCH(QString, look);
    QFETCH(QRect, rectangle);
    TQuizProgram program(LookNamed(look.toStdString()));
    QCOMPARE(WindowRect(program.Form1->GroupBox3), rectangle);
    if (look == "panels") { // created after the picture panel, so it lies over slots 0-2
      auto* picturePanel = program.Form1->Control<TPanel>("GroupBox1");
      QVERIFY(StackIndex(program.Form1->GroupBox3) > StackIndex(picturePanel));
    }
  }

  // Where pictures overlap, the later one hides the earlier. From bottom to top, the splash look
  // has Image3, Image6, Image2 and the backdrop look Image3, Image1, Image2.
  void overlappingPicturesStackInCreationOrder() {
    {
      // Each look has its own scope, so the first program is gone before the second is built.
      TQuizProgram program(SplashLook());
      auto* band = program.Form1->Control<TPictureBox>("Image6");
      QVERIFY(StackIndex(band) > StackIndex(program.Form1->Image3));
      QVERIFY(StackIndex(program.Form1->Image2) > StackIndex(band));
      // QRect's bottomRight() is the last pixel inside: a panel of 769 by 585 at the origin ends
      // at (768, 584).
      QCOMPARE(WindowRect(program.Form1->Control<TPanel>("GroupBox1")).bottomRight(), QPoint(768, 584));
    }
    {
      TQuizProgram program(BackdropLook());
      QVERIFY(StackIndex(program.Form1->Image2) > StackIndex(program.Form1->Image1));
      QVERIFY(StackIndex(program.Form1->Image1) > StackIndex(program.Form1->Image3));
      // right() is likewise the last column covered, left + width - 1, so the picture reaches
      // column 480 and not 481.
      QCOMPARE(WindowRect(program.Form2->Control<TPictureBox>("Image1")).right(), 480);
    }
  }
};

static TRegisterWindowTest<LookDefinitionsTest> registerLookDefinitionsTest;
#include "LookDefinitionsTest.moc"
