/*
 * Decides from MIRELKAN_TRACE whether a channel is wanted, and writes formatted trace lines to
 * stderr. The variable holds channel names separated by commas, or "all"; unset or empty turns
 * every channel off. The writing function does not consult the filter, so its caller has to.
 */
#include "pm/private.hpp"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace pm {

bool traceOn(const char* channel)
{
  // Read once: the environment does not change while the program runs.
  static const std::string wanted = [] {
    const char* value = std::getenv("MIRELKAN_TRACE");
    return std::string(value != nullptr ? value : "");
  }();
  if (wanted.empty()) return false;
  if (wanted == "all") return true;
  std::size_t length = std::strlen(channel);
  std::size_t position = 0;
  while (position <= wanted.size()) {
    std::size_t comma = wanted.find(',', position);
    if (comma == std::string::npos) comma = wanted.size();
    // Lengths are compared too, so "msg" does not match an entry "msgbox".
    if (comma - position == length && wanted.compare(position, length, channel) == 0) return true;
    position = comma + 1;
  }
  return false;
}

void traceLine(const char* channel, const char* format, ...)
{
  std::fprintf(stderr, "trace:%s: ", channel);
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  std::fputc('\n', stderr);
}

}  // namespace pm
