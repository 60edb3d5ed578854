// MirelkanCanvas: the file list of one side of the main window. It is at
// once an owner-drawn list box with extended selection, that side's chain
// (item i of the list belongs to entry i of the chain) and the handler of
// its own selection, drawing, command, keyboard and pop-up menu events.
//
// The user highlights items and toggles the copy selection of the
// highlighted entries (Enter, a double click, pop-up item 2014) or their
// deletion mark (the Delete key, pop-up item 2015). The list rebuilds its
// items from the chain (resetList), fills them by a scan on the scan thread
// (make_chain) and commits its chain on a commit thread (Commit), where the
// left list's commit semaphore orders the ends of the two commits.
//
// While a worker thread holds the list (from the start of make_chain or
// Commit until its last item is in place), nothing on the user-interface
// thread touches the chain or the items: the editing operations are
// refused and rebuilds are deferred (see MirelkanCanvas.cpp).
//
// The list and the chain both have a `count`: the chain's member is
// YSyncChain::count, the number of items IBaseListBox::count().
#pragma once

#include "engine/sync2.hpp"
#include "ioc/ICommandHandler.hpp"
#include "ioc/IKeyboardHandler.hpp"
#include "ioc/IListBox.hpp"
#include "ioc/IListBoxDrawItemHandler.hpp"
#include "ioc/IMenuHandler.hpp"
#include "ioc/ISelectHandler.hpp"

#include <atomic>
#include <deque>
#include <functional>

class IPopUpMenu;

class MirelkanCanvas : public YSyncChain,
                       public ISelectHandler,
                       public IListBoxDrawItemHandler,
                       public IListBox,
                       public ICommandHandler,
                       public IKeyboardHandler,
                       public IMenuHandler {
public:
  // The side view passes window id 1000, itself as parent and owner, and
  // createSemaphore set; only the first list built in the system gets the
  // commit semaphore "\SEM32\CVSEND".
  MirelkanCanvas(unsigned long id, IWindow* parent, IWindow* owner, char createSemaphore);
  // Neither deletes the pop-up menu nor closes the semaphore: both last
  // until the process ends.
  ~MirelkanCanvas() override;

  // Rebuilds the items from the chain's entries, without scanning; no item
  // is highlighted afterwards. Answers 1.
  int resetList();

  // On the scan thread: lowers the thread's priority, empties the list,
  // scans `dir` against `other`, sorts and fills the items.
  void make_chain(IString dir, IString other);
  // On a commit thread: commits the chain, writes the end text, hands over
  // through the commit semaphore, rebuilds the items and posts command 2018
  // to the owner window. Answers 1.
  int Commit();

  // Runs `work` on the user-interface thread once no worker holds the list:
  // at once when none does, otherwise right after the worker lets go, in
  // the order asked. For the main window's operations that reorder the
  // chain or rebuild the list (the size toggle, no sorting, the options).
  void runWhenFree(std::function<void()> work);

  // The handler operations, called on the user-interface thread by the
  // class library; each answers true when it handled the event.
  bool enter(IControlEvent& event) override;
  bool drawItem(IListBoxDrawItemEvent& event) override;
  bool selectItem(IListBoxDrawItemEvent& event) override;
  bool deselectItem(IListBoxDrawItemEvent& event) override;
  bool command(ICommandEvent& event) override;
  bool virtualKeyPress(IKeyboardEvent& event) override;
  bool makePopUpMenu(IMenuEvent& event) override;

  // Non-zero while the item texts carry the size column. Written by the main
  // window (which then rebuilds both lists) and read at every composition of
  // an item text, also on the scan thread, hence atomic.
  std::atomic<char> showBytes{1};
  HEV commitSem = 0;   // this list's own commit semaphore, 0 for none
  HEV partnerSem = 0;  // the other list's, posted at the end of this list's commit; 0 for none
  IPopUpMenu* popUpMenu = nullptr;

private:
  // The list item text of the chain's cursor entry.
  IString composeItemText() const;
  // Appends one item per entry, in chain order.
  void appendItems();
  void rebuildItems();
  bool hasHighlightedItem() const;

  // A worker thread takes the list before it touches the chain or the
  // items, and lets go after its last item is in place.
  void hold();
  void release();

  // User-interface thread only.
  bool held_ = false;
  std::deque<std::function<void()>> deferred_;
  // The last deferred work is a rebuild: another one right behind it would
  // give the same list.
  bool rebuildDeferredLast_ = false;
};
