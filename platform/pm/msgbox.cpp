// The message box call.
#include "pm/pm.hpp"

#include "ioc/IMessageBox.hpp"
#include "pm/private.hpp"

namespace {

ULONG answerOf(IMessageBox::Response response)
{
  switch (response) {
  case IMessageBox::enter: return MBID_ENTER;
  case IMessageBox::ok: return MBID_OK;
  case IMessageBox::cancel: return MBID_CANCEL;
  case IMessageBox::abort: return MBID_ABORT;
  case IMessageBox::retry: return MBID_RETRY;
  case IMessageBox::ignore: return MBID_IGNORE;
  case IMessageBox::yes: return MBID_YES;
  case IMessageBox::no: return MBID_NO;
  case IMessageBox::unknown: return MBID_ERROR;
  }
  // Reached only by a value outside the listed enumerators; it is answered like unknown, so the
  // caller still gets a defined MBID_ value.
  return MBID_ERROR;
}

// The class library's style bits are these flags.
static_assert(IMessageBox::yesNoCancelButton.asUnsignedLong() == MB_YESNOCANCEL);
// WinMessageBox hands its style word to the class library without translating it, so these values
// must agree bit for bit. A constant changed on one side alone stops the build here.
static_assert(IMessageBox::enterCancelButton.asUnsignedLong() == MB_ENTERCANCEL);
static_assert(IMessageBox::queryIcon.asUnsignedLong() == MB_QUERY);
static_assert(IMessageBox::warningIcon.asUnsignedLong() == MB_WARNING);
static_assert(IMessageBox::informationIcon.asUnsignedLong() == MB_INFORMATION);
static_assert(IMessageBox::errorIcon.asUnsignedLong() == MB_ERROR);
static_assert(IMessageBox::defButton3.asUnsignedLong() == MB_DEFBUTTON3);
static_assert(IMessageBox::systemModal.asUnsignedLong() == MB_SYSTEMMODAL);
static_assert(IMessageBox::moveable.asUnsignedLong() == MB_MOVEABLE);

}  // namespace

// WinMessageBox
ULONG WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ title, ULONG id, ULONG style)
{
  PM_TRACE("msgbox", "WinMessageBox(%p, %p, \"%s\", \"%s\", %u, 0x%04x)", static_cast<void*>(parent),
           static_cast<void*>(owner), text != nullptr ? text : "", title != nullptr ? title : "",
           static_cast<unsigned>(id), static_cast<unsigned>(style));
  HWND boxOwner = owner;
  // An owner that is given wins over the parent. With no owner and the desktop as parent, the
  // handle stays null and the box is made without an owner window.
  if (boxOwner == nullptr && parent != HWND_DESKTOP) boxOwner = parent;
  IMessageBox box{IWindowHandle(boxOwner)};
  // A null title is left unset rather than set to an empty text, so that the owner's frame title
  // can take its place.
  if (title != nullptr) box.setTitle(title);
  return answerOf(box.show(text, IMessageBox::Style(style)));
}
