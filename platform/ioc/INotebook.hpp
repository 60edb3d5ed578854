// INotebook: pages, one shown at a time, each with a major tab that turns
// to it, in a dialog.
//
// The template's style places the major tabs (on the right: one column of
// tabs down the notebook's right edge, the first page's tab at the top) and
// the back pages (bottom right: the edges of the pages behind, below and to
// the right of the page area). A tab shows its page's tab text centred, on
// the tabs' background colour; the tab of the page on top is drawn joined
// to the page. Clicking a tab turns to its page.
//
// The notebook owns its pages: a page added with addLastPage is moved into
// the page area (and becomes a child of the notebook), and a page whose
// object is deleted leaves the notebook.
#pragma once

#include "ioc/IColor.hpp"
#include "ioc/IResourceId.hpp"
#include "ioc/ISize.hpp"
#include "ioc/IString.hpp"
#include "ioc/IStyle.hpp"
#include "ioc/IWindow.hpp"

class INotebook : public IWindow {
public:
  // How a page is added.
  class PageSettings {
  public:
    using Attribute = IStyle<PageSettings>;

    static const Attribute noAttribute;
    // The page has a major tab (without one it follows the page before).
    static const Attribute majorTab;
    static const Attribute minorTab;  // taken; no minor tabs are drawn
    // The page window is sized to the page area, now and whenever the area
    // changes; without it the page keeps its size, at the area's top left.
    static const Attribute autoPageSize;
    static const Attribute statusTextOn;  // taken; no status line is drawn

    explicit PageSettings(const Attribute& attribute = noAttribute);

    PageSettings& setTabText(const char* text);
    // The string of that id (IResourceLibrary::loadString).
    PageSettings& setTabText(const IResourceId& stringId);
    IString tabText() const;
    Attribute attribute() const noexcept { return attribute_; }

  private:
    Attribute attribute_;
    IString tabText_;
  };

  // Controls the notebook with this id in the dialog `dialog`.
  INotebook(unsigned long id, IWindow* dialog);
  ~INotebook() override;

  // The colour of the notebook's own area (around the pages and tabs).
  IColor backgroundColor() const;
  INotebook& setBackgroundColor(const IColor& color);
  INotebook& setMajorTabBackgroundColor(const IColor& color);
  IColor majorTabBackgroundColor() const;

  // The size of each major (and minor) tab, in pixels. A width or height
  // of 0 lets the notebook choose it from its font.
  INotebook& setMajorTabSize(const ISize& size);
  INotebook& setMinorTabSize(const ISize& size);
  ISize majorTabSize() const;
  ISize minorTabSize() const;

  // Appends the page window after the pages there already; the first page
  // added is the page on top. Answers the number of pages now.
  unsigned long addLastPage(const PageSettings& settings, IWindow* page);
  unsigned long pageCount() const;
  // The page window at `index` (from 0, in the order added); none beyond.
  IWindow* pageWindow(unsigned long index) const;
  IString tabText(unsigned long index) const;
  // The page on top, its index; 0 with no pages.
  unsigned long topPageIndex() const;
  INotebook& turnToPage(unsigned long index);
};

inline constexpr INotebook::PageSettings::Attribute INotebook::PageSettings::noAttribute{0x0000};
inline constexpr INotebook::PageSettings::Attribute INotebook::PageSettings::statusTextOn{0x0001};
inline constexpr INotebook::PageSettings::Attribute INotebook::PageSettings::majorTab{0x0002};
inline constexpr INotebook::PageSettings::Attribute INotebook::PageSettings::minorTab{0x0004};
inline constexpr INotebook::PageSettings::Attribute INotebook::PageSettings::autoPageSize{0x0008};
