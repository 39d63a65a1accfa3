#include "help/help_texts.h"

#include "window/main_window.h"

std::vector<std::string> helpFragments(const MainWindow& /*w*/) { return {}; }
