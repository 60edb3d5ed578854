#include "FrameFixture.hpp"
#include "tests/support/Scoped.hpp"
#include "tests/support/TempTree.hpp"

#include "dos/drives.hpp"
#include "ioc/IApplication.hpp"
#include "ioc/ICommandEvent.hpp"
#include "profile/iniFile.hpp"
#include "resources/resources.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

bool CommandLog::command(ICommandEvent& event)
{
  ids.push_back(event.commandId());
  return true;
}

namespace {

// Before any semaphore and before Qt looks at the runtime directory; both
// stay for the process's life and go as it exits.
void prepareProcess()
{
  static const testsupport::TempTree runtime("mirelkan-frame");
  static const testsupport::ScopedEnv runtimeDirectory("XDG_RUNTIME_DIR", runtime.root().c_str());
  static const bool registered = [] {
    registerResources();
    IApplication::current();
    return true;
  }();
  (void)registered;
}

// Every frame a test made, so that all they hold stays reachable.
std::vector<MirelkanFrame*>& madeFrames()
{
  static auto* const frames = new std::vector<MirelkanFrame*>;
  return *frames;
}

}  // namespace

void FrameTest::SetUp()
{
  prepareProcess();
  std::remove(profileHostPath().c_str());
}

void FrameTest::TearDown()
{
  std::remove(profileHostPath().c_str());
}

std::string FrameTest::profileHostPath()
{
  // Where the frame's own profile object looks: beside this executable.
  const iniFile probe;
  std::string host;
  if (dos::hostPathOf(probe.fileName, host) != NO_ERROR) ADD_FAILURE() << "no host path for " << probe.fileName;
  return host;
}

void FrameTest::writeProfile(const std::string& text)
{
  std::ofstream file(profileHostPath(), std::ios::binary | std::ios::trunc);
  file << text;
  ASSERT_TRUE(file.good());
}

bool FrameTest::profileExists()
{
  return std::ifstream(profileHostPath()).good();
}

std::string FrameTest::readProfile()
{
  std::ifstream file(profileHostPath(), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

MirelkanFrame* FrameTest::makeFrame(std::initializer_list<const char*> arguments)
{
  std::vector<std::string> words;
  for (const char* argument : arguments) words.emplace_back(argument);
  return makeFrame(words);
}

MirelkanFrame* FrameTest::makeFrame(const std::vector<std::string>& arguments)
{
  prepareProcess();
  // Input through the window system goes to the window on top: only the
  // newest frame shows, when the cases run in one process.
  for (MirelkanFrame* earlier : madeFrames()) earlier->hide();
  std::vector<const char*> argv{"mirelkan"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  auto* frame = new MirelkanFrame(1001, static_cast<int>(argv.size() - 1), argv.data());
  madeFrames().push_back(frame);
  return frame;
}

void FrameTest::destroyFrame(MirelkanFrame* frame)
{
  std::erase(madeFrames(), frame);
  delete frame;
}
