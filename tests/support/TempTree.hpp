// A temporary directory tree for one test: a fresh directory under $TMPDIR
// (or /tmp), removed with everything in it when the object goes, read-only
// files and directories included. Symbolic links are removed, never followed.
//
// The constructor never hands back a tree it could not make: when the
// directory cannot be created it says why on stderr and aborts, so root() is
// never "" nor "/" and no test can write into the host's own directories by
// accident. The helpers below throw std::runtime_error, naming the path and
// the reason, when the host refuses; a test that meets one fails there.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

class TempTree {
public:
  // `prefix` starts the directory's name ("mirelkan-XXXXXX"), so that a
  // tree left by a killed test shows which tests made it. `parent` names
  // another directory to make it in, for a test that needs a particular
  // file system ("/dev/shm").
  explicit TempTree(const std::string& prefix = "mirelkan", const std::string& parent = "");
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  // The host path of the tree, canonical and without a trailing slash.
  const std::string& root() const { return root_; }
  // root() + "/" + relative; `relative` uses "/" between components and ""
  // names the root itself.
  std::string path(const std::string& relative) const;
  // The drive form by which the default drive map, where drive C is the
  // host root, names the same place: "C:\tmp\mirelkan-Ab3dE9\a.txt".
  std::string onDriveC(const std::string& relative = "") const;

  // Makes the directory and any missing parents; an existing one is kept.
  void makeDir(const std::string& relative) const;
  // Makes the directory alone (its parent must exist, the directory must
  // not) with exactly these permissions.
  void makeDir(const std::string& relative, mode_t mode) const;
  // Writes (or replaces) the file, making missing parents. A new file gets
  // the permissions 0644 whatever the umask; a replaced one keeps its own.
  void writeFile(const std::string& relative, const std::string& contents = "") const;
  // ... and gives it this last-write (and access) time.
  void writeFile(const std::string& relative, const std::string& contents, std::time_t modified) const;
  // A symbolic link at `relative` to `target`, which is taken as it is.
  void makeLink(const std::string& relative, const std::string& target) const;

  // The file's bytes; nullopt when it cannot be read.
  std::optional<std::string> readFile(const std::string& relative) const;
  // Whether the name exists (a dangling link counts).
  bool exists(const std::string& relative) const;
  // The names in the directory (the root for ""), sorted.
  std::vector<std::string> names(const std::string& relative = "") const;

  // Permission bits (07777) of the name itself, not of a link's target.
  mode_t mode(const std::string& relative) const;
  void setMode(const std::string& relative, mode_t mode) const;
  // Takes every write permission away.
  void makeReadOnly(const std::string& relative) const;
  // Last-write and access time of the name itself (a link is not followed).
  void setTime(const std::string& relative, std::time_t modified) const;

private:
  std::string root_;
};

}  // namespace testsupport
