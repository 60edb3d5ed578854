// Internal to the class library: the widget of a graphic push button.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace ioc {

class GraphicButtonWidget : public QAbstractButton {
public:
  GraphicButtonWidget(QWidget* parent, QPixmap picture);

  const QPixmap& picture() const { return picture_; }
  // On: exactly as large as the picture, drawn without a face.
  void setSizeToPicture(bool on);
  bool sizesToPicture() const { return sizeToPicture_; }

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QPixmap picture_;
  bool sizeToPicture_ = false;
};

}  // namespace ioc
