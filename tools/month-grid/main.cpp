// month-grid YEAR MONTH [--today YYYY-MM-DD]
// month-grid --anchor YYYY-MM-DD --offset N [--today YYYY-MM-DD]
//
// Prints the calendar's month the way the window fills it: the month and year captions,
// the weekday headers, six rows of cells (cells past 37 blank) and a summary line
// "first-cell=F days=D today-cell=C" (C is "-" when today is not in the month). The
// locale is the environment's. Exit 0; 2 with a message for bad arguments or a month
// outside years 1 to 9999.

#include "widgets/drawing/MonthModel.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <optional>

using namespace tess;

namespace {

// Writes the problem and then the usage text to standard error and returns 2, the exit status for
// bad arguments, so each caller can return its result straight from main.
int fail(const QString& message)
{
    std::fprintf(stderr, "month-grid: %s\n", qPrintable(message));
    std::fprintf(stderr, "usage: month-grid YEAR MONTH [--today YYYY-MM-DD]\n"
                         "       month-grid --anchor YYYY-MM-DD --offset N [--today YYYY-MM-DD]\n");
    return 2;
}

// Empty when QString::toInt rejects the text, including values past int's range; negative numbers
// pass, and callers check ranges themselves.
std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

std::optional<QDate> isoDate(const QString& text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // Besides a valid ISO date, the text must be exactly ten characters long, so only the
    // YYYY-MM-DD form given in the usage passes.
    return date.isValid() && text.size() == 10 ? std::optional<QDate>(date) : std::nullopt;
}

// Blank cells are two spaces, so a row whose last columns fall after the month's end would
// otherwise carry trailing spaces.
QString trimRight(QString line)
{
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);

    // Defaults to the clock's date; a valid --today replaces it, and a bad one returns at once, so
    // the optional is always set when it is read at the end.
    std::optional<QDate> today = QDate::currentDate();
    std::optional<QDate> anchor;
    std::optional<int> offset;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == u"--today" || a == u"--anchor" || a == u"--offset") {
            if (!hasValue)
                return fail(a + QStringLiteral(" needs a value"));
            // The pre-increment consumes the value, so it is never also taken as a positional
            // argument.
            const QString value = args[++i];
            if (a == u"--today") {
                today = isoDate(value);
                if (!today)
                    return fail(QStringLiteral("not a date: ") + value);
            } else if (a == u"--anchor") {
                anchor = isoDate(value);
                if (!anchor)
                    return fail(QStringLiteral("not a date: ") + value);
            } else {
                offset = wholeNumber(value);
                if (!offset)
                    return fail(QStringLiteral("not a whole number: ") + value);
            }
        } else if (a.startsWith(QLatin1String("--"))) {
            return fail(QStringLiteral("unknown option ") + a);
        } else {
            positional << a;
        }
    }

    MonthModel model;
    // Either option selects the anchor form, which needs both options and forbids YEAR MONTH
    // alongside them.
    if (anchor || offset) {
        if (!anchor || !offset || !positional.isEmpty())
            return fail(QStringLiteral("--anchor and --offset go together, in place of YEAR MONTH"));
        // The anchor's own year is checked before the model is built; setOffset then catches a
        // shift that leaves the range, e.g. anchor 9999-12-15 with offset 1.
        if (anchor->year() < kMonthFirstYear || anchor->year() > kMonthLastYear)
            return fail(QStringLiteral("the anchor lies outside years 1 to 9999"));
        model = MonthModel(*anchor);
        if (!model.setOffset(*offset))
            return fail(QStringLiteral("the month lies outside years 1 to 9999"));
    } else {
        if (positional.size() != 2)
            return fail(QStringLiteral("give YEAR and MONTH"));
        const std::optional<int> year = wholeNumber(positional[0]);
        const std::optional<int> month = wholeNumber(positional[1]);
        if (!year || !month || *month < 1 || *month > 12)
            return fail(QStringLiteral("not a year and a month: ") + positional.join(QLatin1Char(' ')));
        if (*year < kMonthFirstYear || *year > kMonthLastYear)
            return fail(QStringLiteral("the month lies outside years 1 to 9999"));
        // The model is built from the month's first day, whatever day the user might have in mind.
        model = MonthModel(QDate(*year, *month, 1));
    }

    const DateTimeFormat format;
    const MonthGrid grid = model.grid();
    QStringList lines;
    lines << model.monthCaption(format) + QLatin1Char(' ') + model.yearCaption(format);
    QStringList header;
    // Headers are right-justified to two characters so they line up over the two-character day
    // captions.
    for (int column = 0; column < 7; ++column)
        header << MonthWeekdayCaption(column).rightJustified(2);
    lines << header.join(QLatin1Char(' '));
    for (int row = 0; row < 6; ++row) {
        QStringList cells;
        for (int column = 0; column < 7; ++column) {
            // Cells are numbered from 1, row by row: row 2, column 3 is cell 2*7+3+1 = 18. Cells
            // past kMonthCells stay blank without asking the grid, and a day of 0 also means
            // blank.
            const int cell = row * 7 + column + 1;
            const int day = cell <= kMonthCells ? grid.dayOf(cell) : 0;
            cells << (day ? MonthCellCaption(day) : QStringLiteral("  "));
        }
        lines << trimRight(cells.join(QLatin1Char(' ')));
    }
    // Zero means today is not in the shown month and is printed as "-"; first-cell is the cell
    // that grid.cellOf gives for day 1.
    const int todayCell = model.todayCell(*today, format);
    lines << QStringLiteral("first-cell=%1 days=%2 today-cell=%3")
                 .arg(grid.cellOf(1))
                 .arg(grid.days)
                 .arg(todayCell ? QString::number(todayCell) : QStringLiteral("-"));
    // The lines are joined and ended with a newline and written as UTF-8 in one call.
    std::fputs((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8().constData(), stdout);
    return 0;
}
