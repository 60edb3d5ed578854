// Symbolic links and other odd names below the roots of a pair, scanned and
// committed end to end on real trees: a link is never followed, nothing is
// written outside the pair, a link never makes a file look missing (and so
// never turns a backup into deletions), and whatever stands in a file's
// place that is not a file is listed as a failed lookup and left alone.
#include "commitfixture.hpp"

#include <algorithm>
#include <map>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Items = std::vector<std::string>;

const std::time_t T = testsupport::baseTime();

// Everything below a host directory, by the names themselves (no link is
// followed): the kind of each, a link's target, a file's bytes.
std::map<std::string, std::string> listing(const std::string& directory)
{
  std::map<std::string, std::string> found;
  std::error_code ignored;
  for (auto it = fs::recursive_directory_iterator(directory, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored)) {
    const std::string relative = fs::relative(it->path(), directory).string();
    struct stat info;
    if (::lstat(it->path().c_str(), &info) != 0) continue;
    if (S_ISLNK(info.st_mode)) {
      found[relative] = "link to " + fs::read_symlink(it->path()).string();
    } else if (S_ISREG(info.st_mode)) {
      found[relative] = "file " + readHostFile(it->path().string());
    } else if (S_ISDIR(info.st_mode)) {
      found[relative] = "directory";
    } else {
      found[relative] = "other";
    }
  }
  return found;
}

bool isLinkTo(const std::string& path, const std::string& target)
{
  std::error_code error;
  return fs::is_symlink(fs::symlink_status(path, error)) && fs::read_symlink(path, error).string() == target;
}

class SafetyLinksTest : public CommitTest {
protected:
  // Scans `own` against `partner` (folders of the tree) into the fixture's
  // chain, as the list's scan does; the items sorted.
  Items scan(const char* own, const char* partner, ULONG flags)
  {
    chain.flags = flags;
    chain.make_chain(drivePath(tree, own), drivePath(tree, partner), "");
    Items items = itemsOf(chain);
    std::sort(items.begin(), items.end());
    return items;
  }

  std::vector<LONG> states()
  {
    std::vector<LONG> found;
    for (const ChainEntry* entry = chain.first; entry; entry = entry->next) found.push_back(entry->state);
    return found;
  }

  static constexpr ULONG kEverything = flagAutoMakeDir | flagCopySubDirEA | flagMakePareFile;
};

// right/sub is a link to a directory outside the pair, and left's pair
// control file a link to a file outside it. The files of left/sub are
// failed lookups, not files missing or older there; the commit writes
// nothing outside, neither through the links nor in their place, and asks
// nothing.
TEST_F(SafetyLinksTest, ALinkBelowARootLeadsNowhere)
{
  tree.writeFile("outside/f.txt", "outside's own, older", T - 3600);
  tree.writeFile("outside/pair", "not a pair control file", T);
  tree.writeFile("left/sub/f.txt", "left's newer f", T);
  tree.writeFile("left/sub/g.txt", "left's g, missing outside", T);
  tree.makeLink("right/sub", tree.path("outside"));
  tree.makeLink("left/TOLVARN.PAR", tree.path("outside/pair"));
  const auto outsideBefore = listing(tree.path("outside"));

  EXPECT_EQ(scan("left", "right", kEverything), (Items{"×●　　　sub\\f.txt", "×●　　　sub\\g.txt"}));
  EXPECT_EQ(runCommit(), 1);

  EXPECT_EQ(states(), (std::vector<LONG>{stCopyFailed, stCopyFailed}));
  EXPECT_EQ(listing(tree.path("outside")), outsideBefore);
  EXPECT_TRUE(isLinkTo(right("sub"), tree.path("outside")));
  EXPECT_TRUE(isLinkTo(left("TOLVARN.PAR"), tree.path("outside/pair")));
  EXPECT_TRUE(TestResponder::messageBoxes().empty());
}

// The roots themselves, and the directories above them, may be links: the
// pair is worked as the places they name.
TEST_F(SafetyLinksTest, RootsMayBeLinks)
{
  tree.makeDir("real");
  tree.makeLink("partner", tree.path("real"));
  tree.writeFile("left/sub/f.txt", "to the real partner", T);

  EXPECT_EQ(scan("left", "partner", kEverything), (Items{"デ●　　　sub\\f.txt"}));
  EXPECT_EQ(runCommit(), 1);
  EXPECT_EQ(states(), (std::vector<LONG>{stCopied}));
  EXPECT_EQ(readHostFile(tree.path("real/sub/f.txt")), "to the real partner");
  EXPECT_EQ(readHostFile(left("TOLVARN.PAR")), drivePath(tree, "partner").stdString() + std::string(1, '\0'));
}

// work/photos is a dangling link (a medium that is not mounted, a folder
// moved away). The backup's photos must not look like files deleted at
// work: with Preference and PrefDelDel the backup chain would mark them
// for deletion ("デ消"). They are failed lookups, nothing is deleted, and
// nothing is made where the link points.
TEST_F(SafetyLinksTest, ADanglingLinkNeverTurnsABackupIntoDeletions)
{
  tree.makeDir("work");
  tree.makeLink("work/photos", tree.path("mount/photos"));
  tree.writeFile("backup/photos/a.jpg", "photo a", T);
  tree.writeFile("backup/photos/2021/b.jpg", "photo b", T);
  const auto backupBefore = listing(tree.path("backup"));

  EXPECT_EQ(scan("backup", "work", flagPreferOther | flagPrefDelDel | flagAutoMakeDir | flagCopySubDirEA),
            (Items{"×●　　　photos\\2021\\b.jpg", "×●　　　photos\\a.jpg"}));
  EXPECT_EQ(runCommit(), 1);

  EXPECT_EQ(states(), (std::vector<LONG>{stCopyFailed, stCopyFailed}));
  EXPECT_EQ(listing(tree.path("backup")), backupBefore);
  EXPECT_TRUE(isLinkTo(tree.path("work/photos"), tree.path("mount/photos")));
  EXPECT_FALSE(hostExists(tree.path("mount")));
  EXPECT_TRUE(TestResponder::messageBoxes().empty());
}

// After the scan marked right/sub/x.txt for deletion, the user moved the
// folder to another place and left a link in its stead, as one does to make
// room. The file the link now leads to is the very file the scan saw, same
// size and time; it is not this side's to delete, and it stays.
TEST_F(SafetyLinksTest, ADeletionNeverGoesThroughALinkMadeAfterTheScan)
{
  tree.writeFile("right/sub/x.txt", "kept at its new place", T);
  EXPECT_EQ(scan("right", "left", flagPreferOther | flagPrefDelDel), (Items{"デ消　　　sub\\x.txt"}));
  tree.makeDir("elsewhere");
  fs::rename(right("sub"), tree.path("elsewhere/sub"));
  tree.makeLink("right/sub", tree.path("elsewhere/sub"));

  EXPECT_EQ(runCommit(), 1);
  EXPECT_EQ(states(), (std::vector<LONG>{stDeleteFailed}));
  EXPECT_EQ(readHostFile(tree.path("elsewhere/sub/x.txt")), "kept at its new place");
  EXPECT_TRUE(isLinkTo(right("sub"), tree.path("elsewhere/sub")));
}

// A partner that is a FIFO, a link to a file outside or a dangling link is
// neither missing nor in step: listed as a failed lookup, never replaced,
// never read or written through. The other side's scan does not list them:
// they are no files of its tree.
TEST_F(SafetyLinksTest, OddPartnersAreFailedLookupsAndLeftAlone)
{
  for (const char* name : {"fifo.txt", "link.txt", "dangling.txt"}) {
    tree.writeFile(std::string("left/") + name, std::string("left's ") + name, T);
  }
  ASSERT_EQ(::mkfifo(right("fifo.txt").c_str(), 0644), 0);
  tree.writeFile("outside/target.txt", "outside, older", T - 3600);
  tree.makeLink("right/link.txt", tree.path("outside/target.txt"));
  tree.makeLink("right/dangling.txt", tree.path("outside/none.txt"));
  const auto outsideBefore = listing(tree.path("outside"));
  const auto rightBefore = listing(right());

  EXPECT_EQ(scan("left", "right", kEverything),
            (Items{"×●　　　dangling.txt", "×●　　　fifo.txt", "×●　　　link.txt"}));
  EXPECT_EQ(runCommit(), 1);

  EXPECT_EQ(states(), (std::vector<LONG>{stCopyFailed, stCopyFailed, stCopyFailed}));
  EXPECT_EQ(listing(right()), rightBefore);
  EXPECT_EQ(listing(tree.path("outside")), outsideBefore);

  EXPECT_TRUE(scan("right", "left", 0).empty());
}

}  // namespace
