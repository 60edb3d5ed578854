// IListBox: a list box of text items: one made by the program, or one of a
// dialog's template (a single-selection list of texts, without a horizontal
// scroll bar where the template says so).
#pragma once

#include "ioc/IBaseListBox.hpp"

class IListBox : public IBaseListBox {
public:
  // Visible, with a horizontal scroll bar, one item highlighted at a time.
  static const Style classDefaultStyle;
  static Style defaultStyle() noexcept { return classDefaultStyle; }

  // An empty rectangle leaves the size and place to the parent's layout.
  IListBox(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle(),
           const Style& style = defaultStyle());
  // Controls the list box with this id in the dialog `dialog`.
  IListBox(unsigned long id, IWindow* dialog);
  ~IListBox() override;
};

inline constexpr IListBox::Style IListBox::classDefaultStyle = IBaseListBox::visible | IBaseListBox::horizontalScroll;
