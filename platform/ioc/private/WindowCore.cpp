#include "ioc/private/WindowCore.hpp"

#include "ioc/IEvent.hpp"
#include "ioc/IHandler.hpp"
#include "ioc/IRectangle.hpp"
#include "ioc/IWindow.hpp"
#include "ioc/private/CanvasWidget.hpp"
#include "ioc/private/UiCallQueue.hpp"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>

namespace ioc {
namespace {

// Handle number -> window. The raw window pointer also keeps every window
// object reachable for LeakSanitizer until it is deleted.
struct HandleTable {
  struct Slot {
    IWindow* window;
    std::weak_ptr<WindowCore> core;
  };
  std::mutex mutex;
  std::unordered_map<std::uintptr_t, Slot> windows;
  // Numbers are never reused; 0 is no window and 1 the desktop.
  std::atomic<std::uintptr_t> next{0x10000};
};

// The property of a window's widget that names its core.
constexpr char coreProperty[] = "iocWindowCore";

HandleTable& handles()
{
  // Never destroyed: workers may still look up handles while the process exits.
  static HandleTable* const table = new HandleTable;
  return *table;
}

void eraseWindow(std::vector<IWindow*>& list, IWindow* window)
{
  std::erase(list, window);
}

void replaceWindow(std::vector<IWindow*>& list, IWindow* from, IWindow* to)
{
  std::replace(list.begin(), list.end(), from, to);
}

// Puts `to` in the place of `from` wherever the window's relations and the
// handle table name it.
void standIn(WindowCore& core, IWindow* from, IWindow* to)
{
  core.facade = to;
  if (core.parent != nullptr) replaceWindow(WindowCore::of(*core.parent).children, from, to);
  if (core.owner != nullptr) replaceWindow(WindowCore::of(*core.owner).owned, from, to);
  HandleTable& table = handles();
  std::lock_guard lock(table.mutex);
  auto slot = table.windows.find(core.handle.asNumber());
  if (slot != table.windows.end()) slot->second.window = to;
}

}  // namespace

void WindowCore::attach(IWindow& window, QWidget* widget, unsigned long id, IWindow* parent, IWindow* owner,
                        const IRectangle& rectangle)
{
  HandleTable& table = handles();
  auto handle = IWindowHandle::fromNumber(table.next.fetch_add(1));
  auto core = std::make_shared<WindowCore>(id, handle);
  core->facade = &window;
  core->widget = widget;
  core->parent = parent;
  core->owner = owner;
  window.core_ = core;
  if (widget != nullptr) widget->setProperty(coreProperty, QVariant::fromValue(static_cast<void*>(core.get())));
  if (parent != nullptr) parent->core_->children.push_back(&window);
  if (owner != nullptr) owner->core_->owned.push_back(&window);
  {
    std::lock_guard lock(table.mutex);
    table.windows.emplace(handle.asNumber(), HandleTable::Slot{&window, core});
  }
  if (widget == nullptr || rectangle.isEmpty()) return;
  // Window coordinates grow upwards from the lower left corner of the parent,
  // or of the screen for a top-level window.
  int areaHeight = 0;
  if (QWidget* area = widget->parentWidget()) {
    areaHeight = area->height();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    areaHeight = screen->geometry().height();
  }
  if (widget->parentWidget() != nullptr) widget->setProperty(bottomProperty, static_cast<int>(rectangle.minY()));
  widget->setGeometry(static_cast<int>(rectangle.minX()), areaHeight - static_cast<int>(rectangle.maxY()),
                      static_cast<int>(rectangle.width()), static_cast<int>(rectangle.height()));
}

void WindowCore::detach(IWindow& window)
{
  std::shared_ptr<WindowCore> core = window.core_;
  if (!core) return;
  if (core->base != nullptr && core->base != &window) {
    // An object that controlled a dialog's control lets go of it.
    if (core->facade == &window) standIn(*core, &window, core->base);
    return;
  }
  // The dialog's own object goes, so does the control, whoever controls it.
  if (core->base == &window && core->facade != &window && core->facade != nullptr) {
    standIn(*core, core->facade, &window);
  }
  core->base = nullptr;
  // A dialog's controls go before the dialog's widget, each with its own.
  std::vector<std::unique_ptr<IWindow>> controls = std::move(core->templateControls);
  controls.clear();
  {
    HandleTable& table = handles();
    std::lock_guard lock(table.mutex);
    table.windows.erase(core->handle.asNumber());
  }
  core->facade = nullptr;
  // Handlers forget the window; the window forgets its handlers.
  for (IHandler* handler : core->handlers) {
    std::erase_if(handler->windows_, [&](const auto& weak) {
      auto locked = weak.lock();
      return !locked || locked == core;
    });
  }
  core->handlers.clear();
  for (IWindow* child : core->children) child->core_->parent = nullptr;
  for (IWindow* dependent : core->owned) dependent->core_->owner = nullptr;
  if (core->parent != nullptr) eraseWindow(core->parent->core_->children, &window);
  if (core->owner != nullptr) eraseWindow(core->owner->core_->owned, &window);
  core->parent = nullptr;
  core->owner = nullptr;
  core->children.clear();
  core->owned.clear();
  // Last: deleting the widget deletes the children's widgets too, and Qt may
  // deliver events while it does; this window takes none of them any more.
  if (QWidget* widget = core->widget.data()) {
    core->widget = nullptr;
    delete widget;
  }
}

void WindowCore::adopt(IWindow& window, IWindow* dialog, unsigned long id, ControlKind kind)
{
  if (dialog != nullptr) {
    for (IWindow* child : dialog->core_->children) {
      const std::shared_ptr<WindowCore>& core = child->core_;
      if (core->id != id || core->base == nullptr || core->kind != kind) continue;
      window.core_ = core;
      standIn(*core, core->facade, &window);
      return;
    }
  }
  attach(window, nullptr, id, nullptr, nullptr, IRectangle());
  window.core_->kind = kind;
}

void WindowCore::reparent(IWindow& window, IWindow* parent, QWidget* widget)
{
  WindowCore& core = *window.core_;
  if (core.parent != parent) {
    if (core.parent != nullptr) eraseWindow(core.parent->core_->children, &window);
    core.parent = parent;
    if (parent != nullptr) parent->core_->children.push_back(&window);
  }
  if (QWidget* own = core.widget.data(); own != nullptr && own->parentWidget() != widget) {
    own->setParent(widget, widget != nullptr ? Qt::Widget : Qt::Window);
  }
}

QWidget* WindowCore::parentWidget(IWindow* parent)
{
  if (parent == nullptr) return nullptr;
  return parent->core_->widget.data();
}

std::shared_ptr<WindowCore> WindowCore::containing(const QWidget& widget)
{
  // A core outlives its widget (detach deletes the widget first), so the
  // pointer a live widget holds is always good.
  for (const QWidget* at = &widget; at != nullptr; at = at->parentWidget()) {
    void* core = at->property(coreProperty).value<void*>();
    if (core != nullptr) return static_cast<WindowCore*>(core)->shared_from_this();
  }
  return nullptr;
}

std::shared_ptr<WindowCore> WindowCore::fromHandle(const IWindowHandle& handle)
{
  HandleTable& table = handles();
  std::lock_guard lock(table.mutex);
  auto found = table.windows.find(handle.asNumber());
  if (found == table.windows.end()) return nullptr;
  return found->second.core.lock();
}

bool WindowCore::exists(const IWindowHandle& handle)
{
  return fromHandle(handle) != nullptr;
}

bool WindowCore::post(const IWindowHandle& handle, unsigned long eventId, const IEventParameter1& parameter1,
                      const IEventParameter2& parameter2)
{
  if (!exists(handle)) return false;
  // The window is looked up again when the event arrives: it may be gone by then.
  return UiCallQueue::instance().post([handle, eventId, parameter1, parameter2] {
    if (auto core = fromHandle(handle)) core->dispatchMessage(eventId, parameter1, parameter2);
  });
}

bool WindowCore::dispatch(IEvent& event)
{
  std::shared_ptr<WindowCore> keepAlive = shared_from_this();
  std::vector<IHandler*> offered = handlers;
  for (auto it = offered.rbegin(); it != offered.rend(); ++it) {
    if (facade == nullptr) return true;
    // A handler detached or deleted by an earlier one is not called.
    if (std::find(handlers.begin(), handlers.end(), *it) == handlers.end()) continue;
    if ((*it)->dispatchHandlerEvent(event)) return true;
  }
  if (facade == nullptr) return true;
  return facade->defaultProcedure(event);
}

IEventResult WindowCore::dispatchMessage(unsigned long eventId, const IEventParameter1& parameter1,
                                         const IEventParameter2& parameter2)
{
  if (facade == nullptr) return IEventResult();
  IEvent event(facade, eventId, parameter1, parameter2);
  dispatch(event);
  return event.result();
}

void WindowCore::attachHandler(IHandler* handler)
{
  if (std::find(handlers.begin(), handlers.end(), handler) != handlers.end()) return;
  handlers.push_back(handler);
}

void WindowCore::detachHandler(IHandler* handler)
{
  std::erase(handlers, handler);
}

void WindowCore::applyQueuedText(std::string&& value)
{
  if (facade == nullptr || applyText == nullptr) return;
  applyText(*this, std::move(value));
}

}  // namespace ioc
