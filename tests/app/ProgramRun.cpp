/*
 * Starts the program as a child process and gathers what it leaves behind. ProgramHome's
 * constructor puts the executable and a runtime directory into home_; run() then builds the
 * environment and the arguments, forks, reads both pipes until they close or the time limit
 * passes, and reaps the child last. The arrays for execve are ready before the fork, so the child
 * makes only plain system calls.
 */
#include "ProgramRun.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstring>
#include <filesystem>
#include <map>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Generous: the sanitizer builds start and scan several times slower.
constexpr auto kTimeLimit = std::chrono::seconds(90);

std::map<std::string, std::string> currentEnvironment()
{
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::size_t equals = text.find('=');
    // The first '=' ends the name, so a value may hold more of them: "A=b=c" gives A the value
    // "b=c".
    if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  return variables;
}

void readInto(int fd, std::string& text, bool& open)
{
  char buffer[65536];
  const ssize_t got = ::read(fd, buffer, sizeof buffer);
  if (got > 0) {
    text.append(buffer, static_cast<std::size_t>(got));
    return;
  }
  if (got == 0 || (errno != EINTR && errno != EAGAIN)) open = false;
}

}  // namespace

EnvironmentChanges withoutDisplay()
{
  return {{"QT_QPA_PLATFORM", std::nullopt}, {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
}

ProgramHome::ProgramHome() : home_("mirelkan-app")
{
  // A hard link where the file system allows one: the program finds itself,
  // and its profile, by the name it was started under.
  std::error_code linkError;
  fs::create_hard_link(MIRELKAN_PROGRAM, home_.path("mirelkan"), linkError);
  if (linkError) fs::copy_file(MIRELKAN_PROGRAM, home_.path("mirelkan"));
  home_.makeDir("runtime", 0700);
}

void ProgramHome::writeProfile(const std::string& text) const
{
  home_.writeFile("mirelkan.INI", text);
}

std::optional<std::string> ProgramHome::readProfile() const
{
  return home_.readFile("mirelkan.INI");
}

ProgramResult ProgramHome::run(const std::vector<std::string>& arguments, const EnvironmentChanges& changes,
                               const std::string& workingDirectory) const
{
  const std::string directory = workingDirectory.empty() ? home_.root() : workingDirectory;
  std::map<std::string, std::string> variables = currentEnvironment();
  variables["QT_QPA_PLATFORM"] = "offscreen";
  variables["XDG_RUNTIME_DIR"] = home_.path("runtime");
  variables.erase("MIRELKAN_DRIVES");
  // A leak check's list of the suppressions it used would end every run's
  // standard error in the asan build; its findings still fail the run.
  std::string& leakOptions = variables["LSAN_OPTIONS"];
  leakOptions += leakOptions.empty() ? "print_suppressions=0" : ":print_suppressions=0";
  // Applied in order after the defaults above, so a test can remove even QT_QPA_PLATFORM, and the
  // later of two changes to one variable wins.
  for (const auto& [name, value] : changes) {
    if (value) {
      variables[name] = *value;
    } else {
      variables.erase(name);
    }
  }
  std::vector<std::string> environment;
  for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
  std::vector<char*> envp;
  // envp only points into the strings, so environment must be complete by now: growing it could
  // move them.
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  const std::string program = home_.path("mirelkan");
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int out[2];
  int err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    // _exit skips the exit handlers and stdio buffers inherited from the test; 126 tells a failed
    // chdir from 127, a failed execve.
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);

  ProgramResult result;
  bool outOpen = true;
  bool errOpen = true;
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  // Both pipes are read as they fill; draining one to its end first could leave the program
  // blocked on the other, full one.
  while (outOpen || errOpen) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timedOut = true;
      ::kill(child, SIGKILL);
      break;
    }
    // poll skips a negative descriptor, so a pipe at its end no longer wakes the loop.
    pollfd watched[2] = {{outOpen ? out[0] : -1, POLLIN, 0}, {errOpen ? err[0] : -1, POLLIN, 0}};
    if (::poll(watched, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    // Not just POLLIN counts: a hang-up may come alone, and it takes the read that returns 0 to
    // mark the pipe as closed.
    if (watched[0].revents != 0) readInto(out[0], result.out, outOpen);
    if (watched[1].revents != 0) readInto(err[0], result.err, errOpen);
  }
  ::close(out[0]);
  ::close(err[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
  // An exit with 1 gives 1; a run ended by SIGKILL, signal 9, gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// A final line end adds no empty line, but an inner one does: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> linesOf(const std::string& text)
{
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}
