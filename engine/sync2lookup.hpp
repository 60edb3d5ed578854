// The exact lookup of one file by its path, which the scan uses for the
// partner of each file and the commit for the file it is about to replace or
// delete.
#pragma once

#include "dos/dos.hpp"

#include <string_view>

// The files that the engine's searches admit: hidden, system and read-only
// ones as well as ordinary ones, but no directories.
inline constexpr ULONG kEngineFileMask = FILE_ARCHIVED | FILE_SYSTEM | FILE_HIDDEN | FILE_READONLY;

// Looks up the one file of exactly this path; `name` is its last component.
// On this host a file name may hold "*" or "?", which a directory search
// would take for wildcards and so find a different file; then the matches
// are searched for the exact name, and none of them is ERROR_FILE_NOT_FOUND.
APIRET lookUpFile(const char* path, std::string_view name, FILEFINDBUF3& record);
