#include "profile/iniFile.hpp"

#include "dos/dosfile.hpp"
#include "dos/dosproc.hpp"
#include "dos/dosstdio.hpp"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The most a profile may hold. The program's own profile is a few hundred
// bytes, a long exclusion list some kilobytes; a file beyond this is not a
// profile (a log or an image put there by mistake) and is neither read nor
// replaced, so nothing of it is lost and no read of it runs out of memory.
constexpr ULONG kMostProfileBytes = 1u << 20;

bool isSeparator(char byte) noexcept
{
  switch (byte) {
  case ' ':
  case '\t':
  case '\n':
  case '\v':
  case '\f':
  case '\r':
  case '=': return true;
  default: return false;
  }
}

// The next word of `text` at or behind `index`; empty when there is none.
std::string_view nextWord(std::string_view text, std::size_t& index)
{
  while (index < text.size() && isSeparator(text[index])) ++index;
  const std::size_t start = index;
  while (index < text.size() && !isSeparator(text[index])) ++index;
  return text.substr(start, index - start);
}

IniLine* lineOf(std::string_view line)
{
  // A zero byte ends the line's text: the rest up to the line feed is not
  // seen, as a C string of the line would not show it.
  const std::size_t zero = line.find('\0');
  if (zero != std::string_view::npos) line = line.substr(0, zero);
  std::size_t index = 0;
  const std::string_view key = nextWord(line, index);
  const std::string_view value = nextWord(line, index);
  return new IniLine(IString(key), IString(value));
}

// Cuts the file's bytes into lines at each line feed, whatever a line's
// length; a carriage return before a line feed is part of the line end, and
// a last line without a line end counts as a line.
IniLine* linesOfContent(std::string_view content)
{
  IniLine* first = nullptr;
  IniLine** tail = &first;
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    if (!line.empty() && line.back() == '\r' && end != std::string_view::npos) line.remove_suffix(1);
    *tail = lineOf(line);
    tail = &(*tail)->next;
    if (end == std::string_view::npos) break;
    content.remove_prefix(end + 1);
  }
  return first;
}

bool startsSection(const IniLine& line)
{
  return line.key->charAt(1) == '[';
}

bool isHeaderOf(const IniLine& line, const IString& header)
{
  return *line.key == header && line.value->empty();
}

IString headerOf(const IString& section)
{
  return "[" + section + "]";
}

// What a C string output call writes of a text: the bytes before its first zero.
std::string_view cText(const IString& text)
{
  return std::string_view(text.c_str());
}

// The running executable's path in drive form, fetched as the platform gives
// it, into a buffer of 261 bytes; empty when it cannot be had (a path too
// long for the buffer included), which leaves the program without a profile.
IString runningModulePath()
{
  PTIB thread = nullptr;
  PPIB process = nullptr;
  if (DosGetInfoBlocks(&thread, &process) != NO_ERROR || process == nullptr) return IString();
  char buffer[261];
  if (DosQueryModuleName(process->pib_hmte, sizeof buffer, buffer) != NO_ERROR) return IString();
  return IString(buffer);
}

// What reading the profile came to: its lines, nothing (no such file, or a
// place that cannot be reached), or a file that is not to be touched.
enum class Reading { read, absent, refused };

// Reads the file's bytes: only a regular file, opened without waiting (a
// FIFO or a device put in the profile's place, or a link to one, is refused
// at once and never read), and only up to kMostProfileBytes. A read that fails
// half way keeps what came before.
Reading readWhole(const IString& path, std::string& content)
{
  HFILE file = 0;
  ULONG action = 0;
  const APIRET rc = DosOpen(path, &file, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
                            OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, nullptr);
  if (rc == ERROR_ACCESS_DENIED) return Reading::refused;
  if (rc != NO_ERROR) return Reading::absent;
  char buffer[16384];
  ULONG got = 0;
  while (DosRead(file, buffer, sizeof buffer, &got) == NO_ERROR && got > 0) {
    content.append(buffer, got);
    if (content.size() > kMostProfileBytes) {
      DosClose(file);
      content.clear();
      return Reading::refused;
    }
  }
  DosClose(file);
  return Reading::read;
}

// Replaces the file in one step. A file that cannot be replaced (read-only,
// in a directory or on a medium that is, a full disk) stays as it was; a
// replacement that is not committed leaves nothing behind.
void replaceWhole(const IString& path, const std::string& content)
{
  DosFileReplacement replacement;
  if (replacement.open(path) != NO_ERROR) return;
  if (std::fwrite(content.data(), 1, content.size(), replacement.stream()) != content.size()) return;
  replacement.commit();
}

}  // namespace

IString profilePathForModule(const IString& modulePath)
{
  const std::string_view path = modulePath.view();
  if (path.empty()) return IString();
  const std::size_t separator = path.find_last_of("\\/:");
  const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
  std::size_t nameEnd = path.find_last_of('.');
  if (nameEnd == std::string_view::npos || nameEnd <= nameStart) nameEnd = path.size();
  return IString(path.substr(0, nameEnd)) + ".INI";
}

iniFile::iniFile() : fileName(profilePathForModule(runningModulePath()))
{
  read();
}

iniFile::iniFile(const IString& profilePath) : fileName(profilePath)
{
  read();
}

iniFile::~iniFile()
{
  while (lines != nullptr) {
    IniLine* next = lines->next;
    delete lines;
    lines = next;
  }
}

void iniFile::read()
{
  std::string content;
  if (fileName.empty()) return;
  const Reading reading = readWhole(fileName, content);
  untouchable_ = reading == Reading::refused;
  if (reading == Reading::read) lines = linesOfContent(content);
}

int iniFile::returnValue(IString section, IString key, IString* value)
{
  const IString header = headerOf(section);
  bool inside = section.empty();
  for (const IniLine* line = lines; line != nullptr; line = line->next) {
    if (isHeaderOf(*line, header)) {
      inside = true;
      continue;
    }
    if (inside && *line->key == key) {
      *value = *line->value;
      return 1;
    }
  }
  return 0;
}

int iniFile::isYes(IString section, IString key)
{
  IString value;
  returnValue(section, key, &value);
  return value == "YES" ? 1 : 0;
}

int iniFile::update(IString section, IString key, IString value)
{
  dirty = 1;
  const IString header = headerOf(section);
  bool inside = section.empty();
  IniLine* previous = nullptr;
  for (IniLine* line = lines; line != nullptr; previous = line, line = line->next) {
    if (isHeaderOf(*line, header)) {
      inside = true;
      continue;
    }
    if (!inside) continue;
    if (startsSection(*line)) {
      IniLine* added = new IniLine(key, value);
      added->next = line;
      (previous == nullptr ? lines : previous->next) = added;
      return 0;
    }
    if (*line->key == key) {
      *line->value = value;
      return 1;
    }
  }
  IniLine** tail = previous == nullptr ? &lines : &previous->next;
  if (!inside) {
    *tail = new IniLine(header, IString());
    tail = &(*tail)->next;
  }
  *tail = new IniLine(key, value);
  return 0;
}

IString iniFile::text() const
{
  std::string text;
  for (const IniLine* line = lines; line != nullptr; line = line->next) {
    text += cText(*line->key);
    if (!startsSection(*line)) {
      text += '=';
      text += cText(*line->value);
    }
    text += '\n';
  }
  return IString(std::move(text));
}

int iniFile::saveNow()
{
  if (dirty == 0) return 0;
  // Failure is not reported: the values changed in this run are lost and the
  // file on disk stays as it was.
  if (!fileName.empty() && !untouchable_) replaceWhole(fileName, text().stdString());
  return 1;
}
