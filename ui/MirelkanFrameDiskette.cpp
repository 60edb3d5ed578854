// The main window's commands that set the pair: the diskette and the
// directory-pair dialog.
#include "ui/MirelkanFrame.hpp"

#include "ioc/IMessageBox.hpp"
#include "ioc/IStaticText.hpp"
#include "pm/pm.hpp"
#include "ui/MirelkanDialog.hpp"
#include "ui/MirelkanView.hpp"

#include <cstdio>

namespace {

constexpr char kDisketteRoot[] = "A:\\";
constexpr char kDisketteUnreadable[] = "A:\\ から同期情報が読めませんでした。";
constexpr char kDisketteTitle[] = "フロッピーの読み込み";
constexpr char kCheckAndCommit[] = "内容を確認して、ｺﾐｯﾄをおこなってください。";

// A character that would change how the rest of a message looks instead of
// showing itself: a control character (C0, DEL, C1), a line or paragraph
// separator, or a mark that changes the direction of the text.
bool isInvisibleControl(char32_t character)
{
  return character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == 0x061C || character == 0x200E ||
         character == 0x200F || (character >= 0x2028 && character <= 0x202E) ||
         (character >= 0x2066 && character <= 0x2069);
}

char32_t codePointAt(const IString& text, std::size_t position, std::size_t length)
{
  const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(text.charAt(position + offset)); };
  switch (length) {
  case 1: return byte(0);
  case 2: return (char32_t{byte(0)} & 0x1F) << 6 | (byte(1) & 0x3F);
  case 3: return (char32_t{byte(0)} & 0x0F) << 12 | (char32_t{byte(1)} & 0x3F) << 6 | (byte(2) & 0x3F);
  default:
    return (char32_t{byte(0)} & 0x07) << 18 | (char32_t{byte(1)} & 0x3F) << 12 | (char32_t{byte(2)} & 0x3F) << 6 |
           (byte(3) & 0x3F);
  }
}

// The path of a pair control file as the question shows it. The file may
// come from anywhere, so the path is shown for what it is: each byte that is
// not part of a well-formed UTF-8 character becomes "<XX>" (its value in
// hexadecimal) and each invisible control character "<U+XXXX>"; everything
// else shows as it is. A line feed in the path thus cannot pass for one of
// the question's own, nor a stray byte vanish into a replacement mark. The
// directory taken over is the path itself, unchanged.
IString shownPath(const IString& path)
{
  IString shown;
  char escape[16];
  for (std::size_t position = 1; position <= path.length();) {
    const std::size_t length = path.characterLength(position);
    const char32_t character = codePointAt(path, position, length);
    if (length == 1 && character >= 0x80) {
      std::snprintf(escape, sizeof escape, "<%02X>", static_cast<unsigned>(character));
      shown += escape;
    } else if (isInvisibleControl(character)) {
      std::snprintf(escape, sizeof escape, "<U+%04X>", static_cast<unsigned>(character));
      shown += escape;
    } else {
      shown += path.subString(position, length);
    }
    position += length;
  }
  return shown;
}

}  // namespace

// The diskette's pair control file names the directory that was the
// diskette's partner at its last commit. Nothing tests that path before the
// scan: the question shows it, and the scan command's own refusal of a pair
// that is not two directories apart holds for it too.
void MirelkanFrame::floppyCommand()
{
  IString path;
  if (readPairControlFile(IString(kDisketteRoot) + "TOLVARN.PAR", path) != NO_ERROR) {
    IMessageBox(this).show(kDisketteUnreadable, IMessageBox::warning);
    return;
  }
  const IString question = IString("ﾌﾛｯﾋﾟｰと、\n") + shownPath(path) + "の\n同期をとります。";
  if (WinMessageBox(handle(), handle(), question, kDisketteTitle, 0, MB_OKCANCEL | MB_QUERY) == MBID_OK) {
    dir1 = kDisketteRoot;
    dir2 = path;
    view1->setDirectory(dir1);
    view2->setDirectory(dir2);
    // The scan's steps set the status line, or say why the pair is refused.
    startScan();
    return;
  }
  statusText->setText(kCheckAndCommit);
}

// The dialog works on copies: the frame's directories change only on OK,
// and then the scan starts even when they are as they were.
void MirelkanFrame::selectDirsCommand()
{
  auto* dialog = new MirelkanDialog(&dir1, &dir2, this);
  dialog->showModally();
  if (dialog->result() != 1) {
    delete dialog;
    return;
  }
  dir1 = *dialog->dir1;
  dir2 = *dialog->dir2;
  view1->setDirectory(dir1);
  view2->setDirectory(dir2);
  delete dialog;
  startScan();
}
