// IRefCounted: the base of objects whose life is counted by IReference.
// The object deletes itself when the last reference is removed. Counting is
// safe across threads: a thread function made on one thread is released on
// another.
#pragma once

#include <atomic>

class IRefCounted {
public:
  IRefCounted(const IRefCounted&) = delete;
  IRefCounted& operator=(const IRefCounted&) = delete;

  void addRef() noexcept;
  void removeRef() noexcept;
  unsigned long useCount() const noexcept;

protected:
  IRefCounted() noexcept;
  virtual ~IRefCounted();

private:
  std::atomic<unsigned long> count_{0};
};
