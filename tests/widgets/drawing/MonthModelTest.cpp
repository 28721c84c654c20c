/*
 * Checks MonthGridOf, which lays a month onto kMonthCells cells in Monday-first weeks, the day and
 * weekday caption helpers, and MonthModel, which keeps an anchor date plus a month offset that
 * steps change. The tests cover leap years, both ends of the grid, steps refused outside years 1
 * to 9999, and the today cell following the clock and the locale.
 */
#include "widgets/drawing/MonthModel.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace tess;

TEST(MonthModel, GridOfMonths)
{
    struct Case {
        int year, month, firstCell, days;
    };
    // firstCell counts the empty cells before day 1, so a Monday start gives 0 and a Sunday 6;
    // cells are numbered from 1, so 2024-12 ends at 6 + 31 = 37, the last cell.
    const Case cases[] = {
        {2000, 2, 1, 29},   // leap: divisible by 400
        {2024, 2, 3, 29},
        {1900, 2, 3, 28},   // not leap: divisible by 100
        {2100, 2, 0, 28},
        {2023, 2, 2, 28},
        {2024, 1, 0, 31},   // starts on a Monday: cell 1
        {2024, 12, 6, 31},  // starts on a Sunday: cells 7 to 37, the last of the grid
        {2027, 2, 0, 28},   // exactly cells 1 to 28
        {2024, 4, 0, 30},
        {1, 1, 0, 31},
        {9999, 12, 2, 31},
    };
    for (const Case& c : cases) {
        const MonthGrid g = MonthGridOf(c.year, c.month);
        EXPECT_EQ(g.firstCell, c.firstCell) << c.year << '-' << c.month;
        EXPECT_EQ(g.days, c.days) << c.year << '-' << c.month;
        EXPECT_EQ(g.cellOf(1), c.firstCell + 1);
        EXPECT_LE(g.cellOf(g.days), kMonthCells);
        EXPECT_EQ(g.dayOf(g.cellOf(g.days)), g.days);
        // dayOf gives 0 for the cells just before day 1 and just after the last day.
        EXPECT_EQ(g.dayOf(g.cellOf(1) - 1), 0);
        EXPECT_EQ(g.dayOf(g.cellOf(g.days) + 1), 0);
    }
    EXPECT_EQ(MonthGridOf(2024, 12).cellOf(31), 37);
}

TEST(MonthModel, CellAndWeekdayCaptions)
{
    EXPECT_EQ(MonthCellCaption(1), " 1");
    EXPECT_EQ(MonthCellCaption(9), " 9");
    EXPECT_EQ(MonthCellCaption(10), "10");
    EXPECT_EQ(MonthCellCaption(31), "31");
    QStringList days;
    for (int k = 0; k < 7; ++k)
        days << MonthWeekdayCaption(k);
    EXPECT_EQ(days.join(','), "M,T,W,Th,F,Sa,Su");
}

TEST(MonthModel, StepsCountFromTheAnchor)
{
    // A fixed US English locale keeps the captions the same on every machine.
    const DateTimeFormat format(QLocale(QLocale::English, QLocale::UnitedStates));
    // Twelve PreviousMonth steps must land where one PreviousYear does, and shown() is always the
    // first of the month.
    MonthModel twelve(QDate(2024, 5, 17));
    for (int i = 0; i < 12; ++i)
        twelve.step(MonthStep::PreviousMonth);
    MonthModel year(QDate(2024, 5, 17));
    year.step(MonthStep::PreviousYear);
    EXPECT_EQ(twelve.shown(), year.shown());
    EXPECT_EQ(year.shown(), QDate(2023, 5, 1));

    // The 31st plus a month is February, not March.
    MonthModel end(QDate(2024, 1, 31));
    // From 31 January one NextMonth gives February 2024, with 29 days as a leap year.
    end.step(MonthStep::NextMonth);
    EXPECT_EQ(end.monthCaption(format), "February");
    EXPECT_EQ(end.yearCaption(format), "2024");
    EXPECT_EQ(end.grid().days, 29);

    MonthModel december(QDate(2024, 12, 3));
    december.step(MonthStep::NextYear);
    EXPECT_EQ(december.shown(), QDate(2025, 12, 1));
    december.step(MonthStep::NextMonth);
    // ThisMonth sets the offset back to 0 and returns to the anchor's month, undoing both earlier
    // steps.
    december.step(MonthStep::ThisMonth);
    EXPECT_EQ(december.offset(), 0);
    EXPECT_EQ(december.shown(), QDate(2024, 12, 1));
}

TEST(MonthModel, StaysWithinYearsOneTo9999)
{
    const DateTimeFormat format(QLocale(QLocale::English, QLocale::UnitedStates));
    MonthModel first(QDate(1, 1, 10));
    // The year caption is padded to four digits, and steps before January of year 1 return false
    // and leave the offset at 0.
    EXPECT_EQ(first.yearCaption(format), "0001");
    EXPECT_FALSE(first.step(MonthStep::PreviousMonth));
    EXPECT_FALSE(first.step(MonthStep::PreviousYear));
    EXPECT_EQ(first.offset(), 0);
    EXPECT_TRUE(first.step(MonthStep::NextYear));

    MonthModel last(QDate(9999, 2, 1));
    EXPECT_FALSE(last.step(MonthStep::NextYear));
    EXPECT_TRUE(last.step(MonthStep::NextMonth));
    EXPECT_EQ(last.shown(), QDate(9999, 3, 1));
    // setOffset counts from the anchor's February: 10 reaches December 9999 and 11 would need year
    // 10000, so it is refused; a refused offset, even the int minimum, leaves the previous one in
    // place.
    EXPECT_FALSE(last.setOffset(11));
    EXPECT_TRUE(last.setOffset(10));
    EXPECT_EQ(last.monthCaption(format), "December");
    EXPECT_FALSE(last.setOffset(std::numeric_limits<int>::min()));
    EXPECT_EQ(last.offset(), 10);
}

TEST(MonthModel, TodayCellFollowsTheClock)
{
    const DateTimeFormat format(QLocale(QLocale::English, QLocale::UnitedStates));
    MonthModel model(QDate(2024, 12, 31));
    // todayCell gives today's cell when today is in the shown month and 0 otherwise.
    EXPECT_EQ(model.todayCell(QDate(2024, 12, 31), format), 37);
    // After midnight the anchor stays in December; today moves to January and the box goes.
    EXPECT_EQ(model.todayCell(QDate(2025, 1, 1), format), 0);
    model.step(MonthStep::NextMonth);
    // After NextMonth the grid shows January 2025, which starts on a Wednesday, so 1 January is
    // cell 3.
    EXPECT_EQ(model.todayCell(QDate(2025, 1, 1), format), 3);
    // The same month of another year is not today's.
    EXPECT_EQ(model.todayCell(QDate(2026, 1, 1), format), 0);
}

TEST(MonthModel, CaptionsFollowTheLocale)
{
    const DateTimeFormat german(QLocale(QLocale::German, QLocale::Germany));
    MonthModel model(QDate(2024, 3, 5));
    EXPECT_EQ(model.monthCaption(german), QString::fromUtf8("März"));
    // The German locale changes the month name but not the grid: 1 March 2024 is a Friday (first
    // cell 4), so the 5th is still cell 9.
    EXPECT_EQ(model.todayCell(QDate(2024, 3, 5), german), 9);
}
