/*
 * Makes a uniquely named directory, resolves it to its canonical path and keeps that in root_, the
 * object's only state; the helpers reach the host through names that path() builds below it.
 * Trouble while making the tree aborts the process, whereas a later refusal throws with the host's
 * reason. The destructor first gives the owner permissions back, so that directories a test has
 * locked can be emptied, and then removes the tree.
 */
#include "TempTree.hpp"

#include "FileTimes.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testsupport {

namespace {

// Aborts instead of throwing, so that no test runs on without a usable root.
[[noreturn]] void cannotMakeTree(const std::string& what)
{
  std::fprintf(stderr, "TempTree: %s\n", what.c_str());
  std::abort();
}

// The error number is a parameter because the filesystem calls report theirs in a std::error_code,
// not in errno.
[[noreturn]] void hostRefused(const std::string& what, const std::string& path, int error)
{
  throw std::runtime_error(what + " " + path + ": " + std::strerror(error));
}

std::string temporaryBase()
{
  // An empty TMPDIR counts as unset; taken as it is, it would put the tree directly under the host
  // root.
  const char* base = std::getenv("TMPDIR");
  return base != nullptr && *base != '\0' ? base : "/tmp";
}

// A root the tree may remove: absolute, and never the host root itself.
bool safeRoot(const std::string& root)
{
  return root.size() > 1 && root[0] == '/' && root.find_first_not_of('/') != std::string::npos;
}

}  // namespace

TempTree::TempTree(const std::string& prefix, const std::string& parent)
{
  const std::string wanted = (parent.empty() ? temporaryBase() : parent) + "/" + prefix + "-XXXXXX";
  // mkdtemp overwrites the six X's in place, so a copy is passed and the wanted name stays whole
  // for the message.
  std::string pattern = wanted;
  if (::mkdtemp(pattern.data()) == nullptr) {
    cannotMakeTree("cannot make " + wanted + ": " + std::strerror(errno));
  }
  std::error_code error;
  const fs::path canonical = fs::canonical(pattern, error);
  if (error) {
    cannotMakeTree("cannot resolve " + pattern + ": " + error.message());
  }
  root_ = canonical.string();
  // The destructor removes root_ recursively, so the resolved path must still end in a name that
  // starts with the prefix. A prefix containing a slash fails here as well, since filename() is
  // the last component alone.
  if (!safeRoot(root_) || canonical.filename().string().rfind(prefix + "-", 0) != 0) {
    cannotMakeTree("refusing the root \"" + root_ + "\" made from " + pattern);
  }
}

TempTree::~TempTree()
{
  if (!safeRoot(root_)) return;
  std::error_code ignored;
  // Directories without write or search permission could not be emptied;
  // permissions are never changed through a link, whose target may lie
  // outside the tree.
  fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
  // A directory gets its permissions when the iterator stands on it, before the next increment
  // tries to open it.
  for (auto it = fs::recursive_directory_iterator(root_, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored)) {
    if (it->is_symlink(ignored) || !it->is_directory(ignored)) continue;
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(root_, ignored);
}

std::string TempTree::path(const std::string& relative) const
{
  return relative.empty() ? root_ : root_ + "/" + relative;
}

std::string TempTree::onDriveC(const std::string& relative) const
{
  // The path is absolute, so its leading slash turns into the backslash after the drive letter.
  std::string drive = "C:" + path(relative);
  std::replace(drive.begin(), drive.end(), '/', '\\');
  return drive;
}

void TempTree::makeDir(const std::string& relative) const
{
  std::error_code error;
  // The return value is false for a directory that already exists, so the error code decides.
  fs::create_directories(path(relative), error);
  if (error) hostRefused("cannot make the directory", path(relative), error.value());
}

void TempTree::makeDir(const std::string& relative, mode_t mode) const
{
  const std::string where = path(relative);
  // The umask cuts the mode given to mkdir but not the one given to chmod, so the exact bits are
  // set in a second step.
  if (::mkdir(where.c_str(), 0700) != 0) hostRefused("cannot make the directory", where, errno);
  setMode(relative, mode);
}

void TempTree::writeFile(const std::string& relative, const std::string& contents) const
{
  const fs::path where = path(relative);
  std::error_code error;
  fs::create_directories(where.parent_path(), error);
  if (error) hostRefused("cannot make the directory", where.parent_path().string(), error.value());
  // This has to be asked before the stream opens, because opening creates the file.
  const bool replacing = exists(relative);
  std::ofstream out(where, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  // Closing flushes what is buffered, so a write that fails late still shows in the stream state
  // tested next.
  out.close();
  if (!out) hostRefused("cannot write", where.string(), errno);
  if (!replacing) setMode(relative, 0644);
}

void TempTree::writeFile(const std::string& relative, const std::string& contents, std::time_t modified) const
{
  // The contents go first, since writing would replace the time just set.
  writeFile(relative, contents);
  setTime(relative, modified);
}

void TempTree::makeLink(const std::string& relative, const std::string& target) const
{
  if (::symlink(target.c_str(), path(relative).c_str()) != 0)
    hostRefused("cannot make the link", path(relative), errno);
}

std::optional<std::string> TempTree::readFile(const std::string& relative) const
{
  std::ifstream in(path(relative), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream contents;
  // An empty file sets the fail bit on the string stream, which is not tested, so the result is an
  // empty string and not nullopt.
  contents << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return contents.str();
}

bool TempTree::exists(const std::string& relative) const
{
  struct stat info;
  return ::lstat(path(relative).c_str(), &info) == 0;
}

std::vector<std::string> TempTree::names(const std::string& relative) const
{
  std::vector<std::string> result;
  std::error_code error;
  for (auto it = fs::directory_iterator(path(relative), error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    result.push_back(it->path().filename().string());
  }
  // An error in the middle of the listing ends the loop too; it throws here, so a partial list is
  // not returned.
  if (error) hostRefused("cannot list", path(relative), error.value());
  std::sort(result.begin(), result.end());
  return result;
}

mode_t TempTree::mode(const std::string& relative) const
{
  struct stat info;
  if (::lstat(path(relative).c_str(), &info) != 0) hostRefused("cannot read the mode of", path(relative), errno);
  // st_mode also holds the file type, which the mask drops.
  return info.st_mode & 07777;
}

void TempTree::setMode(const std::string& relative, mode_t mode) const
{
  if (::chmod(path(relative).c_str(), mode) != 0) hostRefused("cannot change the mode of", path(relative), errno);
}

void TempTree::makeReadOnly(const std::string& relative) const
{
  // 0644 becomes 0444 and 0755 becomes 0555; the read and execute bits stay.
  setMode(relative, mode(relative) & ~static_cast<mode_t>(0222));
}

void TempTree::setTime(const std::string& relative, std::time_t modified) const
{
  setFileTime(path(relative), modified);
}

}  // namespace testsupport
