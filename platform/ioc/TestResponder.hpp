// TestResponder: the test seam of the class library. The program never
// includes this header.
//
// A test installs a responder that answers every message box the moment it
// is shown, on the user-interface thread, and finds each box in a log with
// its text, title and style. The box itself is real: it is built, shown and
// answered by pressing its button, as the user would, so the answer takes
// the same road back to the caller as the user's would.
//
// Modal dialogs likewise: a dialog answer runs once the dialog shown by
// IFrameWindow::showModally is up and its loop runs. It works the dialog as
// the user would (TestInput: clicks, keys, typing; the controls are found
// with IWindow::windowWithId), may wait (TestInput::waitUntil) for what it
// started, and usually ends by pressing a button or calling dismiss. A
// dialog it leaves open stays open until something dismisses it.
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IMessageBox.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct MessageBoxRecord {
  std::size_t index = 0;     // place in the log, from 0
  IWindow* owner = nullptr;  // none for a box without owner
  std::string title;         // as shown: the owner's frame title when none was set
  bool titleSet = false;
  std::string text;
  IMessageBox::Style style{0};
  std::vector<IMessageBox::Response> buttons;  // as the style gives them
  IMessageBox::Response defaultButton = IMessageBox::unknown;
  std::thread::id caller;  // the thread that asked and waits
  bool shownForOtherThread = false;
};

struct DialogRecord {
  std::size_t index = 0;           // place in the log, from 0
  unsigned long id = 0;            // the dialog's id, its template's
  std::string title;               // as shown
  IFrameWindow* dialog = nullptr;  // valid while the dialog is open
  IWindow* owner = nullptr;
};

class TestResponder {
public:
  // Works a modal dialog; runs on the user-interface thread inside the
  // dialog's loop.
  using DialogAnswer = std::function<void(IFrameWindow& dialog, const DialogRecord& record)>;

  static void setDialogAnswer(DialogAnswer answer);
  // Every modal dialog shown since the last reset, in order.
  static std::vector<DialogRecord> dialogs();
  // The innermost dialog shown modally now; none when no dialog is open.
  static IFrameWindow* openDialog();

  // Answers a box; nullopt leaves it open (answer it later with answer()).
  using MessageBoxAnswer = std::function<std::optional<IMessageBox::Response>(const MessageBoxRecord&)>;

  static void setMessageBoxAnswer(MessageBoxAnswer answer);
  // Removes the responders (boxes and dialogs) and empties the logs. After a message loop has
  // ended, also lets other threads' window calls through again, as before
  // the first loop, so that one process can run many tests.
  static void reset();
  // Lets other threads' window calls through again after a message loop has
  // ended, keeping the responder and the log. A test that runs the loop once
  // more calls it before it starts the workers that will end that loop: a
  // worker that finishes before the loop starts must still reach it.
  static void reopenWindowCalls();

  static std::vector<MessageBoxRecord> messageBoxes();
  static std::size_t openMessageBoxCount();
  // Presses the button of the box with this log index; false when that box
  // is no longer open. A response the box has no button for closes it with
  // the answer unknown.
  static bool answer(std::size_t index, IMessageBox::Response response);

  TestResponder() = delete;
};
