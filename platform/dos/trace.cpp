#include "dos/trace.hpp"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace dos {
namespace {

// The value of MIRELKAN_TRACE, read once: the environment does not change
// while the program runs. The first callers may come from several threads at
// once; the initialisation of a local static is safe for that.
const std::string& traceSpec()
{
  static const std::string spec = [] {
    const char* value = std::getenv("MIRELKAN_TRACE");
    return std::string(value != nullptr ? value : "");
  }();
  return spec;
}

}  // namespace

bool traceSpecNames(std::string_view spec, std::string_view channel)
{
  if (spec.empty()) return false;
  if (spec == "all") return true;
  for (std::size_t position = 0;;) {
    // After the last name find answers npos, and a count that large takes the rest.
    std::size_t comma = spec.find(',', position);
    if (spec.substr(position, comma - position) == channel) return true;
    if (comma == std::string_view::npos) return false;
    position = comma + 1;
  }
}

bool traceOn(const char* channel)
{
  return traceSpecNames(traceSpec(), channel);
}

void traceLine(const char* channel, const char* format, ...)
{
  // A trace changes nothing the call goes on with, errno included. The
  // stream stays locked for the whole line, so that the lines of threads
  // tracing at the same time never run into each other.
  int savedErrno = errno;
  ::flockfile(stderr);
  std::fprintf(stderr, "trace:%s: ", channel);
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  std::fputc('\n', stderr);
  ::funlockfile(stderr);
  errno = savedErrno;
}

std::string traceString(const char* text)
{
  if (text == nullptr) return "(null)";
  std::string shown = "\"";
  for (const char* at = text; *at != '\0'; ++at) {
    unsigned char c = static_cast<unsigned char>(*at);
    if (c >= 0x20 && c != 0x7F) {
      shown += *at;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
    shown += escaped;
  }
  shown += '"';
  return shown;
}

}  // namespace dos
