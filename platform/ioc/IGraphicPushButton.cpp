#include "ioc/IGraphicPushButton.hpp"

#include "ioc/IResourceLibrary.hpp"
#include "ioc/private/ApplicationCore.hpp"
#include "ioc/private/ControlMessages.hpp"
#include "ioc/private/GraphicButtonWidget.hpp"
#include "ioc/private/Messages.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QImage>

using ioc::GraphicButtonWidget;
using ioc::WindowCore;

namespace {

constexpr unsigned short pushButtonSource = 1;     // CMDSRC_PUSHBUTTON
constexpr unsigned short clickedNotification = 1;  // BN_CLICKED
constexpr char notifiesProperty[] = "iocNotifies";

QPixmap pictureOf(unsigned long bitmapId)
{
  std::optional<IBitmapTemplate> bitmap = IResourceLibrary::bitmap(bitmapId);
  if (!bitmap || bitmap->width == 0 || bitmap->height == 0) return QPixmap();
  // The library holds exactly width * height pixels, row by row from the top.
  const QImage image(reinterpret_cast<const uchar*>(bitmap->pixels.data()), static_cast<int>(bitmap->width),
                     static_cast<int>(bitmap->height), static_cast<qsizetype>(bitmap->width * 4),
                     QImage::Format_ARGB32);
  return QPixmap::fromImage(image.copy());
}

GraphicButtonWidget* buttonWidgetOf(const IGraphicPushButton& button)
{
  return static_cast<GraphicButtonWidget*>(WindowCore::of(button).widget.data());
}

}  // namespace

IGraphicPushButton::IGraphicPushButton(unsigned long id, IWindow* parent, IWindow* owner, unsigned long bitmapId,
                                       const IRectangle& rectangle, const Style& style)
{
  ioc::ApplicationCore::ensure();
  ioc::onUiThread([&] {
    auto* widget = new GraphicButtonWidget(WindowCore::parentWidget(parent), pictureOf(bitmapId));
    widget->setFocusPolicy((style & tabStop) == tabStop ? Qt::TabFocus : Qt::NoFocus);
    WindowCore::attach(*this, widget, id, parent, owner, rectangle);
    const IWindowHandle self = handle();
    const auto commandId = static_cast<unsigned short>(id);
    QObject::connect(widget, &QAbstractButton::clicked, widget, [widget, self, commandId] {
      std::shared_ptr<WindowCore> core = WindowCore::fromHandle(self);
      if (!core || core->owner == nullptr) return;
      const IWindowHandle owner = core->owner->handle();
      if (widget->property(notifiesProperty).toBool()) {
        WindowCore::post(owner, ioc::controlMessage, IEventData(commandId, clickedNotification),
                         IEventData(static_cast<void*>(self.asValue())));
      }
      WindowCore::post(owner, ioc::commandMessage, IEventData(commandId, static_cast<unsigned short>(0)),
                       IEventData(pushButtonSource, static_cast<unsigned short>(0)));
    });
    if ((style & visible) == visible) widget->setVisible(true);
  });
}

IGraphicPushButton::~IGraphicPushButton() = default;

IGraphicPushButton& IGraphicPushButton::enableSizeToGraphic(bool enable)
{
  ioc::onUiThread([&] {
    if (GraphicButtonWidget* widget = buttonWidgetOf(*this)) widget->setSizeToPicture(enable);
  });
  return *this;
}

bool IGraphicPushButton::isSizeToGraphic() const
{
  return ioc::onUiThread<bool>(false, [this] {
    GraphicButtonWidget* widget = buttonWidgetOf(*this);
    return widget != nullptr && widget->sizesToPicture();
  });
}

IGraphicPushButton& IGraphicPushButton::enableNotification(bool enable)
{
  ioc::onUiThread([&] {
    if (GraphicButtonWidget* widget = buttonWidgetOf(*this)) widget->setProperty(notifiesProperty, enable);
  });
  return *this;
}

bool IGraphicPushButton::isNotificationEnabled() const
{
  return ioc::onUiThread<bool>(false, [this] {
    GraphicButtonWidget* widget = buttonWidgetOf(*this);
    return widget != nullptr && widget->property(notifiesProperty).toBool();
  });
}
