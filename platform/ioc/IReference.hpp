// IReference: a counted reference to an IRefCounted object. The object lives
// while any reference to it does.
#pragma once

#include <utility>

// Owns one count on its object: building from a pointer or another reference adds it, and reset(),
// which the destructor also calls, gives it back. A move hands the pointer over and leaves the
// count alone.
template <class T>
class IReference {
public:
  IReference() noexcept = default;
  IReference(T* object) noexcept : object_(object)
  {
    if (object_ != nullptr) object_->addRef();
  }
  IReference(const IReference& other) noexcept : IReference(other.object_) {}
  IReference(IReference&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  IReference(const IReference<U>& other) noexcept : IReference(other.valueAddress())
  {}
  ~IReference() { reset(); }

  // The by-value parameter holds its own count before the swap and releases the old object as it
  // dies, so self-assignment works.
  IReference& operator=(IReference other) noexcept
  {
    std::swap(object_, other.object_);
    return *this;
  }

  T* operator->() const noexcept { return object_; }
  T& operator*() const noexcept { return *object_; }
  T* valueAddress() const noexcept { return object_; }
  explicit operator bool() const noexcept { return object_ != nullptr; }

  void reset() noexcept
  {
    // The member is already null when removeRef() runs, so a destructor that reaches this
    // reference finds it empty.
    if (object_ != nullptr) std::exchange(object_, nullptr)->removeRef();
  }

private:
  T* object_ = nullptr;
};
