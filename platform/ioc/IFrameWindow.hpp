// IFrameWindow: a top-level window with a title bar, such as the program's
// main window.
//
// Closing a frame (close, or the close button of its title bar) sends it the
// close message; its default processing hides the frame and ends the
// application's message loop, as the Presentation Manager's default does.
#pragma once

#include "ioc/IRectangle.hpp"
#include "ioc/IString.hpp"
#include "ioc/IWindow.hpp"

class IFrameWindow : public IWindow {
public:
  // `parent` none is the desktop. The rectangle is in desktop coordinates;
  // an empty one leaves the size and place to the platform.
  explicit IFrameWindow(unsigned long id, IWindow* parent = nullptr, IWindow* owner = nullptr,
                        const IRectangle& rectangle = IRectangle());
  ~IFrameWindow() override;

  IFrameWindow& setTitle(const char* title);
  IString title() const;

  IFrameWindow& close();

protected:
  bool defaultProcedure(IEvent& event) override;
};
