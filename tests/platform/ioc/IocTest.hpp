// What the class library's tests share: the application made once per
// process on the test's main thread (the user-interface thread), a fixture
// that clears the test responder, and a command handler that records. The
// test seam (TestInput) lets the user-interface thread work until something
// has happened.
#pragma once

#include "ioc/IApplication.hpp"
#include "ioc/ICommandEvent.hpp"
#include "ioc/ICommandHandler.hpp"
#include "ioc/TestInput.hpp"
#include "ioc/TestResponder.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class IocTest : public ::testing::Test {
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
  {}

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
