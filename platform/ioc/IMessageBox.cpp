/*
 * Collects owner, title, text and style into one request and hands it to showMessageBox, whose
 * answer is returned.
 */
#include "ioc/IMessageBox.hpp"

#include "ioc/IWindow.hpp"
#include "ioc/private/MessageBoxRunner.hpp"

IMessageBox::IMessageBox(IWindow* owner)
{
  if (owner != nullptr) owner_ = owner->handle();
}

IMessageBox& IMessageBox::setTitle(const char* title)
{
  // Recorded apart from the text, so that an empty or null title still counts as set.
  titleSet_ = true;
  title_ = title != nullptr ? title : "";
  return *this;
}

IMessageBox::Response IMessageBox::show(const char* text, const Style& style)
{
  ioc::MessageBoxRequest request;
  request.owner = owner_;
  request.titleSet = titleSet_;
  request.title = title_;
  request.text = text != nullptr ? text : "";
  request.style = style;
  return ioc::showMessageBox(request);
}

IMessageBox::Response IMessageBox::show(const char* text, Severity severity)
{
  // Severity only selects a style; a warning becomes warningIcon with enterButton, and the other
  // overload does the showing.
  Style style = applicationModal | moveable;
  switch (severity) {
  case information: style = style | informationIcon | okButton; break;
  case warning: style = style | warningIcon | enterButton; break;
  case error: style = style | errorIcon | okButton; break;
  }
  return show(text, style);
}
