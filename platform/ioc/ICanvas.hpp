// ICanvas: a window that holds other windows and draws nothing of its own
// but its background.
#pragma once

#include "ioc/IRectangle.hpp"
#include "ioc/IStyle.hpp"
#include "ioc/IWindow.hpp"

class ICanvas : public IWindow {
public:
  using Style = IStyle<ICanvas>;

  static const Style visible;
  // Visible with its parent.
  static const Style classDefaultStyle;
  static Style defaultStyle() noexcept { return classDefaultStyle; }

  // An empty rectangle leaves the size and place to the parent's layout.
  ICanvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle(),
          const Style& style = defaultStyle());
  ~ICanvas() override;
};

inline constexpr ICanvas::Style ICanvas::visible{0x80000000UL};
inline constexpr ICanvas::Style ICanvas::classDefaultStyle{0x80000000UL};
