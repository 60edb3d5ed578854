// The program as its users start it: the real executable, run as a process
// of its own with its standard output and error read back.
//
// Each ProgramHome is a fresh directory with a private copy of the program,
// so the profile beside it (mirelkan.INI) belongs to one test, and a
// runtime directory of its own for the commit semaphore's lock file. A run
// is headless (QT_QPA_PLATFORM=offscreen) with the default drive map unless
// the test says otherwise, and is killed when it outlasts its time limit.
#pragma once

#include "tests/support/TempTree.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ProgramResult {
  int status = -1;  // the exit status, or 128 + the signal that ended the run
  bool timedOut = false;
  std::string out;
  std::string err;
};

// Changes of the environment for one run: a value, or nullopt to remove the
// variable.
using EnvironmentChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

// No display of any kind: neither a named Qt platform nor an X or a Wayland
// display, as under cron or over ssh without X forwarding.
EnvironmentChanges withoutDisplay();

class ProgramHome {
public:
  ProgramHome();

  void writeProfile(const std::string& text) const;
  std::optional<std::string> readProfile() const;

  // Runs the program with these arguments after its name, in the working
  // directory given (the home by default).
  ProgramResult run(const std::vector<std::string>& arguments, const EnvironmentChanges& changes = {},
                    const std::string& workingDirectory = "") const;

private:
  testsupport::TempTree home_;
};

// The lines of a text, without their line ends.
std::vector<std::string> linesOf(const std::string& text);
