// IBaseListBox: the base of the list boxes: a column of text items, of
// which the user highlights one or several, indices counting from 0.
//
// The items live in a model of the list box; its window draws only the
// items in view, so a list of 100,000 items is as quick to scroll as one of
// ten. An owner-drawn list box (style drawItem) hands the drawing of each
// item to its IListBoxDrawItemHandler.
//
// Threads: every operation may be called on any thread and is carried out
// on the user-interface thread. From another thread addAsLast does not wait:
// the item is queued behind that thread's earlier window calls, and its
// later calls (a count, a text, any other window's call) wait behind it, so
// a thread that fills a list sees its own items in place.
#pragma once

#include "ioc/IColor.hpp"
#include "ioc/IRectangle.hpp"
#include "ioc/IString.hpp"
#include "ioc/IStyle.hpp"
#include "ioc/IWindow.hpp"

class IBaseListBox : public IWindow {
public:
  using Style = IStyle<IBaseListBox>;

  // Walks the items of a list box: all of them, or the highlighted ones,
  // from the first. A cursor refers to an item by index; it is valid once
  // set to an item and until it has moved beyond the last. Changing the
  // list's items does not move a cursor. Any thread, like the list box's
  // other operations.
  class Cursor {
  public:
    enum Filter { allItems, selectedItems };

    explicit Cursor(const IBaseListBox& listBox, Filter filter = selectedItems);

    // Sets the cursor to the first (highlighted) item; false when none.
    bool setToFirst();
    // On to the next (highlighted) item; false, and invalid, when none.
    bool setToNext();
    bool isValid() const noexcept { return valid_; }
    void invalidate() noexcept { valid_ = false; }
    unsigned long asIndex() const noexcept { return index_; }

  private:
    bool moveFrom(unsigned long start);

    const IBaseListBox& listBox_;
    Filter filter_;
    bool valid_ = false;
    unsigned long index_ = 0;
  };

  // The Presentation Manager's LS_ and WS_VISIBLE values.
  static const Style multipleSelect;    // a click adds or removes an item
  static const Style drawItem;          // owner-drawn items
  static const Style horizontalScroll;  // a horizontal scroll bar for items wider than the list
  static const Style extendedSelect;    // a click highlights one item, Ctrl and Shift several
  static const Style visible;

  ~IBaseListBox() override;

  unsigned long count() const;
  // The empty text beyond the items.
  IString itemText(unsigned long index) const;
  // The text of the cursor's item; the empty text for an invalid cursor.
  IString elementAt(const Cursor& cursor) const;
  // Replaces the text and redraws the item; beyond the items it does nothing.
  IBaseListBox& setItemText(unsigned long index, const char* text);
  bool isSelected(unsigned long index) const;
  // Highlights the item (in a single-selection list, alone) or removes its
  // highlight, and redraws it; beyond the items it does nothing.
  IBaseListBox& select(unsigned long index, bool selectItem = true);
  IBaseListBox& deselect(unsigned long index);
  IBaseListBox& removeAll();
  IBaseListBox& addAsLast(const char* text);
  // The colour of the list box's area, where no item is drawn.
  IBaseListBox& setBackgroundColor(const IColor& color);
  IColor backgroundColor() const;

protected:
  IBaseListBox(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle, const Style& style);
  // Controls the list box with this id in the dialog `dialog`.
  IBaseListBox(unsigned long id, IWindow* dialog);
};

inline constexpr IBaseListBox::Style IBaseListBox::multipleSelect{0x0001};
inline constexpr IBaseListBox::Style IBaseListBox::drawItem{0x0002};
inline constexpr IBaseListBox::Style IBaseListBox::horizontalScroll{0x0008};
inline constexpr IBaseListBox::Style IBaseListBox::extendedSelect{0x0010};
inline constexpr IBaseListBox::Style IBaseListBox::visible{0x80000000UL};
