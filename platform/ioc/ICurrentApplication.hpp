// ICurrentApplication: the application of this process and its message loop.
#pragma once

class ICurrentApplication {
public:
  ICurrentApplication(const ICurrentApplication&) = delete;
  ICurrentApplication& operator=(const ICurrentApplication&) = delete;

  // Runs the message loop on the user-interface thread until a frame window
  // that is not a dialog has been closed. When it returns, window calls from
  // other threads return at once with neutral answers, so no thread is left
  // waiting for windows that are about to go.
  ICurrentApplication& run();

private:
  friend class IApplication;
  ICurrentApplication() = default;
};
