// The Retirement Planner's screens driven from the menu: set-up, refused
// entries, the paged table, the chart, the Data button, Help and printing.

#include <string>
#include <vector>

#include "calc/planning/retirement_results.h"
#include "flow/table_scroll.h"
#include "retirement_lease_screens.h"
#include "retirement_screen_fixture.h"

namespace {

const char* const kPrompts[10] = {
    "Current wealth (e.g., 100000):",
    "Current annual after-tax income (e.g., 40000):",
    "Current annual spending (e.g., 30000):",
    "Assumed annual growth rate of income (if 5% a year, enter 5):",
    "Assumed annual growth rate of spending before retirement (if 5% a year, enter 5):",
    "Assumed annual growth rate of spending after retirement (if 5% a year, enter 5):",
    "Your current age (e.g., 25):",
    "Assumed age at retirement(e.g., 65):",
    "Assumed age at death (e.g., 80):",
    "Assumed annual rate of return on investments (if 7%, enter 7):",
};

// Right edges of the four columns on screen (origin x 20).
constexpr Int64 kRight[4] = {119, 249, 379, 509};

// Operations of one kind and colour, the window's top rule (y 0) aside.
Int64 countOps(const RecordingContext& g, DrawOp::Kind kind, Rgb colour) {
  Int64 n = 0;
  for (const DrawOp& op : g.ops) n += (op.kind == kind && op.color == colour && op.y1 + op.y2 > 0) ? 1 : 0;
  return n;
}

bool anyNonNumber(const RecordingContext& g) {
  for (const DrawOp& op : g.texts()) {
    if (op.text.find("nan") != std::string::npos || op.text.find("inf") != std::string::npos) return true;
  }
  return false;
}

TEST_F(RetirementScreens, EntryScreenHasTenBoxesAndTheirPrompts) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 7);
  EXPECT_EQ(m.controls.window.title, "Retirement Planner");
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 20);
  EXPECT_EQ(m.graphModule.gNumBoxes, 10);
  EXPECT_EQ(m.controls.editBox.limitText, 8);
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  EXPECT_EQ(m.controls.colorButton[0].caption, "Data");
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  EXPECT_EQ(m.gPrint, 0);

  RecordingContext& g = paint();
  const Int64 y1 = m.gY(m.gLast(1)) + 35;
  for (Int64 i = 0; i < 10; ++i) {
    const DrawOp* op = g.findText(kPrompts[i]);
    ASSERT_NE(op, nullptr) << kPrompts[i];
    EXPECT_EQ(op->x1, 20);
    EXPECT_EQ(op->y1, y1 + 30 * i);
    EXPECT_EQ(m.gBoxTop(i + 1), op->y1 - 15);
  }
  EXPECT_EQ(boxFrameLefts(g), std::vector<Int64>(10, 540));
}

TEST_F(RetirementScreens, RefusedEntryReopensItsBoxUnderTheWarning) {
  MainWindow& m = w();
  project({"100000", "40000", "30000", "5", "5", "5", "25", "65", "25", "7"});
  EXPECT_EQ(m.gCheck, 9);
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxNumber, 9);
  EXPECT_EQ(m.controls.editBox.top, m.gBoxTop(9) + 2);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  ASSERT_FALSE(p.host.rects.empty());
  const RectRequest band = p.host.rects.back();
  EXPECT_EQ(band.y, m.gMaxY + 10);
  EXPECT_EQ(band.w, 640);
  EXPECT_EQ(band.h, 25);
  const DrawOp* warning = paint().findText("Are you already dead?");
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->y1, m.gMaxY + 30);
  EXPECT_EQ(warning->color, ResultHighlightColor);

  // A projection beyond the range of numbers is refused on the rate of return.
  fill({{9, "225"}, {10, "99999999"}});
  press();
  EXPECT_EQ(m.gCheck, 10);
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_TRUE(paint().hasText("These assumptions make the projected amounts too large to compute."));
}

TEST_F(RetirementScreens, ARefusedEntryKeepsTheLastProjection) {
  MainWindow& m = w();
  projectExample();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  ColorButton_Action(m, 0);  // Data
  fill({{9, "25"}});
  press();
  ASSERT_EQ(m.gCheck, 9);
  const RetirementProjection& kept = m.calculator.get<RetirementState>().projection;
  EXPECT_EQ(kept.count, 56);
  EXPECT_EQ(kept.year(kept.count).age, 80);
  EXPECT_NEAR(kept.year(56).wealth, 8122667.341677, 1e-6);
  EXPECT_EQ(m.graphModule.gMaxPlotY(1), 9600000);
  EXPECT_EQ(m.graphModule.gMaxPlotX(1), 80);

  // Entering the calculator from its menu starts afresh.
  p.app.choose("Retirement");
  EXPECT_EQ(w().calculator.get<RetirementState>().projection.count, 0);
}

TEST_F(RetirementScreens, OkayShowsTheFirstPageOfAPagedTable) {
  MainWindow& m = w();
  projectExample();
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.gBoxShow, 0);
  EXPECT_EQ(m.gPrint, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Graph");
  EXPECT_TRUE(m.controls.colorButton[0].visible);
  EXPECT_EQ(m.gY(m.gLast(2)), 32);
  EXPECT_EQ(m.gNumLines, 23);
  const ScrollBar& bar = m.controls.resultsScrollBar;
  EXPECT_TRUE(bar.visible);
  EXPECT_EQ(bar.top, 82);
  EXPECT_EQ(bar.height, 350);
  EXPECT_EQ(bar.maximum, 34);
  EXPECT_EQ(bar.value, 1);

  RecordingContext& g = paint();
  const std::vector<DrawOp> heading = textsOn(g, 32);
  ASSERT_EQ(heading.size(), 1u);
  EXPECT_EQ(heading[0].x1, 20);
  const std::string headingText = "Here, at various ages, are your annual income, annual spending, and wealth:";
  EXPECT_EQ(heading[0].text.rfind(headingText, 0), 0u);
  const char* const heads[2][4] = {{"your", "annual", "annual", "end-of-year"},
                                   {"age", "income ($)", "spending ($)", "wealth ($)"}};
  for (Int64 line = 0; line < 2; ++line) {
    const std::vector<DrawOp> row = textsOn(g, 62 + 15 * line);
    ASSERT_EQ(row.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(row[k].text, heads[line][k]);
      EXPECT_EQ(textRight(row[k]), kRight[k]);
    }
  }
  // Rules across the window at the scroll bar's top and bottom.
  std::vector<Int64> rules;
  for (const DrawOp& op : g.lines()) {
    if (op.x1 == 0 && op.x2 == 640 && op.y1 == op.y2 && op.color == kBlack) rules.push_back(op.y1);
  }
  EXPECT_EQ(rules, (std::vector<Int64>{82, 432}));

  // First row: age 25, 40,000, 30,000 and wealth 117,317 (worked out by hand
  // from twelve months at 7% a year effective; tests/oracles/retirement.py).
  const std::vector<DrawOp> first = textsOn(g, 97);
  ASSERT_EQ(first.size(), 4u);
  const char* const cells[4] = {"25", "40,000", "30,000", "117,317"};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(first[k].text, cells[k]);
    EXPECT_EQ(textRight(first[k]), kRight[k]);
  }
  const std::vector<std::string> ages = ageColumn(g, kRight[0], 82);
  ASSERT_EQ(ages.size(), 23u);
  EXPECT_EQ(ages.front(), "25");
  EXPECT_EQ(ages.back(), "47");
  EXPECT_EQ(textsOn(g, 97 + 15 * 22)[3].text, "1,335,003");
}

TEST_F(RetirementScreens, ScrollingShowsLaterPagesWithBlankIncomeAfterRetirement) {
  MainWindow& m = w();
  projectExample();
  scrollTo(34);  // the last page: ages 58 to 80
  RecordingContext& g = paint();
  const std::vector<std::string> ages = ageColumn(g, kRight[0], 82);
  ASSERT_EQ(ages.size(), 23u);
  EXPECT_EQ(ages.front(), "58");
  EXPECT_EQ(ages.back(), "80");
  // Age 65 is row 41, the 8th of this page: its income cell is empty.
  const std::vector<DrawOp> row65 = textsOn(g, 82 + 15 * 8);
  ASSERT_EQ(row65.size(), 3u);
  EXPECT_EQ(row65[0].text, "65");
  EXPECT_EQ(row65[1].text, "211,200");
  EXPECT_EQ(row65[2].text, "5,763,843");
  const std::vector<DrawOp> last = textsOn(g, 82 + 15 * 23);
  ASSERT_EQ(last.size(), 3u);
  EXPECT_EQ(last[1].text, "439,069");
  EXPECT_EQ(last[2].text, "8,122,667");

  // A value beyond the last page still shows a full last page.
  m.controls.resultsScrollBar.value = 50;
  EXPECT_EQ(ageColumn(paint(), kRight[0], 82).front(), "58");
}

// Entries at the extremes the boxes take: 300 years, rates in the thousands
// of percent and next to -100%, nearly equal rates, amounts that nearly
// cancel. Each row as shown is worked out month by month in 80-digit
// arithmetic from the typed texts and rounded as the screen rounds.
// Reference values: tests/oracles/retirement.py
TEST_F(RetirementScreens, RowsAreExactAtTheExtremes) {
  struct Projection {
    const char* what;
    std::vector<std::string> boxes;
  };
  const Projection projections[] = {
      {"300 years at 7%", {"100000", "40000", "30000", "5", "5", "5", "0", "65", "299", "7"}},
      {"a millionfold debt", {"-9999999", "0", "0", "0", "0", "0", "0", "65", "3", "99999999"}},
      {"rates next to -100%", {"99999999", "99999999", "1", "-99.9999", "5", "-99.9999", "20", "30", "120", "-99.99"}},
      {"thousands of percent", {"1000", "40000", "30000", "3000", "2000", "10", "0", "15", "20", "1500"}},
      {"nearly equal rates for 300 years",
       {"100000", "40000", "39999", "1.000001", "1", "1", "0", "299", "299", "1.000001"}},
      {"income and spending nearly cancel", {"0", "12345.67", "12345.66", "3", "3", "3", "25", "90", "95", "4"}},
  };
  struct Row {
    const char* what;
    Int64 row;
    const char *age, *income, *spending, *wealth;
  };
  const Row rows[] = {
      {"300 years at 7%", 1, "", "40,000", "30,000", "117,317"},
      {"300 years at 7%", 150, "149", "", "43,085,071", "2,604,341,982"},
      {"300 years at 7%", 299, "298", "", "61,877,445,676", "9.81782525e+12"},
      {"300 years at 7%", 300, "299", "", "64,971,317,960", "1.04380427e+13"},
      {"a millionfold debt", 1, "", "", "", "-1.00000089e+13"},
      {"a millionfold debt", 2, "1", "", "", "-1.00000188e+19"},
      {"a millionfold debt", 3, "2", "", "", "-1.00000287e+25"},
      {"a millionfold debt", 4, "3", "", "", "-1.00000386e+31"},
      {"rates next to -100%", 1, "20", "99,999,999", "1", "15,560,318"},
      {"rates next to -100%", 2, "21", "100", "1", "1,571"},
      {"rates next to -100%", 3, "22", "", "1", ""},
      {"thousands of percent", 1, "", "40,000", "30,000", "64,092"},
      {"thousands of percent", 15, "14", "3.02777574e+25", "9.73175980e+22", "2.98982041e+26"},
      {"thousands of percent", 16, "15", "", "1.07049358e+23", "4.78319785e+27"},
      {"thousands of percent", 21, "20", "", "1.72404061e+23", "5.01550661e+33"},
      {"nearly equal rates for 300 years", 1, "", "40,000", "39,999", "101,001"},
      {"nearly equal rates for 300 years", 299, "298", "775,945", "775,923", "1,965,430"},
      {"nearly equal rates for 300 years", 300, "299", "", "783,682", "1,197,817"},
      {"income and spending nearly cancel", 1, "25", "12,346", "12,346", ""},
      {"income and spending nearly cancel", 65, "89", "81,865", "81,865", "6"},
      {"income and spending nearly cancel", 66, "90", "", "84,321", "-85,849"},
      {"income and spending nearly cancel", 71, "95", "", "97,751", "-611,857"},
  };
  for (const Projection& pr : projections) {
    SCOPED_TRACE(pr.what);
    p.app.choose("Retirement");
    project(pr.boxes);
    MainWindow& m = w();
    ASSERT_EQ(m.gCheck, -1) << m.gWarning;
    const Int64 count = m.calculator.get<RetirementState>().projection.count;
    for (const Row& r : rows) {
      if (std::string(r.what) != pr.what) continue;
      SCOPED_TRACE(r.row);
      // The page that starts at the row, or the last page.
      Int64 first = 1;
      if (count > m.gNumLines) {
        scrollTo(r.row);
        first = std::min(r.row, count - m.gNumLines + 1);
      }
      const RecordingContext& g = paint();
      const Int64 y = 82 + 15 * (r.row - first + 1);
      std::string cells[4];
      for (const DrawOp& op : textsOn(g, y)) {
        for (std::size_t c = 0; c < 4; ++c) {
          if (textRight(op) == kRight[c]) cells[c] = op.text;
        }
      }
      EXPECT_EQ(cells[0], r.age);
      EXPECT_EQ(cells[1], r.income);
      EXPECT_EQ(cells[2], r.spending);
      EXPECT_EQ(cells[3], r.wealth);
    }
  }
}

TEST_F(RetirementScreens, ShortTablesShowEveryRowWithoutScrollBarOrRules) {
  struct Case {
    const char *age, *death;
    std::size_t rows;
  };
  // 21 rows, and exactly as many rows as the 23 lines that fit.
  for (const Case& c : {Case{"60", "80", 21}, Case{"58", "80", 23}}) {
    SCOPED_TRACE(c.rows);
    p.app.choose("Retirement");
    project({"100000", "40000", "30000", "5", "5", "5", c.age, "65", c.death, "7"});
    MainWindow& m = w();
    ASSERT_EQ(m.gCheck, -1);
    EXPECT_EQ(m.gNumLines, 23);
    EXPECT_FALSE(m.controls.resultsScrollBar.visible);
    RecordingContext& g = paint();
    EXPECT_EQ(ageColumn(g, kRight[0], 82).size(), c.rows);
    for (const DrawOp& op : g.lines()) EXPECT_FALSE(op.x1 == 0 && op.x2 == 640 && op.color == kBlack) << op.y1;
  }
}

TEST_F(RetirementScreens, GraphAndBackKeepThePageAndTheScrollBar) {
  MainWindow& m = w();
  projectExample();
  scrollTo(10);
  const ScrollBar before = m.controls.resultsScrollBar;

  press();  // Graph
  EXPECT_EQ(m.gWindow, 3);
  EXPECT_EQ(m.controls.okayButton.caption, "Table");
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  EXPECT_TRUE(m.controls.colorButton[0].visible);
  RecordingContext& g = paint();
  // Three series of 56 points: 55 segments each, in the highlight colour.
  EXPECT_EQ(countOps(g, DrawOp::Line, ResultHighlightColor), 3 * 55);
  EXPECT_TRUE(g.hasText("Income, Spending, and Wealth"));
  EXPECT_TRUE(g.hasText("Age"));
  EXPECT_TRUE(g.hasText("Dollars"));
  EXPECT_TRUE(g.hasText("9,600,000"));
  // Labels 5 right of the last point of each line: age 80 at x 560; income 0
  // at y 420, spending 439,069 at 404 and wealth 8,122,667 at 115 on the 360
  // pixels of 0 to 9,600,000. Wealth's label stands 2 below its point; the
  // income label leaves the axis (its text reaches 2.25 below the baseline,
  // and a pixel stays clear: baseline 416, not 422), and spending's keeps the
  // 12 pixels a 9-point label needs above it (404, not 406).
  const std::pair<const char*, Int64> labels[] = {{"income", 416}, {"spending", 404}, {"wealth", 117}};
  for (const auto& [text, y] : labels) {
    const DrawOp* op = g.findText(text);
    ASSERT_NE(op, nullptr) << text;
    EXPECT_EQ(op->x1, 565) << text;
    EXPECT_EQ(op->y1, y) << text;
  }

  p.app.choose("WindowHelp");  // Help over the chart and back
  EXPECT_EQ(m.gProgram, 2);
  press();
  EXPECT_EQ(m.gProgram, 7);
  EXPECT_EQ(m.gWindow, 3);
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  EXPECT_TRUE(m.controls.colorButton[0].visible);
  EXPECT_EQ(m.controls.okayButton.caption, "Table");

  press();  // Table
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.controls.okayButton.caption, "Graph");
  EXPECT_EQ(m.controls.resultsScrollBar, before);
  EXPECT_TRUE(m.controls.resultsScrollBar.visible);
  EXPECT_EQ(ageColumn(paint(), kRight[0], 82).front(), "34");

  p.app.choose("WindowHelp");  // Help over the table and back
  press();
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.controls.resultsScrollBar, before);
}

TEST_F(RetirementScreens, DataReturnsToTheBoxesWithTheirValues) {
  MainWindow& m = w();
  projectExample();
  press();  // on the chart
  ColorButton_Action(m, 0);
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_FALSE(m.controls.colorButton[0].visible);
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_EQ(m.gPrint, 1);
  const double kept[10] = {100000, 40000, 30000, 5, 5, 5, 25, 65, 80, 7};
  for (Int64 i = 1; i <= 10; ++i) EXPECT_EQ(m.gBoxVal(i), kept[i - 1]) << i;
  EXPECT_TRUE(paint().hasText("100000"));

  // From the table too; a new projection starts at the first page again.
  press();
  scrollTo(12);
  ColorButton_Action(m, 0);
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  const Int64 headingLines = m.gLast(2) - m.gFirst(2);
  fill({{8, "60"}});
  press();
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.controls.resultsScrollBar.value, 1);
  EXPECT_TRUE(m.controls.resultsScrollBar.visible);
  EXPECT_EQ(m.gFirst(2), m.gLast(1) + 1);
  EXPECT_EQ(m.gLast(2) - m.gFirst(2), headingLines);

  ColorButton_Action(m, 0);
  p.app.choose("WindowHelp");  // Help over the entry screen and back
  press();
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  EXPECT_TRUE(m.controls.editBox.visible);
}

TEST_F(RetirementScreens, ChartsOfTinyAndHugeAmountsAreDrawn) {
  struct Case {
    std::vector<std::string> boxes;
    const char* label;  // a Y tick label
  };
  const Case cases[] = {
      // A top of 5 dollars: the axis steps by 1 dollar.
      {{"5", "0", "0", "0", "0", "0", "70", "65", "80", "0"}, "5"},
      // Every amount 0: the axis runs to 1,000.
      {{"0", "0", "0", "0", "0", "0", "30", "60", "90", "5"}, "1,000"},
      // A 100,000-fold return a year, up to 90,000,000,000.
      {{"9", "0", "0", "0", "0", "0", "0", "65", "1", "9999900"}, "96,000,000,000"},
      // Spending 9,999,999,900 in the second year: wealth -10,099,999,899.
      {{"0", "0", "99999999", "0", "9900", "0", "0", "65", "1", "0"}, "-100,000,000,000"},
      // From birth to 299 at 7%: wealth 1.04e13, ticks every 2e12 up to 1.2e13.
      {{"100000", "40000", "30000", "5", "5", "5", "0", "65", "299", "7"}, "1.2e+13"},
      // A millionfold debt: -1.0000039e31, ticks every 2e31 from -1e32.
      {{"-9999999", "0", "0", "0", "0", "0", "0", "65", "3", "99999999"}, "-1e+32"},
      // A millionfold return over 41 years: 1.00004e254, ticks up to 1.2e254.
      {{"99999999", "0", "0", "0", "0", "0", "0", "65", "40", "99999999"}, "1.2e+254"},
  };
  for (const Case& c : cases) {
    p.app.choose("Retirement");
    project(c.boxes);
    MainWindow& m = w();
    ASSERT_EQ(m.gCheck, -1) << m.gWarning;
    EXPECT_FALSE(anyNonNumber(paint()));
    press();
    RecordingContext& g = paint();
    EXPECT_TRUE(g.hasText("wealth"));
    EXPECT_GT(countOps(g, DrawOp::Line, kBlack), 1);  // the axes
    EXPECT_FALSE(anyNonNumber(g));
    EXPECT_TRUE(g.hasText(c.label)) << c.label;
    for (const DrawOp& op : g.texts()) EXPECT_GE(op.x1, 0) << op.text;
  }
}

TEST_F(RetirementScreens, PrintedTableChartAndEntryScreen) {
  MainWindow& m = w();
  projectExample();
  scrollTo(5);
  RecordingContext& table = print();
  EXPECT_EQ(m.gPrinting, 0);
  // The columns 75 further left, the page the screen shows, with its rules.
  const std::vector<std::string> ages = ageColumn(table, kRight[0] - 75, 82);
  ASSERT_EQ(ages.size(), 23u);
  EXPECT_EQ(ages.front(), "29");
  const std::vector<DrawOp> first = textsOn(table, 97);
  ASSERT_EQ(first.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(textRight(first[k]), kRight[k] - 75);
    EXPECT_EQ(first[k].size, 9);
  }
  Int64 rules = 0;
  for (const DrawOp& op : table.lines()) rules += (op.x1 == 0 && op.x2 == 640 && op.color == kBlack) ? 1 : 0;
  EXPECT_EQ(rules, 2);

  press();
  RecordingContext& chart = print();
  // The chart in the print rectangle 50, 100, 540, 380: the Y axis at x 90
  // from y 120 to 360.
  bool yAxis = false;
  for (const DrawOp& op : chart.lines()) {
    yAxis = yAxis || (op.x1 == 90 && op.x2 == 90 && std::min(op.y1, op.y2) == 120 && std::max(op.y1, op.y2) == 360);
  }
  EXPECT_TRUE(yAxis);
  EXPECT_EQ(countOps(chart, DrawOp::Line, ResultHighlightColor), 3 * 55);
  EXPECT_TRUE(chart.hasText("income"));
  // The screen's chart keeps its own rectangle.
  paint();
  EXPECT_EQ(m.graphModule.gGraphLeft(1), 40);
  EXPECT_EQ(m.graphModule.gGraphBottom(1), 440);

  ColorButton_Action(m, 0);
  RecordingContext& entry = print();
  EXPECT_EQ(boxFrameLefts(entry), std::vector<Int64>(10, 540 - 120));  // boxes 120 further left on paper
}

}  // namespace
