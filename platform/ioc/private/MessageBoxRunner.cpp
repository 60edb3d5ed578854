/*
 * Shows message boxes for callers on any thread and records each one in a log that tests can read
 * and answer. A call on the user-interface thread runs the box in a nested loop, while a call from
 * another thread waits for a reply that the box gives when it finishes. Both paths build the box
 * in the same way, enter it in the log and the table of open boxes, and then offer it to the
 * responder. The log and the responder are guarded by a mutex; the table belongs to the
 * user-interface thread. A reset starts a new generation, so that log indices from before it no
 * longer match.
 */
#include "ioc/private/MessageBoxRunner.hpp"

#include "ioc/TestResponder.hpp"
#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/ModalDialogs.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <map>
#include <mutex>
#include <utility>

namespace ioc {
namespace {

using Response = IMessageBox::Response;
using Buttons = std::vector<std::pair<QAbstractButton*, Response>>;

constexpr unsigned long buttonsMask = 0x000F;
constexpr unsigned long iconMask = 0x00F0;
constexpr unsigned long defaultButtonMask = 0x0F00;

// The order matters, since the default button is chosen by its position here. The list is never
// empty, so position 0 can always serve as the fallback.
std::vector<Response> buttonsOf(IMessageBox::Style style)
{
  switch (style.asUnsignedLong() & buttonsMask) {
  case 0x1: return {IMessageBox::ok, IMessageBox::cancel};
  case 0x2: return {IMessageBox::retry, IMessageBox::cancel};
  case 0x3: return {IMessageBox::abort, IMessageBox::retry, IMessageBox::ignore};
  case 0x4: return {IMessageBox::yes, IMessageBox::no};
  case 0x5: return {IMessageBox::yes, IMessageBox::no, IMessageBox::cancel};
  case 0x6: return {IMessageBox::cancel};
  case 0x7: return {IMessageBox::enter};
  case 0x8: return {IMessageBox::enter, IMessageBox::cancel};
  default: return {IMessageBox::ok};  // 0, and the undefined values
  }
}

QMessageBox::Icon iconOf(IMessageBox::Style style)
{
  switch (style.asUnsignedLong() & iconMask) {
  case 0x10: return QMessageBox::Question;
  case 0x20: return QMessageBox::Warning;
  case 0x30: return QMessageBox::Information;
  case 0x40: return QMessageBox::Critical;
  default: return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButton standardButtonOf(Response response)
{
  switch (response) {
  // Two responses share Qt's Ok button, so a click cannot be mapped back through this table; the
  // Buttons list pairs each button with its own response instead.
  case IMessageBox::enter: return QMessageBox::Ok;
  case IMessageBox::ok: return QMessageBox::Ok;
  case IMessageBox::cancel: return QMessageBox::Cancel;
  case IMessageBox::abort: return QMessageBox::Abort;
  case IMessageBox::retry: return QMessageBox::Retry;
  case IMessageBox::ignore: return QMessageBox::Ignore;
  case IMessageBox::yes: return QMessageBox::Yes;
  case IMessageBox::no: return QMessageBox::No;
  case IMessageBox::unknown: return QMessageBox::NoButton;
  }
  return QMessageBox::NoButton;
}

// --- The responder and the log (any thread) --------------------------------

struct Seam {
  std::mutex mutex;
  TestResponder::MessageBoxAnswer answer;
  std::vector<MessageBoxRecord> log;
  unsigned long generation = 0;  // counts resets: log indices start again at 0
};

Seam& seam()
{
  // Never deleted, so it stays usable while other static objects are destroyed at exit.
  static Seam* const instance = new Seam;
  return *instance;
}

// --- Boxes now open (user-interface thread) ---------------------------------

struct OpenBox {
  // Becomes null when the box is destroyed, for instance along with its parent window.
  QPointer<QMessageBox> box;
  Buttons buttons;
  std::size_t index;  // in the log of its generation
  unsigned long generation;
};

// Keyed by a serial number that is never reused.
std::map<unsigned long, OpenBox>& openBoxes()
{
  static auto* const boxes = new std::map<unsigned long, OpenBox>;
  return *boxes;
}

OpenBox* findOpenBox(std::size_t index, unsigned long generation)
{
  // Both numbers must match: a box left open across a reset may have the same index as a newer
  // one.
  for (auto& [serial, open] : openBoxes()) {
    // A box that has been answered is hidden until its deletion comes round.
    if (open.index == index && open.generation == generation && open.box && open.box->isVisible()) {
      return &open;
    }
  }
  return nullptr;
}

Response responseOf(QMessageBox* box, const Buttons& buttons)
{
  QAbstractButton* clicked = box->clickedButton();
  for (const auto& [button, response] : buttons) {
    if (button == clicked) return response;
  }
  // Reached when the box was closed without one of its buttons being clicked.
  return IMessageBox::unknown;
}

// Builds the box and logs it; the box is not shown yet.
QMessageBox* build(const MessageBoxRequest& request, bool forOtherThread, std::thread::id caller, std::size_t& index,
                   unsigned long& generation, Buttons& buttons)
{
  MessageBoxRecord record;
  std::shared_ptr<WindowCore> owner = WindowCore::fromHandle(request.owner);
  QWidget* ownerWidget = owner ? owner->widget.data() : nullptr;
  QWidget* parent = ownerWidget != nullptr ? ownerWidget->window() : nullptr;
  record.owner = owner ? owner->facade : nullptr;
  record.titleSet = request.titleSet;
  record.title = request.titleSet    ? request.title
                 : parent != nullptr ? parent->windowTitle().toStdString()
                                     : std::string();
  record.text = request.text;
  record.style = request.style;
  record.buttons = buttonsOf(request.style);
  // Style 0x0104 offers yes and no, and its default digit 1 picks no. The same digit with a lone
  // ok button lies beyond the list and falls back to 0.
  std::size_t defaultIndex = (request.style.asUnsignedLong() & defaultButtonMask) >> 8;
  if (defaultIndex >= record.buttons.size()) defaultIndex = 0;
  record.defaultButton = record.buttons[defaultIndex];
  record.caller = caller;
  record.shownForOtherThread = forOtherThread;

  auto* box = new QMessageBox(parent);
  box->setWindowTitle(QString::fromStdString(record.title));
  // Keeps Qt from interpreting markup in the caller's text.
  box->setTextFormat(Qt::PlainText);
  box->setText(QString::fromStdString(record.text));
  box->setIcon(iconOf(request.style));
  box->setWindowModality(Qt::ApplicationModal);
  QAbstractButton* escape = nullptr;
  for (Response response : record.buttons) {
    QPushButton* button = box->addButton(standardButtonOf(response));
    if (response == IMessageBox::enter) button->setText(QStringLiteral("Enter"));
    buttons.emplace_back(button, response);
    // Cancel takes the Escape key wherever it stands; no gets it only until a cancel turns up.
    // With yes, no and cancel, the choice is first no and then cancel.
    if (response == IMessageBox::cancel || (response == IMessageBox::no && escape == nullptr)) {
      escape = button;
    }
  }
  if (escape == nullptr && buttons.size() == 1) escape = buttons.front().first;
  box->setEscapeButton(escape);
  box->setDefaultButton(static_cast<QPushButton*>(buttons[defaultIndex].first));

  {
    Seam& s = seam();
    std::lock_guard lock(s.mutex);
    // The index, the generation and the new entry belong together, so they are settled under one
    // lock; otherwise another thread's reset could come between them.
    index = record.index = s.log.size();
    generation = s.generation;
    s.log.push_back(record);
  }
  static unsigned long nextSerial = 0;
  unsigned long serial = nextSerial++;
  openBoxes()[serial] = OpenBox{box, buttons, index, generation};
  // Destruction by whatever path removes the entry, so nothing else has to erase it.
  QObject::connect(box, &QObject::destroyed, [serial] { openBoxes().erase(serial); });
  return box;
}

// Once the box runs, the responder (if any) gets to answer it.
void offerToResponder(QMessageBox* box, std::size_t index, unsigned long generation)
{
  QMetaObject::invokeMethod(
      box,
      [index, generation] {
        TestResponder::MessageBoxAnswer answer;
        MessageBoxRecord record;
        {
          Seam& s = seam();
          std::lock_guard lock(s.mutex);
          // The generation check also protects the lookup below, since a reset empties the log.
          if (!s.answer || s.generation != generation) return;
          answer = s.answer;
          record = s.log[index];
        }
        // Called after the lock is released, because the responder may use TestResponder itself,
        // and TestResponder::answer takes the same mutex. Without a value the box stays open for
        // the user.
        if (std::optional<Response> response = answer(record)) TestResponder::answer(index, *response);
      },
      Qt::QueuedConnection);
}

// Presses the button for the response; a response without a button closes
// the box unanswered.
void press(OpenBox& open, Response response)
{
  for (const auto& [button, offered] : open.buttons) {
    if (offered == response) {
      button->click();
      return;
    }
  }
  // Both callers then get unknown: showHere finds its pointer null, and the deferred reply goes
  // away with the connection.
  open.box->deleteLater();
}

Response showHere(const MessageBoxRequest& request)
{
  std::size_t index = 0;
  unsigned long generation = 0;
  Buttons buttons;
  // The box can be destroyed while exec runs its loop, so it is held by a pointer that notices.
  QPointer<QMessageBox> box = build(request, false, std::this_thread::get_id(), index, generation, buttons);
  offerToResponder(box, index, generation);
  box->exec();
  if (!box) return IMessageBox::unknown;  // destroyed with its owner
  // Read before the deletion, as the clicked button belongs to the box.
  Response response = responseOf(box, buttons);
  delete box.data();
  return response;
}

Response showForOtherThread(const MessageBoxRequest& request)
{
  std::thread::id caller = std::this_thread::get_id();
  long answer = UiCallQueue::instance().callDeferred(
      [request, caller](UiCallQueue::Reply reply) {
        std::size_t index = 0;
        unsigned long generation = 0;
        Buttons buttons;
        QMessageBox* box = build(request, true, caller, index, generation, buttons);
        // The reply lives in the connection: destroying the box unanswered
        // (with its owner, or at the end of the loop) gives `unknown`.
        QObject::connect(box, &QMessageBox::finished, box, [box, buttons, reply] {
          reply.answer(responseOf(box, buttons));
          box->deleteLater();
        });
        // Shown without a nested loop, so boxes for several threads can be open together and be
        // answered in any order.
        box->show();
        offerToResponder(box, index, generation);
      },
      IMessageBox::unknown);
  return static_cast<Response>(answer);
}

// Boxes shown for other threads that are still open when the loop ends; their
// callers have been released already.
void closeOpenBoxes()
{
  // Collected first, because each deletion erases its entry from the map being walked. A box that
  // goes with an earlier one leaves a null pointer, which delete ignores.
  std::vector<QPointer<QMessageBox>> boxes;
  for (auto& [index, open] : openBoxes()) boxes.push_back(open.box);
  for (auto& box : boxes) delete box.data();
}

}  // namespace

IMessageBox::Response showMessageBox(const MessageBoxRequest& request)
{
  ApplicationCore::ensure();
  static std::once_flag hooked;
  std::call_once(hooked, [] { ApplicationCore::addLoopEndHook(&closeOpenBoxes); });
  // The user-interface thread must not wait for a reply that it would have to produce itself, so
  // it runs the box directly.
  if (UiCallQueue::instance().runsOnUiThread()) return showHere(request);
  return showForOtherThread(request);
}

}  // namespace ioc

// --- TestResponder -----------------------------------------------------------

void TestResponder::setMessageBoxAnswer(MessageBoxAnswer answer)
{
  ioc::Seam& s = ioc::seam();
  std::lock_guard lock(s.mutex);
  s.answer = std::move(answer);
}

// Boxes still open stay on the screen, but answer no longer finds them by index, because the
// generation has moved on.
void TestResponder::reset()
{
  {
    ioc::Seam& s = ioc::seam();
    std::lock_guard lock(s.mutex);
    s.answer = nullptr;
    s.log.clear();
    ++s.generation;
  }
  // Done outside the lock: the user-interface thread may itself need the mutex before it gets to
  // this call.
  ioc::onUiThread([] { ioc::ModalDialogs::resetSeam(); });
  ioc::UiCallQueue::instance().open();
}

void TestResponder::reopenWindowCalls()
{
  ioc::UiCallQueue::instance().open();
}

std::vector<MessageBoxRecord> TestResponder::messageBoxes()
{
  ioc::Seam& s = ioc::seam();
  std::lock_guard lock(s.mutex);
  return s.log;
}

std::size_t TestResponder::openMessageBoxCount()
{
  return ioc::onUiThread<std::size_t>(0, [] {
    std::size_t count = 0;
    for (const auto& [serial, open] : ioc::openBoxes()) {
      // A box already answered but not yet deleted is hidden, and does not count.
      if (open.box && open.box->isVisible()) ++count;
    }
    return count;
  });
}

bool TestResponder::answer(std::size_t index, IMessageBox::Response response)
{
  unsigned long generation;
  {
    ioc::Seam& s = ioc::seam();
    std::lock_guard lock(s.mutex);
    generation = s.generation;
  }
  // The lock is released by now, so work on the user-interface thread can take it. The answer is
  // false when no visible box has this index in the current generation.
  return ioc::onUiThread<bool>(false, [&] {
    ioc::OpenBox* open = ioc::findOpenBox(index, generation);
    if (open == nullptr) return false;
    ioc::press(*open, response);
    return true;
  });
}
