// WindowGrab: a picture of a window in a PNG file.
#include "IocTest.hpp"

#include "ioc/IFrameWindow.hpp"
#include "ioc/IStaticText.hpp"
#include "ioc/WindowGrab.hpp"

#include <QImage>
#include <QTemporaryDir>

namespace {

// Saves a frame from the user-interface thread and a text line from a worker as PNG files, then
// loads both to check their sizes and one background pixel.
class Grab : public IocTest {};

TEST_F(Grab, WritesThePictureOfAWindowFromAnyThread)
{
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  IFrameWindow frame(1001, nullptr, nullptr, IRectangle(0, 0, 320, 60));
  IStaticText info(1017, &frame, &frame, IRectangle(0, 20, 320, 40));
  info.setColor(IStaticText::background, IColor(0, 0, 170));
  info.setText("ｺﾐｯﾄ処理が終了しました。");
  std::string framePath = directory.filePath("frame.png").toStdString();
  std::string infoPath = directory.filePath("info.png").toStdString();

  EXPECT_TRUE(WindowGrab::toPng(frame, framePath.c_str()));
  std::atomic<bool> done{false};
  bool fromWorker = false;
  std::thread worker([&] {
    fromWorker = WindowGrab::toPng(info, infoPath.c_str());
    done = true;
  });
  // The loop has to run while the worker is in its call; joining first could leave both threads
  // waiting.
  ASSERT_TRUE(TestInput::waitUntil([&] { return done.load(); }));
  worker.join();
  EXPECT_TRUE(fromWorker);

  QImage whole(QString::fromStdString(framePath));
  QImage line(QString::fromStdString(infoPath));
  EXPECT_EQ(whole.size(), QSize(320, 60));
  EXPECT_EQ(line.size(), QSize(320, 20));
  EXPECT_EQ(QColor(line.pixel(line.width() - 1, 0)), QColor(0, 0, 170));  // the background colour
  // The directory in this path does not exist, so the file cannot be written and the call has to
  // answer false.
  EXPECT_FALSE(WindowGrab::toPng(info, directory.filePath("no/such/dir/x.png").toUtf8().constData()));
}

}  // namespace
