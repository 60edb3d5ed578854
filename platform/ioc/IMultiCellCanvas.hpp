// IMultiCellCanvas: a canvas that lays its child windows out in a grid of
// columns and rows, numbered from 1.
//
// A column is as wide as its set width or as the widest minimum width of a
// window that lies in it alone, whichever is more, and a row likewise for
// heights; a column or row without either is 0 wide or high. When the canvas
// is larger than all columns (rows) together, the expandable ones share the
// rest equally; when it is smaller, the last columns (rows) are cut off.
// A window placed in a cell takes the whole cell, or the cells it spans.
#pragma once

#include "ioc/ICanvas.hpp"

class IMultiCellCanvas : public ICanvas {
public:
  IMultiCellCanvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle(),
                   const Style& style = defaultStyle());
  ~IMultiCellCanvas() override;

  // `window` must be a child of the canvas. Placing it again moves it.
  IMultiCellCanvas& addToCell(IWindow* window, unsigned long column, unsigned long row, unsigned long columnRange = 1,
                              unsigned long rowRange = 1);
  IMultiCellCanvas& setColumnWidth(unsigned long column, unsigned long width, bool expandable = false);
  IMultiCellCanvas& setRowHeight(unsigned long row, unsigned long height, bool expandable = false);
  unsigned long columnWidth(unsigned long column) const;
  unsigned long rowHeight(unsigned long row) const;
  bool isColumnExpandable(unsigned long column) const;
  bool isRowExpandable(unsigned long row) const;
};
