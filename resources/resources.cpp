#include "resources/resources.hpp"

void registerResources()
{
  registerMenus();
}
