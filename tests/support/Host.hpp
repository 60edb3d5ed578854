// What tests ask of the host process itself.
#pragma once

namespace testsupport {

bool runningAsRoot();

// Runs `body` in a child process and answers its exit status (or 128 + the
// signal that ended it). For tests that change the process in ways that must
// not outlive them: its user, its mount namespace.
int runInChild(int (*body)(void*), void* context);

// Exit status by which a child says that the machine cannot set the case up.
inline constexpr int kCannotSetUp = 77;

}  // namespace testsupport
