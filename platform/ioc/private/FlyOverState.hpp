// Internal to the class library: what a fly-over help handler keeps between
// the mouse's moves, and its timer.
#pragma once

#include "ioc/IString.hpp"
#include "ioc/IWindowHandle.hpp"

#include <QObject>
#include <QTimer>

namespace ioc {

class FlyOverState : public QObject {
public:
  FlyOverState(IWindowHandle flyText, IWindowHandle longText, int initialDelay, int delay);

  // The mouse is over the window `windowId` inside `canvas`; the canvas's
  // own id means over no child.
  void mouseOver(IWindowHandle canvas, unsigned long windowId);
  // The mouse has left the window `windowId` inside `canvas`, or the canvas.
  void mouseLeft(IWindowHandle canvas, unsigned long windowId);

  long flyTextOffset = 0;
  long longTextOffset = 0;

private:
  void showTexts();
  // Takes the texts down; the long text goes back to what it was unless
  // someone changed it meanwhile.
  void hideTexts();

  const IWindowHandle flyText_;
  const IWindowHandle longText_;
  const int initialDelay_;
  const int delay_;
  QTimer timer_;

  IWindowHandle canvas_;
  unsigned long pending_ = 0;  // the child whose texts the timer shows; 0 none
  unsigned long shown_ = 0;    // the child whose texts show now; 0 none
  // A text showed and the mouse went straight on to another child: the
  // next texts wait the shorter delay.
  bool moving_ = false;
  IString savedLongText_;
  IString shownLongText_;
  bool longTextShown_ = false;
};

}  // namespace ioc
