/*
 * Looks up the presentation space behind a handle, converts window edges and colours to Qt's types
 * and lets the space draw. The lookup is repeated in each call and its pointer is never kept, so a
 * handle that names nothing any more yields false.
 */
#include "ioc/IPresSpace.hpp"

#include "ioc/IColor.hpp"
#include "ioc/private/PresSpace.hpp"

#include <QColor>
#include <QRect>
#include <QString>

namespace {

QColor qtColor(const IColor& color)
{
  return QColor(color.redMix(), color.greenMix(), color.blueMix());
}

// The edges go over unsorted, in the order left, bottom, right, top; turning them into a device
// rectangle is the space's work.
QRect deviceRect(const ioc::PresSpace& space, const IPresSpace::Edges& area)
{
  return space.toDevice(area.left, area.bottom, area.right, area.top);
}

}  // namespace

bool IPresSpace::isLive(IPresSpaceHandle space)
{
  return ioc::PresSpace::fromHandle(space) != nullptr;
}

bool IPresSpace::fill(IPresSpaceHandle space, const Edges& area, const IColor& color)
{
  ioc::PresSpace* live = ioc::PresSpace::fromHandle(space);
  if (live == nullptr) return false;
  live->fill(deviceRect(*live, area), qtColor(color));
  return true;
}

bool IPresSpace::invert(IPresSpaceHandle space, const Edges& area)
{
  ioc::PresSpace* live = ioc::PresSpace::fromHandle(space);
  if (live == nullptr) return false;
  live->invert(deviceRect(*live, area));
  return true;
}

bool IPresSpace::drawText(IPresSpaceHandle space, const Edges& area, std::string_view text, const IColor& foreground,
                          const IColor& background, HorizontalAlignment horizontal, VerticalAlignment vertical)
{
  ioc::PresSpace* live = ioc::PresSpace::fromHandle(space);
  if (live == nullptr) return false;
  const QColor backgroundColor = qtColor(background);
  // The length is passed along, so the view needs no terminating zero.
  live->drawText(deviceRect(*live, area), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                 qtColor(foreground), &backgroundColor, horizontal, vertical);
  return true;
}
