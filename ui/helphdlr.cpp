#include "ui/helphdlr.hpp"
