/*
 * Clears the dialog responder on both sides of each test and turns window geometry into the clicks
 * the tests send.
 */
#include "OptionsFixture.hpp"

#include "ioc/INotebook.hpp"
#include "ioc/TestInput.hpp"
#include "ioc/TestResponder.hpp"

#include <algorithm>

void OptionsTest::SetUp()
{
  FrameTest::SetUp();
  TestResponder::reset();
}

void OptionsTest::TearDown()
{
  TestResponder::reset();
  FrameTest::TearDown();
}

void clickMiddle(const IWindow& window)
{
  const QRect area = TestInput::geometry(window);
  TestInput::click(window, QPoint(area.width() / 2, area.height() / 2));
}

void clickMark(const IWindow& button)
{
  const QRect area = TestInput::geometry(button);
  // The x is 8 unless the button is narrower than 16, where half the width keeps the click inside:
  // width 10 gives 5.
  TestInput::click(button, QPoint(std::min(8, area.width() / 2), area.height() / 2));
}

void turnTo(const INotebook& notebook, unsigned long index)
{
  TestInput::click(notebook, TestInput::tabRect(notebook, index).center());
}

std::string picturePath(const char* name)
{
  return std::string(MIRELKAN_OPTIONS_PNG_DIR) + "/" + name;
}
