// Internal to the class library: builds, shows and answers message boxes
// for IMessageBox and WinMessageBox, on behalf of any thread.
#pragma once

#include "ioc/IMessageBox.hpp"
#include "ioc/IWindowHandle.hpp"

#include <string>

namespace ioc {

struct MessageBoxRequest {
  IWindowHandle owner;  // none: no owner
  bool titleSet = false;
  std::string title;
  std::string text;
  IMessageBox::Style style{0};
};

// Blocks the calling thread until the box has been answered.
IMessageBox::Response showMessageBox(const MessageBoxRequest& request);

}  // namespace ioc
