// DosCopyGroup: copies that replace files, forced to the medium together.
//
// DosCopy forces each copy that replaces a file to the medium on its own
// before its rename, so that after a power cut the target holds its old
// content or its new one. A group keeps that guarantee with one flush per
// file system for all of its copies: each copy is written into its temporary
// file beside the target, as DosCopy writes it; commit then flushes the
// file systems of the waiting temporary files once each and only then renames
// each over its target, in the order added.
#pragma once

#include "dos/dosfile.hpp"

#include <memory>
#include <vector>

namespace dos {
struct PreparedCopy;
}

class DosCopyGroup {
public:
  DosCopyGroup();
  DosCopyGroup(const DosCopyGroup&) = delete;
  DosCopyGroup& operator=(const DosCopyGroup&) = delete;
  // Drops the copies still waiting, as discard does.
  ~DosCopyGroup();

  // Copies as DosCopy does, with its checks and answers. A copy onto no file
  // has no old content to keep and goes into place at once (`waiting`
  // false). A copy that replaces a file stops before its rename and waits in
  // its temporary file for commit (`waiting` true); the target is not
  // touched yet. On a failure nothing is left behind.
  APIRET add(PCSZ pszSource, PCSZ pszTarget, ULONG ulOption, bool& waiting);
  std::size_t size() const noexcept { return waiting_.size(); }

  // Forces the waiting copies to the medium, one flush per file system, and
  // then renames each over its target, each just after DosCopy's check that
  // the target is still the one it saw (else ERROR_SHARING_VIOLATION, the
  // target kept). Answers each waiting copy's result, in the order added; a
  // failed flush fails them all and renames none. Temporary files of failed
  // copies are removed. The group is empty afterwards.
  std::vector<APIRET> commit();
  // Removes the temporary files of the waiting copies; their targets stay as
  // they were.
  void discard();

private:
  std::vector<std::unique_ptr<dos::PreparedCopy>> waiting_;
};
