// IDrawItemEvent: a request to draw an owner-drawn item: where (its
// rectangle, in the control's window coordinates) and on what (the
// presentation space, valid only while the event is handled).
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IEvent.hpp"
#include "ioc/IPresSpaceHandle.hpp"
#include "ioc/IRectangle.hpp"

class IDrawItemEvent : public IEvent {
public:
  explicit IDrawItemEvent(const IEvent& event) noexcept;
  ~IDrawItemEvent() override;

  IRectangle itemRect() const noexcept;
  IPresSpaceHandle itemPresSpaceHandle() const noexcept;
  // Whether the item is highlighted now.
  bool isSelected() const noexcept;
  // Tells the control that the handler has drawn the item's highlight state
  // itself; otherwise the control shows the highlight of a highlighted item
  // on its own, by inverting the item's rectangle after the handler.
  IDrawItemEvent& setSelectionStateDrawn(bool drawn = true) noexcept;

protected:
  ioc::OwnerItem& item() const noexcept;
};
