#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>

namespace tess {

// Dates and times as text in the program's pattern syntax, the one every stored date or
// time pattern uses (clock styles, custom date lines, file names, print headers). Letters
// are matched without regard to case:
//
//   d, dd        day of the month, without / with a leading zero
//   ddd, dddd    abbreviated / full weekday name
//   ddddd        the locale's short date;  dddddd  the locale's long date
//   m, mm        month number without / with a leading zero; the minutes instead when the
//                nearest code before it is an hour ("h:mm", "hhmmss")
//   mmm, mmmm    abbreviated / full month name
//   y            day of the year;  yy  two-digit year;  yyyy  four-digit year
//   h, hh        hour without / with a leading zero, 0 to 23; 1 to 12 when the pattern also
//                holds "ampm"
//   n, nn        minutes;  s, ss  seconds
//   ampm         the locale's AM or PM designator
//   :  /         the locale's time separator and date separator
//   \x           the character x itself;  "text"  the text itself
//
// A run of one letter longer than its longest code is taken longest code first ("yyy" is
// "yy" then "y", "hhh" is "hh" then "h"). Every other character is copied. Numbers are
// written with ASCII digits. Names, designators, separators and the short and long date
// come from the locale given at construction; the object keeps them, so formatting does
// not ask the locale again.
class DateTimeFormat {
public:
    explicit DateTimeFormat(const QLocale& locale = QLocale());

    // `when` formatted with `pattern`. Date codes of an invalid date and time codes of an
    // invalid time write nothing.
    QString format(const QDateTime& when, QStringView pattern) const;

    // The locale's long date ("Sunday, September 12, 2021" in en_US), as "dddddd" writes it.
    QString longDate(QDate date) const;

    const QLocale& locale() const { return m_locale; }
    QString timeSeparator() const { return m_timeSeparator; }
    QString dateSeparator() const { return m_dateSeparator; }

private:
    QLocale m_locale;
    QString m_timeSeparator;
    QString m_dateSeparator;
    QString m_am;
    QString m_pm;
    std::array<QString, 12> m_monthLong;
    std::array<QString, 12> m_monthShort;
    std::array<QString, 7> m_dayLong;   // Monday first, as QDate::dayOfWeek counts
    std::array<QString, 7> m_dayShort;
};

}  // namespace tess
