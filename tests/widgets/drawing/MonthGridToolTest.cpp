// Runs the month-grid tool as a user would and checks its text and exit codes.

#include "support/ToolRun.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using tess::test::ToolRun;

// MONTH_GRID_PROGRAM is a preprocessor macro naming the tool; the returned ToolRun holds its exit
// code and captured standard output and error.
ToolRun monthGrid(const QStringList& args) { return tess::test::toolRun(QStringLiteral(MONTH_GRID_PROGRAM), args); }

}  // namespace

TEST(MonthGridTool, PrintsTheMonthAsTheWindowFillsIt)
{
    const ToolRun december = monthGrid({"2024", "12", "--today", "2024-12-31"});
    EXPECT_EQ(december.exitCode, 0);
    // first-cell is the cell of day 1: 1 December 2024 falls in the seventh (Sunday) column, and
    // the 31st lands at 7 + 31 - 1 = 37.
    EXPECT_EQ(december.out, "December 2024\n"
                            " M  T  W Th  F Sa Su\n"
                            "                   1\n"
                            " 2  3  4  5  6  7  8\n"
                            " 9 10 11 12 13 14 15\n"
                            "16 17 18 19 20 21 22\n"
                            "23 24 25 26 27 28 29\n"
                            "30 31\n"
                            "first-cell=7 days=31 today-cell=37\n");

    // 31 March 2026 plus 11 months gives February 2027, not March, and a today outside the shown
    // month prints "-".
    const ToolRun february = monthGrid({"--anchor", "2026-03-31", "--offset", "11", "--today", "2024-02-01"});
    EXPECT_EQ(february.exitCode, 0);
    EXPECT_TRUE(february.out.startsWith("February 2027\n")) << february.out.toStdString();
    // February 2027 fills exactly four rows, and the two empty lines after them show that six week
    // rows are always printed.
    EXPECT_TRUE(february.out.endsWith("22 23 24 25 26 27 28\n\n\nfirst-cell=1 days=28 today-cell=-\n"))
        << february.out.toStdString();
}

TEST(MonthGridTool, RefusesBadArgumentsWithExitTwo)
{
    // Refused: missing year or month, month 13, years outside 1 to 9999, a non-number, 30
    // February, an anchor whose offset passes 9999, an anchor without an offset, and an unknown
    // option.
    const QStringList bad[] = {
        {},
        {"2024"},
        {"2024", "13"},
        {"0", "12"},
        {"10000", "1"},
        {"2024", "x"},
        {"2024", "2", "--today", "2024-02-30"},
        {"--anchor", "9999-12-01", "--offset", "1"},
        {"--anchor", "2024-01-01"},
        {"2024", "1", "--bogus"},
    };
    for (const QStringList& args : bad) {
        const ToolRun run = monthGrid(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        // A refusal writes nothing to standard output and explains itself on standard error.
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
}
