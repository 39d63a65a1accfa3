#include "render/table_columns.h"

#include <algorithm>

#include "render/text_draw.h"

void drawColumnHeads(DrawContext& g, Int64 x, Int64 y, const std::vector<TableColumn>& columns) {
  for (const TableColumn& c : columns) {
    textPrinter(g, c.head1, x + c.headLeft, x + c.headRight, y, c.headJustify);
    textPrinter(g, c.head2, x + c.headLeft, x + c.headRight, y + 15, c.headJustify);
  }
}

void drawTableRow(DrawContext& g, Int64 x, Int64 y, const std::vector<TableColumn>& columns,
                  const std::vector<std::string>& cells) {
  const std::size_t n = std::min(columns.size(), cells.size());
  for (std::size_t k = 0; k < n; ++k) {
    if (cells[k].empty()) continue;
    const TableColumn& c = columns[k];
    textPrinter(g, cells[k], x + c.cellLeft, x + c.cellRight, y, c.cellJustify);
  }
}
