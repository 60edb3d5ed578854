// IGraphicPushButton: a push button that shows a bitmap of the resource
// library (IResourceLibrary::bitmap) in place of a text.
//
// Pressing the button (a click, or Space while it has the focus) posts its
// id as a command (WM_COMMAND, source CMDSRC_PUSHBUTTON) to its owner. A
// disabled button is drawn greyed and delivers nothing.
#pragma once

#include "ioc/IRectangle.hpp"
#include "ioc/IStyle.hpp"
#include "ioc/IWindow.hpp"

class IGraphicPushButton : public IWindow {
public:
  using Style = IStyle<IGraphicPushButton>;

  static const Style visible;
  // The button takes the focus from the Tab key; without it the button
  // never takes the focus. A click leaves the focus where it was, either way.
  static const Style tabStop;
  // Visible with its parent.
  static const Style classDefaultStyle;
  static Style defaultStyle() noexcept { return classDefaultStyle; }

  // The rectangle is in the parent's window coordinates (from its lower left
  // corner). A bitmap that was never registered gives an empty button.
  IGraphicPushButton(unsigned long id, IWindow* parent, IWindow* owner, unsigned long bitmapId,
                     const IRectangle& rectangle, const Style& style = defaultStyle());
  ~IGraphicPushButton() override;

  // While on, the button is exactly as large as its bitmap, with its lower
  // left corner where it was, and shows the bitmap without a border; off, it
  // keeps its rectangle and draws the bitmap centred on a button face.
  IGraphicPushButton& enableSizeToGraphic(bool enable = true);
  bool isSizeToGraphic() const;

  // While on, a press also posts a notification (WM_CONTROL, the button's
  // id and BN_CLICKED) to the owner, before the command.
  IGraphicPushButton& enableNotification(bool enable = true);
  bool isNotificationEnabled() const;
};

inline constexpr IGraphicPushButton::Style IGraphicPushButton::visible{0x80000000UL};
inline constexpr IGraphicPushButton::Style IGraphicPushButton::tabStop{0x00020000UL};
inline constexpr IGraphicPushButton::Style IGraphicPushButton::classDefaultStyle{0x80000000UL};
