/*
 * Runs fly-over help as a small state machine around a single-shot timer. mouseOver puts a child
 * in pending_ and starts the timer, showTexts moves it to shown_, and hideTexts clears both. The
 * windows are kept as handles and looked up at each use, with a check for null.
 */
#include "ioc/private/FlyOverState.hpp"

#include "ioc/IFlyText.hpp"
#include "ioc/IResourceLibrary.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/IWindow.hpp"

namespace ioc {
namespace {

template <class Window>
Window* windowOf(IWindowHandle handle)
{
  return dynamic_cast<Window*>(IWindow::windowWithHandle(handle));
}

IString stringAt(unsigned long id, long offset)
{
  // Signed, so that a negative offset cannot wrap: id 100 with offset -200 gives -100 and thus an
  // empty text.
  const long number = static_cast<long>(id) + offset;
  if (number < 0) return IString();
  return IResourceLibrary::loadString(static_cast<unsigned long>(number));
}

}  // namespace

FlyOverState::FlyOverState(IWindowHandle flyText, IWindowHandle longText, int initialDelay, int delay)
    : flyText_(flyText), longText_(longText), initialDelay_(initialDelay), delay_(delay)
{
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { showTexts(); });
}

void FlyOverState::mouseOver(IWindowHandle canvas, unsigned long windowId)
{
  IWindow* canvasWindow = IWindow::windowWithHandle(canvas);
  const bool overChild = canvasWindow != nullptr && windowId != canvasWindow->id();
  if (!overChild) {
    if (shown_ != 0 || pending_ != 0) hideTexts();
    moving_ = false;
    return;
  }
  // Further moves over the same child must not restart the delay.
  if (canvas == canvas_ && (windowId == shown_ || windowId == pending_)) return;
  if (shown_ != 0) {
    hideTexts();
    moving_ = true;
  }
  timer_.stop();
  canvas_ = canvas;
  pending_ = windowId;
  timer_.start(moving_ ? delay_ : initialDelay_);
}

void FlyOverState::mouseLeft(IWindowHandle canvas, unsigned long windowId)
{
  IWindow* canvasWindow = IWindow::windowWithHandle(canvas);
  if (canvasWindow != nullptr && windowId == canvasWindow->id()) {
    hideTexts();
    moving_ = false;
    return;
  }
  // A leave report for a child that is no longer the current one must not take down its
  // successor's texts.
  if (canvas != canvas_ || (windowId != shown_ && windowId != pending_)) return;
  // Must come before hideTexts, which sets shown_ to 0.
  if (shown_ != 0) moving_ = true;
  hideTexts();
}

void FlyOverState::showTexts()
{
  IWindow* canvas = IWindow::windowWithHandle(canvas_);
  IWindow* control = canvas != nullptr ? canvas->windowWithId(pending_) : nullptr;
  const unsigned long id = pending_;
  pending_ = 0;
  if (control == nullptr) return;
  shown_ = id;
  if (auto* flyText = windowOf<IFlyText>(flyText_)) {
    flyText->showBeside(*control, stringAt(id, flyTextOffset));
  }
  auto* longText = windowOf<IStaticText>(longText_);
  const IString text = stringAt(id, longTextOffset);
  if (longText == nullptr || text.length() == 0) return;
  // While a long text of ours is still up, the saved one must not be overwritten by it.
  if (!longTextShown_) savedLongText_ = longText->text();
  shownLongText_ = text;
  longTextShown_ = true;
  longText->setText(text);
}

void FlyOverState::hideTexts()
{
  timer_.stop();
  pending_ = 0;
  shown_ = 0;
  if (auto* flyText = windowOf<IFlyText>(flyText_)) flyText->hide();
  if (!longTextShown_) return;
  longTextShown_ = false;
  auto* longText = windowOf<IStaticText>(longText_);
  if (longText != nullptr && longText->text() == shownLongText_) longText->setText(savedLongText_);
}

}  // namespace ioc
