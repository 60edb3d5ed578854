// File times for tests: setting them on the host and naming them in local time.
#pragma once

#include <ctime>
#include <string>

struct timespec;

namespace testsupport {

// Sets the last-write and access times of the name itself (a symbolic link
// is not followed); throws std::runtime_error when the host refuses.
void setFileTime(const std::string& hostPath, std::time_t modified);
// The same to the nanosecond, with the two times apart.
void setFileTime(const std::string& hostPath, const timespec& modified, const timespec& accessed);

// Local time as seconds since the epoch (daylight saving as the zone has it).
std::time_t localTime(int year, int month, int day, int hours, int minutes, int seconds);

// A last-write time that tests count from: 2020-06-01 12:00:00 local time,
// an even second, so that two-second units hold it exactly.
std::time_t baseTime();

}  // namespace testsupport
