// What the main window's tests share.
//
// The frame reads and writes its profile beside the running executable, so
// every case of this test program uses the same file: its ctest cases hold
// one lock on it (RESOURCE_LOCK), and each case starts and ends without it.
// Each case runs in a process of its own, whose commit semaphore name lives
// in a runtime directory of that process.
//
// Frames are made as the program makes them and are never deleted, except
// by the test of the destructor: what they made lives until the process
// ends. Only the first frame of a process gets the commit semaphore; a later
// one's lists both hold none, which the other tests do not look at.
// The helpers of the side views' tests (UiFixture.hpp) serve here too; their
// own frame and views are never made here.
#pragma once

#include "UiFixture.hpp"
#include "ioc/ICommandHandler.hpp"
#include "ui/MirelkanFrame.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// Takes every command that reaches the window it is attached to and writes
// down its id, so that no command acts while a test watches which arrive.
class CommandLog : public ICommandHandler {
public:
  std::vector<unsigned long> ids;  // user-interface thread only

protected:
  bool command(ICommandEvent& event) override;
};

class FrameTest : public ::testing::Test {
protected:
  // Removes the profile, before and after the case.
  void SetUp() override;
  void TearDown() override;

  // Writes the profile file that the next frame reads.
  static void writeProfile(const std::string& text);
  static std::string profileHostPath();
  static bool profileExists();
  static std::string readProfile();

  // A new main window with these arguments after the program's name; the
  // frames made before it are hidden.
  static MirelkanFrame* makeFrame(std::initializer_list<const char*> arguments = {});
  static MirelkanFrame* makeFrame(const std::vector<std::string>& arguments);
  // Destroys a frame as main does at its end.
  static void destroyFrame(MirelkanFrame* frame);
};
