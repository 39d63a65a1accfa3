/*
 * Places table text relative to a left edge x: column heads on two baselines and row cells, each
 * column's span shifted by x and positioned by the shared justification helpers.
 */
#include "render/table_columns.h"

#include <algorithm>

#include "core/numeric.h"
#include "render/draw_context.h"
#include "render/text_draw.h"

namespace {

constexpr Int64 kCentredTableWidth = 500;

}  // namespace

Int64 centredTableLeft(Int64 windowWidth) {
  // A width of 640 gives (640 - 500) / 2 = 70; an odd width leaves a half that roundToInt64
  // settles.
  return roundToInt64(static_cast<double>(windowWidth - kCentredTableWidth) / 2.0);
}

void drawColumnHeads(DrawContext& g, Int64 x, Int64 y, const std::vector<TableColumn>& columns) {
  for (const TableColumn& c : columns) {
    // The heads are C strings, so an empty one is found by its first character being the
    // terminator.
    if (*c.head1 != '\0') textPrinter(g, c.head1, x + c.headLeft, x + c.headRight, y, c.headJustify);
    if (*c.head2 != '\0') textPrinter(g, c.head2, x + c.headLeft, x + c.headRight, y + 15, c.headJustify);
  }
}

void drawTableRow(DrawContext& g, Int64 x, Int64 y, const std::vector<TableColumn>& columns,
                  const std::vector<std::string>& cells) {
  // Surplus cells, or surplus columns, beyond the shorter list are ignored.
  const std::size_t n = std::min(columns.size(), cells.size());
  for (std::size_t k = 0; k < n; ++k) {
    if (cells[k].empty()) continue;
    const TableColumn& c = columns[k];
    // The page uses window coordinates: a wide cell of a table moved left
    // for printing starts no further left than its edge.
    const std::optional<Int64> start = textStart(g, cells[k], x + c.cellLeft, x + c.cellRight, c.cellJustify);
    // textStart gives nothing for an unknown justification code, and that cell is skipped.
    if (start) g.drawString(cells[k], std::max<Int64>(0, *start), y);
  }
}
