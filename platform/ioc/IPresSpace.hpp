// IPresSpace: drawing on the presentation space behind a handle, as the
// Presentation Manager's drawing calls (WinFillRect, WinDrawText,
// WinInvertRect) do it.
//
// Coordinates are the window's: origin at the lower left corner of the
// drawing area, y growing upwards. An area is given by its edges as the
// calls get them, not sorted: it includes its left and bottom edges and
// excludes its right and top edges. Every operation refuses (false, nothing
// drawn) a handle whose presentation space is gone, its draw event being
// over, and any call off the user-interface thread.
#pragma once

#include "ioc/Forward.hpp"
#include "ioc/IPresSpaceHandle.hpp"

#include <string_view>

class IPresSpace {
public:
  enum HorizontalAlignment { alignLeft, alignCenter, alignRight };
  enum VerticalAlignment { alignTop, alignMiddle, alignBottom };

  struct Edges {
    long left;
    long bottom;
    long right;
    long top;
  };

  // Whether the handle names a presentation space that may be drawn on now.
  static bool isLive(IPresSpaceHandle space);

  static bool fill(IPresSpaceHandle space, const Edges& area, const IColor& color);
  // Inverts every pixel of the area: twice gives the original back.
  static bool invert(IPresSpaceHandle space, const Edges& area);
  // One line of UTF-8 text in the space's font, aligned inside the area and
  // cut at its edges. The text stands on the background colour from its
  // first to its last character that is not a blank (ASCII or full-width),
  // so that the blanks that pad a column never paint over a neighbouring
  // column's text.
  static bool drawText(IPresSpaceHandle space, const Edges& area, std::string_view text, const IColor& foreground,
                       const IColor& background, HorizontalAlignment horizontal, VerticalAlignment vertical);

  IPresSpace() = delete;
};
