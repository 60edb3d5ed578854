// The drive map: how the program's drive-form paths ("C:\WORK", "A:\") land on
// the host file system.
//
//  - Drive C is the host root "/". Other drives come from MIRELKAN_DRIVES,
//    e.g. "A=/media/me/STICK,D=/srv/data" (letters in either case, host roots
//    absolute; a later entry for the same letter wins; C cannot be remapped;
//    malformed entries are ignored). A drive that is not mapped does not exist.
//  - "\" and "/" both separate components; empty components and "." are
//    dropped; ".." goes up one level but never above the drive's root.
//  - A path without a drive is on the current drive; a relative path is below
//    that drive's current directory. The current drive is the mapped drive
//    whose host root is the longest prefix of the working directory; other
//    drives' current directory is their root.
#pragma once

#include "dos/os2types.hpp"

#include <string>

namespace dos {

inline constexpr std::size_t kMaxComponent = 255;  // bytes of one name
inline constexpr std::size_t kMaxHostPath = 4095;  // bytes of a host path, without the NUL

// The map is read from the environment once, at its first use. Tests that
// change MIRELKAN_DRIVES call this while no other thread uses the layer.
void reloadDriveMap();

// Host root of drive `letter` ('A'..'Z', either case), or "" when not mapped.
std::string driveRoot(char letter);

// The drive of the working directory: 1 for A, 3 for C.
ULONG currentDriveNumber();

// Current directory of drive `number` (1 = A; 0 = the current drive), in the
// platform's form: no drive, no leading backslash, components joined by
// backslashes, "" for the root. Answers ERROR_INVALID_DRIVE for a drive that
// is not mapped.
APIRET currentDirectoryOf(ULONG number, std::string& directory);

// Turns a drive-form path into the host path it names. Answers
// ERROR_INVALID_DRIVE for a drive letter that is not mapped or a malformed
// drive, ERROR_FILENAME_EXCED_RANGE for a component over 255 bytes or a host
// path over kMaxHostPath, ERROR_INVALID_NAME for an empty path.
APIRET hostPathOf(const char* path, std::string& host);

// Host root of the mapped drive that holds an absolute host path: the drive
// with the longest host root containing it ("/" for anything else).
std::string driveRootOfHost(const std::string& hostAbsolute);

// The drive form of an absolute host path: the mapped drive with the longest
// host root that contains it (C for anything else), then its components
// joined by backslashes. "/home/me/work" -> "C:\home\me\work"; with
// A=/home/me, "A:\work". The result of a drive root is "X:\".
std::string driveFormOfHost(const std::string& hostAbsolute);

}  // namespace dos

// A directory as a user of this platform types it, turned into the drive form
// that the program holds: "/home/me/work" -> "C:\home\me\work" (per the drive
// map), "C:/x/y" -> "C:\x\y", a relative host path is taken from the working
// directory, "" stays "". Used wherever the program reads a directory from the
// user (command line, directory-pair dialog).
std::string DosDriveFormOfUserPath(const char* typed);
