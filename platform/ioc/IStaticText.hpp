// IStaticText: a line of text that the user cannot edit: status lines,
// title lines and info lines.
//
// setText may be called at a high rate from any thread. From another thread
// it does not wait: the text is queued, and while it still waits a newer
// text from the same thread replaces it, so the newest text always shows and
// the thread's other window calls keep their order. Such texts are laid
// out at the pace a screen can show (about one per UiCallQueue::textPace in
// one window): the newest waits out the rest of the pace and then shows.
// text() answers the bytes exactly as set.
#pragma once

#include "ioc/IColor.hpp"
#include "ioc/IRectangle.hpp"
#include "ioc/IResourceId.hpp"
#include "ioc/IString.hpp"
#include "ioc/IStyle.hpp"
#include "ioc/IWindow.hpp"

class IStaticText : public IWindow {
public:
  enum ColorArea { foreground, background };

  using Style = IStyle<IStaticText>;

  // Visible with its parent, the text at the left, at the bottom of the window.
  static const Style classDefaultStyle;
  static Style defaultStyle() noexcept { return classDefaultStyle; }

  IStaticText(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle(),
              const Style& style = defaultStyle());
  ~IStaticText() override;

  IStaticText& setText(const char* text);
  // The string of that id (IResourceLibrary::loadString); an id that names
  // no string gives the empty text.
  IStaticText& setText(const IResourceId& stringId);
  IString text() const;

  IStaticText& setColor(ColorArea area, const IColor& color);
  IColor color(ColorArea area) const;
};

inline constexpr IStaticText::Style IStaticText::classDefaultStyle{0x80000000UL};
