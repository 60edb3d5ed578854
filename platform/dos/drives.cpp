/*
 * Translates between drive-form paths such as D:\a and absolute host paths, using a table of 26
 * drive roots read from the environment variable MIRELKAN_DRIVES. The table is built at first use,
 * shared by the functions here, and changed afterwards only by reloadDriveMap. Towards the host, a
 * letter selects a root and the remaining components are appended below it; towards the drive
 * form, the longest root that contains the path selects the letter. Paths are handled as text
 * alone: no symbolic link is resolved and no file need exist. Only the working directory is asked
 * of the host, anew at each use.
 */
#include "dos/drives.hpp"

#include "dos/private.hpp"

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string_view>
#include <vector>

namespace dos {
namespace {

bool isSeparator(char c)
{
  return c == '\\' || c == '/';
}

// Appends the components of `text` to `out`, a host path without a trailing
// slash. Both separators split; "" and "." are dropped; ".." removes the last
// component but never one of the first `floor` bytes (the drive's root).
// Answers false for a component longer than a name may be.
bool appendComponents(std::string_view text, std::string& out, std::size_t floor)
{
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isSeparator(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !isSeparator(text[i])) ++i;
    std::string_view part = text.substr(start, i - start);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      std::size_t slash = out.rfind('/');
      // With the floor at 6 for "/mnt/d", ".." cuts "/mnt/d/x" at its slash, index 6, back to
      // "/mnt/d". A second ".." finds the slash at 4, below the floor, and so leaves the root
      // whole.
      out.resize(slash == std::string::npos || slash < floor ? floor : slash);
      continue;
    }
    // On this failure `out` keeps the components appended so far, so a caller must discard it.
    if (part.size() > kMaxComponent) return false;
    out += '/';
    out += part;
  }
  return true;
}

// The result begins with a slash and ends with one only when it is "/" itself, the form that
// prefixLength relies on for its comparison. ".." at the top stays at the top, and an empty path
// gives "/".
std::string lexicalHostPath(const std::string& host)
{
  std::string out;
  out.reserve(host.size());
  // A component too long for a name stays in: this only tidies a host path.
  std::size_t i = 0;
  while (i < host.size()) {
    while (i < host.size() && host[i] == '/') ++i;
    std::size_t start = i;
    while (i < host.size() && host[i] != '/') ++i;
    std::string_view part(host.data() + start, i - start);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      std::size_t slash = out.rfind('/');
      out.resize(slash == std::string::npos ? 0 : slash);
      continue;
    }
    out += '/';
    out += part;
  }
  return out.empty() ? "/" : out;
}

struct DriveMap {
  std::array<std::string, 26> roots;  // "" = not mapped; "/" or "/x/y" without trailing slash

  DriveMap()
  {
    // C is set before the variable is read and addEntry refuses to change it, so every absolute
    // host path lies on at least one drive.
    roots['C' - 'A'] = "/";
    const char* env = std::getenv("MIRELKAN_DRIVES");
    if (env == nullptr) return;
    std::string spec(env);
    std::size_t pos = 0;
    // A comma at the very end yields one more, empty entry, which addEntry drops. For "D=/a,E=/b",
    // 9 bytes long, the entries start at 0 and 5, and `pos` then becomes 10, which ends the loop.
    while (pos <= spec.size()) {
      std::size_t comma = spec.find(',', pos);
      if (comma == std::string::npos) comma = spec.size();
      addEntry(spec.substr(pos, comma - pos));
      pos = comma + 1;
    }
  }

  // A malformed entry, one for C or one whose root is not absolute is skipped without a report,
  // and the others still count. When a letter appears twice, the later valid entry wins.
  void addEntry(const std::string& entry)
  {
    if (entry.size() < 3 || entry[1] != '=' || !std::isalpha(static_cast<unsigned char>(entry[0]))) return;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(entry[0])));
    std::string root = entry.substr(2);
    if (letter == 'C' || root.empty() || root[0] != '/') return;
    roots[letter - 'A'] = lexicalHostPath(root);
  }
};

DriveMap& driveMapStorage()
{
  static DriveMap instance;
  return instance;
}

const DriveMap& driveMap()
{
  return driveMapStorage();
}

// Length of `root` when it is a component-wise prefix of `host`, else -1.
long prefixLength(const std::string& root, const std::string& host)
{
  // The root "/" needs its own case: the boundary test below would look for a slash at index 1 and
  // reject "/home".
  if (root == "/") return 1;
  if (host.compare(0, root.size(), root) != 0) return -1;
  // Keeps a root from matching inside a longer name: "/mnt/d" is no prefix of "/mnt/data", whose
  // byte 6 is "a".
  if (host.size() != root.size() && host[root.size()] != '/') return -1;
  return static_cast<long>(root.size());
}

int driveIndexOfHost(const std::string& host)
{
  int best = 'C' - 'A';
  // Starts from C with the length of "/", so another drive must match more than that. With D=/mnt
  // and E=/mnt/usb, the path /mnt/usb/a matches 4 and then 8 bytes and belongs to E. On equal
  // lengths the earlier letter stays, so D=/ never displaces C.
  long bestLength = 1;
  for (int i = 0; i < 26; ++i) {
    const std::string& root = driveMap().roots[i];
    if (root.empty()) continue;
    long length = prefixLength(root, host);
    if (length > bestLength) {
      best = i;
      bestLength = length;
    }
  }
  return best;
}

std::string workingDirectory()
{
  std::vector<char> buffer(kMaxHostPath + 2);
  // When the host cannot tell the working directory, the root stands in for it, which makes C the
  // current drive.
  if (getcwd(buffer.data(), buffer.size()) == nullptr) return "/";
  return lexicalHostPath(buffer.data());
}

// The part of `host` below `root`, with backslashes, no leading backslash.
std::string relativeBelow(const std::string& root, const std::string& host)
{
  // `root` must already be known to contain `host`. For root /mnt/d and host /mnt/d/a/b the rest
  // is "/a/b", which becomes "a\b"; the root itself gives an empty string.
  std::string rest = root == "/" ? host.substr(1) : host.substr(root.size());
  if (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
  for (char& c : rest)
    if (c == '/') c = '\\';
  return rest;
}

}  // namespace

void reloadDriveMap()
{
  driveMapStorage() = DriveMap();
}

std::string driveRoot(char letter)
{
  // Either letter case is accepted; an unmapped letter and a character that is no letter both give
  // an empty string.
  unsigned char upper = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(letter)));
  if (upper < 'A' || upper > 'Z') return "";
  return driveMap().roots[upper - 'A'];
}

ULONG currentDriveNumber()
{
  return static_cast<ULONG>(driveIndexOfHost(workingDirectory()) + 1);
}

APIRET currentDirectoryOf(ULONG number, std::string& directory)
{
  std::string cwd = workingDirectory();
  int current = driveIndexOfHost(cwd);
  int index = number == 0 ? current : static_cast<int>(number) - 1;
  if (index < 0 || index >= 26 || driveMap().roots[index].empty()) return ERROR_INVALID_DRIVE;
  // The host has one working directory, not one per drive, so any drive but the current one
  // reports its root.
  directory = index == current ? relativeBelow(driveMap().roots[index], cwd) : "";
  return NO_ERROR;
}

// `host` is assigned only on success. With D at /mnt/d and the working directory elsewhere,
// "D:a\..\..\b" becomes /mnt/d/b.
APIRET hostPathOf(const char* path, std::string& host)
{
  if (path == nullptr || *path == '\0') return ERROR_INVALID_NAME;
  std::string_view text(path);
  int index;
  std::string_view rest;
  if (text.size() >= 2 && text[1] == ':') {
    unsigned char letter = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'Z') return ERROR_INVALID_DRIVE;
    index = letter - 'A';
    rest = text.substr(2);
  } else {
    index = static_cast<int>(currentDriveNumber()) - 1;
    rest = text;
  }
  const std::string& root = driveMap().roots[index];
  if (root.empty()) return ERROR_INVALID_DRIVE;

  // The drive's root is the floor that ".." never goes below.
  std::string out = root == "/" ? "" : root;
  out.reserve(out.size() + rest.size() + 1);
  std::size_t floor = out.size();
  // Without a leading separator the path starts from that drive's current directory, so "D:x" and
  // "D:\x" can differ, and "D:" alone names that directory.
  if (rest.empty() || !isSeparator(rest[0])) {
    std::string current;
    if (currentDirectoryOf(static_cast<ULONG>(index + 1), current) != NO_ERROR) return ERROR_INVALID_DRIVE;
    if (!appendComponents(current, out, floor)) return ERROR_FILENAME_EXCED_RANGE;
  }
  if (!appendComponents(rest, out, floor)) return ERROR_FILENAME_EXCED_RANGE;
  if (out.empty()) out = "/";
  // The length is checked after "." and ".." are resolved, so a long spelling of a short path is
  // accepted.
  if (out.size() > kMaxHostPath) return ERROR_FILENAME_EXCED_RANGE;
  host = std::move(out);
  DOS_TRACE("drives", "%s -> %s", path, host.c_str());
  return NO_ERROR;
}

std::string driveRootOfHost(const std::string& hostAbsolute)
{
  return driveMap().roots[driveIndexOfHost(lexicalHostPath(hostAbsolute))];
}

std::string driveFormOfHost(const std::string& hostAbsolute)
{
  std::string host = lexicalHostPath(hostAbsolute);
  int index = driveIndexOfHost(host);
  std::string result(1, static_cast<char>('A' + index));
  result += ":\\";
  result += relativeBelow(driveMap().roots[index], host);
  return result;
}

}  // namespace dos

// Text with a drive letter only has its slashes turned: the drive need not be mapped, and ".."
// stays in. A leading slash means a host path, whereas a leading backslash means the root of the
// current drive.
std::string DosDriveFormOfUserPath(const char* typed)
{
  DOS_TRACE("drives", "DosDriveFormOfUserPath(%s)", dos::traceString(typed).c_str());
  if (typed == nullptr || *typed == '\0') return "";
  std::string text(typed);
  if (text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]))) {
    for (char& c : text)
      if (c == '/') c = '\\';
    return text;
  }
  if (text[0] == '/') return dos::driveFormOfHost(text);
  if (text[0] == '\\') {
    // Backslash-rooted without a drive: the root of the current drive.
    std::string drive(1, static_cast<char>('A' + dos::currentDriveNumber() - 1));
    for (char& c : text)
      if (c == '/') c = '\\';
    return drive + ":" + text;
  }
  // A relative path is resolved on the host, so ".." can leave the drive: from /mnt/d as drive D,
  // "../x" gives C:\mnt\x when no other root contains /mnt/x.
  return dos::driveFormOfHost(dos::workingDirectory() + "/" + text);
}
