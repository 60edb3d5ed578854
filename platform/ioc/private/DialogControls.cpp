/*
 * Carries control events to handlers and converts between the program's UTF-8 bytes and Qt's
 * UTF-16 text. A notification is offered to the control first and to its owner if no handler took
 * it, while a push button's command is posted to the owner directly. Byte limits and byte offsets
 * are mapped to whole characters, so text is not cut in the middle of one.
 */
#include "ioc/private/DialogControls.hpp"

#include "ioc/IEvent.hpp"
#include "ioc/private/ControlMessages.hpp"
#include "ioc/private/Messages.hpp"
#include "ioc/private/WindowCore.hpp"

#include <QImage>
#include <QPainter>
#include <QScrollBar>

namespace ioc {
namespace {

constexpr unsigned short pushButtonSource = 1;  // CMDSRC_PUSHBUTTON

// The handle travels as a pointer value; controlKindOf turns it back into a handle and looks the
// window up.
IEventData handleData(const WindowCore& core)
{
  return IEventData(static_cast<void*>(core.handle.asValue()));
}

unsigned long utf8Length(char32_t codePoint)
{
  if (codePoint < 0x80) return 1;
  if (codePoint < 0x800) return 2;
  if (codePoint < 0x10000) return 3;
  return 4;
}

}  // namespace

bool notifyControl(WindowCore& control, unsigned short code)
{
  // A handler may destroy the window during dispatch. This reference keeps the core's memory
  // valid, so that facade and owner can still be read afterwards.
  std::shared_ptr<WindowCore> keepAlive = control.shared_from_this();
  const IEventData parameter1(static_cast<unsigned short>(control.id), code);
  const IEventData parameter2 = handleData(control);
  if (control.facade != nullptr) {
    IEvent event(control.facade, controlMessage, parameter1, parameter2);
    if (control.dispatch(event)) return true;
  }
  // A handler of the control may have destroyed it, or its owner.
  if (control.facade == nullptr || control.owner == nullptr) return false;
  // The owner's core is held in the same way while its own handlers run.
  std::shared_ptr<WindowCore> owner = WindowCore::shared(*control.owner);
  IEvent event(owner->facade, controlMessage, parameter1, parameter2);
  return owner->dispatch(event);
}

ControlKind controlKindOf(const IEventData& parameter2)
{
  const auto handle = IWindowHandle(static_cast<IWindowHandle::Value>(parameter2.asPointer()));
  std::shared_ptr<WindowCore> core = WindowCore::fromHandle(handle);
  return core ? core->kind : ControlKind::none;
}

void postButtonCommand(WindowCore& button)
{
  if (button.owner == nullptr) return;
  WindowCore::post(button.owner->handle(), commandMessage,
                   IEventData(static_cast<unsigned short>(button.id), static_cast<unsigned short>(0)),
                   IEventData(pushButtonSource, static_cast<unsigned short>(0)));
}

QString qtText(const std::string& bytes)
{
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string bytesOf(const QString& text)
{
  return text.toUtf8().toStdString();
}

QString labelOf(const std::string& bytes)
{
  QString label = qtText(bytes);
  // Literal ampersands are doubled before tildes become ampersands; the other order would double
  // the mnemonic marks as well. "~Cut & Paste" becomes "&Cut && Paste".
  label.replace(QLatin1Char('&'), QStringLiteral("&&"));
  label.replace(QLatin1Char('~'), QLatin1Char('&'));
  return label;
}

int positionOfByte(const QString& text, unsigned long offset)
{
  unsigned long bytes = 0;
  for (int position = 0; position < text.size();) {
    const char32_t codePoint = text.at(position).isHighSurrogate() && position + 1 < text.size()
                                   ? QChar::surrogateToUcs4(text.at(position), text.at(position + 1))
                                   : text.at(position).unicode();
    const unsigned long length = utf8Length(codePoint);
    // For a text of a 1-byte, a 3-byte and a 1-byte character, offset 0 gives position 0, offsets
    // 1 to 3 give 1, offset 4 gives 2, and 5 or more gives the length, 3.
    if (offset < bytes + length) return position;
    bytes += length;
    // A character outside the basic plane fills two QChars and four bytes, so both counters must
    // step over the whole pair.
    position += codePoint >= 0x10000 ? 2 : 1;
  }
  return static_cast<int>(text.size());
}

unsigned long byteOfPosition(const QString& text, int position)
{
  return static_cast<unsigned long>(text.left(position).toUtf8().size());
}

// --- Entry field --------------------------------------------------------------

EntryFieldWidget::EntryFieldWidget(QWidget* parent) : QLineEdit(parent)
{
  // The field is the validator's parent and so deletes it.
  setValidator(new Limit(*this));
}

QValidator::State EntryFieldWidget::Limit::validate(QString& input, int&) const
{
  // The limit counts bytes, not characters: with 32, ten 3-byte characters fit (30 bytes) and an
  // eleventh is refused. Answering Invalid rather than Intermediate makes Qt reject the edit at
  // once.
  return static_cast<unsigned long>(input.toUtf8().size()) <= field_.limit_ ? Acceptable : Invalid;
}

void EntryFieldWidget::setLimit(unsigned long bytes)
{
  limit_ = bytes;
  // Lowering the limit cuts a text that is now too long; one that fits is left untouched, so no
  // change signal fires.
  if (static_cast<unsigned long>(text().toUtf8().size()) > limit_) setBytes(bytesOf(text()));
}

void EntryFieldWidget::setBytes(const std::string& bytes)
{
  QString value = qtText(bytes);
  // Whole characters only: the longest start whose UTF-8 fits.
  value.truncate(positionOfByte(value, limit_));
  setText(value);
}

// --- Multi-line edit ------------------------------------------------------------

MultiLineEditWidget::MultiLineEditWidget(QWidget* parent, unsigned long style) : QPlainTextEdit(parent)
{
  setLineWrapMode((style & IControlTemplate::wordWrap) != 0 ? LineWrapMode::WidgetWidth : LineWrapMode::NoWrap);
  setVerticalScrollBarPolicy((style & IControlTemplate::verticalScroll) != 0 ? Qt::ScrollBarAlwaysOn
                                                                             : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy((style & IControlTemplate::horizontalBar) != 0 ? Qt::ScrollBarAlwaysOn
                                                                              : Qt::ScrollBarAlwaysOff);
  if ((style & IControlTemplate::border) == 0) setFrameShape(QFrame::NoFrame);
  // Tab moves on to the next control, as in the dialog's other controls.
  setTabChangesFocus(true);
  // Connected first: the edit event that follows already sees the change.
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!setting_) asSet_ = false;
  });
}

// The bytes and asSet_ are stored before setPlainText, because its textChanged signal can reach
// handlers that call bytes(). While setting_ is true, that signal does not count as a change by
// the user.
void MultiLineEditWidget::setBytes(const std::string& bytes)
{
  setBytes_ = bytes;
  asSet_ = true;
  setting_ = true;
  setPlainText(qtText(bytes));
  setting_ = false;
}

std::string MultiLineEditWidget::bytes() const
{
  return asSet_ ? setBytes_ : bytesOf(toPlainText());
}

// --- Icon ---------------------------------------------------------------------------

void IconWidget::paintEvent(QPaintEvent*)
{
  if (picture_.isNull()) return;
  QPainter painter(this);
  // The picture sits on the lower edge: one 32 high in a widget 40 high is drawn from y 8.
  painter.drawPixmap(0, height() - picture_.height(), picture_);
}

QPixmap pictureOfPointer(unsigned long id)
{
  std::optional<IBitmapTemplate> picture;
  if (auto pointer = IResourceLibrary::pointer(id)) {
    picture = pointer->image;
  } else {
    picture = IResourceLibrary::icon(id);
  }
  if (!picture || picture->width == 0 || picture->height == 0) return QPixmap();
  const QImage image(reinterpret_cast<const uchar*>(picture->pixels.data()), static_cast<int>(picture->width),
                     static_cast<int>(picture->height), static_cast<qsizetype>(picture->width * 4),
                     QImage::Format_ARGB32);
  // The image merely refers to the pixels of the local template, which ends with this function;
  // the copy gives the result data of its own.
  return QPixmap::fromImage(image.copy());
}

}  // namespace ioc
