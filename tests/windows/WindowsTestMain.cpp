// One application for all window tests, as in the real program; every test object
// runs under it in turn.

#include "Application.h"
#include "WindowsTests.h"

#include <QtTest>

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  int failures = 0;
  for (const auto& makeTest : WindowTestObjects()) {
    auto test = makeTest();
    failures += QTest::qExec(test.get(), argc, argv);
  }
  return failures == 0 ? 0 : 1;
}

std::vector<TTestObjectFactory>& WindowTestObjects() {
  static std::vector<TTestObjectFactory> objects;
  return objects;
}
