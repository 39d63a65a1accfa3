#pragma once

// Registers every calculator family in the per-code table, unless they are
// all there already.
void registerAllCalculators();
