#include "ioc/IApplication.hpp"

#include "ioc/ICurrentApplication.hpp"
#include "ioc/private/ApplicationCore.hpp"

ICurrentApplication& IApplication::current()
{
  ioc::ApplicationCore::ensure();
  static ICurrentApplication* const application = new ICurrentApplication;
  return *application;
}
