// What the files of the Control Program layer share and callers never see.
#pragma once

#include "dos/os2types.hpp"

#include <cstdio>

namespace dos {

// The one place where a POSIX errno becomes a return code. Callers that know
// better (a missing directory on the way is 3, not 2) decide before calling it.
APIRET errnoToRet(int err);

// Tracing, one channel per family of calls, off by default. MIRELKAN_TRACE
// names the channels to switch on, separated by commas, or "all".
bool traceOn(const char* channel);
void traceLine(const char* channel, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace dos

#define DOS_TRACE(channel, ...)                                  \
  do {                                                           \
    if (::dos::traceOn(channel)) ::dos::traceLine(channel, __VA_ARGS__); \
  } while (0)
