// The trace of the personality layer's calls, kept here for the Control
// Program calls and the Presentation Manager calls alike. There is one
// channel per family of calls, and every channel is off by default:
// MIRELKAN_TRACE names the channels to switch on, separated by commas
// ("find,file"), or is "all". The variable is read once, at the first call
// that could trace. Each line goes to stderr as "trace:<channel>: <text>".
#pragma once

#include <string>
#include <string_view>

namespace dos {

// Whether the value `spec` of MIRELKAN_TRACE switches `channel` on: it is
// "all", or one of its comma-separated names is exactly the channel's.
bool traceSpecNames(std::string_view spec, std::string_view channel);

bool traceOn(const char* channel);
void traceLine(const char* channel, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A string argument as a trace shows it: in quotes, with control bytes
// written as \xNN so that one line stays one line, or (null).
std::string traceString(const char* text);

}  // namespace dos

// The arguments are evaluated only when the channel is on.
#define DOS_TRACE(channel, ...)                                          \
  do {                                                                   \
    if (::dos::traceOn(channel)) ::dos::traceLine(channel, __VA_ARGS__); \
  } while (0)
