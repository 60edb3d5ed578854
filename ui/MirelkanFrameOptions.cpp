// The main window's command line and options: readParameters, reading the
// options from the profile, and setFlags, which turns them into both chains'
// flag words and sort keys.
#include "ui/MirelkanFrame.hpp"

#include "dos/drives.hpp"
#include "engine/sync2.hpp"
#include "ioc/IMenuBar.hpp"
#include "profile/iniFile.hpp"
#include "resources/ids.hpp"
#include "ui/MirelkanCanvas.hpp"
#include "ui/MirelkanView.hpp"

namespace {

void setFlag(ULONG& flags, ULONG bit, bool on)
{
  if (on) {
    flags |= bit;
    return;
  }
  flags &= ~bit;
}

// The profile's sort words, each with the sort key it gives the chains and
// its item of the sort menu, in the menu's order.
struct SortWord {
  const char* word;
  UCHAR key;
  unsigned long item;
};

constexpr SortWord kSortWords[] = {
    {"Name", sortName, cmdSortName},
    {"Ext", sortExt, cmdSortExt},
    {"Size", sortSize, cmdSortSize},
    {"None", sortNone, cmdSortNone},
};

// Name, extension and size reorder the chain at once; none only sets the key.
void sortChain(YSyncChain& chain, UCHAR key)
{
  switch (key) {
  case sortName: chain.SortByName(); break;
  case sortExt: chain.SortByExt(); break;
  case sortSize: chain.SortBySize(); break;
  case sortNone: chain.SortNone(); break;
  default: break;
  }
}

const SortWord* sortWordOf(const IString& value)
{
  for (const SortWord& word : kSortWords) {
    if (value == word.word) return &word;
  }
  return nullptr;
}

}  // namespace

// Only arguments that begin with "-" count. "-D:dir" and "-P:dir" (the letter
// in either case, the colon third) name directory 1 and 2; any other letter
// before a colon makes the argument count for nothing. Otherwise only the
// second character counts: C scans, commits and closes, S scans and closes,
// L is accepted and does nothing. A later directory argument wins over an
// earlier one, a switch once set stays set, and nothing is reported.
//
// A directory may be typed in the host's form ("/home/me/work"); the dos
// layer turns it into the drive form that the frame holds. A drive-form
// directory keeps its form ("C:/x" is held as "C:\x"), and an empty one
// stays empty; nothing is stripped or checked.
void MirelkanFrame::readParameters(int argc, const char* const argv[])
{
  for (int index = 1; index < argc; ++index) {
    const char* argument = argv[index];
    if (argument == nullptr || argument[0] != '-' || argument[1] == '\0') continue;
    if (argument[2] == ':') {
      const char* rest = argument + 3;
      switch (argument[1]) {
      case 'D':
      case 'd': dir1 = DosDriveFormOfUserPath(rest); break;
      case 'P':
      case 'p': dir2 = DosDriveFormOfUserPath(rest); break;
      default: break;
      }
      continue;
    }
    switch (argument[1]) {
    case 'C':
    case 'c': commitAndExit = 1; break;
    case 'S':
    case 's': scanAndExit = 1; break;
    default: break;  // "L" is accepted and has no effect, like any other letter
    }
  }
}

void MirelkanFrame::setOptionDefaults()
{
  notSubDir = 0;
  exceptDisp = 0;
  decending = 0;
  ignoreCase = 0;
  autoMakeDir = 0;
  dispBySubDir = 0;
  copySubDirEA = 0;
  makePareFile = 1;
  ignoreExceptedSubDir = 0;
  preference = 0;
  prefOldCopy = 0;
  prefDelDel = 0;
}

// Keys and values are compared exactly, case included: an option is on only
// for "YES", except MakePareFile, which is on unless it is "NO". A missing
// profile or key leaves the default.
void MirelkanFrame::readOptions()
{
  setOptionDefaults();

  // The profile joins the patterns with ";"; the frame and the chains
  // separate them with blanks.
  profile->returnValue(profileSection, "Except", &except);
  except.translate(";", " ");
  view1->list->exceptList = except;
  view2->list->exceptList = except;

  const std::pair<const char*, LONG*> firstOptions[] = {
      {"NotSubDir", &notSubDir},
      {"ExceptDisp", &exceptDisp},
      {"Decending", &decending},
      {"IgnoreCase", &ignoreCase},
      {"IgnoreExceptedSubDir", &ignoreExceptedSubDir},
      {"AutoMakeDir", &autoMakeDir},
      {"DispBySubDir", &dispBySubDir},
      {"CopySubDirEA", &copySubDirEA},
  };
  for (const auto& [key, option] : firstOptions) {
    if (profile->isYes(profileSection, key)) *option = 1;
  }

  profile->returnValue(profileSection, "MakePareFile", &profileValue);
  if (profileValue == "NO") makePareFile = 0;

  const std::pair<const char*, LONG*> preferenceOptions[] = {
      {"Preference", &preference},
      {"PrefOldCopy", &prefOldCopy},
      {"PrefDelDel", &prefDelDel},
  };
  for (const auto& [key, option] : preferenceOptions) {
    if (profile->isYes(profileSection, key)) *option = 1;
  }

  // The lists are still empty: their item texts take the setting from the
  // first scan on.
  menuBar->checkItem(cmdShowBytes);
  if (profile->isYes(profileSection, "ShowBytes")) {
    view1->list->showBytes = 1;
    view2->list->showBytes = 1;
  } else {
    view1->list->showBytes = 0;
    view2->list->showBytes = 0;
    menuBar->uncheckItem(cmdShowBytes);
  }
}

// Only while the frame is not busy: it rewrites the flag words that a worker
// reads and reorders the chains that it walks. It touches no list; a caller
// whose lists hold items rebuilds them afterwards.
void MirelkanFrame::setFlags()
{
  for (MirelkanCanvas* chain : {view1->list, view2->list}) {
    ULONG& flags = chain->flags;
    setFlag(flags, flagHideExcepted, exceptDisp == 0);
    setFlag(flags, flagIgnoreCase, ignoreCase == 1);
    setFlag(flags, flagIgnoreExceptedSubDir, ignoreExceptedSubDir == 1);
    setFlag(flags, flagDecending, decending == 1);
    setFlag(flags, flagNotSubDir, notSubDir == 1);
    setFlag(flags, flagAutoMakeDir, autoMakeDir == 1);
    setFlag(flags, flagDispBySubDir, dispBySubDir == 1);
    setFlag(flags, flagCopySubDirEA, copySubDirEA == 1);
    setFlag(flags, flagMakePareFile, makePareFile == 1);
    // The preferred side is the left one: only the left chain ever carries
    // "this side", only the right one "the partner".
    setFlag(flags, chain == view1->list ? flagPreferThis : flagPreferOther, preference == 1);
    setFlag(flags, flagPrefOldCopy, prefOldCopy == 1);
    setFlag(flags, flagPrefDelDel, prefDelDel == 1);
  }

  // A value that is not one of the four words, or no SortBy at all, leaves
  // the sort keys and the check marks as they are.
  if (!profile->returnValue(profileSection, "SortBy", &profileValue)) return;
  const SortWord* chosen = sortWordOf(profileValue);
  if (chosen == nullptr) return;
  sortChain(*view1->list, chosen->key);
  sortChain(*view2->list, chosen->key);
  for (const SortWord& word : kSortWords) {
    if (&word == chosen) {
      menuBar->checkItem(word.item);
    } else {
      menuBar->uncheckItem(word.item);
    }
  }
}
