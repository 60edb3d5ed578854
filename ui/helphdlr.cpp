// The main window's help handler: the tutorial.
#include "ui/helphdlr.hpp"

#include "dos/dosproc.hpp"
#include "ioc/IHelpTutorialEvent.hpp"
#include "ioc/IMessageBox.hpp"
#include "ioc/IResourceLibrary.hpp"
#include "ioc/IString.hpp"
#include "resources/ids.hpp"

#include <cstdio>

namespace {

// The start data's length in the original platform's units: the whole record.
constexpr USHORT kStartDataLength = 60;
constexpr USHORT kInitialX = 30;
constexpr USHORT kInitialY = 40;

// The platform names a module that failed to load in it; nothing reads it.
constexpr ULONG kObjectBufferLength = 60;

// An error box owned by the event's window, titled by string 1001.
void showMessage(IHelpTutorialEvent& event, unsigned long messageId)
{
  IMessageBox box(event.window());
  box.setTitle(IResourceLibrary::loadString(stringTutorialMessageTitle));
  box.show(IResourceLibrary::loadString(messageId), IMessageBox::error);
}

}  // namespace

AppHelpHandler::AppHelpHandler() : IHelpHandler() {}

AppHelpHandler::~AppHelpHandler() = default;

// Every buffer holds any path the search can find (CCHMAXHOSTPATH), and the
// parameter text that path with its four quote characters: no found path
// is cut or refused for its length, and nothing is written past a buffer.
bool AppHelpHandler::showTutorial(IHelpTutorialEvent& event)
{
  char viewer[CCHMAXHOSTPATH];
  char viewdoc[CCHMAXHOSTPATH];
  _searchenv("view.exe", "PATH", viewer);
  _searchenv("viewdoc.exe", "PATH", viewdoc);
  if (viewer[0] == '\0' || viewdoc[0] == '\0') {
    showMessage(event, stringViewerNotFound);
    return true;
  }

  char document[CCHMAXHOSTPATH];
  _searchenv("LORWENDI.INF", "HELP", document);
  if (document[0] == '\0') {
    showMessage(event, stringTutorialNotFound);
    return true;
  }

  char inputs[CCHMAXHOSTPATH + 4];
  std::snprintf(inputs, sizeof inputs, "'\"%s\"'", document);

  // The title stays valid until DosStartSession has returned.
  IString title = IResourceLibrary::loadString(stringTutorialViewerTitle);
  char programName[] = "view.exe";
  char objectBuffer[kObjectBufferLength];
  STARTDATA start{};
  start.Length = kStartDataLength;
  start.Related = SSF_RELATED_CHILD;
  start.FgBg = SSF_FGBG_FORE;
  start.TraceOpt = SSF_TRACEOPT_NONE;
  start.PgmTitle = const_cast<PSZ>(title.c_str());
  start.PgmName = programName;
  start.PgmInputs = reinterpret_cast<PBYTE>(inputs);
  start.TermQ = nullptr;
  start.Environment = nullptr;
  start.InheritOpt = SSF_INHERTOPT_PARENT;
  start.SessionType = SSF_TYPE_DEFAULT;
  start.IconFile = nullptr;
  start.PgmHandle = 0;
  start.PgmControl = 0;
  start.InitXPos = kInitialX;
  start.InitYPos = kInitialY;
  start.InitXSize = 0;
  start.InitYSize = 0;
  start.Reserved = 0;
  start.ObjectBuffer = objectBuffer;
  start.ObjectBuffLen = kObjectBufferLength;

  ULONG session = 0;
  PID process = 0;
  if (DosStartSession(&start, &session, &process) != NO_ERROR) showMessage(event, stringViewerNotStarted);
  return true;
}
