// The main of each window test executable: one application, as in the real program, and
// the test objects of that executable's file run under it in turn.

#include "desktop/forms/Application.h"
#include "tests/desktop/DesktopTestSupport.h"
#include "tests/desktop/ErrorRecorder.h"
#include "tests/windows/WindowsTests.h"

#include <QtTest>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  StandInFonts();
  FailOnErrorReports();
  int failures = 0;
  for (const auto& makeTest : WindowTestObjects()) {
    auto test = makeTest();
    // A window whose definition lacks a control it needs throws while it is built.
    try {
      failures += QTest::qExec(test.get(), argc, argv);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s stopped: %s\n", test->metaObject()->className(), error.what());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

std::vector<TTestObjectFactory>& WindowTestObjects() {
  static std::vector<TTestObjectFactory> objects;
  return objects;
}
