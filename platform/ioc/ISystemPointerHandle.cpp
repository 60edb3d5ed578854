/*
 * Turns a system pointer's identifier into a handle number by adding a fixed base, and back by
 * subtracting it. Both directions check the same list of identifiers, so a number outside it gives
 * the null handle or 0.
 */
#include "ioc/ISystemPointerHandle.hpp"

namespace {

// A system pointer's handle is its identifier above a base that no other
// handle of the library uses.
constexpr std::uintptr_t systemBase = 0x5000;

bool isSystemIdentifier(unsigned long id)
{
  switch (id) {
  case ISystemPointerHandle::arrow:
  case ISystemPointerHandle::text:
  case ISystemPointerHandle::wait:
  case ISystemPointerHandle::size:
  case ISystemPointerHandle::move:
  case ISystemPointerHandle::sizeNWSE:
  case ISystemPointerHandle::sizeNESW:
  case ISystemPointerHandle::sizeWE:
  case ISystemPointerHandle::sizeNS:
  case ISystemPointerHandle::illegal: return true;
  }
  return false;
}

}  // namespace

ISystemPointerHandle::ISystemPointerHandle(Identifier id) noexcept
    : IPointerHandle(isSystemIdentifier(id) ? fromNumber(systemBase + id) : IPointerHandle())
{}

unsigned long ISystemPointerHandle::identifierOf(const IPointerHandle& handle) noexcept
{
  const std::uintptr_t number = handle.asNumber();
  // Keeps the unsigned subtraction from wrapping; 0x5009 gives 9, while 0x500A gives 10, which is
  // not listed and ends as 0.
  if (number <= systemBase) return 0;
  const std::uintptr_t id = number - systemBase;
  return isSystemIdentifier(id) ? static_cast<unsigned long>(id) : 0;
}
