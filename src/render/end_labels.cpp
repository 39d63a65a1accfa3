#include "render/end_labels.h"

#include <algorithm>
#include <cmath>

#include "render/draw_context.h"
#include "core/numeric.h"

std::vector<Int64> spreadApart(const std::vector<Int64>& wanted, Int64 step, Int64 highest, Int64 lowest) {
  // With c_i = b_i - i step the rule "each at least step below the one
  // before" is "c never decreases": the nearest such c to the wanted ones is
  // made by pooling runs that decrease into their mean.
  struct Pool {
    double sum = 0;
    double count = 0;
    double mean() const { return sum / count; }
  };
  std::vector<Pool> pools;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    pools.push_back({static_cast<double>(wanted[i] - static_cast<Int64>(i) * step), 1});
    while (pools.size() > 1 && pools[pools.size() - 2].mean() > pools.back().mean()) {
      pools[pools.size() - 2].sum += pools.back().sum;
      pools[pools.size() - 2].count += pools.back().count;
      pools.pop_back();
    }
  }
  // The same bounds hold for every c: the first label's top and the last's
  // bottom.
  const Int64 last = wanted.empty() ? 0 : static_cast<Int64>(wanted.size() - 1);
  const Int64 upper = lowest - last * step;
  std::vector<Int64> out;
  for (const Pool& p : pools) {
    const Int64 c = std::min(std::max(roundToInt64(p.mean()), highest), upper);
    for (double k = 0; k < p.count; ++k) {
      out.push_back(c + static_cast<Int64>(out.size()) * step);
    }
  }
  return out;
}

void drawEndLabels(DrawContext& g, const ChartFrame& f, const std::vector<EndLabel>& labels) {
  // Top to bottom as wanted; on one row the higher value above.
  std::vector<std::size_t> order(labels.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const EndLabel& la = labels[a];
    const EndLabel& lb = labels[b];
    return la.end.y != lb.end.y ? la.end.y < lb.end.y : la.value > lb.value;
  });
  const double ascent = g.textAscent();
  const double descent = g.textDescent();
  // Two baselines this far apart keep the texts apart; the lowest keeps a
  // pixel clear of the X axis, the highest stays inside the plot rectangle.
  const Int64 step = floorToInt64(ascent + descent) + 1;
  const Int64 lowest = floorToInt64(static_cast<double>(f.y0 - 1) - descent);
  const Int64 highest = truncToInt64(std::ceil(static_cast<double>(f.top) + ascent));
  std::vector<Int64> wanted;
  for (std::size_t i : order) wanted.push_back(labels[i].end.y + 2);
  const std::vector<Int64> spread = spreadApart(wanted, step, highest, lowest);
  std::vector<Int64> baseline(labels.size());
  for (std::size_t k = 0; k < order.size(); ++k) baseline[order[k]] = spread[k];
  for (std::size_t i = 0; i < labels.size(); ++i) g.drawString(labels[i].text, labels[i].end.x + 5, baseline[i]);
}
