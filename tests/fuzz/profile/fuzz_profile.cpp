// Feeds arbitrary bytes to the profile reader as the profile file's content.
// An input whose first byte is 0xE0 or more stands for the rest of it
// repeated 8 to 256 times, so that short inputs reach lines far longer than
// any line buffer.
//
// Besides crashes and leaks it checks the lines against an independent reading
// of the same bytes: each line up to its line feed, whatever its length, cut at
// its first zero byte, with "=" read as a blank and the first two words taken.
// Then it updates a key and saves, and checks that the file holds the lines in
// the form they are written, and that from then on a run that reads the saved
// file and saves it again writes exactly the same bytes.
#include "profile/iniFile.hpp"

#include "dos/drives.hpp"
#include "tests/support/TempTree.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The profile's place: a directory of its own, removed when the run ends.
const std::string& profileHostPath()
{
  static const testsupport::TempTree directory("mk-fuzz-profile");
  static const std::string profile = directory.path("FUZZ.INI");
  return profile;
}

void writeFile(const std::string& host, const std::string& bytes)
{
  std::FILE* file = std::fopen(host.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
  std::fclose(file);
}

std::string readFile(const std::string& host)
{
  std::ifstream file(host, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The reference reading. A carriage return before a line feed belongs to the
// line end, as a text-mode read gives it.
std::vector<std::pair<IString, IString>> referenceLines(std::string bytes)
{
  for (std::size_t at; (at = bytes.find("\r\n")) != std::string::npos;) bytes.erase(at, 1);
  std::vector<std::pair<IString, IString>> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string text = bytes.substr(start, end - start);
    text.resize(std::strlen(text.c_str()));  // a zero byte ends the line's text
    IString line(text);
    line.change("=", " ");
    lines.emplace_back(line.word(1), line.word(2));
    start = end + 1;
  }
  return lines;
}

// Reads the profile, updates the key that every run updates, saves, and
// answers the bytes written.
std::string saveAgain(const std::string& host)
{
  iniFile profile(IString(dos::driveFormOfHost(host)));
  profile.update("Mirelkan", "SortBy", "Name");
  if (profile.saveNow() != 1) std::abort();
  return readFile(host);
}

std::string contentOf(const std::uint8_t* data, std::size_t size)
{
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (size == 0 || data[0] < 0xE0) return bytes;
  std::string content;
  for (int copy = 0; copy < (data[0] - 0xDF) * 8; ++copy) content.append(bytes, 1);
  return content;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string& host = profileHostPath();
  const std::string content = contentOf(data, size);
  writeFile(host, content);
  const auto expected = referenceLines(content);

  iniFile profile(IString(dos::driveFormOfHost(host)));
  std::size_t count = 0;
  for (const IniLine* line = profile.lines; line != nullptr; line = line->next, ++count) {
    if (count >= expected.size() || *line->key != expected[count].first || *line->value != expected[count].second)
      std::abort();
  }
  if (count != expected.size()) std::abort();

  IString value("sentinel");
  if (profile.returnValue("Mirelkan", "SortBy", &value) == 0 && value != "sentinel") std::abort();
  profile.isYes("Mirelkan", "ShowBytes");
  profile.update("Mirelkan", "SortBy", "Name");
  if (profile.saveNow() != 1) std::abort();

  std::string written;
  for (const IniLine* line = profile.lines; line != nullptr; line = line->next) {
    written += line->key->stdString();
    if (line->key->charAt(1) != '[') written += "=" + line->value->stdString();
    written += '\n';
  }
  if (readFile(host) != written) std::abort();

  // The saved form is a fixed point: the first save may change what a line
  // that looks like a header with text behind it means, but no later one
  // changes anything.
  const std::string second = saveAgain(host);
  if (saveAgain(host) != second) std::abort();
  return 0;
}
