/*
 * Writes a heading block's fragments into the message table right after the block it follows, then
 * has textFixer wrap them in place. assumptionsHeading gives the usual one-line heading for block
 * 2.
 */
#include "flow/heading_block.h"

#include "render/text_layout.h"
#include "window/main_window.h"

void appendHeading(MainWindow& w, const HeadingBlock& h) {
  using Blocks = Array1<Int64, 5>;
  using Entries = Array1<std::string, 50>;
  if (!Blocks::inRange(h.block) || !Blocks::inRange(h.after)) return;

  w.gWindow = h.block;
  // If block 1 ends at entry 4, this block starts at 5; with no fragments, gLast of this block
  // becomes 4.
  const Int64 first = w.gLast(h.after) + 1;
  w.gFirst(h.block) = first;
  Int64 last = first - 1;
  for (const std::string& text : h.fragments) {
    if (!Entries::inRange(last + 1)) break;
    ++last;
    w.gMsg(last) = text;
    w.gLeft(last) = h.left;
    w.gRight(last) = w.width() - h.rightInset;
    w.gJustify(last) = 0;
  }
  w.gLast(h.block) = last;
  textFixer(w, h.block, h.firstY, h.lineHeight, h.paraLeft);
  if (h.block == 3 || h.block == 4) w.gWindow = 2;
}

HeadingBlock assumptionsHeading() {
  return {.fragments = {"Here are the results with your assumptions:"}, .rightInset = 0};
}
