/*
 * Forwards the notebook's interface to a NotebookWidget, looked up afresh in each call from the
 * window's core, and translates colours, sizes and text between the interface's types and Qt's.
 * Colours, tab sizes and pages live in the widget; only the page settings hold data of their own,
 * until addLastPage hands it over. The methods take a shared core first and then work through
 * onUiThread. Once the widget is gone, setters do nothing and getters answer black, a default
 * size, 0, null or an empty string.
 */
#include "ioc/INotebook.hpp"

#include "ioc/IResourceLibrary.hpp"
#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/DialogControls.hpp"
#include "ioc/private/NotebookWidget.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

using ioc::NotebookWidget;
using ioc::WindowCore;

namespace {

// The cast of a null pointer gives null, so a vanished widget and one of another class look the
// same to the callers, which must test for it.
NotebookWidget* notebookOf(const WindowCore& core)
{
  return dynamic_cast<NotebookWidget*>(core.widget.data());
}

// The alpha channel is dropped. QColor gives each of the other channels as 0 to 255, so the
// narrowing to a byte loses nothing.
IColor colorOf(const QColor& color)
{
  return IColor(static_cast<unsigned char>(color.red()), static_cast<unsigned char>(color.green()),
                static_cast<unsigned char>(color.blue()));
}

QColor qtColor(const IColor& color)
{
  return QColor(color.redMix(), color.greenMix(), color.blueMix());
}

// Compares with the wanted bits instead of with zero, so a combination counts only when all its
// bits are set: attribute 0x0002 does not have 0x000A, although one bit matches. noAttribute,
// being 0, is found in every attribute.
bool has(INotebook::PageSettings::Attribute attribute, INotebook::PageSettings::Attribute bit)
{
  return (attribute & bit) == bit;
}

}  // namespace

// --- PageSettings ------------------------------------------------------------------

INotebook::PageSettings::PageSettings(const Attribute& attribute) : attribute_(attribute) {}

INotebook::PageSettings& INotebook::PageSettings::setTabText(const char* text)
{
  tabText_ = IString(text);
  return *this;
}

INotebook::PageSettings& INotebook::PageSettings::setTabText(const IResourceId& stringId)
{
  // The string is loaded during this call and only the text is kept, not the id, so tabText and
  // addLastPage do no further lookup.
  tabText_ = IResourceLibrary::loadString(stringId.id());
  return *this;
}

IString INotebook::PageSettings::tabText() const
{
  return tabText_;
}

// --- INotebook -------------------------------------------------------------------------

INotebook::INotebook(unsigned long id, IWindow* dialog)
{
  ioc::ApplicationCore::ensure();
  ioc::onUiThread([&] { WindowCore::adopt(*this, dialog, id, ioc::ControlKind::notebook); });
}

INotebook::~INotebook() = default;

IColor INotebook::backgroundColor() const
{
  // The shared pointer keeps the core alive until the call ends, so the lambda can use it on the
  // user-interface thread without going through the window object again. The methods below follow
  // the same pattern.
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<IColor>(IColor(0, 0, 0), [&] {
    NotebookWidget* notebook = notebookOf(*core);
    return notebook != nullptr ? colorOf(notebook->palette().color(QPalette::Window)) : IColor(0, 0, 0);
  });
}

INotebook& INotebook::setBackgroundColor(const IColor& color)
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  ioc::onUiThread([&] {
    NotebookWidget* notebook = notebookOf(*core);
    if (notebook == nullptr) return;
    // Works on a copy of the current palette, so that the other colour roles stay as they are when
    // it is set back.
    QPalette palette = notebook->palette();
    palette.setColor(QPalette::Window, qtColor(color));
    notebook->setPalette(palette);
  });
  return *this;
}

INotebook& INotebook::setMajorTabBackgroundColor(const IColor& color)
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  ioc::onUiThread([&] {
    if (NotebookWidget* notebook = notebookOf(*core)) notebook->setTabBackground(qtColor(color));
  });
  return *this;
}

IColor INotebook::majorTabBackgroundColor() const
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<IColor>(IColor(0, 0, 0), [&] {
    NotebookWidget* notebook = notebookOf(*core);
    return notebook != nullptr ? colorOf(notebook->tabBackground()) : IColor(0, 0, 0);
  });
}

INotebook& INotebook::setMajorTabSize(const ISize& size)
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  ioc::onUiThread([&] {
    if (NotebookWidget* notebook = notebookOf(*core)) {
      notebook->setMajorTabSize(QSize(static_cast<int>(size.width()), static_cast<int>(size.height())));
    }
  });
  return *this;
}

INotebook& INotebook::setMinorTabSize(const ISize& size)
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  ioc::onUiThread([&] {
    if (NotebookWidget* notebook = notebookOf(*core)) {
      notebook->setMinorTabSize(QSize(static_cast<int>(size.width()), static_cast<int>(size.height())));
    }
  });
  return *this;
}

ISize INotebook::majorTabSize() const
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<ISize>(ISize(), [&] {
    NotebookWidget* notebook = notebookOf(*core);
    if (notebook == nullptr) return ISize();
    const QSize size = notebook->majorTabSize();
    return ISize(size.width(), size.height());
  });
}

ISize INotebook::minorTabSize() const
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<ISize>(ISize(), [&] {
    NotebookWidget* notebook = notebookOf(*core);
    if (notebook == nullptr) return ISize();
    const QSize size = notebook->minorTabSize();
    return ISize(size.width(), size.height());
  });
}

unsigned long INotebook::addLastPage(const PageSettings& settings, IWindow* page)
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<unsigned long>(0, [&]() -> unsigned long {
    NotebookWidget* notebook = notebookOf(*core);
    if (notebook == nullptr) return 0;
    // A null page, or one whose widget is gone, is skipped; the answer is then the unchanged
    // number of pages.
    if (page != nullptr && WindowCore::of(*page).widget != nullptr) {
      // The page becomes the notebook's: its child, drawn in its page area.
      WindowCore::reparent(*page, core->facade, notebook);
      // The text and the two flags are taken out of the settings here, so changing the
      // PageSettings object afterwards does not affect the page, and one object can serve for
      // several pages.
      notebook->addPage(WindowCore::of(*page).widget.data(), ioc::qtText(settings.tabText().stdString()),
                        has(settings.attribute(), PageSettings::majorTab),
                        has(settings.attribute(), PageSettings::autoPageSize));
    }
    // Counted after the addition, so a page just added has the answer minus 1 as its index: adding
    // the third page answers 3, and pageWindow(2) finds it.
    return static_cast<unsigned long>(notebook->pages().size());
  });
}

unsigned long INotebook::pageCount() const
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<unsigned long>(0, [&]() -> unsigned long {
    NotebookWidget* notebook = notebookOf(*core);
    return notebook != nullptr ? static_cast<unsigned long>(notebook->pages().size()) : 0;
  });
}

IWindow* INotebook::pageWindow(unsigned long index) const
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<IWindow*>(nullptr, [&]() -> IWindow* {
    NotebookWidget* notebook = notebookOf(*core);
    if (notebook == nullptr) return nullptr;
    const auto pages = notebook->pages();
    // The index is unsigned, so one comparison covers both ends: with 3 pages, 2 is the last index
    // accepted, and with none even 0 gives null.
    if (index >= pages.size()) return nullptr;
    // Leads from the page's Qt widget back to its window core and from there to the interface
    // object; when no core is found, the answer is null.
    auto page = WindowCore::containing(*pages[index].widget);
    return page ? page->facade : nullptr;
  });
}

IString INotebook::tabText(unsigned long index) const
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<IString>(IString(), [&] {
    NotebookWidget* notebook = notebookOf(*core);
    if (notebook == nullptr) return IString();
    const auto pages = notebook->pages();
    // An index beyond the last page gives an empty string, just as a page with an empty tab text
    // does; compare with pageCount to tell them apart.
    return index < pages.size() ? IString(ioc::bytesOf(pages[index].tabText)) : IString();
  });
}

unsigned long INotebook::topPageIndex() const
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  return ioc::onUiThread<unsigned long>(0, [&]() -> unsigned long {
    NotebookWidget* notebook = notebookOf(*core);
    // A 0 can mean the first page or a missing widget; pageCount is 0 in the second case.
    return notebook != nullptr ? static_cast<unsigned long>(notebook->topIndex()) : 0;
  });
}

INotebook& INotebook::turnToPage(unsigned long index)
{
  std::shared_ptr<WindowCore> core = WindowCore::shared(*this);
  ioc::onUiThread([&] {
    if (NotebookWidget* notebook = notebookOf(*core)) notebook->turnTo(static_cast<int>(index));
  });
  return *this;
}
