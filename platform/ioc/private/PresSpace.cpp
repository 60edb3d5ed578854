/*
 * Wraps the painter of one draw event and lends it out as a handle. The constructor adds the space
 * to a list of live spaces and the destructor removes it; fromHandle accepts a handle only while
 * its space is in that list. Callers turn window coordinates into the painter's with toDevice and
 * pass the result to fill, invert and drawText.
 */
#include "ioc/private/PresSpace.hpp"

#include "ioc/private/UiCallQueue.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <vector>

namespace ioc {
namespace {

// The spaces of the draw events being handled now; nested draws (a handler
// that makes another window draw at once) stack up. User-interface thread only.
std::vector<const PresSpace*>& liveSpaces()
{
  static std::vector<const PresSpace*>* const spaces = new std::vector<const PresSpace*>;
  return *spaces;
}

bool isBlank(QChar character)
{
  return character == QLatin1Char(' ') || character == QChar(0x3000);
}

}  // namespace

// The painter is held by reference and has to outlive the space.
PresSpace::PresSpace(QPainter& painter, int height) : painter_(painter), height_(height)
{
  liveSpaces().push_back(this);
}

PresSpace::~PresSpace()
{
  std::erase(liveSpaces(), this);
}

IPresSpaceHandle PresSpace::handle() const noexcept
{
  // The handle is the address of the space itself.
  return IPresSpaceHandle(reinterpret_cast<IPresSpaceHandle::Value>(const_cast<PresSpace*>(this)));
}

PresSpace* PresSpace::fromHandle(IPresSpaceHandle handle)
{
  // The list has no lock, so the thread is checked before it is read.
  if (!handle.isValid() || !UiCallQueue::instance().runsOnUiThread()) return nullptr;
  const auto& spaces = liveSpaces();
  auto* wanted = reinterpret_cast<const PresSpace*>(handle.asValue());
  // Compares addresses only; a stale handle is never dereferenced.
  if (std::find(spaces.begin(), spaces.end(), wanted) == spaces.end()) return nullptr;
  return const_cast<PresSpace*>(wanted);
}

QRect PresSpace::toDevice(long left, long bottom, long right, long top) const noexcept
{
  // With height 100, left 10, bottom 20, right 50 and top 60 give x 10, y 40 and a size of 40 x
  // 40, so the rows run from 40 to 79.
  return QRect(static_cast<int>(left), height_ - static_cast<int>(top), static_cast<int>(right - left),
               static_cast<int>(top - bottom));
}

void PresSpace::fill(const QRect& area, const QColor& color)
{
  painter_.fillRect(area, color);
}

void PresSpace::invert(const QRect& area)
{
  painter_.save();
  // This mode ignores the source colour, so the black below has no effect. Saving and restoring
  // keeps the mode from later drawing.
  painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
  painter_.fillRect(area, Qt::black);
  painter_.restore();
}

void PresSpace::drawText(const QRect& area, const QString& text, const QColor& foreground, const QColor* background,
                         IPresSpace::HorizontalAlignment horizontal, IPresSpace::VerticalAlignment vertical)
{
  if (area.isEmpty() || text.isEmpty()) return;
  const QFontMetrics metrics(painter_.font());
  const int width = metrics.horizontalAdvance(text);
  int x = area.left();
  switch (horizontal) {
  case IPresSpace::alignLeft: break;
  // Text of 40 pixels in an area of 100 starts 30 in. Text of 120 starts 10 to the left and is cut
  // at both edges.
  case IPresSpace::alignCenter: x += (area.width() - width) / 2; break;
  case IPresSpace::alignRight: x = area.right() + 1 - width; break;
  }
  int y = area.top();
  switch (vertical) {
  case IPresSpace::alignTop: break;
  case IPresSpace::alignMiddle: y += (area.height() - metrics.height()) / 2; break;
  case IPresSpace::alignBottom: y = area.bottom() + 1 - metrics.height(); break;
  }
  painter_.save();
  // Intersecting keeps a clip that the painter already has.
  painter_.setClipRect(area, Qt::IntersectClip);
  if (background != nullptr) {
    // For two blanks, AB and one blank, first is 2 and end is 4, so only the width of AB is
    // filled. Text made of blanks alone gets no background.
    qsizetype first = 0;
    while (first < text.size() && isBlank(text[first])) ++first;
    qsizetype end = text.size();
    while (end > first && isBlank(text[end - 1])) --end;
    if (end > first) {
      const int leading = metrics.horizontalAdvance(text.left(first));
      const int inked = metrics.horizontalAdvance(text.mid(first, end - first));
      painter_.fillRect(QRect(x + leading, y, inked, metrics.height()), *background);
    }
  }
  painter_.setPen(foreground);
  // Qt places text by its baseline, hence the ascent added to the top edge.
  painter_.drawText(QPoint(x, y + metrics.ascent()), text);
  painter_.restore();
}

}  // namespace ioc
