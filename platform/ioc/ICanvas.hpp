// ICanvas: a window that holds other windows and draws nothing of its own
// but its background.
//
// A child placed by a rectangle keeps its distance from the canvas's lower
// left corner when the canvas changes its size, as window coordinates grow
// upwards from there. A command (WM_COMMAND) that reaches a canvas and that
// no handler of the canvas takes goes on to the canvas's owner: so a push
// button's command reaches the window that owns the button bar.
#pragma once

#include "ioc/IRectangle.hpp"
#include "ioc/IStyle.hpp"
#include "ioc/IWindow.hpp"

class ICanvas : public IWindow {
public:
  using Style = IStyle<ICanvas>;

  static const Style visible;
  // The children are never drawn over by the canvas (WS_CLIPCHILDREN). The
  // windows here never draw over their children anyway; the style is taken
  // and changes nothing.
  static const Style clipChildren;
  // Visible with its parent.
  static const Style classDefaultStyle;
  static Style defaultStyle() noexcept { return classDefaultStyle; }

  // An empty rectangle leaves the size and place to the parent's layout.
  ICanvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle(),
          const Style& style = defaultStyle());
  ~ICanvas() override;

protected:
  // The kinds of canvas whose system window differs from the plain one.
  enum class Kind { plain, split };
  ICanvas(Kind kind, unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle,
          const Style& style);

  bool defaultProcedure(IEvent& event) override;
};

inline constexpr ICanvas::Style ICanvas::visible{0x80000000UL};
inline constexpr ICanvas::Style ICanvas::clipChildren{0x20000000UL};
inline constexpr ICanvas::Style ICanvas::classDefaultStyle{0x80000000UL};
