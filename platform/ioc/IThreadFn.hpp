// IThreadFn: the work of one thread. Derive, override run and hand a new
// object to IThread through an IReference; the object is deleted when run
// has returned and the last reference is gone.
#pragma once

#include "ioc/IRefCounted.hpp"

class IThreadFn : public IRefCounted {
public:
  virtual void run() = 0;

protected:
  IThreadFn() noexcept;
  ~IThreadFn() override;
};
