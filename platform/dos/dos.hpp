// The Control Program calls and the runtime calls of the program, on POSIX.
// One header for the program's code; each family of calls has its own.
#pragma once

#include "dos/os2types.hpp"

#include "dos/confine.hpp"
#include "dos/dosdir.hpp"
#include "dos/dosfile.hpp"
#include "dos/dosfind.hpp"
#include "dos/dosfsinfo.hpp"
#include "dos/dosname.hpp"
#include "dos/dosstdio.hpp"
#include "dos/drives.hpp"

#include "dos/dosea.hpp"
#include "dos/dossem.hpp"
#include "dos/dosproc.hpp"
#include "dos/dosmem.hpp"
