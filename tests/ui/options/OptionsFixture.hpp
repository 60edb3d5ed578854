// What the tests of the option notebook and the About box share.
#pragma once

#include "../FrameFixture.hpp"

#include <string>

class INotebook;
class IWindow;

// Every case starts and ends without a profile and without a dialog answer.
class OptionsTest : public FrameTest {
protected:
  void SetUp() override;
  void TearDown() override;
};

// A click in the middle of the window, as the user gives it.
void clickMiddle(const IWindow& window);
// A click on a check box's or radio button's mark, at its left end.
void clickMark(const IWindow& button);
// Turns the notebook to the page by a click on its tab.
void turnTo(const INotebook& notebook, unsigned long index);
// Where a picture for people to look at is written.
std::string picturePath(const char* name);
