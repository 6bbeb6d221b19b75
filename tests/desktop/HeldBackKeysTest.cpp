// The keys that Qt's accessibility bridge holds back while a screen reader listens: each
// copy it sends later is told the platform's time of its own original, even after keys that
// went straight through and keys the screen reader kept.

#include "desktop/input/HeldBackKeys.h"
#include "tests/desktop/DesktopTestSupport.h"

#include <QKeyEvent>
#include <QObject>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<QKeyEvent> Key(QEvent::Type type, int key, const QString& text, unsigned long time) {
  auto event = std::make_unique<QKeyEvent>(type, key, Qt::NoModifier, text);
  event->setTimestamp(time);
  return event;
}

// The platform's clock need not be the events' own stamps (on Wayland it is the order in
// which input arrives): here it runs 1000 ahead of them.
constexpr unsigned long PlatformAhead = 1000;

// A key as it comes from the window system, through the bridge or not.
void Comes(THeldBackKeys& keys, const QKeyEvent& key, bool bridgeTakesIt) {
  keys.Came(key, key.timestamp() + PlatformAhead);
  if (!bridgeTakesIt)
    keys.LetThrough(key);
}

} // namespace

class THeldBackKeysTest : public QObject {
  Q_OBJECT

private slots:
  void copiesAreToldTheTimeOfTheirOriginal() {
    THeldBackKeys keys;
    const QString enter = QStringLiteral("\r");
    // Before anybody listens every key goes straight through, the press twice (to the
    // window, then to the focused control).
    const auto typedA = Key(QEvent::KeyPress, Qt::Key_A, "a", 100);
    Comes(keys, *typedA, false);
    Comes(keys, *typedA, false);
    const auto pressedEnter = Key(QEvent::KeyPress, Qt::Key_Return, enter, 110);
    Comes(keys, *pressedEnter, false);
    // A screen reader listens: the bridge takes every key; it keeps Escape for itself.
    std::vector<std::unique_ptr<QKeyEvent>> taken;
    taken.push_back(Key(QEvent::KeyPress, Qt::Key_Escape, "\x1b", 200));
    taken.push_back(Key(QEvent::KeyPress, Qt::Key_Return, enter, 210));
    taken.push_back(Key(QEvent::KeyRelease, Qt::Key_Return, enter, 216));
    taken.push_back(Key(QEvent::KeyPress, Qt::Key_Return, enter, 230));
    for (const auto& key : taken)
      Comes(keys, *key, true);

    const auto copyOf = [](QEvent::Type type) { return Key(type, Qt::Key_Return, QStringLiteral("\r"), 0); };
    QCOMPARE(keys.OriginalTime(*copyOf(QEvent::KeyPress)), std::optional<unsigned long>(1210));
    QCOMPARE(keys.OriginalTime(*copyOf(QEvent::KeyRelease)), std::optional<unsigned long>(1216));
    // A key with the window system's time is an original, not a copy; it uses up nothing.
    QCOMPARE(keys.OriginalTime(*Key(QEvent::KeyPress, Qt::Key_Return, enter, 240)), std::nullopt);
    QCOMPARE(keys.OriginalTime(*copyOf(QEvent::KeyPress)), std::optional<unsigned long>(1230));
    QCOMPARE(keys.OriginalTime(*copyOf(QEvent::KeyPress)), std::nullopt);
  }
};

DESKTOP_TEST_MAIN(THeldBackKeysTest)
#include "HeldBackKeysTest.moc"
