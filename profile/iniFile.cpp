#include "profile/iniFile.hpp"

#include "dos/dosproc.hpp"
#include "dos/dosstdio.hpp"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Longest piece of the file that becomes one line: what a 256-byte line
// buffer holds beside its terminating zero.
constexpr std::size_t kPieceBytes = 255;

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

IniLine* lineOfPiece(std::string_view piece)
{
  // The piece went through a zero-terminated line buffer: a zero byte ends
  // what is seen of it.
  const std::size_t zero = piece.find('\0');
  if (zero != std::string_view::npos) piece = piece.substr(0, zero);
  std::size_t index = 0;
  const std::string_view key = nextWord(piece, index);
  const std::string_view value = nextWord(piece, index);
  return new IniLine(IString(key), IString(value));
}

// Cuts the file's bytes into pieces as a text-mode read with a 256-byte line
// buffer does: a carriage return before a line feed is part of the line end,
// and a piece ends behind a line feed or after 255 bytes.
IniLine* linesOfContent(std::string_view content)
{
  IniLine* first = nullptr;
  IniLine** tail = &first;
  std::string piece;
  piece.reserve(kPieceBytes);
  for (std::size_t index = 0; index < content.size(); ++index) {
    const char byte = content[index];
    if (byte == '\r' && index + 1 < content.size() && content[index + 1] == '\n') continue;
    piece += byte;
    if (byte != '\n' && piece.size() < kPieceBytes) continue;
    *tail = lineOfPiece(piece);
    tail = &(*tail)->next;
    piece.clear();
  }
  if (!piece.empty()) *tail = lineOfPiece(piece);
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

// The file's bytes; false when it cannot be opened. A read that fails half
// way keeps what came before.
bool readWhole(const IString& path, std::string& content)
{
  std::FILE* file = dos_fopen(path, "r");
  if (file == nullptr) return false;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, got);
  std::fclose(file);
  return true;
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
  if (fileName.empty() || !readWhole(fileName, content)) return;
  lines = linesOfContent(content);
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
  if (!fileName.empty()) replaceWhole(fileName, text().stdString());
  return 1;
}
