// The program title and the type-ahead prefix rules.

#include "desktop/input/TypeAheadSearch.h"
#include "tests/desktop/DesktopTestSupport.h"

#include <QObject>

#include <cstdint>

// Runs two table-driven checks under Qt Test, which calls each test slot once per row of the slot
// with the same name plus "_data". The title check passes a path to ProgramTitle and compares the
// result. The type-ahead check replays timed keys against a fixed list, driving the search by a
// fake clock instead of real waiting, then compares both the entry left selected and the prefix
// left in the search. The column names and types in a data slot must match the QFETCH lines of its
// test.
class TTextRulesTest : public QObject {
  Q_OBJECT

private slots:
  void ProgramTitleTakesFileNameUpToFirstDot_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::newRow("plain executable")        << "/usr/bin/seedquiz-splash"               << "seedquiz-splash";
    QTest::newRow("two dots")                << "Foo.Bar.exe"                            << "Foo";
    QTest::newRow("rest lowered")            << "./SeedQuiz-Backdrop"                    << "Seedquiz-backdrop";
    QTest::newRow("first letter kept lower") << "/opt/zRNOVKA"                           << "zrnovka";
    QTest::newRow("Czech letters lowered")   << QString::fromUtf8("/opt/ŽRNOVKA.bin")    << QString::fromUtf8("Žrnovka");
    // The folder is cut off before the first dot is sought; otherwise the dot in "v1.2" would end
    // the title early.
    QTest::newRow("dot in folder only")      << "/opt/v1.2/Quiz"                         << "Quiz";
    QTest::newRow("leading dot")             << "/tmp/.hidden"                           << "";
    // clang-format on
  }
  void ProgramTitleTakesFileNameUpToFirstDot() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ProgramTitle(path), title);
  }

  // Each step is a key ("\b" for Backspace) at a time in milliseconds; the entry
  // then selected is what the player sees.
  void TypeAheadFindsFirstEntryWithPrefix_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("prefix");
    // clang-format off
    QTest::newRow("one letter")                       << QStringList{"S"}                << QList<int>{0}          << "Sezam"                        << "S";
    QTest::newRow("two quick letters")                << QStringList{"S", "L"}           << QList<int>{0, 100}     << QString::fromUtf8("Slunečnice") << "SL";
    // A gap of 499 ms still extends the prefix, while the next row's gap of 500 ms starts a new
    // one, so these two rows pin the limit from both sides.
    QTest::newRow("just under the pause")             << QStringList{"S", "l"}           << QList<int>{1000, 1499} << QString::fromUtf8("Slunečnice") << "Sl";
    QTest::newRow("pause starts anew")                << QStringList{"S", "L"}           << QList<int>{0, 500}     << "Len"                          << "L";
    // Only the matching ignores case: the prefix keeps the letters as typed, "se" and not "Se".
    QTest::newRow("case ignored")                     << QStringList{"s", "e"}           << QList<int>{0, 10}      << "Sezam"                        << "se";
    QTest::newRow("Czech case ignored")               << QStringList{QString::fromUtf8("č")} << QList<int>{0}      << QString::fromUtf8("Čočka loupaná") << QString::fromUtf8("č");
    QTest::newRow("blank inside prefix")              << QStringList{"o", "v", "e", "s", " ", "p"} << QList<int>{0, 50, 100, 150, 200, 250} << QString::fromUtf8("Oves pluchatý") << "oves p";
    QTest::newRow("backspace goes back")              << QStringList{"S", "L", "\b"}     << QList<int>{0, 100, 200} << "Sezam"                       << "S";
    QTest::newRow("backspace to nothing keeps entry") << QStringList{"S", "\b"}          << QList<int>{0, 100}     << "Sezam"                        << "";
    // 800 ms after "L" the old prefix has lapsed, so Backspace leaves it empty instead of
    // shortening "SL" to "S", and the selection stays put.
    QTest::newRow("backspace after pause")            << QStringList{"S", "L", "\b"}     << QList<int>{0, 100, 900} << QString::fromUtf8("Slunečnice") << "";
    // A letter that matches nothing still joins the prefix; the selection stays where it was.
    QTest::newRow("letter matching nothing kept")     << QStringList{"S", "X", "L"}      << QList<int>{0, 100, 200} << "Sezam"                       << "SXL";
    QTest::newRow("backspace removes the unmatched letter") << QStringList{"S", "X", "\b", "L"} << QList<int>{0, 100, 200, 300} << QString::fromUtf8("Slunečnice") << "SL";
    // clang-format on
  }
  void TypeAheadFindsFirstEntryWithPrefix() {
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, times);
    QFETCH(QString, selected);
    QFETCH(QString, prefix);
    // Order matters: "S" fits Sezam, Slunečnice and Sója, and the rows expect the first of them,
    // Sezam.
    const QStringList entries{QString::fromUtf8("Bob koňský"),
                              QString::fromUtf8("Čočka loupaná"),
                              "Len",
                              QString::fromUtf8("Oves pluchatý"),
                              "Sezam",
                              QString::fromUtf8("Slunečnice"),
                              QString::fromUtf8("Sója")};
    std::int64_t now = 0;
    TTypeAheadSearch search;
    // The clock reads now by reference, so each assignment in the loop moves the search's time;
    // now must outlive the search.
    search.SetClock([&now] { return now; });
    int current = -1;
    for (qsizetype i = 0; i < keys.size(); ++i) {
      // Set before the key is handled, so the search sees this key's own time. Each row needs as
      // many times as keys.
      now = times[i];
      const int match = keys[i] == "\b" ? search.Backspace(entries) : search.Type(keys[i], entries);
      // A negative result means no new selection, so the earlier entry stays, as after "S", "X".
      if (match >= 0)
        current = match;
    }
    // QVERIFY leaves the test on failure, so entries is not indexed with -1 below.
    QVERIFY(current >= 0);
    QCOMPARE(entries[current], selected);
    QCOMPARE(search.Prefix(), prefix);
  }
};

DESKTOP_TEST_MAIN(TTextRulesTest)
#include "TextRulesTest.moc"
