// IApplication: access to the running application.
#pragma once

#include "ioc/Forward.hpp"

class IApplication {
public:
  // The application that runs this process; made on first use. Call it
  // first on the thread that is to be the user-interface thread.
  static ICurrentApplication& current();

  IApplication() = delete;
};
