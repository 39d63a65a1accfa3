#pragma once
// What the help texts of both dividend-discount models share.

#include "window/screen_table.h"

// The text of their results screens.
const HelpText& stockResultsText();
