// The Presentation Manager call tests share the class library tests' set-up:
// the application made once per process on the test's main thread, and a way
// to let that thread work until something has happened.
#pragma once

#include "../ioc/UiTest.hpp"

using PmTest = UiTest;
