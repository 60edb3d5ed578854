// What the commit's tests share: a tree with the two sides "left" and
// "right", a chain of the left side with an owner window and an info line,
// and a commit run on a worker thread while the test's main thread runs the
// message loop, as the program runs it.
#pragma once

#include "engine/sync2.hpp"

#include "ioc/IApplication.hpp"
#include "ioc/ICurrentApplication.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/TestResponder.hpp"
#include "sync2testing.hpp"
#include "tests/support/FileTimes.hpp"
#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The text an info line holds before a commit, to tell whether it wrote one.
inline constexpr char kUntouched[] = "(before the commit)";

inline std::string readHostFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool hostExists(const std::string& path)
{
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

inline bool hostIsDirectory(const std::string& path)
{
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

inline bool hostIsReadOnly(const std::string& path)
{
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && (info.st_mode & 0222) == 0;
}

// A length-preceded text value (type word 0xFFFD), which passes the check
// of the attributes that a created directory receives.
inline std::string asciiValue(const std::string& text)
{
  std::string value;
  value += '\xFD';
  value += '\xFF';
  value += static_cast<char>(text.size() & 0xFF);
  value += static_cast<char>(text.size() >> 8);
  return value + text;
}

inline bool setHostAttribute(const std::string& path, const std::string& name, const std::string& value)
{
  return ::setxattr(path.c_str(), ("user." + name).c_str(), value.data(), value.size(), 0) == 0;
}

// The value, or "(none)" when the path has no such attribute.
inline std::string hostAttribute(const std::string& path, const std::string& name)
{
  char buffer[512];
  const ssize_t length = ::getxattr(path.c_str(), ("user." + name).c_str(), buffer, sizeof buffer);
  return length < 0 ? std::string("(none)") : std::string(buffer, static_cast<std::size_t>(length));
}

// Writes zeros into a new file until the file system is full.
inline void fillFileSystem(const std::string& path)
{
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  const std::vector<char> zeros(4096, 0);
  while (::write(fd, zeros.data(), zeros.size()) > 0) {}
  ::close(fd);
}

// Answers every message box with `response`.
inline void answerEveryBox(IMessageBox::Response response)
{
  TestResponder::setMessageBoxAnswer(
      [response](const MessageBoxRecord&) -> std::optional<IMessageBox::Response> { return response; });
}

class CommitTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    IApplication::current();
    TestResponder::reset();
    // A box that a test does not expect is answered No rather than left
    // open, so that it fails the test instead of hanging it.
    answerEveryBox(IMessageBox::no);
    frame = std::make_unique<IFrameWindow>(1);
    info = std::make_unique<IStaticText>(2, frame.get(), frame.get());
    info->setText(kUntouched);
    tree.makeDir("left");
    tree.makeDir("right");
    chain.dir1 = drivePath(tree, "left");
    chain.dir2 = drivePath(tree, "right");
    chain.attachFrame(frame.get());
    chain.attachInfo(info.get());
  }

  void TearDown() override { TestResponder::reset(); }

  // Commit on a worker thread; the main thread runs the message loop until
  // the worker is done, so message boxes and texts take the program's road.
  int runCommit()
  {
    IFrameWindow loopEnd(3);
    int result = -1;
    TestResponder::reopenWindowCalls();
    std::thread worker([&] {
      result = chain.Commit();
      loopEnd.close();
    });
    IApplication::current().run();
    worker.join();
    return result;
  }

  // A file of the left side and its entry, as a scan would list it now:
  // the records are those of the file and of its partner under the chain's
  // partner root as they are at this moment (the partner's all zero while
  // there is none).
  ChainEntry* leftFile(const std::string& subDir, const std::string& name, const std::string& contents,
                       LONG state = stSelected)
  {
    const std::string relative = subDir.empty() ? name : subDir + "/" + name;
    tree.writeFile("left/" + relative, contents, testsupport::baseTime());
    std::string dosSubDir = subDir;
    for (char& c : dosSubDir) {
      if (c == '/') c = '\\';
    }
    ChainEntry* entry = appendEntry(chain, name.c_str(), dosSubDir.c_str(), contents.size(), state, whyMissing);
    entry->mine = recordOf(drivePath(tree, "left/" + relative));
    IString partnerRoot = chain.dir2;
    partnerRoot.strip('\\');
    const IString partnerDirectory = dosSubDir.empty() ? partnerRoot : partnerRoot + '\\' + dosSubDir.c_str();
    entry->partner = recordOf(partnerDirectory + '\\' + name.c_str());
    return entry;
  }

  std::string left(const std::string& relative = "") const { return tree.path("left" + slash(relative)); }
  std::string right(const std::string& relative = "") const { return tree.path("right" + slash(relative)); }

  std::string infoText() const { return info->text().stdString(); }

  static std::string slash(const std::string& relative) { return relative.empty() ? "" : "/" + relative; }

  testsupport::TempTree tree;
  YSyncChain chain{IString()};
  std::unique_ptr<IFrameWindow> frame;
  std::unique_ptr<IStaticText> info;
};
