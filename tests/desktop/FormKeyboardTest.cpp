// The form's keyboard rules: what Enter and Space press, where the focus goes when
// its control is disabled or hidden, the tab order, and finding controls by name.

#include "desktop/controls/BitButton.h"
#include "desktop/controls/DropDownList.h"
#include "desktop/controls/Label.h"
#include "desktop/controls/Panel.h"
#include "desktop/controls/PushButton.h"
#include "desktop/controls/RadioButton.h"
#include "desktop/controls/TextBox.h"
#include "desktop/forms/Form.h"
#include "tests/desktop/DesktopTestSupport.h"

#include <QObject>

namespace {

const TFontStyle Text{"Times New Roman", 16, true, true, Colours::Black};

// The default button of the hidden panel comes first, so it would win if hidden
// buttons counted; the last panel covers the confirm button.
// clang-format off
const TControlRow KeyRows[] = {
    {.Name = "Hidden", .Kind = TControlKind::Panel, .Left = 200, .Top = 150, .Width = 150, .Height = 50, .Font = Text,
     .Visible = false},
    {.Name = "Again", .Kind = TControlKind::PushButton, .Parent = "Hidden", .Left = 10, .Top = 20, .Width = 75, .Height = 25,
     .Text = "Znovu", .Font = Text, .Default = true, .OnClick = "Again"},
    {.Name = "Edit1", .Kind = TControlKind::TextBox, .Left = 10, .Top = 10, .Width = 150, .Height = 25, .Text = "abc",
     .Colour = Colours::White, .Font = Text},
    {.Name = "ComboBox1", .Kind = TControlKind::DropDownList, .Left = 10, .Top = 40, .Width = 150, .Height = 27,
     .Colour = Colours::White, .Font = Text, .Rows = 5, .ItemHeight = 19},
    {.Name = "BitBtn1", .Kind = TControlKind::BitButton, .Left = 10, .Top = 75, .Width = 75, .Height = 25, .Text = "OK",
     .Colour = Colours::SystemButton, .Font = Text, .Default = true, .OnClick = "Confirm"},
    {.Name = "Button2", .Kind = TControlKind::PushButton, .Left = 100, .Top = 75, .Width = 75, .Height = 25, .Text = "Konec",
     .Font = Text, .OnClick = "End"},
    {.Name = "Choice", .Kind = TControlKind::Panel, .Left = 200, .Top = 10, .Width = 150, .Height = 130, .Text = "Volba",
     .Colour = Colours::Yellow, .Font = Text},
    {.Name = "Radio1", .Kind = TControlKind::RadioButton, .Parent = "Choice", .Left = 10, .Top = 20, .Width = 120, .Height = 17,
     .Text = "Začátečník", .Colour = Colours::Yellow, .Font = Text},
    {.Name = "Radio2", .Kind = TControlKind::RadioButton, .Parent = "Choice", .Left = 10, .Top = 45, .Width = 120, .Height = 17,
     .Text = "Pokročilý", .Colour = Colours::Yellow, .Font = Text, .Checked = true},
    {.Name = "Edit2", .Kind = TControlKind::TextBox, .Parent = "Choice", .Left = 10, .Top = 70, .Width = 120, .Height = 25,
     .Text = "druhý", .Colour = Colours::White, .Font = Text, .Flat = true},
    {.Name = "Label1", .Kind = TControlKind::Label, .Left = 10, .Top = 110, .Text = "Název", .Colour = Colours::Yellow,
     .Font = Text},
    {.Name = "Cover", .Kind = TControlKind::Panel, .Left = 0, .Top = 70, .Width = 95, .Height = 35, .Colour = Colours::White,
     .Font = Text},
};
// clang-format on

// clang-format off
const TWindowDefinition KeyWindow{"KeyForm", "Keys", 360, 210, Colours::Black,
                                  {"Times New Roman", 16, true, true, Colours::SystemText}, KeyRows};
// clang-format on

// The key form, shown and active, counting which handler each press ran.
struct TKeyWindow {
  // The handlers set in the constructor keep a pointer to this object, so it must not be moved
  // while the form lives.
  TForm Form{KeyWindow};
  // Handler names in the order they ran. A key that pressed two buttons, or one button twice,
  // would leave two entries, so comparing the whole list also rules that out.
  QStringList Pressed;

  TKeyWindow() {
    // Capturing the bare pointer is fine because it points to a string literal, which outlives the
    // form.
    for (const char* handler : {"Again", "Confirm", "End"})
      Form.SetHandler(handler, [this, handler] { Pressed.append(handler); });
    Form.Control<TDropDownList>("ComboBox1")->AddItem("Sezam");
  }
  // "form" stands for the window itself, which is not one of its own controls; other names are
  // looked up as plain widgets, whatever their kind.
  QWidget* Named(const QString& name) { return name == "form" ? &Form : Form.Control<QWidget>(qPrintable(name)); }
  // Gives names in the form Named takes, so a test can compare the result with the name it
  // focused; "nothing" means that no widget of the application has the focus.
  QString FocusName() const {
    const QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? QString("nothing") : focused == &Form ? QString("form") : focused->objectName();
  }
  // The key goes to the window, and Qt passes it on to whichever widget has the focus.
  void Key(Qt::Key key) { QTest::keyClick(Form.windowHandle(), key); }
};

} // namespace

// Each test builds the key form anew, gives some control the focus, sends real key events and then
// reads either the handlers that ran or the name of the focused control. The tests depend on the
// order of KeyRows, which settles both the tab order and which default button comes first.
class TFormKeyboardTest : public QObject {
  Q_OBJECT

private slots:
  void EnterPressesFocusedOrDefaultButton_data() {
    QTest::addColumn<QString>("focus");
    // What is done to the form before the key is pressed; empty means nothing.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("pressed");
    // clang-format off
    QTest::newRow("in the text box")                          << "Edit1"     << ""                << "Confirm";
    QTest::newRow("in the closed list")                       << "ComboBox1" << ""                << "Confirm";
    QTest::newRow("on the window")                            << "form"      << ""                << "Confirm";
    QTest::newRow("on the default button")                    << "BitBtn1"   << ""                << "Confirm";
    QTest::newRow("on a radio button")                        << "Radio2"    << ""                << "Confirm";
    // A focused button is pressed itself, and the default button is passed over.
    QTest::newRow("on another push button")                   << "Button2"   << ""                << "End";
    // Two rows have Default set. Once its panel is visible, "Again" counts and wins over
    // "BitBtn1", because its row comes first.
    QTest::newRow("hidden panel shown: its default is first") << "Edit1"     << "show Hidden"     << "Again";
    // With the only visible default button disabled, Enter does nothing; it does not fall back to
    // Button2.
    QTest::newRow("default disabled: nothing")                << "Edit1"     << "disable BitBtn1" << "";
    // clang-format on
  }
  void EnterPressesFocusedOrDefaultButton() {
    QFETCH(QString, focus);
    QFETCH(QString, change);
    QFETCH(QString, pressed);
    // Key_Return is the main key and Key_Enter the one on the keypad. Each gets its own window, so
    // presses do not add up.
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
      TKeyWindow window;
      QVERIFY(ShowActive(window.Form));
      if (change == "show Hidden")
        window.Named("Hidden")->show();
      if (change == "disable BitBtn1")
        window.Named("BitBtn1")->setEnabled(false);
      window.Named(focus)->setFocus(Qt::OtherFocusReason);
      // Makes sure that the focus really arrived; otherwise the wrong starting point would be
      // tested.
      QCOMPARE(window.FocusName(), focus);
      window.Key(enter);
      // An empty name has to become an empty list, since a list holding one empty string would not
      // compare equal to it.
      QCOMPARE(window.Pressed, pressed.isEmpty() ? QStringList() : QStringList{pressed});
    }
  }

  void CoveredDefaultButtonIsStillPressed() {
    TKeyWindow window;
    QVERIFY(ShowActive(window.Form));
    auto* confirm = window.Form.Control<TBitButton>("BitBtn1");
    // The button's centre is (47, 87), inside the Cover panel that spans x 0 to 94 and y 70 to
    // 104, so a mouse click there would meet the panel.
    QCOMPARE(window.Form.childAt(confirm->geometry().center())->objectName(), QString("Cover"));
    window.Form.setFocus();
    window.Key(Qt::Key_Return);
    // Being covered is not the same as being hidden: the button is still visible to Qt and still
    // answers Enter.
    QCOMPARE(window.Pressed, QStringList{"Confirm"});
  }

  void SpacePressesFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("pressed");
    // clang-format off
    QTest::newRow("bit button")  << "BitBtn1" << "Confirm";
    QTest::newRow("push button") << "Button2" << "End";
    // clang-format on
  }
  void SpacePressesFocusedButton() {
    QFETCH(QString, button);
    QFETCH(QString, pressed);
    TKeyWindow window;
    QVERIFY(ShowActive(window.Form));
    window.Named(button)->setFocus(Qt::TabFocusReason);
    window.Key(Qt::Key_Space);
    // Space presses the button that has the focus, so Button2 runs "End" although BitBtn1 is the
    // default.
    QCOMPARE(window.Pressed, QStringList{pressed});
  }

  void UnusableFocusGoesToWindowAndStays_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("change");
    // The step that reverses the change, used to show that the focus does not jump back.
    QTest::addColumn<QString>("undo");
    // clang-format off
    QTest::newRow("text box disabled")           << "Edit1"     << "disable Edit1"  << "enable Edit1";
    QTest::newRow("list hidden")                 << "ComboBox1" << "hide ComboBox1" << "show ComboBox1";
    QTest::newRow("button hidden")               << "Button2"   << "hide Button2"   << "show Button2";
    // In the last two rows the focused text box itself is left alone; it becomes unusable through
    // its parent.
    QTest::newRow("panel of the focus hidden")   << "Edit2"     << "hide Choice"    << "show Choice";
    QTest::newRow("panel of the focus disabled") << "Edit2"     << "disable Choice" << "enable Choice";
    // clang-format on
  }
  void UnusableFocusGoesToWindowAndStays() {
    QFETCH(QString, focus);
    QFETCH(QString, change);
    QFETCH(QString, undo);
    TKeyWindow window;
    QVERIFY(ShowActive(window.Form));
    // Carries out a step written as a verb and a name. "hide Choice" splits into "hide" and
    // "Choice", and as the verb is neither disable nor enable, it ends in setVisible(false).
    const auto apply = [&window](const QString& step) {
      const QString verb = step.section(' ', 0, 0);
      QWidget* control = window.Named(step.section(' ', 1));
      if (verb == "disable" || verb == "enable")
        control->setEnabled(verb == "enable");
      else
        control->setVisible(verb == "show");
    };
    window.Named(focus)->setFocus(Qt::MouseFocusReason);
    apply(change);
    // The focus goes to the window, not to the next control in the tab order, so a following key
    // cannot act on a control the player did not choose.
    QCOMPARE(window.FocusName(), QString("form"));
    apply(undo);
    // Making the control usable again must not take the focus back from the window.
    QCOMPARE(window.FocusName(), QString("form"));
    // From the window, Enter still presses the default button.
    window.Key(Qt::Key_Return);
    QCOMPARE(window.Pressed, QStringList{"Confirm"});
  }

  void TabVisitsPanelsControlsWhereThePanelStands() {
    TKeyWindow window;
    QVERIFY(ShowActive(window.Form));
    // The first tab stop gets the focus at the first activation; the hidden panel's button is passed by.
    QCOMPARE(window.FocusName(), QString("Edit1"));
    QStringList visited{window.FocusName()};
    // Six steps go once round the six stops and end on the first again.
    for (int i = 0; i < 6; ++i) {
      window.Key(Qt::Key_Tab);
      visited.append(window.FocusName());
    }
    // The radio button and text box follow Button2 because their panel's row does; Radio1 is left
    // out as it is not checked. The extra parentheses keep the commas from splitting the macro's
    // arguments.
    QCOMPARE(visited, (QStringList{"Edit1", "ComboBox1", "BitBtn1", "Button2", "Radio2", "Edit2", "Edit1"}));
    // Going backwards wraps as well, from the first stop to the last.
    window.Key(Qt::Key_Backtab);
    QCOMPARE(window.FocusName(), QString("Edit2"));
  }

  void OnlyCheckedRadioButtonIsTabStop() {
    TKeyWindow window;
    QVERIFY(ShowActive(window.Form));
    auto* first = window.Form.Control<TRadioButton>("Radio1");
    auto* second = window.Form.Control<TRadioButton>("Radio2");
    QVERIFY(!first->Checked() && second->Checked());
    // Checking Radio1 unchecks Radio2, so the group's one tab stop moves with the check mark.
    first->SetChecked(true);
    QVERIFY(!second->Checked()); // one group per parent
    window.Named("Button2")->setFocus(Qt::TabFocusReason);
    window.Key(Qt::Key_Tab);
    QCOMPARE(window.FocusName(), QString("Radio1"));
    // The next Tab leaves the group at once and does not stop at the unchecked Radio2.
    window.Key(Qt::Key_Tab);
    QCOMPARE(window.FocusName(), QString("Edit2"));
  }

  void TextBoxSelectsAllWhenTabbedInto() {
    TKeyWindow window;
    QVERIFY(ShowActive(window.Form));
    auto* edit = window.Form.Control<TTextBox>("Edit2");
    // Radio2 is the checked button and so the stop just before Edit2.
    window.Named("Radio2")->setFocus(Qt::TabFocusReason);
    window.Key(Qt::Key_Tab);
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), QString::fromUtf8("druhý"));

    // Takes the focus away first, so that the click brings it back to the box as a new focus.
    window.Form.setFocus();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 12));
    QVERIFY(edit->hasFocus());
    // A click only places the cursor; text selected by the earlier Tab must not stay selected
    // either.
    QCOMPARE(edit->selectedText(), QString());

    window.Named("Edit1")->setFocus(Qt::TabFocusReason);
    // Edit1 is the first stop, so going back wraps to Edit2; entering with Backtab selects the
    // text just as Tab does.
    window.Key(Qt::Key_Backtab);
    QCOMPARE(window.FocusName(), QString("Edit2"));
    QCOMPARE(edit->selectedText(), QString::fromUtf8("druhý"));
  }

  void ControlIsFoundByNameAndKind() {
    TForm form(KeyWindow);
    QCOMPARE(form.Control<TLabel>("Label1")->Text(), QString::fromUtf8("Název"));
    QCOMPARE(form.Control<TPanel>("Choice")->Caption(), QString("Volba"));
    // The search also reaches controls inside panels, hidden ones included, and the row's Parent
    // has become the real parent widget.
    QCOMPARE(form.Control<TPushButton>("Again")->parentWidget()->objectName(), QString("Hidden"));
    QVERIFY(form.Control<TPushButton>("Again")->IsDefault());
    QVERIFY(!form.Control<TPushButton>("Button2")->IsDefault());
    // An unknown name and a known name of another kind are both reported by an exception, so
    // Control never hands a test a null pointer in these cases.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, form.Control<TLabel>("Label9"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, form.Control<TLabel>("Edit1"));
    try {
      form.Control<TTextBox>("BitBtn1");
      QFAIL("a bit button passed for a text box");
    } catch (const std::logic_error& error) {
      // The message must name the control, or a wrong name in a form's code would be hard to find.
      QVERIFY2(QString(error.what()).contains("BitBtn1"), error.what());
    }
  }

  void RowsNamingBadParentsAreRejected_data() {
    QTest::addColumn<QString>("parent");
    QTest::newRow("unknown") << "Nowhere";
    // Label1 does exist and its row comes first, so this row fails on the parent's kind and not on
    // its absence.
    QTest::newRow("not a panel") << "Label1";
  }
  void RowsNamingBadParentsAreRejected() {
    QFETCH(QString, parent);
    // The row below stores only the pointer from c_str(), so this string has to outlive both the
    // rows and the form.
    const std::string parentName = parent.toStdString();
    // clang-format off
    const TControlRow rows[] = {{.Name = "Label1", .Kind = TControlKind::Label, .Text = "x"},
                                {.Name = "Edit1", .Kind = TControlKind::TextBox, .Parent = parentName.c_str()}};
    // clang-format on
    try {
      // The rows are checked while the form is built, so the exception comes from the constructor
      // and no half-built form is left.
      TForm form({"BadForm", "Bad", 100, 100, Colours::Black, {}, rows});
      QFAIL("the form was built");
    } catch (const std::logic_error& error) {
      // The message has to name both the control and the parent it asked for.
      QVERIFY2(QString(error.what()).contains("Edit1") && QString(error.what()).contains(parent), error.what());
    }
  }
};

DESKTOP_TEST_MAIN(TFormKeyboardTest)
#include "FormKeyboardTest.moc"
