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
class IFont;
class IFrameWindow;
class IHandler;
class IKeyboardEvent;
class IKeyboardHandler;
class IListBox;
class IListBoxDrawItemEvent;
class IListBoxDrawItemHandler;
class IMenu;
class IMenuEvent;
class IMenuHandler;
class IMessageBox;
class IMultiCellCanvas;
class IPoint;
class IPopUpMenu;
class IPresSpace;
class IPresSpaceHandle;
class IRectangle;
class IRefCounted;
class IResourceLibrary;
class ISelectHandler;
class ISize;
class IStaticText;
class IString;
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
