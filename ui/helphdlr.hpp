// AppHelpHandler: the main window's help handler. The help window asks it
// for the tutorial, and it starts the system's document viewer on the
// tutorial document, or tells the user why it cannot.
#pragma once

#include "ioc/IHelpHandler.hpp"

class AppHelpHandler : public IHelpHandler {
public:
  AppHelpHandler();
  ~AppHelpHandler() override;

  // Looks for the viewer programs "view.exe" and "viewdoc.exe" along PATH
  // and for the tutorial document "LORWENDI.INF" along HELP, afresh at each
  // request, and starts "view.exe" with the document's path between the four
  // quote characters '" and "'. The viewer runs on by itself and is not
  // waited for; a further request starts a further viewer. A program or the
  // document not found, or a viewer that does not start, is reported in a
  // message box owned by the event's window. Always answers true: the
  // request has been dealt with. User-interface thread.
  bool showTutorial(IHelpTutorialEvent& event) override;
};
