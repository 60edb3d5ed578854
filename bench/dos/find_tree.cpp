// Walks a tree of about 100,000 entries three ways and prints the times:
//  - the layer as the scan uses it: per directory one search for
//    sub-directories (mask 0x1010) and one for files (mask 0x27);
//  - the layer with one search per directory for everything (mask 0x37);
//  - a plain walk: opendir/readdir and one fstatat per entry.
// Then one lookup per file through DosFindFirst against a plain lstat, as
// the scan looks up each file's partner.
//
//   bench_dos_find [--only=scan|single|plain|lookup|plainlookup] [--keep DIR]
//
// With --only one walk runs once, for counting system calls:
//   strace -c -f -e trace=getdents64,newfstatat,openat,close bench_dos_find --only=scan
#include "dos/dos.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFanOut = 10;        // directories per level, three levels
constexpr int kFilesPerLeaf = 99;  // 1,000 leaves: 99,000 files and 1,110 directories

// The DosFind calls take drive paths, so "/tmp/x" becomes "C:\tmp\x" here. main undoes exactly
// this for the plain lookups; a change to one conversion needs the same change in the other.
std::string driveForm(const std::string& host)
{
  std::string path = "C:" + host;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

void makeTree(const std::string& root)
{
  for (int a = 0; a < kFanOut; ++a)
    for (int b = 0; b < kFanOut; ++b)
      for (int c = 0; c < kFanOut; ++c) {
        std::string leaf = root + "/dir" + std::to_string(a) + "/sub" + std::to_string(b) + "/leaf" + std::to_string(c);
        std::filesystem::create_directories(leaf);
        for (int f = 0; f < kFilesPerLeaf; ++f) {
          // Three files of each leaf get a dot name: f = 0, 33 and 66 give ".hidden0.cpp",
          // ".hidden33.cpp" and ".hidden66.cpp", 3,000 in the whole tree. The parentheses keep the
          // choice to the middle part of the name.
          std::string name = leaf + (f % 33 == 0 ? "/.hidden" : "/source-file-") + std::to_string(f) + ".cpp";
          // Nothing is written to the files: the benchmark times names and attributes, not
          // contents.
          int fd = ::open(name.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
          if (fd < 0) {
            std::perror(name.c_str());
            std::exit(1);
          }
          ::close(fd);
        }
      }
}

struct Counts {
  long directories = 0;
  long files = 0;
};

// The scan's walk: sub-directories first, then the directory's own files.
void scanWalk(const std::string& dir, Counts& counts, std::vector<std::string>* files)
{
  FILEFINDBUF3 record;
  // Each level of the recursion has its own handle and record, because the search for
  // sub-directories stays open while the walk goes down into each one. In a leaf of the built tree
  // four searches are open at once: root, dir, sub and leaf.
  HDIR handle = HDIR_CREATE;
  ULONG count = 1;
  std::string pattern = dir + "\\*.*";
  if (DosFindFirst(pattern.c_str(), &handle, MUST_HAVE_DIRECTORY | FILE_DIRECTORY, &record, sizeof record, &count,
                   FIL_STANDARD) == NO_ERROR) {
    do {
      // Both names come back as directories; following them would walk the same directory again
      // without end.
      if (std::strcmp(record.achName, ".") == 0 || std::strcmp(record.achName, "..") == 0) continue;
      ++counts.directories;
      scanWalk(dir + "\\" + record.achName, counts, files);
    } while (DosFindNext(handle, &record, sizeof record, &count) == NO_ERROR);
    DosFindClose(handle);
  }
  // The handle may still hold the number of the search just closed; HDIR_CREATE asks for a new
  // one.
  handle = HDIR_CREATE;
  // Without FILE_DIRECTORY in the mask this search leaves directories out, so each record is a
  // file and needs no attribute test.
  if (DosFindFirst(pattern.c_str(), &handle, FILE_ARCHIVED | FILE_SYSTEM | FILE_HIDDEN | FILE_READONLY, &record,
                   sizeof record, &count, FIL_STANDARD) == NO_ERROR) {
    do {
      ++counts.files;
      if (files != nullptr) files->push_back(dir + "\\" + record.achName);
    } while (DosFindNext(handle, &record, sizeof record, &count) == NO_ERROR);
    DosFindClose(handle);
  }
}

// One search per directory for everything, hidden entries included.
void singleSearchWalk(const std::string& dir, Counts& counts)
{
  FILEFINDBUF3 record;
  HDIR handle = HDIR_CREATE;
  ULONG count = 1;
  std::string pattern = dir + "\\*";
  // Names are collected first and followed after the search is closed, so one search is open at a
  // time, however deep the tree.
  std::vector<std::string> subdirectories;
  if (DosFindFirst(pattern.c_str(), &handle, FILE_DIRECTORY | FILE_HIDDEN | FILE_READONLY | FILE_ARCHIVED, &record,
                   sizeof record, &count, FIL_STANDARD) != NO_ERROR)
    return;
  do {
    // Files and directories arrive mixed, and the attribute bit tells them apart.
    if ((record.attrFile & FILE_DIRECTORY) == 0) {
      ++counts.files;
      continue;
    }
    if (std::strcmp(record.achName, ".") == 0 || std::strcmp(record.achName, "..") == 0) continue;
    ++counts.directories;
    subdirectories.push_back(record.achName);
  } while (DosFindNext(handle, &record, sizeof record, &count) == NO_ERROR);
  DosFindClose(handle);
  for (const std::string& name : subdirectories) singleSearchWalk(dir + "\\" + name, counts);
}

void plainWalk(const std::string& dir, Counts& counts)
{
  DIR* stream = ::opendir(dir.c_str());
  if (stream == nullptr) return;
  // The descriptor belongs to the stream, and closedir closes it. With it fstatat looks up the
  // bare entry name, without resolving the whole path for each entry.
  int fd = ::dirfd(stream);
  std::vector<std::string> subdirectories;
  while (struct dirent* entry = ::readdir(stream)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    struct stat info;
    // Links are not followed, so a link to a directory can't lead the walk out of the tree or
    // round in a circle. Links and other special entries count as neither kind, and an entry that
    // can't be examined is passed over.
    if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      ++counts.directories;
      subdirectories.push_back(entry->d_name);
    } else if (S_ISREG(info.st_mode)) {
      ++counts.files;
    }
  }
  ::closedir(stream);
  for (const std::string& name : subdirectories) plainWalk(dir + "/" + name, counts);
}

double milliseconds(const std::function<void()>& work)
{
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Timing {
  double best;
  double median;
};

// The work runs rounds + 1 times, the first run untimed. There must be at least one round, or
// there is no time to take. With 7 rounds the median is the sorted time at index 3; an even number
// would give the upper of the two middle ones.
Timing measure(const std::function<void()>& work, int rounds)
{
  work();  // warm the caches
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) times.push_back(milliseconds(work));
  std::sort(times.begin(), times.end());
  return {times.front(), times[times.size() / 2]};
}

}  // namespace

int main(int argc, char** argv)
{
  std::string only, kept;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--only=", 0) == 0) only = arg.substr(7);
    // The directory is the next argument, which ++i consumes; a --keep at the very end has no
    // effect.
    if (arg == "--keep" && i + 1 < argc) kept = argv[++i];
  }
  const char* tmp = std::getenv("TMPDIR");
  std::string root = kept;
  // Set just for a directory created here, so the removal at the end never touches one named with
  // --keep.
  bool made = false;
  if (root.empty()) {
    std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/mkdos-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    root = pattern;
    made = true;
  }
  // The presence of dir0 alone marks a tree as built. A kept tree is used as it stands, so after a
  // change to kFanOut or kFilesPerLeaf it has to be deleted to be built anew.
  if (!std::filesystem::exists(root + "/dir0")) {
    std::printf("building the tree in %s ...\n", root.c_str());
    makeTree(root);
  }
  const std::string drive = driveForm(root);
  // The file list for the lookups; a counting run of a walk goes without it.
  std::vector<std::string> files;
  Counts reference;
  bool needsFiles = only.empty() || only == "lookup" || only == "plainlookup";
  if (needsFiles) scanWalk(drive, reference, &files);
  std::vector<std::string> hostFiles;
  for (const std::string& file : files) {
    // Drops the two characters "C:" and turns the separators back, so both lookups ask for the
    // same files in the same order.
    std::string host = file.substr(2);
    std::replace(host.begin(), host.end(), '\\', '/');
    hostFiles.push_back(host);
  }

  Counts counts;
  auto scan = [&] {
    // The walks add to the counts, and measure repeats them; without the reset the totals would
    // grow with every run.
    counts = {};
    scanWalk(drive, counts, nullptr);
  };
  auto single = [&] {
    counts = {};
    singleSearchWalk(drive, counts);
  };
  auto plain = [&] {
    counts = {};
    plainWalk(root, counts);
  };
  auto lookup = [&] {
    FILEFINDBUF3 record;
    for (const std::string& file : files) {
      HDIR handle = HDIR_CREATE;
      ULONG count = 1;
      // The name holds no wildcard, so the first call answers the lookup. Each success opens a
      // search of its own, which must be closed before the next file.
      if (DosFindFirst(file.c_str(), &handle, FILE_ARCHIVED | FILE_SYSTEM | FILE_HIDDEN | FILE_READONLY, &record,
                       sizeof record, &count, FIL_STANDARD) == NO_ERROR)
        DosFindClose(handle);
    }
  };
  auto plainLookup = [&] {
    struct stat info;
    for (const std::string& file : hostFiles) ::lstat(file.c_str(), &info);
  };

  if (!only.empty()) {
    if (only == "scan") scan();
    if (only == "single") single();
    if (only == "plain") plain();
    if (only == "lookup") lookup();
    if (only == "plainlookup") plainLookup();
    std::printf("%s: %ld directories, %ld files\n", only.c_str(), counts.directories, counts.files);
  } else {
    const int rounds = 7;
    long entries = reference.directories + reference.files;
    std::printf("tree: %ld directories, %ld files (%ld entries)\n", reference.directories, reference.files, entries);
    Timing p = measure(plain, rounds);
    Timing s = measure(scan, rounds);
    Timing o = measure(single, rounds);
    Timing l = measure(lookup, rounds);
    Timing pl = measure(plainLookup, rounds);
    auto line = [&](const char* what, Timing t, Timing base) {
      // Milliseconds times 1e6 are nanoseconds: a best of 100 ms over 100,110 entries prints as
      // 999 ns/entry. The ratio compares best times, so a line that is its own base shows 1.00.
      std::printf("%-44s best %8.1f ms  median %8.1f ms  %6.0f ns/entry  ratio %.2f\n", what, t.best, t.median,
                  t.best * 1e6 / static_cast<double>(entries), t.best / base.best);
    };
    line("plain opendir/readdir + fstatat walk", p, p);
    line("DosFind walk as the scan (0x1010, then 0x27)", s, p);
    line("DosFind walk, one search per directory", o, p);
    // The lookups have the plain lstat as their base, not the plain walk, since they do different
    // work.
    line("plain lstat of every file", pl, pl);
    line("DosFindFirst lookup of every file", l, pl);
  }
  if (made) std::filesystem::remove_all(root);
  return 0;
}
