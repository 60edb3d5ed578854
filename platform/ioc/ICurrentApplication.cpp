#include "ioc/ICurrentApplication.hpp"

#include "ioc/ApplicationCore.hpp"

ICurrentApplication& ICurrentApplication::run()
{
  ioc::ApplicationCore::run();
  return *this;
}
