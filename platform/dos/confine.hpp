// Confinement of the calls to the trees of a directory pair.
//
// While a ConfinedRoots lives, on the thread that made it, every call of the
// layer on a path that lies below one of its roots (DosFindFirst, DosOpen,
// DosCopy's source and target, DosDelete, DosCreateDir, DosEnumAttribute,
// DosQueryPathInfo, DosSetPathInfo, DosFileReplacement, DosWriteFileAtomically,
// dos_fopen) resolves the part of the path below the root without following
// any symbolic link. The root itself and the directories above it are resolved
// as usual: they may be links. A link met below the root, dangling or not, on
// the way or as the object itself, answers kLinkRefused, and nothing is read,
// written, created or removed through it or in its place:
//
//  - an exact-name search (no wildcard in the last component) answers
//    kLinkRefused for an entry that is a symbolic link, FIFO, socket or
//    device, which is neither "missing" (2, 18) nor "no directory" (3);
//  - DosCopy and DosDelete leave such a target alone and answer kLinkRefused;
//  - a directory search, DosCreateDir and the attribute calls whose way meets
//    a link answer kLinkRefused.
//
// Confinements nest, and each thread has its own, so the two commit threads
// of a pair can each hold one. Of several confining roots that hold a path,
// the outermost one decides.
#pragma once

#include "dos/os2types.hpp"

#include <cstddef>

namespace dos {

// What a call answers when a symbolic link (or a FIFO, socket or device where
// a file belongs) stands below a confined root: ERROR_ACCESS_DENIED, as for
// any object the layer may not use. It is neither ERROR_FILE_NOT_FOUND,
// ERROR_PATH_NOT_FOUND nor ERROR_NO_MORE_FILES, so that no caller takes the
// object for missing.
inline constexpr APIRET kLinkRefused = ERROR_ACCESS_DENIED;

class ConfinedRoots {
public:
  // `root1` and `root2` are drive-form roots; a null, empty or unmapped one
  // confines nothing.
  ConfinedRoots(const char* root1, const char* root2);
  ~ConfinedRoots();
  ConfinedRoots(const ConfinedRoots&) = delete;
  ConfinedRoots& operator=(const ConfinedRoots&) = delete;

private:
  std::size_t pushed_ = 0;  // roots this object added to the thread's list
};

// While it lives, on the thread that made it, the exact-name lookups there
// (DosFindFirst of a path without a wildcard) below a confined root keep the
// directory that they opened, without following a link, for the next lookup
// in the same directory, instead of opening it once more for each: a scan
// holds one while it looks up the partners of one directory's files, where a
// lookup then costs one stat, as an unconfined one does. The directory is
// taken as it was found at the first lookup in it, as a directory search
// takes it at its start; a change of its way meanwhile (a directory on it
// replaced by a link) is seen from the next stretch on. Without one, nothing
// is kept from one call to the next. Nestable: each one starts afresh, and
// the outermost ends the reuse.
class SameDirectoryLookups {
public:
  SameDirectoryLookups();
  ~SameDirectoryLookups();
  SameDirectoryLookups(const SameDirectoryLookups&) = delete;
  SameDirectoryLookups& operator=(const SameDirectoryLookups&) = delete;
};

}  // namespace dos
