// Internal to the class library: the presentation space behind an
// IPresSpaceHandle, a QPainter on a window's drawing area for the time of
// one draw event, with the drawing operations behind IPresSpace.
//
// Window coordinates are IPresSpace's: origin at the lower left corner of
// the drawing area, y growing upwards; a rectangle includes its left and
// bottom edges and excludes its right and top edges, as the Presentation
// Manager's rectangles do. User-interface thread only.
#pragma once

#include "ioc/IPresSpace.hpp"
#include "ioc/IPresSpaceHandle.hpp"

#include <QColor>
#include <QRect>

class QPainter;
class QString;

namespace ioc {

class PresSpace {
public:
  // `height` is the height of the drawing area, in pixels. The space is
  // live, and its handle accepted, until it is destroyed.
  PresSpace(QPainter& painter, int height);
  ~PresSpace();
  PresSpace(const PresSpace&) = delete;
  PresSpace& operator=(const PresSpace&) = delete;

  IPresSpaceHandle handle() const noexcept;
  // The live space behind a handle; none for a handle whose space is gone,
  // and on any thread but the user-interface thread.
  static PresSpace* fromHandle(IPresSpaceHandle handle);

  QPainter& painter() const noexcept { return painter_; }
  // A rectangle of window coordinates in the painter's coordinates.
  QRect toDevice(long left, long bottom, long right, long top) const noexcept;

  void fill(const QRect& area, const QColor& color);
  // Inverts every pixel of the area: twice gives the original back.
  void invert(const QRect& area);
  // One line of text in the painter's font, aligned inside `area` and cut
  // at its edges. With a background colour, the text stands on that colour
  // from its first to its last character that is not a blank (ASCII or
  // full-width), so that the blanks that pad a column never paint over a
  // neighbouring column's text.
  void drawText(const QRect& area, const QString& text, const QColor& foreground, const QColor* background,
                IPresSpace::HorizontalAlignment horizontal, IPresSpace::VerticalAlignment vertical);

private:
  QPainter& painter_;
  int height_;
};

}  // namespace ioc
