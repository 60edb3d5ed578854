// IFlyOverHelpHandler: fly-over help for the controls of a canvas (a button
// bar). Attach it to the canvas (handleEventsFor).
//
// When the mouse comes to rest on a child window of the canvas with id N,
// after the delay the fly-over text window shows string N plus the fly
// text offset beside that child, and the long-text window (a status line)
// shows string N plus the long text offset. An empty string shows nothing in
// its window. The first text waits the initial delay; moving straight on to
// another child while a text shows waits the (other) delay.
//
// When the mouse leaves the child, the fly-over text disappears and the
// long-text window gets back the text it had before, unless someone set
// another text in it meanwhile: that text stays.
//
// User-interface thread; it is made and attached like any handler.
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IHandler.hpp"

#include <memory>

namespace ioc {
class FlyOverState;
}

class IFlyOverHelpHandler : public IHandler {
public:
  // Either window may be none; delays are in milliseconds.
  IFlyOverHelpHandler(IFlyText* flyText, IStaticText* longText, unsigned long initialDelay = 1000,
                      unsigned long delay = 100);
  ~IFlyOverHelpHandler() override;

  IFlyOverHelpHandler& setFlyTextStringTableOffset(long offset);
  IFlyOverHelpHandler& setLongStringTableOffset(long offset);
  long flyTextStringTableOffset() const;
  long longStringTableOffset() const;

protected:
  // Watches the pointer requests and the leaving mouse of the canvas's
  // children; takes none of them, so pointer handlers further up still
  // answer.
  bool dispatchHandlerEvent(IEvent& event) override;

private:
  std::unique_ptr<ioc::FlyOverState> state_;
};
