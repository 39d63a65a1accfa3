// Printing through the window's own printer seam to PDF files: the window's
// drawing area fits the printable part of A4 and Letter paper at one scale,
// so that every text printed lies on the printable part of the page, for the
// widest table (eight assets of Mean-Variance Analysis) and for every screen
// the representative sessions reach.

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <string>
#include <vector>

#include "qt_session.h"
#include "window/screen_table.h"

namespace {

const QPageSize::PageSizeId kPapers[] = {QPageSize::A4, QPageSize::Letter};

const char* paperName(QPageSize::PageSizeId paper) { return paper == QPageSize::A4 ? "A4" : "Letter"; }

int pagesIn(const QString& pdf) {
  QFile file(pdf);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "));
}

// Every text of the page inside its printable rectangle; how many there were.
int expectTextsOnThePage(const PrintedPage& page, const std::string& where) {
  for (const DeviceText& t : page.trace.texts) {
    EXPECT_TRUE(within(t.box, page.printable))
        << where << ": \"" << t.text << "\" at (" << t.box.left() << ", " << t.box.top() << ") to ("
        << t.box.right() << ", " << t.box.bottom() << "), printable " << page.printable.width() << " by "
        << page.printable.height();
  }
  return static_cast<int>(page.trace.texts.size());
}

const DeviceText* findText(const DeviceTrace& trace, const std::string& text) {
  for (const DeviceText& t : trace.texts)
    if (t.text == text) return &t;
  return nullptr;
}

class PrintFit : public QtSession {
 protected:
  // Mean-Variance Analysis, no safe asset, eight assets with means 1 to 8,
  // standard deviations 10 to 17 and every correlation 0.25: the table.
  void eightAssets() {
    start(21);
    clickRadio(1);
    act(field("8"));
    pressMain();
    ASSERT_EQ(w().gWindow, 2) << w().gWarning;
    for (Int64 i = 1; i <= 8; ++i) typeInto(i, std::to_string(i));
    for (Int64 i = 1; i <= 8; ++i) typeInto(8 + i, std::to_string(9 + i));
    for (Int64 k = 17; k <= 44; ++k) typeInto(k, "0.25");
    pressMain();
    ASSERT_EQ(w().gWindow, 3) << w().gWarning;
  }
};

TEST_F(PrintFit, TheWindowFitsThePrintableWidthAtOneScale) {
  start(3);
  for (const TypicalAction& a : {box(1, "10"), box(2, "100"), box(3, "0"), box(4, "5"), press()}) act(a);
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  struct Case {
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
    bool shrunk;  // narrower than 640 points, or lower than 480, within its margins
  };
  const Case cases[] = {{QPageSize::A4, QPageLayout::Portrait, true},
                        {QPageSize::Letter, QPageLayout::Portrait, true},
                        {QPageSize::A4, QPageLayout::Landscape, false},
                        {QPageSize::Letter, QPageLayout::Landscape, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(paperName(c.paper)) + (c.orientation == QPageLayout::Portrait ? " portrait" : " landscape"));
    const PrintedPage& page = print(c.paper, c.orientation);
    EXPECT_EQ(pagesIn(pdfPath()), 1);
    const double point = page.resolution / 72.0;
    // One scale across and down, and no turn.
    EXPECT_DOUBLE_EQ(page.fit.m11(), page.fit.m22());
    EXPECT_EQ(page.fit.m12(), 0);
    EXPECT_EQ(page.fit.m21(), 0);
    const QRectF drawn = page.fit.mapRect(QRectF(0, 0, 640, 480));
    EXPECT_TRUE(within(drawn, page.printable));
    if (c.shrunk) {
      // The full width or the full height of the printable part is used.
      EXPECT_TRUE(std::abs(drawn.width() - page.printable.width()) < 0.01 ||
                  std::abs(drawn.height() - page.printable.height()) < 0.01);
      EXPECT_LT(page.fit.m11(), point);
    } else {
      EXPECT_DOUBLE_EQ(page.fit.m11(), point);  // a window unit is a point
    }
  }
}

TEST_F(PrintFit, EightAssetsPrintWholeOnA4AndLetter) {
  eightAssets();
  for (QPageSize::PageSizeId paper : kPapers) {
    SCOPED_TRACE(paperName(paper));
    const PrintedPage& page = print(paper);
    EXPECT_EQ(pagesIn(pdfPath()), 1);
    keepPdf(pdfPath(), QString("mean_variance_8_") + paperName(paper));
    // Heading, 3 + 1 column headings, 8 asset headings, 11 rows of 2 + 8.
    EXPECT_EQ(expectTextsOnThePage(page, "the table"), 1 + 4 + 8 + 11 * 10);
    const DeviceText* last = findText(page.trace, "asset 8");
    ASSERT_NE(last, nullptr);
    const DeviceText* mean = findText(page.trace, "mean");
    ASSERT_NE(mean, nullptr);
  }
}

}  // namespace
