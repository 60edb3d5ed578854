/*
 * Forwards both calls to the one PointerRouting instance, on the user-interface thread, and keeps
 * no state here.
 */
#include "ioc/IMousePointer.hpp"

#include "ioc/private/PointerRouting.hpp"
#include "ioc/private/UiCallQueue.hpp"

bool IMousePointer::show(const IPointerHandle& pointer)
{
  return ioc::onUiThread<bool>(false, [&] { return ioc::PointerRouting::instance().show(pointer); });
}

IPointerHandle IMousePointer::shown()
{
  return ioc::onUiThread<IPointerHandle>(IPointerHandle(), [] { return ioc::PointerRouting::instance().shown(); });
}
