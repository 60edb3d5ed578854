// What the Presentation Manager call tests share: the application made once
// per process on the test's main thread (the user-interface thread), and a
// test responder cleared before and after each test.
#pragma once

#include "ioc/IApplication.hpp"
#include "ioc/TestInput.hpp"
#include "ioc/TestResponder.hpp"

#include <gtest/gtest.h>

class PmTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    IApplication::current();
    TestResponder::reset();
  }
  void TearDown() override { TestResponder::reset(); }
};
