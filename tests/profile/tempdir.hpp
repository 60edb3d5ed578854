// A temporary directory for one test, removed with everything in it.
#pragma once

#include "ioc/IString.hpp"

#include <string>
#include <vector>

class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Host path of the directory, or of `name` inside it.
  const std::string& host() const { return root_; }
  std::string host(const std::string& name) const { return root_ + "/" + name; }
  // The drive form by which the program names `name` inside the directory.
  IString drivePath(const std::string& name) const;

  void write(const std::string& name, const std::string& bytes) const;
  // The file's bytes; "<missing>" when it cannot be read.
  std::string read(const std::string& name) const;
  // The names in the directory, or in its sub-directory `sub`, sorted.
  std::vector<std::string> names(const std::string& sub = "") const;

private:
  std::string root_;
};

// Runs `body` in a child process and answers its exit status (or 128 + the
// signal that ended it). For tests that change the process in ways that must
// not outlive them: its user, its mount namespace.
int runInChild(int (*body)(void*), void* context);

// Exit status by which a child says that the machine cannot set the case up.
inline constexpr int kCannotSetUp = 77;
