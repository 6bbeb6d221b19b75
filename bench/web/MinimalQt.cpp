// The least a Qt Widgets program does before its first paint, for the web version's start-up
// to be set beside (bench/web/cost.js): one window with one line of text.
#include <QApplication>
#include <QLabel>

#include <memory>

int main(int argc, char** argv) {
  // On the heap: exec() unwinds the stack on the web.
  const auto application = std::make_unique<QApplication>(argc, argv);
  const auto label = std::make_unique<QLabel>(QStringLiteral("Zrnovka"));
  label->resize(320, 120);
  label->setVisible(true);
  return application->exec();
}
