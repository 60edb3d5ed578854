// IStaticText: texts kept as bytes, colours, and the text of a window set
// from a worker.
#include "IocTest.hpp"

#include "ioc/IFrameWindow.hpp"
#include "ioc/IStaticText.hpp"

namespace {

// Puts one text line into a frame. The frame must stay declared before the line, because the
// line's constructor takes its address and members are destroyed in reverse order.
class StaticText : public IocTest {
protected:
  IFrameWindow frame{1001};
  IStaticText info{1017, &frame, &frame};
};

TEST_F(StaticText, KeepsTheBytesAsSet)
{
  // Half-width kana, backslashes, line breaks and bytes that form no UTF-8 must all read back
  // unchanged, whatever the window can display.
  const char* const texts[] = {
      "",
      "ｺﾐｯﾄ処理が終了しました。",
      "ﾁｪｯｸ中:C:\\WORK\\SUB\\FILE.TXT",
      "name\xff\xfe with bytes that are no UTF-8",
      "ﾍﾟｱ･ｺﾝﾄﾛｰﾙ･ﾌｧｲﾙ\nA:\\TOLVARN.PAR が\nオープンできませんでした。",
  };
  for (const char* text : texts) {
    info.setText(text);
    EXPECT_EQ(info.text(), text);
  }
  // A null pointer counts as the empty text.
  info.setText(nullptr);
  EXPECT_EQ(info.text(), "");
}

TEST_F(StaticText, ForegroundAndBackgroundColoursAreSetApart)
{
  info.setColor(IStaticText::background, IColor(204, 204, 204));
  info.setColor(IStaticText::foreground, IColor(0, 0, 127));
  EXPECT_EQ(info.color(IStaticText::background), IColor(204, 204, 204));
  EXPECT_EQ(info.color(IStaticText::foreground), IColor(0, 0, 127));
  // Changing one colour area a second time must leave the other as it was.
  info.setColor(IStaticText::foreground, IColor(127, 0, 0));
  EXPECT_EQ(info.color(IStaticText::background), IColor(204, 204, 204));
}

TEST_F(StaticText, AWorkersTextAndColourReachTheWindow)
{
  std::atomic<bool> done{false};
  IString readBack;
  std::thread worker([&] {
    info.setText("該当するﾌｧｲﾙはありません。");
    info.setColor(IStaticText::foreground, IColor(0, 0, 127));
    readBack = info.text();  // waits behind the queued text
    done = true;
  });
  ASSERT_TRUE(TestInput::waitUntil([&] { return done.load(); }));
  worker.join();
  EXPECT_EQ(readBack, "該当するﾌｧｲﾙはありません。");
  EXPECT_EQ(info.text(), "該当するﾌｧｲﾙはありません。");
  EXPECT_EQ(info.color(IStaticText::foreground), IColor(0, 0, 127));
}

TEST_F(StaticText, TwoWorkersOnTwoLinesEachEndWithTheirLastText)
{
  IStaticText other(1017, &frame, &frame);
  std::atomic<int> finished{0};
  auto writer = [&](IStaticText& line, const char* prefix) {
    // Each writer sets 5001 texts, numbered 0 to 5000, without pausing, so the last one is \"left
    // 5000\" or \"right 5000\".
    for (int i = 0; i <= 5000; ++i) line.setText((prefix + std::to_string(i)).c_str());
    ++finished;
  };
  // std::ref is needed because std::thread copies its arguments, and the writer has to work on the
  // window itself.
  std::thread left(writer, std::ref(info), "left ");
  std::thread right(writer, std::ref(other), "right ");
  // Waiting for the writers alone is not enough: their last texts may still be queued when they
  // finish. Both lines have the id 1017, so a mix-up by id would show here too.
  ASSERT_TRUE(TestInput::waitUntil(
      [&] { return finished == 2 && info.text() == "left 5000" && other.text() == "right 5000"; }));
  left.join();
  right.join();
}

}  // namespace
