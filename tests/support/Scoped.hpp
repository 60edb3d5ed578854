// Process state that a test changes for its own length only: an environment
// variable, the working directory, a mount. The destructors put back what was
// there before, so a failing assertion, which leaves the test early, cannot
// leak the change into the tests that run after it.
#pragma once

#include <optional>
#include <string>

namespace testsupport {

// Sets the variable (or, with nullptr, removes it) and restores its old
// value, or its absence, when the object goes. `changed`, when given, runs
// after each of the two changes: for state read from the variable once and
// kept, such as the drive map read from MIRELKAN_DRIVES.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value, void (*changed)() = nullptr);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

  // Changes the value again (nullptr removes it); the destructor still puts
  // back the value from before the constructor.
  void set(const char* value);

private:
  std::string name_;
  std::optional<std::string> old_;
  void (*changed_)();
};

// Remembers the working directory and returns to it when the object goes;
// the second form also changes into `dir` (throwing std::runtime_error when
// it cannot, with nothing changed). Between the two the test may change
// directory as often as it likes.
class ScopedCwd {
public:
  ScopedCwd();
  explicit ScopedCwd(const std::string& dir);
  ~ScopedCwd();
  ScopedCwd(const ScopedCwd&) = delete;
  ScopedCwd& operator=(const ScopedCwd&) = delete;

private:
  std::string old_;
};

// A tmpfs of `size` ("1m", "64k") mounted on the directory `where` (which
// must exist) for the object's life, for a full or a read-only disk.
// Mounting needs root (CAP_SYS_ADMIN); mounted() says whether it worked.
class ScopedTmpfs {
public:
  ScopedTmpfs(const std::string& where, const std::string& size);
  ~ScopedTmpfs();
  ScopedTmpfs(const ScopedTmpfs&) = delete;
  ScopedTmpfs& operator=(const ScopedTmpfs&) = delete;

  bool mounted() const { return mounted_; }
  // Makes the mounted file system read-only, for a disk that refuses writes.
  bool remountReadOnly() const;

private:
  std::string where_;
  bool mounted_ = false;
};

}  // namespace testsupport
