// The main window: its construction, its set-up steps and its destructor.
#include "ui/MirelkanFrame.hpp"

#include "ioc/ICanvas.hpp"
#include "ioc/IFlyOverHelpHandler.hpp"
#include "ioc/IFlyText.hpp"
#include "ioc/IFont.hpp"
#include "ioc/IGraphicPushButton.hpp"
#include "ioc/IMenuBar.hpp"
#include "ioc/IMultiCellCanvas.hpp"
#include "ioc/IResourceId.hpp"
#include "ioc/IStaticText.hpp"
#include "profile/iniFile.hpp"
#include "resources/ids.hpp"
#include "ui/AmouseHandler.hpp"
#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanView.hpp"

#include <vector>

namespace {

constexpr unsigned long kClientId = 1003;
constexpr unsigned long kButtonBarId = 1005;
constexpr unsigned long kLeftViewId = 1020;
constexpr unsigned long kRightViewId = 1021;
constexpr unsigned long kStatusId = 1050;
constexpr unsigned long kFlyTextId = 20000;

constexpr unsigned long kButtonBarHeight = 30;
constexpr unsigned long kFlyOverDelay = 100;  // milliseconds, the first text and the next

// The window's title; the resources hold none.
constexpr char kTitle[] = "Mirelkan";

// The button bar, left to right. The rectangles are in the bar's window
// coordinates (from its lower left corner); each button then takes the size
// of its picture with its lower left corner kept.
struct ButtonPlace {
  unsigned long command;
  unsigned long bitmap;
  IRectangle rectangle;
};

constexpr ButtonPlace kButtonPlaces[5] = {
    {cmdFloppy, bitmapFloppy, IRectangle(3, 2, 28, 27)},
    {cmdSelectDirs, bitmapSelectDirs, IRectangle(32, 2, 58, 27)},
    {cmdExtract, bitmapExtract, IRectangle(59, 2, 84, 27)},
    {cmdCommit, bitmapCommit, IRectangle(85, 2, 110, 27)},
    {cmdCancel, bitmapCancel, IRectangle(116, 2, 142, 27)},
};

IFrameWindow::Style frameStyle()
{
  return IFrameWindow::classDefaultStyle | IFrameWindow::minimizedIcon | IFrameWindow::accelerator;
}

// The profile object lives until the process ends, also after main has
// destroyed the frame that made it; this keeps it reachable to the end, so
// that a leak check does not count it as lost.
iniFile* keptUntilExit(iniFile* profile)
{
  static auto* const kept = new std::vector<iniFile*>;
  kept->push_back(profile);
  return profile;
}

}  // namespace

MirelkanFrame::MirelkanFrame(unsigned long id, int argc, const char* const argv[])
    : IFrameWindow(id, frameStyle()),
      ICommandHandler(),
      dir1(),
      dir2(),
      clientCanvas(kClientId, this, this, IRectangle(), ISplitCanvas::defaultStyle())
{
  setTitle(kTitle);
  except = IString();
  profileValue = IString();
  busy = 0;
  scanAndExit = 0;
  commitAndExit = 0;

  readParameters(argc, argv);
  setupHelp();
  setupStatus();
  setupButtons();
  setupMenu();
  setupClient();

  mouseHandler = new AmouseHandler(this);
  mouseHandler->handleEventsFor(&clientCanvas);
  setFocus();
  show();
}

// Closing the window while a worker runs: the workers are asked to stop at
// their next file (a copy or deletion under way is finished, never cut off),
// and the left list, should it still wait for the right one's end, is let
// go; then this waits until every worker has ended, so that none outlives
// the windows and strings it uses. main destroys the frame only after the
// message loop has ended, when window calls from the workers and their
// message boxes return at once: nothing they do waits for this thread.
MirelkanFrame::~MirelkanFrame()
{
  view1->list->cancel = 1;
  view2->list->cancel = 1;
  if (view1->list->commitSem != 0) DosPostEventSem(view1->list->commitSem);
  waitForWorkers();
  profile->saveNow();
}

void MirelkanFrame::setupStatus()
{
  statusText = new IStaticText(kStatusId, this, this, IRectangle(), IStaticText::defaultStyle());
  statusText->setText(IResourceId(stringSelectTwoDirs));
  addExtension(statusText, IFrameWindow::belowClient, IFont(statusText).maxCharHeight(), IFrameWindow::thinLine);
}

// A button's window id is its command id. It gives its command to its
// owner, the bar, which hands every command it does not take on to the
// frame.
void MirelkanFrame::setupButtons()
{
  buttonCanvas = new ICanvas(kButtonBarId, this, this, IRectangle(), ICanvas::defaultStyle() | ICanvas::clipChildren);
  for (int index = 0; index < 5; ++index) {
    const ButtonPlace& place = kButtonPlaces[index];
    IGraphicPushButton* button =
        new IGraphicPushButton(place.command, buttonCanvas, buttonCanvas, place.bitmap, place.rectangle,
                               IGraphicPushButton::defaultStyle() | IGraphicPushButton::tabStop);
    button->enableSizeToGraphic();
    button->enableNotification();
    buttons[index] = button;
  }
  addExtension(buttonCanvas, IFrameWindow::aboveClient, kButtonBarHeight, IFrameWindow::thinLine);
}

void MirelkanFrame::setupMenu()
{
  ICommandHandler::handleEventsFor(this);
  menuBar = new IMenuBar(menuMainBar, this);
}

void MirelkanFrame::setupClient()
{
  profile = keptUntilExit(new iniFile());
  setOptionDefaults();

  view1 =
      new MirelkanView(kLeftViewId, &clientCanvas, &clientCanvas, 1, IRectangle(), IMultiCellCanvas::classDefaultStyle);
  view2 = new MirelkanView(kRightViewId, &clientCanvas, &clientCanvas, 0, IRectangle(),
                           IMultiCellCanvas::classDefaultStyle);
  // Only the left list holds the commit semaphore; the right one posts it
  // when its commit has ended.
  view2->list->partnerSem = view1->list->commitSem;
  view1->list->attachFrame(this);
  view2->list->attachFrame(this);
  setClient(&clientCanvas);

  readOptions();
  setFlags();

  flyText = new IFlyText(kFlyTextId, this);
  flyOverHandler = new IFlyOverHelpHandler(flyText, statusText, kFlyOverDelay, kFlyOverDelay);
  flyOverHandler->setFlyTextStringTableOffset(stringFlyTextOffset);
  flyOverHandler->setLongStringTableOffset(stringLongTextOffset);
  flyOverHandler->handleEventsFor(buttonCanvas);

  view1->setDirectory(dir1);
  view2->setDirectory(dir2);

  // The start-up scan: the command handler enters the busy state and starts
  // the scan thread before the window shows.
  if (scanAndExit != 0 || commitAndExit != 0) sendEvent(IWindow::command, cmdExtract, 0);
}
