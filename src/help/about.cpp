#include "help/about.h"

#include <string>
#include <vector>

#include "render/draw_context.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/snapshot.h"

namespace {

struct Fragment {
  std::string text;
  Int64 justify;
};

// The About text. The fragments are composed so that, laid out at 12 pixels
// in Arial's widths (Arial or Liberation Sans), the version takes line 1, the
// description lines 3 and 4, the request to contact the author lines 6 and 7,
// and the home-page address stands alone on display line 8.
const Fragment kAboutText[] = {
    {std::string("Version ") + kVersion, JustifyCentre},
    {"\r", JustifyLeft},
    {"\rThis program wlil calculate the home dividend and intrinsic value of a home", JustifyLeft},
    {"for various assumptions that you want to make.", JustifyLeft},
    {"\r", JustifyLeft},
    {"\rFor the most recent version of this program, or to send your questions and suggestions, "
     "please contact the author at:",
     JustifyLeft},
    {"\r", JustifyCentre},
    {kHomePage, JustifyLeft},
    {"\r", JustifyLeft},
    {"\rThis program is provided for the personal use of its reader.", JustifyCentre},
    {"It may be copied and shared freely,", JustifyCentre},
    {"but it may not be sold.", JustifyCentre},
};

// The About text's column: 100 pixels in from either side of the window,
// paragraphs starting at its left edge, the first baseline at 80 and one
// line every 20 pixels.
constexpr Int64 kAboutInset = 100;
constexpr Int64 kAboutFirstBaseline = 80;
constexpr Int64 kAboutLineHeight = 20;
// The display line the address takes as the text is composed; the layout
// looks for it all the same.
constexpr Int64 kComposedLinkLine = 8;
// The link zone around the address: from its baseline up to kLinkAbove
// pixels above it and down to its underline, kUnderlineDrop below; the last
// kLinkRightTrim pixels of the address do not count.
constexpr Int64 kLinkAbove = 12;
constexpr Int64 kUnderlineDrop = 3;
constexpr Int64 kLinkRightTrim = 5;

// The home-page link: the line that holds the address, centred as
// textPrinter centres it. The underline and the click zone span the address
// itself, from the left edge of its first character to the right edge of its
// last.
void findLinkZone(MainWindow& w, DrawContext& measure) {
  const std::string url = kHomePage;
  Int64 linkLine = kComposedLinkLine;
  for (Int64 i = 1; i <= w.gAboutLast; ++i) {
    if (w.gAboutMsg(i).find(url) != std::string::npos) linkLine = i;
  }
  const std::string& line = w.gAboutMsg(linkLine);
  const std::size_t at = line.find(url);
  const std::string before = at == std::string::npos ? std::string() : line.substr(0, at);
  const std::string through = at == std::string::npos ? line : line.substr(0, at + url.size());
  const Int64 lineX = *textStart(measure, line, w.gAboutLeft(linkLine), w.gAboutRight(linkLine), JustifyCentre);
  w.gURLleft = lineX + measure.textWidth(before);
  w.gURLright = lineX + measure.textWidth(through);
  w.gURLbottom = w.gAboutY(linkLine);
}

}  // namespace

void layoutAbout(MainWindow& w) {
  DrawContext& measure = w.host->measureContext();
  std::vector<TextFragment> fragments;
  for (const Fragment& f : kAboutText) fragments.push_back({f.text, kAboutInset, w.width() - kAboutInset, f.justify});
  layoutIntoStore(measure, fragments, kAboutFirstBaseline, kAboutLineHeight, kAboutInset, w.gAboutMsg, w.gAboutLeft,
                  w.gAboutRight, w.gAboutJustify, w.gAboutY, w.gAboutFirst, w.gAboutLast);
  findLinkZone(w, measure);
}

bool onHomePageLink(const MainWindow& w, Int64 x, Int64 y) {
  return w.gURLleft < x && x < w.gURLright - kLinkRightTrim && w.gURLbottom - kLinkAbove < y &&
         y < w.gURLbottom + kUnderlineDrop;
}

void aboutCommand(MainWindow& w) {
  // Over Help it would record the Help screen's controls in place of the
  // calculator's and lose the way back to it.
  if (w.gProgram == kHelpCode) return;
  // About over About keeps the way back to the calculator it covers (if
  // any): nothing is recorded again, and the calculator is not forgotten.
  if (w.gProgram != kAboutCode) {
    w.gPrevProgram = w.gProgram;
    recordControls(w);
    closeControls(w);
  }
  w.gProgram = kAboutCode;
  w.gPrint = 0;
  w.controls.window.title = "About Torva's Financial Package";
  w.host->refresh();
}

void paintAbout(const MainWindow& w, DrawContext& g) {
  g.setColor(ResultHighlightColor);
  g.setTextSize(36);
  g.setFont("Times");
  textPrinter(g, "Torva's Financial Package", 10, w.width() - 10, 50, 1);
  g.drawLine(w.gURLleft, w.gURLbottom + kUnderlineDrop, w.gURLright, w.gURLbottom + kUnderlineDrop);
  g.setTextSize(12);
  g.setFont(w.gFont);
  g.setColor(kBlack);
  drawStoredLines(g, w.gAboutMsg, w.gAboutLeft, w.gAboutRight, w.gAboutJustify, w.gAboutY, w.gAboutFirst,
                  w.gAboutLast);
}
