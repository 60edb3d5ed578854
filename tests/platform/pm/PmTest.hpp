// What the Presentation Manager call tests share: the application made once
// per process on the test's main thread, and a way to let that thread work
// until something has happened.
#pragma once

#include "ioc/IApplication.hpp"
#include "ioc/TestResponder.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <thread>

// Runs the user-interface thread's events until `done` holds; false after
// ten seconds.
inline bool spinUntil(const std::function<bool()>& done)
{
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

class PmTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    IApplication::current();
    TestResponder::reset();
  }
  void TearDown() override { TestResponder::reset(); }
};
