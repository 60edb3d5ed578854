// Forward declarations of the class library's classes, for headers that only
// name them.
#pragma once

class IApplication;
class ICurrentApplication;
class IColor;
class ICommandEvent;
class ICommandHandler;
class IEvent;
class IEventData;
class IFont;
class IFrameWindow;
class IHandler;
class IMessageBox;
class IRectangle;
class IRefCounted;
class ISize;
class IStaticText;
class IString;
class IThread;
class IThreadFn;
class IWindow;
class IWindowHandle;
template <class T>
class IReference;
