#include "ioc/IApplication.hpp"

#include "ioc/ApplicationCore.hpp"
#include "ioc/ICurrentApplication.hpp"

ICurrentApplication& IApplication::current()
{
  ioc::ApplicationCore::ensure();
  static ICurrentApplication* const application = new ICurrentApplication;
  return *application;
}
