// A temporary directory tree for the layer's tests: files with given contents,
// permissions and last-write times, and the drive-form paths that name them.
// The tree lives under $TMPDIR (or /tmp) and is removed with everything in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

class TestTree {
public:
  TestTree()
  {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/mkdos-XXXXXX";
    char* made = ::mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    root_ = pattern;
  }
  ~TestTree()
  {
    std::error_code ignored;
    // Directories without write permission could not be emptied otherwise.
    for (auto it = std::filesystem::recursive_directory_iterator(root_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
      if (it->is_directory(ignored) && !it->is_symlink(ignored)) ::chmod(it->path().c_str(), 0700);
    ::chmod(root_.c_str(), 0700);
    std::filesystem::remove_all(root_, ignored);
  }
  TestTree(const TestTree&) = delete;
  TestTree& operator=(const TestTree&) = delete;

  const std::string& host() const { return root_; }
  std::string host(std::string_view relative) const { return root_ + "/" + std::string(relative); }

  // The drive-form path of a place in the tree, on drive C (the host root).
  std::string drive(std::string_view relative = {}) const
  {
    std::string path = "C:" + root_;
    if (!relative.empty()) path += "/" + std::string(relative);
    for (char& c : path)
      if (c == '/') c = '\\';
    return path;
  }

  void file(std::string_view relative, std::string_view content = {}, mode_t mode = 0644, time_t mtime = 0) const
  {
    std::string path = host(relative);
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(content.data(), static_cast<std::streamsize>(content.size()));
      EXPECT_TRUE(out.good()) << path;
    }
    EXPECT_EQ(::chmod(path.c_str(), mode), 0) << path;
    if (mtime != 0) setTime(relative, mtime);
  }

  void dir(std::string_view relative, mode_t mode = 0755) const
  {
    std::string path = host(relative);
    EXPECT_EQ(::mkdir(path.c_str(), 0755), 0) << path;
    EXPECT_EQ(::chmod(path.c_str(), mode), 0) << path;
  }

  void link(std::string_view relative, const std::string& target) const
  {
    EXPECT_EQ(::symlink(target.c_str(), host(relative).c_str()), 0);
  }

  void setTime(std::string_view relative, time_t mtime) const
  {
    const struct timespec times[2] = {{mtime, 0}, {mtime, 0}};
    EXPECT_EQ(::utimensat(AT_FDCWD, host(relative).c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
  }

  std::string read(std::string_view relative) const
  {
    std::ifstream in(host(relative), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
  }

  bool exists(std::string_view relative) const
  {
    struct stat info;
    return ::lstat(host(relative).c_str(), &info) == 0;
  }

  mode_t mode(std::string_view relative) const
  {
    struct stat info;
    EXPECT_EQ(::lstat(host(relative).c_str(), &info), 0);
    return info.st_mode & 07777;
  }

  // Names in a directory of the tree, as the host lists them.
  std::size_t countEntries(std::string_view relative = {}) const
  {
    std::size_t count = 0;
    for (auto& entry : std::filesystem::directory_iterator(relative.empty() ? root_ : host(relative))) {
      (void)entry;
      ++count;
    }
    return count;
  }

private:
  std::string root_;
};

// Local time as seconds since the epoch.
inline time_t localTime(int year, int month, int day, int hours, int minutes, int seconds)
{
  struct tm local = {};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hours;
  local.tm_min = minutes;
  local.tm_sec = seconds;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

inline bool runningAsRoot() { return ::geteuid() == 0; }

// A small tmpfs mounted for the length of a test (root only), to fill up.
class SmallFileSystem {
public:
  SmallFileSystem(const std::string& where, const char* size) : where_(where)
  {
    mounted_ = ::mount("tmpfs", where.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
  }
  ~SmallFileSystem()
  {
    if (mounted_) ::umount(where_.c_str());
  }
  bool mounted() const { return mounted_; }

private:
  std::string where_;
  bool mounted_ = false;
};
