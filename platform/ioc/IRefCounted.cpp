#include "ioc/IRefCounted.hpp"

IRefCounted::IRefCounted() noexcept = default;

IRefCounted::~IRefCounted() = default;

void IRefCounted::addRef() noexcept
{
  count_.fetch_add(1, std::memory_order_relaxed);
}

void IRefCounted::removeRef() noexcept
{
  // acq_rel: everything done through other references happens before the
  // deletion.
  if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

unsigned long IRefCounted::useCount() const noexcept
{
  return count_.load(std::memory_order_acquire);
}
