// IHelpWindow: the help manager's instance for a frame window: its help
// libraries and its help table, associated with the frame at construction.
// Asking the frame for its extended help (the system command
// SC_HELPEXTENDED, which a menu item of the system-command style posts, in
// the frame's default processing) asks its help window.
//
// This platform has no reader for the help libraries of the original
// platform, so the help window never shows a panel of its own. Asked for the
// extended help it goes, on the user-interface thread, through these steps:
//  1. The frame's entry in the help table (by the frame's id) names its
//     extended help panel. Without a table, an entry or a panel the frame has
//     no extended help: nothing happens. Likewise when no library is named.
//  2. Each library is looked for, afresh at each request, in the directories
//     of the environment variable HELP (separated by ':' or ';', a relative
//     one below the working directory) and then in the directory of the
//     running executable. A library that is not found is reported in a
//     message box with the error severity, and nothing else happens.
//  3. When every library is found, a message box says that the first one
//     cannot be shown here and offers the tutorial in its place (Yes or No),
//     as the original help window offered it on its menu. Yes sends the
//     tutorial request (IHelpHandler::showTutorial) to the frame.
// The message boxes are owned by the frame; their title is the settings'
// title, or "ヘルプ" when that is empty. The settings' menu bar id names the
// help window's own menu bar on the original platform; nothing shows it
// here.
//
// A second help window associated with the same frame takes the place of
// the first. Deleting a help window ends its association.
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IString.hpp"

#include <memory>

class IHelpWindow {
public:
  class Settings {
  public:
    Settings& setMenuBar(unsigned long menuBarId);
    Settings& setHelpTable(unsigned long helpTableId);
    // File names, separated by blanks.
    Settings& setLibraries(const char* libraries);
    Settings& setTitle(const char* title);

    unsigned long menuBar() const noexcept { return menuBar_; }
    unsigned long helpTable() const noexcept { return helpTable_; }
    const IString& libraries() const noexcept { return libraries_; }
    const IString& title() const noexcept { return title_; }

  private:
    unsigned long menuBar_ = 0;
    unsigned long helpTable_ = 0;
    IString libraries_;
    IString title_;
  };

  IHelpWindow(const Settings& settings, IFrameWindow* associatedWindow);
  IHelpWindow(const IHelpWindow&) = delete;
  IHelpWindow& operator=(const IHelpWindow&) = delete;
  virtual ~IHelpWindow();

  // The help window associated with the window or, failing that, with the
  // nearest of its parents that has one; none without.
  static IHelpWindow* helpWindow(const IWindow* window);

  const Settings& settings() const noexcept { return settings_; }

  // The extended help of the associated frame, by the steps above.
  // User-interface thread; the message boxes run their own loops.
  IHelpWindow& showExtendedHelp();

private:
  Settings settings_;
  std::weak_ptr<ioc::WindowCore> window_;
};
