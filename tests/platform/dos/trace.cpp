// The two facilities every call of the layer ends through: the mapping of a
// host error to a return code, and the trace switched by MIRELKAN_TRACE.
#include "dos/private.hpp"

#include "tests/support/TempTree.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

using dos::PathRole;
using testsupport::TempTree;

namespace {

TEST(DosErrors, PathErrorsByWhatThePathNamed)
{
  TempTree tree("errors");
  tree.writeFile("file");
  const std::string present = tree.path("absent");       // its directory exists
  const std::string deeper = tree.path("nodir/absent");  // its directory is missing too
  struct Case {
    int err;
    PathRole role;
    std::string host;
    APIRET expected;
  } cases[] = {
      {ENOTDIR, PathRole::object, tree.path("file/x"), ERROR_PATH_NOT_FOUND},
      {ENOTDIR, PathRole::way, tree.path("file/x"), ERROR_PATH_NOT_FOUND},
      {ENOTDIR, PathRole::directory, tree.path("file"), ERROR_PATH_NOT_FOUND},
      {ENOTDIR, PathRole::driveRoot, tree.path("file"), ERROR_NOT_READY},
      {ENOENT, PathRole::object, present, ERROR_FILE_NOT_FOUND},
      {ENOENT, PathRole::object, deeper, ERROR_PATH_NOT_FOUND},
      {ENOENT, PathRole::way, present, ERROR_PATH_NOT_FOUND},
      {ENOENT, PathRole::directory, deeper, ERROR_PATH_NOT_FOUND},
      {ENOENT, PathRole::driveRoot, present, ERROR_NOT_READY},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dos::errnoToRet(c.err, c.role, c.host), c.expected)
        << c.err << " " << static_cast<int>(c.role) << " " << c.host;

  // What the path named changes nothing else: every other errno answers as
  // it does for a call on a handle.
  for (PathRole role : {PathRole::object, PathRole::way, PathRole::directory, PathRole::driveRoot})
    for (int err = 0; err < 134; ++err) {
      if (err == ENOENT || err == ENOTDIR) continue;
      EXPECT_EQ(dos::errnoToRet(err, role, present), dos::errnoToRet(err)) << err << " " << static_cast<int>(role);
    }
}

TEST(DosTrace, ChannelsSwitchedOnByName)
{
  struct Case {
    const char* spec;
    const char* channel;
    bool on;
  } cases[] = {
      {"", "file", false},     {"all", "file", true},       {"all", "msgbox", true},      {"file", "file", true},
      {"file", "find", false}, {"find,file", "file", true}, {"find,file", "find", true},  {"find,file", "copy", false},
      {"fil", "file", false},  {"files", "file", false},    {"find,,copy", "copy", true},
  };
  for (const Case& c : cases) EXPECT_EQ(dos::traceSpecNames(c.spec, c.channel), c.on) << c.spec << " / " << c.channel;
}

}  // namespace
