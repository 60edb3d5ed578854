#include "Scoped.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

namespace {

// A restore that fails would leave the process changed for every later
// test; that must stop the run rather than pass unnoticed.
[[noreturn]] void cannotRestore(const std::string& what)
{
  std::fprintf(stderr, "testsupport: cannot restore %s: %s\n", what.c_str(), std::strerror(errno));
  std::abort();
}

std::string workingDirectory()
{
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) throw std::runtime_error(std::string("getcwd: ") + std::strerror(errno));
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

}  // namespace

ScopedEnv::ScopedEnv(const char* name, const char* value, void (*changed)()) : name_(name), changed_(changed)
{
  if (const char* old = std::getenv(name)) old_ = old;
  set(value);
}

void ScopedEnv::set(const char* value)
{
  const int result = value != nullptr ? ::setenv(name_.c_str(), value, 1) : ::unsetenv(name_.c_str());
  if (result != 0) throw std::runtime_error("cannot set " + name_ + ": " + std::strerror(errno));
  if (changed_ != nullptr) changed_();
}

ScopedEnv::~ScopedEnv()
{
  const int result = old_ ? ::setenv(name_.c_str(), old_->c_str(), 1) : ::unsetenv(name_.c_str());
  if (result != 0) cannotRestore(name_);
  if (changed_ != nullptr) changed_();
}

ScopedCwd::ScopedCwd() : old_(workingDirectory()) {}

ScopedCwd::ScopedCwd(const std::string& dir) : old_(workingDirectory())
{
  if (::chdir(dir.c_str()) != 0) throw std::runtime_error("cannot change into " + dir + ": " + std::strerror(errno));
}

ScopedCwd::~ScopedCwd()
{
  if (::chdir(old_.c_str()) != 0) cannotRestore("the working directory " + old_);
}

ScopedTmpfs::ScopedTmpfs(const std::string& where, const std::string& size) : where_(where)
{
  mounted_ = ::mount("tmpfs", where.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
}

bool ScopedTmpfs::remountReadOnly() const
{
  return mounted_ && ::mount(nullptr, where_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

ScopedTmpfs::~ScopedTmpfs()
{
  if (!mounted_) return;
  // A file still open on it keeps the mount busy; detaching lets it go
  // as soon as the file closes.
  if (::umount(where_.c_str()) != 0 && ::umount2(where_.c_str(), MNT_DETACH) != 0) {
    cannotRestore("the mount on " + where_);
  }
}

}  // namespace testsupport
