/*
 * Leaves the message loop to the application core until it ends.
 */
#include "ioc/ICurrentApplication.hpp"

#include "ioc/private/ApplicationCore.hpp"

ICurrentApplication& ICurrentApplication::run()
{
  ioc::ApplicationCore::run();
  return *this;
}
