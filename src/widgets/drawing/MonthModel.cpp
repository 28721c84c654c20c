/*
 * Models the calendar's month view: a fixed anchor date plus an offset in months picks the shown
 * month. The month is found by index arithmetic (year × 12 + month − 1 + offset). Steps and direct
 * offsets outside kMonthFirstYear to kMonthLastYear are refused, and a refused change leaves the
 * offset unchanged. The grid of leading blank cells and day count, the captions, and today's cell
 * are all derived from the shown month on each call.
 */
#include "widgets/drawing/MonthModel.h"

#include "forms/WallClock.h"

#include <QDateTime>

#include <array>

namespace tess {

TodaySource SystemToday()
{
    // The lambda reads the wall clock at each call, not when the source is created.
    return [] { return WallClockNow().date(); };
}

MonthGrid MonthGridOf(int year, int month)
{
    const QDate first(year, month, 1);
    // An invalid year or month gives a default grid.
    if (!first.isValid())
        return {};
    // QDate counts Monday 1 … Sunday 7, so the cells before day 1 are one less.
    return {year, month, first.dayOfWeek() - 1, first.daysInMonth()};
}

QString MonthCellCaption(int day)
{
    const QString digits = QString::number(day);
    // Single digits get a leading blank, so 7 becomes " 7".
    return digits.size() == 1 ? QLatin1Char(' ') + digits : digits;
}

QString MonthWeekdayCaption(int column)
{
    static const std::array<const char*, 7> captions{"M", "T", "W", "Th", "F", "Sa", "Su"};
    // A column outside 0 to 6 gives an empty caption.
    return column >= 0 && column < 7 ? QString::fromLatin1(captions[std::size_t(column)]) : QString();
}

// An invalid anchor falls back to the system's current date.
MonthModel::MonthModel(QDate anchor) : m_anchor(anchor.isValid() ? anchor : QDate::currentDate()) {}

// For example, with a March 2024 anchor and offset −3 the index is 2024 × 12 + 2 − 3 = 24285;
// shown() gives year 24285 / 12 = 2023 and month 24285 % 12 + 1 = 12, so December 2023.
int MonthModel::shownIndex(int offset) const { return m_anchor.year() * 12 + (m_anchor.month() - 1) + offset; }

namespace {

int stepOffset(MonthStep step, int offset)
{
    switch (step) {
    case MonthStep::PreviousYear: return offset - 12;
    case MonthStep::PreviousMonth: return offset - 1;
    // Returns 0 whatever the current offset, which brings the view back to the anchor's month.
    case MonthStep::ThisMonth: return 0;
    case MonthStep::NextMonth: return offset + 1;
    case MonthStep::NextYear: return offset + 12;
    }
    // Only for a step value outside the listed ones; the offset is kept.
    return offset;
}

}  // namespace

bool MonthModel::inRange(int offset) const
{
    // In 64 bits, so an offset near the int limits cannot wrap into the range.
    const qint64 index = qint64(m_anchor.year()) * 12 + (m_anchor.month() - 1) + offset;
    return index >= qint64(kMonthFirstYear) * 12 && index <= qint64(kMonthLastYear) * 12 + 11;
}

bool MonthModel::canStep(MonthStep step) const { return inRange(stepOffset(step, m_offset)); }

bool MonthModel::step(MonthStep step) { return setOffset(stepOffset(step, m_offset)); }

bool MonthModel::setOffset(int offset)
{
    // An offset outside the range leaves m_offset as it was.
    if (!inRange(offset))
        return false;
    m_offset = offset;
    return true;
}

QDate MonthModel::shown() const
{
    const int index = shownIndex(m_offset);
    return QDate(index / 12, index % 12 + 1, 1);
}

MonthGrid MonthModel::grid() const
{
    const QDate first = shown();
    return MonthGridOf(first.year(), first.month());
}

// Noon, so no change of clocks at midnight makes the date-time invalid.
QString MonthModel::monthCaption(const DateTimeFormat& format) const
{
    return format.format(QDateTime(shown(), QTime(12, 0)), u"mmmm");
}

QString MonthModel::yearCaption(const DateTimeFormat& format) const
{
    return format.format(QDateTime(shown(), QTime(12, 0)), u"yyyy");
}

int MonthModel::todayCell(QDate today, const DateTimeFormat& format) const
{
    if (!today.isValid())
        return 0;
    const QDateTime when(today, QTime(12, 0));
    // Today's cell counts only when its formatted month name and year both match the shown month's
    // captions; otherwise the result is 0, as it is for an invalid date.
    if (format.format(when, u"mmmm") != monthCaption(format) || format.format(when, u"yyyy") != yearCaption(format))
        return 0;
    return grid().cellOf(today.day());
}

}  // namespace tess
