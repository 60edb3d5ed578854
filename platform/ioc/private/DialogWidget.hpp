// Internal to the class library: the widget of a dialog, a frame made from
// a dialog template. Its controls keep their distance from its lower edge;
// Enter presses its default push button and Esc gives the cancel command,
// as a dialog's keys do on the Presentation Manager. A dialog page inside a
// notebook leaves both keys to the dialog around it.
#pragma once

#include "ioc/private/FrameWidget.hpp"

#include <QSize>

class QPushButton;

namespace ioc {

class DialogWidget : public FrameWidget {
public:
  DialogWidget(QWidget* parent, Qt::WindowFlags flags, QSize templateSize);

  // The visible, enabled default push button among the dialog's own
  // controls, those of its pages included; none when there is none.
  QPushButton* defaultButton() const;
  // Makes `button` the one default button of the dialog window it is in.
  static void makeDefault(QPushButton& button, bool on);

  QSize sizeHint() const override { return templateSize_; }

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  QSize templateSize_;
};

}  // namespace ioc
