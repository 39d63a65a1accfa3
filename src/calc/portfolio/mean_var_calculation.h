#pragma once
// The data grid's compute step: the checks, the efficient frontier, the
// portfolio to combine with the safe asset, the table rows and the charts.

struct MainWindow;

// Reads and checks the grid (gCheck = -1 or the first bad box with
// gWarning). Accepted data replace gNum, gType, gResults, the charts and the
// capital-market line's portfolio; refused data leave them as they were.
void meanVarCalculation(MainWindow& w);
