/*
 * Keeps a log of the dialogs shown modally and a stack of those open, and lets a test's responder
 * answer each dialog. Opening a dialog records it and queues the responder; closing removes it
 * from the stack. Ending all of them clears their modal flags and wakes the event loop. The state
 * has no lock: the TestResponder functions reach it through the user-interface thread.
 */
#include "ioc/private/ModalDialogs.hpp"

#include "ioc/IFrameWindow.hpp"
#include "ioc/TestResponder.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace ioc {
namespace {

struct Seam {
  TestResponder::DialogAnswer answer;
  std::vector<DialogRecord> log;
  // The cores of the dialogs shown modally now, innermost last.
  std::vector<std::weak_ptr<WindowCore>> open;
  // Also stops an answer queued before a reset from reaching a responder set after it.
  unsigned long generation = 0;  // counts resets: an answer queued before one is dropped
};

Seam& seam()
{
  static Seam* const instance = new Seam;
  return *instance;
}

}  // namespace

void ModalDialogs::opened(IFrameWindow& frame)
{
  Seam& s = seam();
  const std::shared_ptr<WindowCore>& core = WindowCore::shared(frame);
  s.open.push_back(core);
  DialogRecord record;
  record.index = s.log.size();
  record.id = core->id;
  record.title = core->text;
  record.dialog = &frame;
  record.owner = core->owner;
  s.log.push_back(record);
  if (!s.answer) return;
  // Once the dialog's loop runs, and only while the dialog is still open.
  QTimer::singleShot(
      0, core->widget.data(), [weak = std::weak_ptr<WindowCore>(core), record, generation = s.generation] {
        Seam& now = seam();
        std::shared_ptr<WindowCore> alive = weak.lock();
        if (!alive || !alive->modal || alive->facade == nullptr || !now.answer || now.generation != generation) {
          return;
        }
        // Copied, so the responder can replace or reset itself while it runs.
        TestResponder::DialogAnswer answer = now.answer;
        auto* dialog = static_cast<IFrameWindow*>(alive->facade);
        answer(*dialog, record);
      });
}

void ModalDialogs::closed(const WindowCore& frame)
{
  // Entries whose core has already gone are dropped along the way.
  std::erase_if(seam().open, [&](const std::weak_ptr<WindowCore>& weak) {
    auto locked = weak.lock();
    return !locked || locked.get() == &frame;
  });
}

void ModalDialogs::endAll()
{
  for (const auto& weak : seam().open) {
    if (auto core = weak.lock()) core->modal = false;
  }
  // A loop asleep waiting for events would not notice the cleared flags until something woke it.
  if (auto* dispatcher = QCoreApplication::eventDispatcher()) dispatcher->wakeUp();
}

void ModalDialogs::resetSeam()
{
  Seam& s = seam();
  s.answer = nullptr;
  s.log.clear();
  ++s.generation;
}

}  // namespace ioc

// --- TestResponder: dialogs ------------------------------------------------------

void TestResponder::setDialogAnswer(DialogAnswer answer)
{
  ioc::onUiThread([&] { ioc::seam().answer = std::move(answer); });
}

std::vector<DialogRecord> TestResponder::dialogs()
{
  return ioc::onUiThread<std::vector<DialogRecord>>({}, [] { return ioc::seam().log; });
}

IFrameWindow* TestResponder::openDialog()
{
  return ioc::onUiThread<IFrameWindow*>(nullptr, []() -> IFrameWindow* {
    const auto& open = ioc::seam().open;
    // Walks from the innermost dialog outwards and skips those no longer modal, such as after
    // endAll, until closed removes them.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
      auto core = it->lock();
      if (core && core->modal && core->facade != nullptr) return static_cast<IFrameWindow*>(core->facade);
    }
    return nullptr;
  });
}
