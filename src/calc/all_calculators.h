#pragma once

// Registers every calculator family in the per-code table.
void registerAllCalculators();
