// ICanvas: a window that holds other windows and draws nothing of its own
// but its background.
#pragma once

#include "ioc/IRectangle.hpp"
#include "ioc/IWindow.hpp"

class ICanvas : public IWindow {
public:
  class Style {
  public:
    constexpr explicit Style(unsigned long bits) noexcept : bits_(bits) {}
    constexpr unsigned long asUnsignedLong() const noexcept { return bits_; }
    friend constexpr Style operator|(Style a, Style b) noexcept { return Style(a.bits_ | b.bits_); }
    friend constexpr bool operator==(Style, Style) noexcept = default;

  private:
    unsigned long bits_;
  };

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
