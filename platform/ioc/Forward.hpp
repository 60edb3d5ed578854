// Forward declarations of the class library's classes, for headers that only
// name them.
#pragma once

class IApplication;
class IBaseListBox;
class ICanvas;
class IColor;
class ICommandEvent;
class ICommandHandler;
class IControlEvent;
class ICurrentApplication;
class IDrawItemEvent;
class IEvent;
class IEventData;
class IFlyOverHelpHandler;
class IFlyText;
class IFont;
class IFrameWindow;
class IGraphicPushButton;
class IHandler;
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
class IPoint;
class IPointerHandle;
class IPopUpMenu;
class IPresSpace;
class IPresSpaceHandle;
class IRectangle;
class IRefCounted;
class IResourceId;
class IResourceLibrary;
class ISelectHandler;
class ISize;
class ISplitCanvas;
class IStaticText;
class IString;
class ISystemPointerHandle;
class IThread;
class IThreadFn;
class IUserInterfaceThread;
class IWindow;
class IWindowHandle;
template <class T>
class IReference;
template <class Owner>
class IStyle;

// What stands behind the public classes; defined in private/.
namespace ioc {
class WindowCore;
struct OwnerItem;
}  // namespace ioc
