// A commit killed with SIGKILL in the middle of copying a large file leaves
// the target with either its old or its new content, never a mix.
//
// The commit runs in a child process: this test binary started afresh with a
// filter that selects only the child's test and an environment variable that
// names the tree. Forking the test process itself would copy a process whose
// other threads (the class library's, Qt's) may hold locks; posix_spawn
// starts a new program instead, which is safe from a threaded process.
#include "engine/sync2.hpp"

#include "sync2testing.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr char kChildVariable[] = "MIRELKAN_COMMIT_KILL_TREE";
constexpr off_t kOldSize = 96 << 20;
constexpr off_t kNewSize = 160 << 20;

void writeUniformFile(const std::string& path, char byte, off_t size)
{
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << path;
  const std::vector<char> block(1 << 20, byte);
  for (off_t left = size; left > 0; left -= static_cast<off_t>(block.size())) {
    ASSERT_EQ(::write(fd, block.data(), block.size()), static_cast<ssize_t>(block.size()));
  }
  ::close(fd);
}

// True when the file has exactly `size` bytes, every one of them `byte`.
bool isUniformFile(const std::string& path, char byte, off_t size)
{
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::vector<char> block(1 << 20);
  off_t total = 0;
  bool uniform = true;
  for (ssize_t got; uniform && (got = ::read(fd, block.data(), block.size())) > 0; total += got) {
    for (ssize_t i = 0; i < got; ++i) {
      if (block[static_cast<std::size_t>(i)] != byte) uniform = false;
    }
  }
  ::close(fd);
  return uniform && total == size;
}

// The size of the copy under way: a file of the directory other than the
// target itself, or -1 when there is none.
off_t temporaryFileSize(const std::string& directory, const std::string& target)
{
  DIR* listing = ::opendir(directory.c_str());
  if (!listing) return -1;
  off_t size = -1;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name == "." || name == ".." || name == target) continue;
    struct stat info;
    if (::stat((directory + "/" + name).c_str(), &info) == 0) size = info.st_size;
  }
  ::closedir(listing);
  return size;
}

pid_t startChild(const std::string& treeRoot)
{
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
  environment.push_back(std::string(kChildVariable) + "=" + treeRoot);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  std::string program = "/proc/self/exe";
  std::string filter = "--gtest_filter=CommitKillChild.*";
  char* argv[] = {program.data(), filter.data(), nullptr};
  pid_t child = -1;
  if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
  return child;
}

// The child's side: one commit of the large file, no windows. Skipped when
// the test binary runs as usual.
TEST(CommitKillChild, CommitsTheLargeFileWhenStartedByTheKillTest)
{
  const char* root = std::getenv(kChildVariable);
  if (!root) GTEST_SKIP() << "runs only as the child of CommitKill";
  YSyncChain chain{IString()};
  chain.dir1 = IString(dos::driveFormOfHost(std::string(root) + "/left"));
  chain.dir2 = IString(dos::driveFormOfHost(std::string(root) + "/right"));
  ChainEntry* entry = appendEntry(chain, "BIG.BIN", "", kNewSize);
  entry->mine = recordOf(chain.dir1 + "\\BIG.BIN");
  entry->partner = recordOf(chain.dir2 + "\\BIG.BIN");
  EXPECT_EQ(chain.Commit(), 1);
}

TEST(CommitKill, KilledInTheMiddleOfACopyLeavesOldOrNewContent)
{
  testsupport::TempTree tree;
  tree.makeDir("left");
  tree.makeDir("right");
  const std::string source = tree.path("left/BIG.BIN");
  const std::string target = tree.path("right/BIG.BIN");
  writeUniformFile(source, 'N', kNewSize);

  int killedMidCopy = 0;
  for (int attempt = 0; attempt < 5 && killedMidCopy < 2; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    // What a killed copy left behind would look like a copy under way.
    for (const auto& entry : std::filesystem::directory_iterator(tree.path("right"))) {
      std::filesystem::remove(entry.path());
    }
    writeUniformFile(target, 'O', kOldSize);
    const pid_t child = startChild(tree.root());
    ASSERT_GT(child, 0);

    bool killed = false;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
      const off_t copying = temporaryFileSize(tree.path("right"), "BIG.BIN");
      if (copying > 0 && copying < kNewSize) {
        ::kill(child, SIGKILL);
        killed = true;
        break;
      }
      if (::waitpid(child, &status, WNOHANG) == child) break;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (killed) {
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
      ++killedMidCopy;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's commit failed";
    }

    const bool old = isUniformFile(target, 'O', kOldSize);
    const bool replaced = isUniformFile(target, 'N', kNewSize);
    EXPECT_TRUE(old || replaced) << "the target holds neither its old nor its new content";
  }
  EXPECT_GT(killedMidCopy, 0) << "no attempt caught the copy under way";
}

}  // namespace
