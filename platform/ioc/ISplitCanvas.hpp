// ISplitCanvas: a canvas that shows its child windows side by side, in the
// order they were made, with a split bar between each two that the user
// can drag. The children share the canvas's width equally until the user
// first moves a bar; from then on a change of the canvas's width is shared
// out in proportion. Each child takes the canvas's whole height.
#pragma once

#include "ioc/ICanvas.hpp"

class ISplitCanvas : public ICanvas {
public:
  ISplitCanvas(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rectangle = IRectangle(),
               const Style& style = defaultStyle());
  ~ISplitCanvas() override;
};
