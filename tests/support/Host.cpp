#include "Host.hpp"

#include <cerrno>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

bool runningAsRoot()
{
  return ::geteuid() == 0;
}

int runInChild(int (*body)(void*), void* context)
{
  // Output buffered before the fork would otherwise be written twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return kCannotSetUp;
  if (child == 0) ::_exit(body(context));
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return kCannotSetUp;
  }
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

}  // namespace testsupport
