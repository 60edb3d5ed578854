// IFrameWindow: a top-level window with a title bar, such as the program's
// main window.
//
// Its area, from the top: the menu bar (IMenuBar), the extensions above the
// client, the client window, the extensions below the client. An extension
// is a child window given a fixed height; it takes the frame's whole width.
// Extensions above the client stack downwards in the order they were added,
// the first at the top; extensions below the client stack downwards too,
// the first next to the client. An extension added with a thin line has a
// line of 1 pixel between itself and the client's side of it. The client
// takes what is left.
//
// A frame made with the `accelerator` style translates the keys of its
// accelerator table (IResourceLibrary::acceleratorTable) wherever the focus
// is inside it, before the window with the focus sees the key: the key
// posts the entry's command (WM_COMMAND, source CMDSRC_ACCELERATOR) to the
// frame. When the frame's menu bar has an item with that command id and the
// item is disabled, the key delivers nothing at all.
//
// Closing a frame (close, or the close button of its title bar) sends it the
// close message; its default processing hides the frame and ends the
// application's message loop, as the Presentation Manager's default does.
//
// The system command SC_HELPEXTENDED (WM_SYSCOMMAND, which a menu item of the
// system-command style posts) that no handler takes asks the help window
// associated with the frame for the frame's extended help (IHelpWindow); a
// frame without one does nothing.
//
// Dialogs. A frame made from a dialog template (the IResourceId
// constructors) is a dialog: its controls are made from the template's
// items, in their order, each a child window of the dialog with the item's
// id, owned by the dialog, at the item's place. Dialog units become pixels
// by the dialog font (IFont of the dialog: IPA Gothic at 15 pixels, whose
// average character width is 8 and character height 16): x * width / 4
// across, y * height / 8 upwards from the lower left corner. A control
// keeps its distance from the lower left corner when the dialog's size
// changes.
//
// A control of the dialog is an IWindow from the start (windowWithId finds
// it); the control classes' constructors that take an id and the dialog
// (IEntryField(104, dialog), IListBox(106, dialog), ...) make an object that
// controls it, and that object is then the control's window: events name
// it, windowWithId answers it. Deleting that object leaves the control in
// the dialog; the dialog's deletion destroys every control.
//
// What a dialog's controls deliver to the handlers attached to the dialog
// (or to the control itself, which is offered the event first):
//   push button pressed        command (ICommandHandler::command), its id,
//                              posted; Enter in the dialog presses the
//                              default push button, Esc gives command 2
//   list item double-clicked,  ISelectHandler::enter
//     or Enter in the list
//   check box / radio button   ISelectHandler::selected, after its state
//     clicked by the user        changed; the program's select() is silent
//   entry field, multi-line    IEditHandler::edit, on every change of the
//     edit text changed          text, the program's setText included
// Notifications (enter, selected, edit) are sent: the handler runs before
// the change returns. IControlEvent::controlId and controlWindow name the
// control; IEvent::window is the window whose handler is called.
//
// A dialog's default processing of a command that no handler took
// dismisses the dialog with the command id as its result; the close
// message (the title bar's close button) gives command 2, as cancel.
#pragma once

#include "ioc/IRectangle.hpp"
#include "ioc/IResourceId.hpp"
#include "ioc/IString.hpp"
#include "ioc/IStyle.hpp"
#include "ioc/IWindow.hpp"

class IFrameWindow : public IWindow {
public:
  using Style = IStyle<IFrameWindow>;

  // The bits are the Presentation Manager's FCF_ values.
  static const Style titleBar;
  static const Style systemMenu;
  static const Style minimizeButton;
  static const Style maximizeButton;
  static const Style sizingBorder;  // without it the frame keeps its size
  static const Style windowList;    // an entry in the desktop's list of windows
  // The status area of double-byte input; the desktop's input method shows
  // its own, so the style changes nothing here.
  static const Style appDBCSStatus;
  // The icon of the frame's resource id (IResourceLibrary::icon) is the
  // frame's icon, also when minimised.
  static const Style minimizedIcon;
  // The accelerator table of the frame's resource id.
  static const Style accelerator;
  // The first seven above.
  static const Style classDefaultStyle;
  static Style defaultStyle() noexcept { return classDefaultStyle; }

  enum Location { aboveClient, belowClient };
  enum SeparatorType { none, thinLine };

  // `parent` none is the desktop. The rectangle is in desktop coordinates;
  // an empty one leaves the size and place to the platform. The default
  // style, without icon or accelerators.
  explicit IFrameWindow(unsigned long id, IWindow* parent = nullptr, IWindow* owner = nullptr,
                        const IRectangle& rectangle = IRectangle());
  // A frame on the desktop with id `resourceId`; with minimizedIcon and
  // accelerator its icon and its accelerator table are the resources of
  // that id. A resource that was never registered gives no icon or no
  // accelerators.
  IFrameWindow(unsigned long resourceId, const Style& style);
  // The dialog of the template with this id (IResourceLibrary::dialog) on
  // the desktop, owned by `owner`; not shown until show or showModally. A
  // template that was never registered gives an empty dialog. (A plain
  // number, IFrameWindow(101, owner), is the frame of the first constructor,
  // with id 101 inside `owner`: the template's id is an IResourceId.)
  IFrameWindow(const IResourceId& dialogTemplate, IWindow* owner);
  // The same inside `parent`: a notebook page is made inside or owned by
  // its notebook, and INotebook::addLastPage moves it into its page area.
  IFrameWindow(const IResourceId& dialogTemplate, IWindow* parent, IWindow* owner);
  ~IFrameWindow() override;

  // Shows the frame modal to the application and runs the messages, those
  // of every other window included (a command posted to the main window is
  // handled meanwhile), until dismiss; answers the result. User-interface
  // thread. Answers at once, with result(), when the frame is gone or the
  // message loop ends while it runs.
  unsigned long showModally();
  // Ends showModally with `result` and hides the frame; on a frame that is
  // not shown modally it only hides it and sets the result.
  IFrameWindow& dismiss(unsigned long result);
  // The result of the last dismiss; 0 before.
  unsigned long result() const;
  bool isModal() const;

  IFrameWindow& setTitle(const char* title);
  IString title() const;

  // `extension` must be a child of the frame and neither its client nor its
  // menu bar. Adding a window again changes its place, height and line.
  IFrameWindow& addExtension(IWindow* extension, Location location, unsigned long height,
                             SeparatorType separator = thinLine);
  // `client` must be a child of the frame; none leaves the area empty.
  IFrameWindow& setClient(IWindow* client);
  IWindow* client() const;

  IFrameWindow& close();

protected:
  bool defaultProcedure(IEvent& event) override;
};

inline constexpr IFrameWindow::Style IFrameWindow::titleBar{0x00000001UL};
inline constexpr IFrameWindow::Style IFrameWindow::systemMenu{0x00000002UL};
inline constexpr IFrameWindow::Style IFrameWindow::sizingBorder{0x00000008UL};
inline constexpr IFrameWindow::Style IFrameWindow::minimizeButton{0x00000010UL};
inline constexpr IFrameWindow::Style IFrameWindow::maximizeButton{0x00000020UL};
inline constexpr IFrameWindow::Style IFrameWindow::windowList{0x00000800UL};
inline constexpr IFrameWindow::Style IFrameWindow::minimizedIcon{0x00004000UL};
inline constexpr IFrameWindow::Style IFrameWindow::accelerator{0x00008000UL};
inline constexpr IFrameWindow::Style IFrameWindow::appDBCSStatus{0x80000000UL};
inline constexpr IFrameWindow::Style IFrameWindow::classDefaultStyle{0x8000083BUL};
