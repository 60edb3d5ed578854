// IListBoxDrawItemEvent: the draw request of one item of an owner-drawn
// list box.
#pragma once

#include "ioc/IDrawItemEvent.hpp"

class IListBoxDrawItemEvent : public IDrawItemEvent {
public:
  explicit IListBoxDrawItemEvent(const IEvent& event) noexcept;
  ~IListBoxDrawItemEvent() override;

  // The item's index, counting from 0.
  unsigned long itemId() const noexcept;
};
