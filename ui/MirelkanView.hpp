// MirelkanView: one side of the main window: from top to bottom the title
// line (the directory whose files this side copies), the info line (the
// side's progress, summaries and end texts, written by the chain and the
// list) and the side's file list, which fills the rest.
//
// The views are made once, by the main window, and live until the process
// ends: the left one (id 1020) for directory 1 against directory 2, the
// right one (1021) for directory 2 against directory 1.
#pragma once

#include "ioc/IMultiCellCanvas.hpp"
#include "ioc/IString.hpp"

class IStaticText;
class MirelkanCanvas;

class MirelkanView : public IMultiCellCanvas {
public:
  // `side` and `style` are not used: the canvas always has the class's
  // default style. The list's chain has the view's parent as its owner
  // window until the main window attaches itself.
  MirelkanView(unsigned long id, IWindow* parent, IWindow* owner, char side, const IRectangle& rect,
               const IMultiCellCanvas::Style& style);
  // Deletes the info line, the title line and the list, in this order.
  ~MirelkanView() override;

  // The title: "[" + dir + "] からコピーされるファイル". User-interface thread.
  void setDirectory(IString dir);
  // On the scan thread: the list scans `dir` against `other`.
  void make_chain(IString dir, IString other);

  MirelkanCanvas* list = nullptr;    // id 1000, also the side's chain
  IStaticText* infoText = nullptr;   // id 1017, attached to the chain
  IStaticText* titleText = nullptr;  // id 1018
};
