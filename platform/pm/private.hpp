// What the files of the Presentation Manager layer share and callers never see.
#pragma once

namespace pm {

// Tracing, one channel per family of calls, off by default. MIRELKAN_TRACE
// names the channels to switch on, separated by commas, or "all".
bool traceOn(const char* channel);
void traceLine(const char* channel, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace pm

#define PM_TRACE(channel, ...)                                             \
  do {                                                                     \
    if (::pm::traceOn(channel)) ::pm::traceLine(channel, __VA_ARGS__);     \
  } while (0)
