// Wildcard name editing (DosEditName).
#pragma once

#include "dos/os2types.hpp"

// DosEditName at level 1: writes into `pszTarget` the name `pszSource` as the
// pattern `pszEdit` edits it: "?" takes one character of the name, "*" a run
// of them, and the pattern's other characters replace the name's. The
// wildcards work as in directory searches, so the result equals the name
// exactly when the pattern matches the name. Where the pattern's fixed
// characters differ from the name's only in the letter case of a-z, the
// wildcards take what they would take if the case agreed; a "?" that finds
// no character left stays in the result. Answers ERROR_BUFFER_OVERFLOW
// without writing when the result and its zero exceed `cbTarget` bytes.
APIRET DosEditName(ULONG metalevel, PCSZ pszSource, PCSZ pszEdit, PBYTE pszTarget, ULONG cbTarget);
