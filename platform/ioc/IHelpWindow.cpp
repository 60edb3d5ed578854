/*
 * Keeps a list pairing windows with their help windows and answers a frame's request for extended
 * help from it. Construction enters the pair and destruction removes it; a lookup climbs from a
 * window through its parents until a pair matches. A request passes through the help table, the
 * library names and the search directories in turn, each able to end it, and finishes with an
 * offer of the tutorial. The list is touched only inside onUiThread calls, so it has no lock.
 */
#include "ioc/IHelpWindow.hpp"

#include "ioc/IFrameWindow.hpp"
#include "ioc/IMessageBox.hpp"
#include "ioc/IResourceLibrary.hpp"
#include "ioc/private/Messages.hpp"
#include "ioc/private/ProcessRegistry.hpp"
#include "ioc/private/UiCallQueue.hpp"
#include "ioc/private/WindowCore.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

using ioc::WindowCore;

namespace {

constexpr char kDefaultTitle[] = "ヘルプ";

// The window is held weakly, so an entry does not keep a core alive; an expired entry stays until
// the next association clears it. The help pointer owns nothing and stays valid because the
// destructor of IHelpWindow erases it.
struct Association {
  std::weak_ptr<WindowCore> window;
  IHelpWindow* help = nullptr;
};

// Which help window each window has; user-interface thread only.
std::vector<Association>& associations()
{
  // Allocated once and never freed, so a help window destroyed during process exit still finds the
  // list intact.
  static auto* const all = new std::vector<Association>;
  return *all;
}

// Splits at any character of separators and yields no empty words: "/a::/b;" with ":;" gives "/a"
// and "/b". Text that is empty or only separators gives an empty list.
std::vector<std::string> wordsOf(const std::string& text, const char* separators)
{
  std::vector<std::string> words;
  std::size_t start = text.find_first_not_of(separators);
  while (start != std::string::npos) {
    std::size_t end = text.find_first_of(separators, start);
    words.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    // After the last word end is npos, and a search from there answers npos too, which ends the
    // loop.
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

// Where the libraries are looked for, in order: the directories of HELP, then
// the executable's own.
std::vector<std::filesystem::path> libraryDirectories()
{
  std::vector<std::filesystem::path> directories;
  const char* help = std::getenv("HELP");
  // An unset HELP is read as empty text and adds no directory, leaving only the executable's.
  for (const std::string& directory : wordsOf(help != nullptr ? help : "", ":;")) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    // A directory that cannot be made absolute is skipped; the error code overload keeps it from
    // throwing.
    if (!error) directories.push_back(absolute);
  }
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) directories.push_back(executable.parent_path());
  return directories;
}

// The library's path, or empty when no directory holds a file of that name.
std::string libraryPath(const std::string& name, const std::vector<std::filesystem::path>& directories)
{
  for (const std::filesystem::path& directory : directories) {
    std::filesystem::path candidate = directory / name;
    std::error_code error;
    // A candidate that is missing or cannot be examined answers false here, so the search goes on
    // with the next directory. The first match wins, which makes the order of directories matter.
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
  }
  return "";
}

// Answers 0 alike for no table, no entry for the window and an entry without a panel; the caller
// treats all three as no extended help.
unsigned long extendedHelpPanel(unsigned long helpTable, unsigned long windowId)
{
  auto items = IResourceLibrary::helpTable(helpTable);
  if (!items) return 0;
  for (const IHelpTableItem& item : *items) {
    if (item.window == windowId) return item.extendedHelpPanel;
  }
  return 0;
}

}  // namespace

IHelpWindow::Settings& IHelpWindow::Settings::setMenuBar(unsigned long menuBarId)
{
  menuBar_ = menuBarId;
  return *this;
}

IHelpWindow::Settings& IHelpWindow::Settings::setHelpTable(unsigned long helpTableId)
{
  helpTable_ = helpTableId;
  return *this;
}

IHelpWindow::Settings& IHelpWindow::Settings::setLibraries(const char* libraries)
{
  libraries_ = IString(libraries);
  return *this;
}

IHelpWindow::Settings& IHelpWindow::Settings::setTitle(const char* title)
{
  title_ = IString(title);
  return *this;
}

IHelpWindow::IHelpWindow(const Settings& settings, IFrameWindow* associatedWindow) : settings_(settings)
{
  // Comes before the null test so that the destructor's release has its counterpart for a help
  // window without a frame too.
  ioc::ProcessRegistry::keep(this);
  if (associatedWindow == nullptr) return;
  window_ = WindowCore::shared(*associatedWindow);
  ioc::onUiThread([this] {
    std::vector<Association>& all = associations();
    std::shared_ptr<WindowCore> mine = window_.lock();
    // Drops the frame's earlier entry along with those whose windows are gone, so a window has at
    // most one entry and the newest help window wins.
    std::erase_if(all, [&](const Association& association) {
      auto window = association.window.lock();
      return !window || window == mine;
    });
    all.push_back({window_, this});
  });
}

IHelpWindow::~IHelpWindow()
{
  ioc::onUiThread([this] {
    // Matches by help window, not by frame: if a second help window has taken over the frame, its
    // entry survives the deletion of the first.
    std::erase_if(associations(), [this](const Association& association) { return association.help == this; });
  });
  ioc::ProcessRegistry::release(this);
}

IHelpWindow* IHelpWindow::helpWindow(const IWindow* window)
{
  return ioc::onUiThread<IHelpWindow*>(nullptr, [window]() -> IHelpWindow* {
    for (const IWindow* at = window; at != nullptr; at = WindowCore::of(*at).parent) {
      const std::shared_ptr<WindowCore>& core = WindowCore::shared(*at);
      for (const Association& association : associations()) {
        // An expired entry locks to null, which differs from the core of a living window.
        if (association.window.lock() == core) return association.help;
      }
    }
    return nullptr;
  });
}

IHelpWindow& IHelpWindow::showExtendedHelp()
{
  // The frame may go while a box is open; the core says whether it has.
  std::shared_ptr<WindowCore> frame = window_.lock();
  if (!frame || frame->facade == nullptr) return *this;
  if (extendedHelpPanel(settings_.helpTable(), frame->id) == 0) return *this;
  const std::vector<std::string> names = wordsOf(settings_.libraries().c_str(), " ");
  if (names.empty()) return *this;

  const std::string title = settings_.title().empty() ? kDefaultTitle : settings_.title().c_str();
  const std::vector<std::filesystem::path> directories = libraryDirectories();
  std::string firstPath;
  // All libraries are checked before anything is offered. With "a.hlp b.hlp" and only a.hlp
  // present, the box names b.hlp and the request ends; with both present, the later question names
  // the path of a.hlp.
  for (const std::string& name : names) {
    std::string path = libraryPath(name, directories);
    if (path.empty()) {
      IMessageBox box(frame->facade);
      box.setTitle(title.c_str());
      std::string text = "ヘルプ・ライブラリー " + name + " が、環境変数 HELP のディレクトリーにも" +
                         "プログラムのディレクトリーにも見つかりません。";
      box.show(text.c_str(), IMessageBox::error);
      return *this;
    }
    if (firstPath.empty()) firstPath = path;
  }

  IMessageBox box(frame->facade);
  box.setTitle(title.c_str());
  std::string text =
      "ヘルプ・ライブラリー " + firstPath + " は、このシステムでは表示できません。\nチュートリアルを表示しますか?";
  IMessageBox::Response answer =
      box.show(text.c_str(), IMessageBox::queryIcon | IMessageBox::yesNoButton | IMessageBox::defButton1 |
                                 IMessageBox::applicationModal | IMessageBox::moveable);
  // Any answer but yes, including unknown, ends the request. The facade is tested again because
  // show ran a message loop since the first test.
  if (answer != IMessageBox::yes || frame->facade == nullptr) return *this;
  frame->dispatchMessage(ioc::helpTutorialMessage, 0, 0);
  return *this;
}
