// Runs an action at the first read of a file, before the read goes on
// (fanotify permission events; root only). Later reads pass at once.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace testsupport {

class FirstReadGate {
public:
  FirstReadGate(const std::string& host, std::function<void()> action);
  ~FirstReadGate();
  FirstReadGate(const FirstReadGate&) = delete;
  FirstReadGate& operator=(const FirstReadGate&) = delete;

  // Whether the gate watches the file; false where fanotify permission
  // events are not to be had (not root, or a kernel without them).
  bool armed() const { return armed_; }
  bool fired() const { return fired_.load(); }

private:
  void answer();

  std::function<void()> action_;
  int notify_ = -1;
  int stop_ = -1;
  bool armed_ = false;
  std::atomic<bool> fired_{false};
  std::thread listener_;
};

}  // namespace testsupport
