// The main window's help.
#include "ui/MirelkanFrame.hpp"

void MirelkanFrame::setupHelp() {}
