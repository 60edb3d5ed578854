// IListBoxDrawItemHandler: draws the items of the owner-drawn list boxes it
// is attached to.
//
// The list box asks for an item in full (drawItem) whenever it must be
// painted, and tells of a change of its highlight: selectItem when it has
// just become highlighted (the item's normal drawing is already there) and
// deselectItem when it has just lost the highlight. After each of them, a
// handler that did not report the highlight state as drawn leaves it to the
// list box: a highlighted item is then shown inverted, and an item that
// lost its highlight is drawn afresh with drawItem.
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IHandler.hpp"

class IListBoxDrawItemHandler : public IHandler {
public:
  IListBoxDrawItemHandler();
  ~IListBoxDrawItemHandler() override;

protected:
  // Each answers true when handled. The base handles nothing, and the list
  // box then draws the item's text itself.
  virtual bool drawItem(IListBoxDrawItemEvent& event);
  virtual bool selectItem(IListBoxDrawItemEvent& event);
  virtual bool deselectItem(IListBoxDrawItemEvent& event);

  bool dispatchHandlerEvent(IEvent& event) override;
};
