// The chain itself: construction, emptying, the cursor, the queries and
// toggles that the file list uses, and the 13-character number format.
#include "engine/sync2.hpp"

#include <cstdio>

namespace {

// The reason marks take two columns and the state texts eight, so that the
// list's columns 1-10, 11-23 and 24- line up.
const char* reasonMark(LONG why) noexcept
{
  switch (why) {
  case whyNewer: return "新";
  case whyMissing: return "無";
  case whyNoDir: return "デ";
  case whyOlder: return "古";
  }
  return "×";
}

const char* stateText(LONG state) noexcept
{
  switch (state) {
  case stSelected: return "●　　　";
  case stDelete: return "消　　　";
  case stCopied: return "COPIED  ";
  case stDeleted: return "DELETED ";
  case stCopyFailed: return "COPY失敗";
  case stDeleteFailed: return "DEL失敗 ";
  }
  return "○　　　";
}

constexpr std::size_t kNumberWidth = 13;

}  // namespace

YSyncChain::YSyncChain(const IString& exceptions) : exceptList(exceptions) {}

YSyncChain::~YSyncChain()
{
  freeEntries();
}

void YSyncChain::freeEntries() noexcept
{
  ChainEntry* entry = first;
  while (entry) {
    ChainEntry* following = entry->next;
    delete entry;
    entry = following;
  }
  first = nullptr;
  last = nullptr;
  count = 0;
  cursor = nullptr;
}

void YSyncChain::clearChain()
{
  freeEntries();
  if (info) updateInfo();
}

int YSyncChain::SetCursorNext() noexcept
{
  if (!cursor || !cursor->next) return 0;
  cursor = cursor->next;
  return 1;
}

int YSyncChain::SetCursorByNumber(LONG n) noexcept
{
  if (n >= count) return 0;
  cursor = first;
  for (LONG step = 0; step < n && cursor; ++step) cursor = cursor->next;
  return 1;
}

IString YSyncChain::QueryName() const
{
  if (!cursor) return IString();
  if (cursor->subDir.empty()) return cursor->name;
  return cursor->subDir + '\\' + cursor->name;
}

IString YSyncChain::QueryBytes() const
{
  if (!cursor) return IString();
  return addComma(cursor->mine.cbFile);
}

IString YSyncChain::QueryWhy() const
{
  if (!cursor) return IString();
  return IString(reasonMark(cursor->why)) + stateText(cursor->state);
}

int YSyncChain::IsSelected() const noexcept
{
  return cursor && cursor->state == stSelected;
}
int YSyncChain::IsDeleted() const noexcept
{
  return cursor && cursor->state == stDelete;
}
int YSyncChain::wasCopied() const noexcept
{
  return cursor && cursor->state == stCopied;
}
int YSyncChain::wasDeleted() const noexcept
{
  return cursor && cursor->state == stDeleted;
}

void YSyncChain::SwSelect()
{
  if (!cursor) return;
  cursor->state = cursor->state == stSelected ? stNone : stSelected;
  if (info) updateInfo();
}

void YSyncChain::SwDelete()
{
  if (!cursor) return;
  cursor->state = cursor->state == stDelete ? stNone : stDelete;
  if (info) updateInfo();
}

// Up to ten digits get a comma every three ('2,147,483,647' fills the field);
// eleven to thirteen digits stand without commas; a value of fourteen digits
// or more (sizes of sparse files, sums of them) is shown as 'd.ddddddde+NN',
// which is always exactly 13 characters, so nothing is ever written outside
// the field and no digit that is shown is wrong.
IString YSyncChain::addComma(ULONGLONG value)
{
  char digits[32];
  const int length = std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(value));
  char field[kNumberWidth + 1];
  for (std::size_t i = 0; i < kNumberWidth; ++i) field[i] = ' ';
  field[kNumberWidth] = '\0';

  if (length > static_cast<int>(kNumberWidth)) {
    std::snprintf(field, sizeof field, "%.7e", static_cast<double>(value));
    return IString(field);
  }
  const bool withCommas = length <= 10;
  std::size_t position = kNumberWidth;  // 1-based, the next free position
  for (int i = length - 1; i >= 0; --i) {
    if (withCommas && (position == 10 || position == 6 || position == 2)) {
      field[position - 1] = ',';
      --position;
    }
    field[position - 1] = digits[i];
    --position;
  }
  return IString(field);
}
