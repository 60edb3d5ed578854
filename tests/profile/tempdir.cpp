/*
 * Makes a uniquely named directory that lasts as long as its object, and runs test code in a
 * forked child. The root, fixed at construction, is the base of the names read, written, listed or
 * turned into drive form.
 */
#include "tempdir.hpp"

#include "dos/drives.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
                        "/mk-profile-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern then holds the real name.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("mkdtemp failed");
  root_ = std::filesystem::canonical(pattern).string();
}

TempDir::~TempDir() {
  // With an error code these calls do not throw on file system errors; an exception leaving the
  // destructor would end the program.
  std::error_code ignored;
  // A test may have left the directory read-only.
  std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(root_, ignored);
}

IString TempDir::drivePath(const std::string& name) const {
  return IString(dos::driveFormOfHost(host(name)));
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream file(host(name), std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file)
    throw std::runtime_error("cannot write " + host(name));
}

std::string TempDir::read(const std::string& name) const {
  std::ifstream file(host(name), std::ios::binary);
  if (!file)
    return "<missing>";
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::vector<std::string> TempDir::names(const std::string& sub) const {
  std::vector<std::string> result;
  for (const auto& entry : std::filesystem::directory_iterator(sub.empty() ? root_ : host(sub)))
    result.push_back(entry.path().filename().string());
  // Directory order is unspecified; sorting lets tests compare whole lists.
  std::sort(result.begin(), result.end());
  return result;
}

int runInChild(int (*body)(void*), void* context) {
  // Output still buffered would be copied into the child and could appear twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0)
    return kCannotSetUp;
  // _exit skips destructors and exit handlers, so the parent's temporary directories survive the
  // child's end.
  if (child == 0)
    ::_exit(body(context));
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  // SIGKILL, signal 9, gives 137.
  if (WIFSIGNALED(status))
    return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}
