// IResourceId: the number of a resource of the program's resource library
// (IResourceLibrary), where an operation takes either a value or the
// resource that holds it: IStaticText::setText(IResourceId(2100)) shows
// string 2100.
#pragma once

class IResourceId {
public:
  constexpr explicit IResourceId(unsigned long id) noexcept : id_(id) {}

  constexpr unsigned long id() const noexcept { return id_; }

private:
  unsigned long id_;
};
