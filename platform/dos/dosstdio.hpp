// The runtime's stream files on drive-form paths (dos_fopen), and whole-file
// replacements that never leave a half-written file (DosFileReplacement).
#pragma once

#include "dos/os2types.hpp"

#include <cstdio>
#include <string>

// dos_fopen: std::fopen on the host file that the drive-form `path` names,
// with the same modes ("r", "w", "a", each with "+", "b" or "x"). Opening a
// read-only file for writing fails with EACCES also for root, and the file is
// then not truncated. Answers nullptr with errno set: ENODEV for a drive that
// is not mapped, ENAMETOOLONG for a path too long, EINVAL for a bad mode.
FILE* dos_fopen(PCSZ path, const char* mode);

// A rewrite of a whole file: open() creates a temporary file beside the
// target, the caller writes the new content into stream(), and commit()
// flushes it to the medium and renames it over the target. Until commit()
// has succeeded the target is untouched; a replacement destroyed without a
// commit, and one whose commit fails, removes its temporary file. The new
// file keeps the permission bits of the one it replaces. A target that is a
// symbolic link has the file it names replaced; below a confined root (see
// dos/confine.hpp) it is refused, as a FIFO, socket or device is.
class DosFileReplacement {
public:
  DosFileReplacement() = default;
  DosFileReplacement(const DosFileReplacement&) = delete;
  DosFileReplacement& operator=(const DosFileReplacement&) = delete;
  ~DosFileReplacement();

  // Answers ERROR_ACCESS_DENIED when the target is read-only, a directory, or
  // stands in a directory whose owner may not write it (both also for root),
  // ERROR_WRITE_PROTECT on a read-only medium, ERROR_PATH_NOT_FOUND when the
  // directory is missing.
  APIRET open(PCSZ path);
  FILE* stream() const { return stream_; }
  // Answers ERROR_DISK_FULL and the like when the content cannot be written
  // out; the target then stays as it was.
  APIRET commit();

private:
  void discard();

  FILE* stream_ = nullptr;
  int dirFd_ = -1;
  std::string name_;       // the target's name in its directory
  std::string temporary_;  // the temporary file's name there
  unsigned mode_ = 0;      // permission bits to give the new file
  bool keepMode_ = false;  // whether a target existed whose bits to keep
};
