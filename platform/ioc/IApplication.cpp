#include "ioc/IApplication.hpp"

#include "ioc/ICurrentApplication.hpp"
#include "ioc/TestResponder.hpp"
#include "ioc/private/ApplicationCore.hpp"

#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <netdb.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kConnectTimeout = 2000;  // milliseconds, for a display over the network
constexpr int kFirstXPort = 6000;

// Whether a stream connection to the address is taken.
bool connects(int family, const sockaddr* address, socklen_t length)
{
  const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  bool taken = ::connect(fd, address, length) == 0;
  if (!taken && errno == EINPROGRESS) {
    pollfd waiting{fd, POLLOUT, 0};
    int error = 0;
    socklen_t size = sizeof error;
    taken = ::poll(&waiting, 1, kConnectTimeout) == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
            error == 0;
  }
  ::close(fd);
  return taken;
}

// A local socket by its path; `abstract` looks for it in Linux's abstract
// namespace, where X servers listen too.
bool localSocketAnswers(const std::string& path, bool abstract)
{
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;
  if (path.empty() || path.size() + offset >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
  return connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
}

bool networkSocketAnswers(const std::string& host, int port)
{
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool taken = false;
  for (addrinfo* each = found; each != nullptr && !taken; each = each->ai_next) {
    taken = connects(each->ai_family, each->ai_addr, each->ai_addrlen);
  }
  ::freeaddrinfo(found);
  return taken;
}

// DISPLAY is "[protocol/][host]:number[.screen]": no host (or "unix") is the
// local socket of display `number`, any other host the network port 6000 +
// number (ssh's forwarding: "localhost:10.0"). A path is a socket itself.
bool xDisplayAnswers()
{
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || display[0] == '\0') return false;
  const std::string text = display;
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos) return false;
  if (text[0] == '/') return localSocketAnswers(text, false) || localSocketAnswers(text.substr(0, colon), false);
  std::string host = text.substr(0, colon);
  std::string protocol;
  if (const std::size_t slash = host.find('/'); slash != std::string::npos) {
    protocol = host.substr(0, slash);
    host = host.substr(slash + 1);
  }
  char* end = nullptr;
  const long number = std::strtol(text.c_str() + colon + 1, &end, 10);
  if (end == text.c_str() + colon + 1 || number < 0 || number > 60000) return false;
  if (protocol == "unix" || (protocol.empty() && (host.empty() || host == "unix"))) {
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    return localSocketAnswers(socket, true) || localSocketAnswers(socket, false);
  }
  return networkSocketAnswers(host.empty() ? "localhost" : host, kFirstXPort + static_cast<int>(number));
}

// WAYLAND_DISPLAY names a socket in XDG_RUNTIME_DIR, or is a path itself.
bool waylandDisplayAnswers()
{
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (name == nullptr || name[0] == '\0') return false;
  if (name[0] == '/') return localSocketAnswers(name, false);
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || runtime[0] == '\0') return false;
  return localSocketAnswers(std::string(runtime) + "/" + name, false);
}

// The first platform that QT_QPA_PLATFORM names ("offscreen",
// "xcb:option", "wayland;xcb"), without its options.
std::string namedPlatform()
{
  const char* value = std::getenv("QT_QPA_PLATFORM");
  if (value == nullptr) return std::string();
  std::string name = value;
  name = name.substr(0, name.find(';'));
  return name.substr(0, name.find(':'));
}

// Qt's offscreen platform warns at every message box that it cannot pass
// size hints on to a screen; that tells nothing about the run. Every other
// message goes to Qt's own handler.
QtMessageHandler qtHandler = nullptr;

void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
  if (message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
  if (qtHandler != nullptr) qtHandler(type, context, message);
}

std::string oneLine(std::string text)
{
  for (char& character : text) {
    if (character == '\n' || character == '\r') character = ' ';
  }
  return text;
}

}  // namespace

ICurrentApplication& IApplication::current()
{
  ioc::ApplicationCore::ensure();
  static ICurrentApplication* const application = new ICurrentApplication;
  return *application;
}

bool IApplication::chooseDisplay()
{
  const std::string named = namedPlatform();
  if (!named.empty()) return named != "offscreen" && named != "minimal";
  if (xDisplayAnswers()) return true;
  if (!waylandDisplayAnswers()) return false;
  ::setenv("QT_QPA_PLATFORM", "wayland", 1);
  return true;
}

// The boxes are answered through the class library's own seam, which the
// message boxes offer every box to as it shows.
void IApplication::runWithoutDisplay()
{
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qtHandler = qInstallMessageHandler(&dropSizeHintWarnings);
  TestResponder::setMessageBoxAnswer([](const MessageBoxRecord& box) -> std::optional<IMessageBox::Response> {
    std::cerr << program_invocation_short_name << ": no one to answer: " << oneLine(box.text) << std::endl;
    return IMessageBox::unknown;
  });
}
