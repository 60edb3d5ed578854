/*
 * Makes a uniquely named directory on the host and works on files below it by relative names. The
 * methods that touch the tree build their paths with hostPath on the root the constructor fixed.
 * Failed writes and time changes throw, so a test stops early.
 */
#include "TestTree.hpp"

#include "dos/drives.hpp"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

namespace fs = std::filesystem;

TestTree::TestTree()
{
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/engine-XXXXXX";
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  // mkdtemp has put the real name into pattern; canonical then resolves symbolic links in it.
  root_ = fs::canonical(pattern).string();
}

TestTree::~TestTree()
{
  std::error_code ignored;
  // Read-only files and directories must not stop the removal.
  for (auto it = fs::recursive_directory_iterator(root_, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored)) {
    // Done before the iterator steps on, so a directory without read permission can still be
    // entered.
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(root_, ignored);
}

std::time_t TestTree::baseTime()
{
  std::tm local{};
  local.tm_year = 2020 - 1900;
  local.tm_mon = 5;
  local.tm_mday = 1;
  local.tm_hour = 12;
  // Lets mktime decide on summer time; 0 would shift the hour where June has it.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

void TestTree::writeFile(const std::string& relative, const std::string& contents, std::time_t lastWrite)
{
  const fs::path path = hostPath(relative);
  fs::create_directories(path.parent_path());
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }
  // Must follow the block: closing the stream may flush data and renew the time.
  setLastWrite(relative, lastWrite);
}

void TestTree::makeDirectory(const std::string& relative) { fs::create_directories(hostPath(relative)); }

void TestTree::setLastWrite(const std::string& relative, std::time_t lastWrite)
{
  const timespec times[2] = {{lastWrite, 0}, {lastWrite, 0}};
  if (::utimensat(AT_FDCWD, hostPath(relative).c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
    throw std::runtime_error("cannot set the time of " + relative);
  }
}

void TestTree::makeReadOnly(const std::string& relative)
{
  fs::permissions(hostPath(relative), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

std::string TestTree::hostPath(const std::string& relative) const
{
  // An empty name gives the root without a trailing slash.
  return relative.empty() ? root_ : root_ + "/" + relative;
}

IString TestTree::drivePath(const std::string& relative) const
{
  return IString(dos::driveFormOfHost(hostPath(relative)));
}
