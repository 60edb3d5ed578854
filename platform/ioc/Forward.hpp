// Forward declarations of the class library's classes, for headers that only
// name them.
#pragma once

// Introduces types that stay incomplete until their own headers are included. That is enough to
// declare pointers, references and function signatures, and it spares headers from including each
// other; creating an object, calling a member or deriving from a class needs the full definition.
class IApplication;
class IBaseListBox;
class ICanvas;
class ICheckBox;
class IColor;
class ICommandEvent;
class ICommandHandler;
class IControlEvent;
class ICurrentApplication;
class IDrawItemEvent;
class IEditHandler;
class IEntryField;
class IEvent;
class IEventData;
class IFlyOverHelpHandler;
class IFlyText;
class IFont;
class IFrameWindow;
class IGraphicPushButton;
class IHandler;
class IHelpHandler;
class IHelpTutorialEvent;
class IHelpWindow;
class IKeyboardEvent;
class IKeyboardHandler;
class IListBox;
class IListBoxDrawItemEvent;
class IListBoxDrawItemHandler;
class IMenu;
class IMenuBar;
class IMenuEvent;
class IMenuHandler;
class IMessageBox;
class IMouseHandler;
class IMousePointer;
class IMousePointerEvent;
class IMultiCellCanvas;
class IMultiLineEdit;
class INotebook;
class IPoint;
class IPointerHandle;
class IPopUpMenu;
class IPresSpace;
class IPresSpaceHandle;
class IPushButton;
class IRadioButton;
class IRange;
class IRectangle;
class IRefCounted;
class IResourceId;
class IResourceLibrary;
class ISelectHandler;
class ISettingButton;
class ISize;
class ISplitCanvas;
class IStaticText;
class IString;
class ISystemPointerHandle;
class ITextControl;
class IThread;
class IThreadFn;
class IUserInterfaceThread;
class IWindow;
class IWindowHandle;
// The definition must take the same single type parameter, or a source that sees both does not
// compile.
template <class T>
class IReference;
template <class Owner>
class IStyle;

// What stands behind the public classes; defined in private/.
namespace ioc {
// Public headers can hold pointers to these two without pulling in the private headers.
class WindowCore;
struct OwnerItem;
}  // namespace ioc
