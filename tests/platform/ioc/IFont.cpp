// IFont: the measures of the font a window really uses.
#include "IocTest.hpp"

#include "ioc/IFont.hpp"
#include "ioc/IFrameWindow.hpp"
#include "ioc/IStaticText.hpp"

#include <QApplication>
#include <QFontMetrics>

namespace {

class Font : public IocTest {};

TEST_F(Font, MeasuresAreThoseOfTheWindowsFont)
{
  IFrameWindow frame(1001);
  IStaticText status(1050, &frame, &frame);
  // The static text is given no font of its own, so the application's font is the reference.
  QFontMetrics metrics(QApplication::font());
  IFont font(&status);
  EXPECT_EQ(font.avgCharWidth(), static_cast<unsigned long>(metrics.averageCharWidth()));
  EXPECT_EQ(font.maxCharHeight(), static_cast<unsigned long>(metrics.height()));
  EXPECT_GT(font.avgCharWidth(), 0u);
  EXPECT_GT(font.maxCharHeight(), font.avgCharWidth());

  // Only a placeholder, which the worker replaces with a font measured from its thread.
  IFont fromWorker(nullptr);
  std::atomic<bool> done{false};
  std::thread worker([&] {
    fromWorker = IFont(&status);
    done = true;
  });
  // The loop must run while the worker measures; joining at once could leave both threads waiting
  // for each other.
  ASSERT_TRUE(TestInput::waitUntil([&] { return done.load(); }));
  worker.join();
  EXPECT_EQ(fromWorker.maxCharHeight(), font.maxCharHeight());
}

}  // namespace
