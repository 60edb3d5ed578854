// What the files of the Control Program layer share and callers never see.
#pragma once

#include "dos/os2types.hpp"
#include "dos/trace.hpp"

#include <string>

namespace dos {

// The one place where a POSIX errno becomes a return code: every call that
// fails on the host ends through it. The second form is for a failure on a
// path that the caller gave, where what is missing decides between 2, 3 and
// 21. A call that knows better for one errno (nothing is written through a
// symbolic link) decides before calling it.
APIRET errnoToRet(int err);

// What the host path of a failed call named. It decides what a missing
// object (ENOENT) and a file where a directory belongs (ENOTDIR) answer.
enum class PathRole {
  // The object the call works on: ENOENT is 2 where the directory that would
  // hold it exists, else what `way` answers; ENOTDIR is 3.
  object,
  // A directory on the way to the object: 3, or 21 when the mapped directory
  // of the path's drive is itself gone.
  way,
  // The directory that the call works in: 3.
  directory,
  // The mapped directory of a drive: 21, a drive without its medium.
  driveRoot,
};

// `host` is the path the failed host call was given, or the object's path
// for a failure on its way.
APIRET errnoToRet(int err, PathRole role, const std::string& host);

}  // namespace dos
