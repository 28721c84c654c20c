#pragma once

#include "DateTimeFormat.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace tess {

// The texts of the program's two clocks: the clock widget and the dashboard's Home clock.
// Both read the same six style values and build their texts by the same rules, so they
// always agree.

// The clock style values, kept in "falc_SET\Details".
struct ClockStyle {
    bool modern = true;           // "Style-modern": hours and minutes apart from seconds and designator
    bool secondsShown = true;     // "Style-secs-show"
    bool designatorShown = true;  // "Style-ampm-show"
    bool twentyFourHour = true;   // "Style-24Hour"
    bool systemDate = true;       // "date-default": the locale's long date, else the custom pattern
    QString customDate = QStringLiteral("dddd, d mmmm");   // "date-default-custom"

    bool operator==(const ClockStyle&) const = default;
};

// A stored flag as a truth value: "True"/"False" in any case, or a number, any number but 0
// being true. Anything else reads as false.
bool ClockFlagRead(const QString& text);

// The names of the six values, as "falc_SET\Details" keeps them.
inline constexpr const char* kClockStyleValueNames[] = {"Style-modern",    "Style-24Hour",  "Style-secs-show",
                                                        "Style-ampm-show", "date-default", "date-default-custom"};

// The style from the six values as `read` gives them: it gets a value's name and the text
// that stands for a missing value, and returns the value's text. Flags read by ClockFlagRead.
ClockStyle ClockStyleFrom(const std::function<QString(const QString& name, const QString& missing)>& read);

// The six values as stored now, each missing one taking the default above.
ClockStyle ClockStyleRead();

// The hour part of the clock: in 24-hour style two digits "00" to "23"; in 12-hour style
// "1" to "12" without a leading zero (hour 0 is "12", 13 to 23 are "1" to "11").
QString HourTextGet(QTime time, bool twentyFourHour);

// The pattern that follows the hour in the classic style: ":nn", then ":ss" when seconds
// are shown, then " ampm" when the designator is shown.
QStringView ClockClassicPattern(bool secondsShown, bool designatorShown);

// The texts of one clock tick.
struct ClockTexts {
    QString time;        // modern: hour and ":nn"; classic: hour, the classic pattern and one blank
    QString seconds;     // modern: "ss"; classic: empty
    QString designator;  // modern: "ampm" (in 24-hour style too); classic: empty
    QString date;        // the long date, or the custom pattern
    bool operator==(const ClockTexts&) const = default;
};
ClockTexts ClockTextsGet(const QDateTime& now, const ClockStyle& style, const DateTimeFormat& format);

}  // namespace tess
