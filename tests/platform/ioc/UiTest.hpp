// What the class library's tests share: the application made once per
// process on the test's main thread (the user-interface thread), a fixture
// that clears the test responder, and a way to let the user-interface thread
// work until something has happened.
#pragma once

#include "ioc/IApplication.hpp"
#include "ioc/ICommandEvent.hpp"
#include "ioc/ICommandHandler.hpp"
#include "ioc/TestResponder.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

// Runs the user-interface thread's events until `done` holds; false after
// ten seconds (a hang becomes a failure, not a stuck test).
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

class UiTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    IApplication::current();
    TestResponder::reset();
  }
  void TearDown() override { TestResponder::reset(); }
};

// A command handler that calls back for every command and answers `takes`.
class CommandRecorder : public ICommandHandler {
public:
  explicit CommandRecorder(std::function<void(ICommandEvent&)> onCommand, bool takes = true)
      : onCommand_(std::move(onCommand)), takes_(takes)
  {
  }

protected:
  bool command(ICommandEvent& event) override
  {
    onCommand_(event);
    return takes_;
  }

private:
  std::function<void(ICommandEvent&)> onCommand_;
  bool takes_;
};
