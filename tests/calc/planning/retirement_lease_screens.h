#pragma once
// What the Retirement Planner and Buy or Lease a Car? screen tests read of a
// paint besides text lines.

#include <vector>

#include "render/recording_context.h"

// The left edges of the input-box frames drawn, in drawing order.
inline std::vector<Int64> boxFrameLefts(const RecordingContext& g) {
  std::vector<Int64> lefts;
  for (const DrawOp& op : g.ops) {
    if (op.kind == DrawOp::Rect) lefts.push_back(op.x1);
  }
  return lefts;
}
