// MirelkanFrame: the main window. From the top: the menu bar, the button
// bar, the two side views side by side in a split canvas (the left one for
// directory 1 against directory 2, the right one for directory 2 against
// directory 1), and the status line.
//
// The frame owns the profile, both directories, the exclusion list and the
// option values, and turns the options into both chains' flag words. Every
// command of the menu bar, the accelerators and the buttons reaches its
// command handler; it owns the chains' message boxes and receives the
// lists' end-of-commit reports.
//
// main makes one frame as a local object. What the frame makes with new
// (the status line, the button bar and its buttons, the menu bar, the
// views, the fly-over help, the handlers, the profile) is never deleted:
// it lives until the process ends.
//
// Scans and commits run on worker threads (selectFn, commitFn), which are
// never joined. Closing the window while one runs cuts nothing off: the
// destructor, which main calls once the message loop has ended (window
// calls from the workers then return at once), asks the workers to stop at
// their next file and waits until they have; a copy or deletion under way
// ends first. Only then is the profile written.
#pragma once

#include "dos/os2types.hpp"
#include "ioc/ICommandHandler.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/ISplitCanvas.hpp"
#include "ioc/IString.hpp"

#include <atomic>
#include <string>

class AmouseHandler;
class AppHelpHandler;
class ICanvas;
class IFlyOverHelpHandler;
class IFlyText;
class IGraphicPushButton;
class IHelpWindow;
class IMenuBar;
class IStaticText;
class MirelkanView;
class iniFile;

class MirelkanFrame : public IFrameWindow, public ICommandHandler {
public:
  // Builds the whole main window from resource `id` (1001: its icon, its
  // accelerator table and its menu bar) and the command line. With -S or -C
  // the start-up scan is under way, or over, when the constructor returns.
  MirelkanFrame(unsigned long id, int argc, const char* const argv[]);
  // Writes the profile file when a value was updated since start.
  ~MirelkanFrame() override;

  // The one section of the profile that holds every key of the program.
  static constexpr char profileSection[] = "Mirelkan";

  // The steps of construction, in the order the constructor calls them.
  void readParameters(int argc, const char* const argv[]);
  void setupHelp();
  void setupStatus();
  void setupButtons();
  void setupMenu();
  void setupClient();

  // Turns the option values into both chains' flag words, then applies the
  // profile's SortBy to both chains and the sort menu. Only while the frame
  // is not busy.
  void setFlags();

  // The busy state: while a scan, a commit or a sort runs, the commands
  // that would start further work are disabled and the pointer is the wait
  // pointer. Neither counts: one exitBusy ends any number of enterBusy.
  // enterBusy on the user-interface thread; exitBusy also on the scan thread.
  void enterBusy();
  void exitBusy();

  // The scan command's steps (busy state, scan thread, status text), which
  // the diskette and directory commands end with too. A pair that is not
  // two directories apart is refused: nothing is scanned.
  void startScan();
  // The commit command's steps: busy state, semaphore reset, cancel bytes
  // and count cleared, the two commit threads. The pair that the chains hold
  // from their scan is refused as the scan refuses it.
  void startCommit();

  // The body of the scan thread: scans the left side and then the right
  // side, leaves the busy state and, with -C or -S, sends the commit or the
  // exit command and waits until it has been handled. Answers 1.
  int make_chain();

  // Writes the list of `view` to standard output: a heading with `dir`, then
  // each item cut after its 23rd column. User-interface thread.
  void ListOut(MirelkanView* view, IString dir);

  // The worker threads whose thread functions live, counted by selectFn and
  // commitFn from their making to their release. Any thread.
  static void workerBegins() noexcept;
  static void workerEnds() noexcept;

  // The commands that set the pair or open a dialog, each a case of command.
  void floppyCommand();      // 2001: the pair from the diskette's pair control file
  void selectDirsCommand();  // 2002: the directory-pair dialog
  void aboutCommand();       // 2006: the About box
  void optionsCommand();     // 2013: the option notebook

  // --- Members, in this order ---------------------------------------------

  IStaticText* statusText = nullptr;  // id 1050, below the client
  // 1 while busy. Written by enterBusy and exitBusy (the latter also on the
  // scan thread) and read by the pointer handler.
  std::atomic<char> busy{0};
  IHelpWindow* helpWindow = nullptr;
  AppHelpHandler* helpHandler = nullptr;
  AmouseHandler* mouseHandler = nullptr;
  iniFile* profile = nullptr;
  IString dir1;  // shown and scanned by the left view
  IString dir2;  // shown and scanned by the right view
  IFlyOverHelpHandler* flyOverHandler = nullptr;
  IMenuBar* menuBar = nullptr;
  ICanvas* buttonCanvas = nullptr;  // id 1005, above the client
  ISplitCanvas clientCanvas;        // id 1003, the client
  MirelkanView* view1 = nullptr;    // id 1020, the left view
  MirelkanView* view2 = nullptr;    // id 1021, the right view
  IFlyText* flyText = nullptr;      // id 20000
  // For the commands 2001, 2002, 2003, 2004 and 2017, in this order.
  IGraphicPushButton* buttons[5] = {};
  IString except;        // the exclusion list, patterns separated by blanks
  IString profileValue;  // receives the values of MakePareFile and SortBy
  // The options: 1 on, 0 off.
  LONG notSubDir = 0;
  LONG exceptDisp = 0;
  LONG decending = 0;
  LONG ignoreCase = 0;
  LONG autoMakeDir = 0;
  LONG dispBySubDir = 0;
  LONG copySubDirEA = 0;
  LONG makePareFile = 1;
  LONG ignoreExceptedSubDir = 0;
  LONG preference = 0;
  LONG prefOldCopy = 0;
  LONG prefDelDel = 0;
  UCHAR commitsDone = 0;   // lists that have reported the end of the running commit
  char scanAndExit = 0;    // -S
  char commitAndExit = 0;  // -C
  // What main answers: 1 when an unattended run refused its pair.
  int exitStatus = 0;

protected:
  // Every command of the main window.
  bool command(ICommandEvent& event) override;

private:
  // The cases of command.
  void sortCommand(unsigned long id);
  void sortNoneCommand();
  void showBytesCommand();
  void cancelCommand();
  void commitDoneCommand();
  void exitCommand();
  // A pair refused by the scan or the commit command: the status line asks
  // for two directories and the frame stays idle; an unattended run says why
  // on standard error and ends through the exit command, with status 1.
  void refusePair(const std::string& reason);
  // Until no worker thread is left.
  static void waitForWorkers();

  // Part of setupClient: the defaults of the twelve options, then the
  // options, the exclusion list and the size column from the profile.
  void setOptionDefaults();
  void readOptions();
};
