#pragma once

#include "core/DateTimeFormat.h"

#include <QDate>
#include <QString>

#include <functional>

namespace tess {

// Today's date as the calendar sees it: the wall clock's (forms/WallClock.h); tests pass a
// fixed one.
using TodaySource = std::function<QDate()>;
TodaySource SystemToday();

// The Monday-first month grid: 37 cells, seven to a row, day d of a month in cell
// firstCell + d (firstCell 0 for a month starting on a Monday … 6 for a Sunday).
constexpr int kMonthCells = 37;
constexpr int kMonthFirstYear = 1;
constexpr int kMonthLastYear = 9999;

struct MonthGrid {
    int year = 0;
    int month = 0;        // 1 to 12
    int firstCell = 0;    // cells before day 1, 0 to 6
    int days = 0;         // 28 to 31

    // The cell (1 to 37) holding day d, and the day a cell holds (0: an empty cell).
    int cellOf(int day) const { return firstCell + day; }
    int dayOf(int cell) const
    {
        const int day = cell - firstCell;
        return day >= 1 && day <= days ? day : 0;
    }
};

// The grid of a month of the Gregorian calendar.
MonthGrid MonthGridOf(int year, int month);

// A day number as its cell shows it: one leading blank below 10 (" 1" … " 9", "10" … "31").
QString MonthCellCaption(int day);

// The weekday headers, Monday first; never translated.
QString MonthWeekdayCaption(int column);

// The steps of the date strip, by the index of its glyphs.
enum class MonthStep { PreviousYear = 0, PreviousMonth = 1, ThisMonth = 2, NextMonth = 3, NextYear = 4 };

// Which month the calendar shows: an anchor date fixed when the window opens and a count
// of months from it. The anchor is not renewed while the window stays open, so "this
// month" keeps leading to the month the window opened on; today's box follows the clock.
class MonthModel {
public:
    explicit MonthModel(QDate anchor = QDate::currentDate());

    QDate anchor() const { return m_anchor; }
    int offset() const { return m_offset; }

    // Whether the step keeps the shown month within years 1 to 9999; the step that would
    // leave them does nothing.
    bool canStep(MonthStep step) const;
    // Moves the shown month; false (and nothing changed) when the step is refused.
    bool step(MonthStep step);
    // Shows the month `offset` months from the anchor; false (and nothing changed) when
    // that lies outside years 1 to 9999.
    bool setOffset(int offset);

    // Day 1 of the shown month.
    QDate shown() const;
    MonthGrid grid() const;

    // The full month name and the four-digit year of the shown month, in the formatter's
    // locale.
    QString monthCaption(const DateTimeFormat& format) const;
    QString yearCaption(const DateTimeFormat& format) const;

    // The cell today's box sits on (1 to 37), or 0 when the shown month is not today's:
    // today is in it when its month name and year read the same as the captions.
    int todayCell(QDate today, const DateTimeFormat& format) const;

private:
    int shownIndex(int offset) const;   // months since January of year 0
    bool inRange(int offset) const;

    QDate m_anchor;
    int m_offset = 0;
};

}  // namespace tess
