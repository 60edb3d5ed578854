// The string tables.
#include "resources/ids.hpp"
#include "resources/resources.hpp"

#include "ioc/IResourceLibrary.hpp"

namespace {

struct Text {
  unsigned long id;
  const char* text;
};

// The texts of the status line, the tutorial and the button bar's fly-over
// help. A button's short text (its id plus 5000) shows beside the pointer,
// its long text (its id plus 10000) in the status line.
constexpr Text texts[] = {
    {stringSelectTwoDirs, "ディレクトリーを二つ選択して下さい。"},
    {stringSorting, "ソートしています"},
    {stringSortDone, "ソートが終わりました"},

    // The option notebook's tabs.
    {stringTabExcept, "除外"},
    {stringTabPriority, "優先"},
    {stringTabOther, "その他"},

    // The tutorial: its viewer's session title, and its messages with their title.
    {stringTutorialViewerTitle, "Mirelkan チュートリアル"},
    {stringTutorialMessageTitle, "Mirelkan のヘルプ"},
    {stringViewerNotFound,
     "チュートリアルを表示するプログラム view.exe と viewdoc.exe が、環境変数 PATH のディレクトリーに見つかりません。"},
    {stringViewerNotStarted, "チュートリアルを表示するプログラム view.exe を起動できませんでした。"},
    {stringTutorialNotFound, "チュートリアル LORWENDI.INF が、環境変数 HELP のディレクトリーに見つかりません。"},

    {cmdFloppy + stringFlyTextOffset, "ﾌﾛｯﾋﾟ-にあわせる"},
    {cmdSelectDirs + stringFlyTextOffset, "ﾃﾞｨﾚｸﾄﾘ-選択"},
    {cmdExtract + stringFlyTextOffset, "差分抽出"},
    {cmdCommit + stringFlyTextOffset, "ｺﾐｯﾄ"},
    {cmdCancel + stringFlyTextOffset, "ｷｬﾝｾﾙ"},

    {cmdFloppy + stringLongTextOffset, "ﾌﾛｯﾋﾟ-と同期をとります"},
    {cmdSelectDirs + stringLongTextOffset, "同期させるﾃﾞｨﾚｸﾄﾘ-の組み合わせを選択してください"},
    {cmdExtract + stringLongTextOffset, "ｺﾋﾟｰされるべきﾌｧｲﾙを抽出します"},
    {cmdCommit + stringLongTextOffset, "ﾌｧｲﾙを双方向でｺﾋﾟｰし、最新の状態に同期させます"},
    {cmdCancel + stringLongTextOffset, "時間のかかるｱｸｼｮﾝをｷｬﾝｾﾙできます"},
};

}  // namespace

void registerStrings()
{
  for (const Text& text : texts) IResourceLibrary::addString(text.id, text.text);
}
