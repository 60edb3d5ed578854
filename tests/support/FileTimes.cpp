/*
 * Converts calendar fields to epoch seconds and stamps host files through a single utimensat call;
 * the one-time overload gives both stamps the same whole second.
 */
#include "FileTimes.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>

namespace testsupport {

void setFileTime(const std::string& hostPath, std::time_t modified)
{
  const timespec when{modified, 0};
  setFileTime(hostPath, when, when);
}

void setFileTime(const std::string& hostPath, const timespec& modified, const timespec& accessed)
{
  // utimensat wants the access time first, the reverse of this function's parameters.
  const timespec times[2] = {accessed, modified};
  if (::utimensat(AT_FDCWD, hostPath.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
    throw std::runtime_error("cannot set the times of " + hostPath + ": " + std::strerror(errno));
  }
}

std::time_t localTime(int year, int month, int day, int hours, int minutes, int seconds)
{
  std::tm local{};
  // std::tm counts years from 1900 and months from 0: June 2020 becomes 120 and 5.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hours;
  local.tm_min = minutes;
  local.tm_sec = seconds;
  // Minus one leaves it to mktime to find out whether daylight saving applies.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

std::time_t baseTime()
{
  return localTime(2020, 6, 1, 12, 0, 0);
}

}  // namespace testsupport
