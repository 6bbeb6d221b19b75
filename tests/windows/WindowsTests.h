#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// Each test file registers its test object here; the main of its executable runs it.
using TTestObjectFactory = std::function<std::unique_ptr<QObject>()>;
std::vector<TTestObjectFactory>& WindowTestObjects();

template <class T> struct TRegisterWindowTest {
  TRegisterWindowTest() {
    WindowTestObjects().push_back([] { return std::make_unique<T>(); });
  }
};
