// The pick-only drop-down list: no entry at first, our own type-ahead through real
// key presses, its open list's rows and colours, and an open list keeping Enter.

#include "desktop/controls/DropDownList.h"
#include "desktop/forms/Form.h"
#include "tests/desktop/DesktopTestSupport.h"

#include <QAbstractItemView>
#include <QObject>

#include <cstdint>

namespace {

const TFontStyle NavyText{"Times New Roman", 16, true, true, Colours::Navy};

// clang-format off
const TControlRow ListRows[] = {
    {.Name = "ComboBox1", .Kind = TControlKind::DropDownList, .Left = 10, .Top = 10, .Width = 169, .Height = 27,
     .Colour = Colours::Yellow, .Font = NavyText, .Rows = 3, .ItemHeight = 19},
    {.Name = "BitBtn1", .Kind = TControlKind::BitButton, .Left = 10, .Top = 50, .Width = 75, .Height = 25, .Text = "OK",
     .Colour = Colours::SystemButton, .Font = NavyText, .Default = true, .OnClick = "Confirm"},
};
// clang-format on

// clang-format off
const TWindowDefinition ListWindow{"ListForm", "List", 200, 90, Colours::Black,
                                   {"Times New Roman", 16, true, true, Colours::SystemText}, ListRows};
// clang-format on

const char* const Seeds[] = {"Bob koňský", "Čočka loupaná", "Len", "Oves pluchatý", "Sezam", "Slunečnice", "Sója"};

} // namespace

// Each test works on a fresh TListWindow. Keys are sent to the window and not to the list, so they
// take the same way through focus and form as a player's keys, and the form has its chance to act
// on Enter.
class TDropDownListTest : public QObject {
  Q_OBJECT

  struct TListWindow {
    // The order of these members matters: List is looked up in Form, so Form has to be built
    // before it.
    TForm Form{ListWindow};
    TDropDownList* List = Form.Control<TDropDownList>("ComboBox1");
    // Counts how often the default button's handler ran.
    int Confirmed = 0;
    // The list's type-ahead clock in milliseconds. It moves only when a test adds to it, so pauses
    // between letters do not depend on how fast the run is.
    std::int64_t Now = 0;

    TListWindow() {
      for (const char* seed : Seeds)
        List->AddItem(QString::fromUtf8(seed));
      // The clock and the handler below hold this object's address, so a TListWindow must stay
      // where it was built.
      List->SetTypeAheadClock([this] { return Now; });
      Form.SetHandler("Confirm", [this] { ++Confirmed; });
    }
  };

private slots:
  void StartsWithNoEntrySelected() {
    TListWindow window;
    QCOMPARE(window.List->Count(), 7);
    QCOMPARE(window.List->currentIndex(), -1);
    QCOMPARE(window.List->Text(), QString());
    window.List->setCurrentIndex(4);
    QCOMPARE(window.List->Text(), QString("Sezam"));
    // Clearing drops the selection and not the entries: the text is empty again and the count is
    // still 7.
    window.List->ClearSelection();
    QCOMPARE(window.List->Text(), QString());
    QCOMPARE(window.List->Count(), 7);
    QVERIFY(!window.List->isEditable());
  }

  // Letters typed into the closed list; each with the milliseconds since the one before.
  void TypedLettersSelectByPrefix_data() {
    QTest::addColumn<QStringList>("keys");
    // One gap for each key, added to the clock before that key is typed.
    QTest::addColumn<QList<int>>("gaps");
    QTest::addColumn<QString>("selected");
    // clang-format off
    QTest::newRow("S then L quickly")              << QStringList{"S", "L"}                    << QList<int>{0, 120}            << QString::fromUtf8("Slunečnice");
    // Two more entries begin with S; the first in list order wins.
    QTest::newRow("S alone")                       << QStringList{"S"}                         << QList<int>{0}                 << "Sezam";
    // The same letters as in the first row, but 700 ms apart: the S is forgotten and L starts a
    // new prefix, which finds "Len". At 120 ms they still form "SL".
    QTest::newRow("S, pause, L")                   << QStringList{"S", "L"}                    << QList<int>{0, 700}            << "Len";
    // Matching ignores case for Czech letters as well: "č" finds "Čočka loupaná".
    QTest::newRow("lower-case Czech letter")       << QStringList{QString::fromUtf8("č")}      << QList<int>{0}                 << QString::fromUtf8("Čočka loupaná");
    QTest::newRow("Czech second letter")           << QStringList{"s", QString::fromUtf8("ó")} << QList<int>{0, 50}             << QString::fromUtf8("Sója");
    // After "SL" has selected "Slunečnice", Backspace shortens the prefix to "S", and the
    // selection goes back to the first match.
    QTest::newRow("Backspace takes a letter back") << QStringList{"S", "L", "\b"}              << QList<int>{0, 50, 50}         << "Sezam";
    // The blank must neither open the list nor end the prefix: "Oves " still matches the entry
    // already selected.
    QTest::newRow("blank is part of the prefix")   << QStringList{"O", "v", "e", "s", " "}     << QList<int>{0, 40, 40, 40, 40} << QString::fromUtf8("Oves pluchatý");
    // clang-format on
  }
  void TypedLettersSelectByPrefix() {
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, gaps);
    QFETCH(QString, selected);
    TListWindow window;
    QVERIFY(ShowActive(window.Form));
    window.List->setFocus(Qt::MouseFocusReason);
    for (qsizetype i = 0; i < keys.size(); ++i) {
      // With gaps 0 and 700, for example, the first key is typed at 0 and the second at 700.
      window.Now += gaps[i];
      TypeCharacter(window.Form.windowHandle(), keys[i]);
    }
    QCOMPARE(window.List->Text(), selected);
    // Typing changes the entry of the closed list and leaves it closed.
    QVERIFY(!window.List->IsOpen());
  }

  void OpenListShowsItsRowsInItsColours() {
    TListWindow window;
    QVERIFY(ShowActive(window.Form));
    QCOMPARE(window.List->Rows(), 3);
    QCOMPARE(window.List->ItemHeight(), 19);
    window.Form.setFocus(); // a focused closed list shows its entry highlighted
    const QImage closed = Snapshot(*window.List);
    // A point near the left edge at half the list's 27 px height, with no entry selected, so the
    // plain background shows.
    QCOMPARE(closed.pixelColor(5, 13), QColor(Qt::yellow));
    // The arrow button keeps the system's button face.
    QCOMPARE(closed.pixelColor(closed.width() - 6, 5), QApplication::palette().color(QPalette::Button));
    window.List->showPopup();
    // The popup's state may need the event loop to settle, so the check is repeated for a while
    // instead of made once.
    QTRY_VERIFY(window.List->IsOpen());
    QAbstractItemView* view = window.List->view();
    // The row height comes from ItemHeight, 19, and not from the style's own choice.
    QCOMPARE(view->visualRect(view->model()->index(1, 0)).height(), 19);
    QCOMPARE(view->palette().color(QPalette::Base), QColor(Qt::yellow));
    QCOMPARE(view->palette().color(QPalette::Text), QColor(0, 0, 128));
    // At most three rows are visible, 3 * 19 = 57 with 2 px to spare, although the seven entries
    // would need 133.
    QVERIFY(view->viewport()->height() <= 3 * 19 + 2);
    window.List->hidePopup();
  }

  void OpenListTakesEnterItself() {
    TListWindow window;
    QVERIFY(ShowActive(window.Form));
    window.List->setFocus(Qt::MouseFocusReason);
    window.List->showPopup();
    QTRY_VERIFY(window.List->IsOpen());
    QAbstractItemView* view = window.List->view();
    // Marks row 5, counted from 0, which is "Slunečnice". The mark alone does not choose it; the
    // Enter that follows does.
    view->setCurrentIndex(view->model()->index(5, 0));
    QTest::keyClick(window.Form.windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(!window.List->IsOpen());
    QCOMPARE(window.List->Text(), QString::fromUtf8("Slunečnice"));
    // The Enter that closed the list must not also have pressed the default button.
    QCOMPARE(window.Confirmed, 0);
    // Closed again, Enter is the window's: it presses the default button.
    QTest::keyClick(window.Form.windowHandle(), Qt::Key_Return);
    QCOMPARE(window.Confirmed, 1);
  }
};

DESKTOP_TEST_MAIN(TDropDownListTest)
#include "DropDownListTest.moc"
