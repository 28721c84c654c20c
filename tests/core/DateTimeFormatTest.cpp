/*
 * Checks DateTimeFormat::format, which turns a pattern of date and time codes into text for a
 * QDateTime, along with longDate and the locale's separators. The cases cover code lengths, letter
 * case, when "m" means minutes or months, how a designator switches hours to 12-hour form, how
 * long runs of a letter split, escapes and quotes, invalid input, and texts that depend on the
 * locale. expectCases runs pattern, time and expected triples, and for each mismatch it reports
 * the pattern and the ISO time.
 */
#include "core/DateTimeFormat.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {

struct Case {
    const char* pattern;
    QDateTime when;
    const char* expected;
};

QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// Both the pattern and the expected text are read as UTF-8, so the non-ASCII cases compare
// correctly.
void expectCases(const DateTimeFormat& format, std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(format.format(c.when, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected))
            << "pattern " << c.pattern << " at " << qPrintable(c.when.toString(Qt::ISODate));
}

// 12 September 2021 and 13 December 2026 are Sundays; 5 September 2021 too.
const QDateTime kSunMorning = at(2021, 9, 5, 9, 5, 7);
// The times are chosen so that hours, minutes and seconds all have different digits, and so that
// morning, afternoon, just after midnight and noon are each covered.
const QDateTime kSunAfternoon = at(2026, 12, 13, 13, 7, 9);
const QDateTime kAfterMidnight = at(2021, 9, 12, 0, 30, 0);
const QDateTime kNoon = at(2021, 9, 12, 12, 0, 0);

}  // namespace

TEST(DateTimeFormat, DateCodes)
{
    // "y" is the day of the year: 12 September 2021 is day 243 + 12 = 255, and 31 December 2024 is
    // day 366 of a leap year. Upper-case codes act like lower-case ones. "ddddd" gives the short
    // date and "dddddd" the long date.
    expectCases(DateTimeFormat(), {
        {"dddd, d mmmm", at(2021, 9, 12), "Sunday, 12 September"},
        {"dddd, d mmmm", kSunAfternoon, "Sunday, 13 December"},
        {"d dd ddd dddd", kSunMorning, "5 05 Sun Sunday"},
        {"m mm mmm mmmm", kSunMorning, "9 09 Sep September"},
        {"y yy yyyy", at(2021, 9, 12), "255 21 2021"},
        {"y", at(2024, 12, 31), "366"},
        {"yy", at(2005, 1, 1), "05"},
        {"DD/MM/YYYY", kSunMorning, "05/09/2021"},
        {"yyyymmdd", kSunMorning, "20210905"},
        {"ddddd", at(2021, 9, 12), "9/12/21"},
        {"dddddd", at(2021, 9, 12), "Sunday, September 12, 2021"},
    });
}

TEST(DateTimeFormat, TimeCodes)
{
    // Without a designator, "H" and "h" both count 0 to 23; "n" is the minute and "s" the second.
    // "ampm" is AM before noon and PM from noon on, so 12:00 gives PM and 00:30 gives AM.
    expectCases(DateTimeFormat(), {
        {"H", kAfterMidnight, "0"},
        {"HH", kAfterMidnight, "00"},
        {"hh", kSunMorning, "09"},
        {"h:nn:ss", kSunAfternoon, "13:07:09"},
        {"H:nn:ss", kSunMorning, "9:05:07"},
        {"hh:nn:ss", kSunMorning, "09:05:07"},
        {":nn", kSunMorning, ":05"},
        {"n s", kSunMorning, "5 7"},
        {"ss", kSunAfternoon, "09"},
        {"ampm", kSunMorning, "AM"},
        {"AMPM", kSunAfternoon, "PM"},
        {"ampm", kNoon, "PM"},
        {"ampm", kAfterMidnight, "AM"},
        {":nn:ss ampm", kSunMorning, ":05:07 AM"},
        {":nn:ss", kSunAfternoon, ":07:09"},
        {":nn ampm", kSunAfternoon, ":07 PM"},
    });
}

// With a designator in the pattern the hour codes count 1 to 12.
TEST(DateTimeFormat, DesignatorMakesHoursTwelveHour)
{
    // The designator works from anywhere in the pattern, even before the hour, as "ampm h" at noon
    // gives "PM 12". 00:30 shows as "12:30".
    expectCases(DateTimeFormat(), {
        {"h:nn ampm", kSunAfternoon, "1:07 PM"},
        {"hh:nn ampm", kAfterMidnight, "12:30 AM"},
        {"ampm h", kNoon, "PM 12"},
        {"hh:nn", kSunAfternoon, "13:07"},
    });
}

// "m" and "mm" are minutes right after an hour code (separators and copied text between
// them do not matter), months everywhere else; "mmm" and "mmmm" are always month names.
TEST(DateTimeFormat, MonthOrMinute)
{
    // In "h:mm:ss mm" the first "mm" follows h and gives minute 05, while the second follows ss
    // and gives month 09; "mm:ss" has no hour code before it, so it gives 09 as well.
    expectCases(DateTimeFormat(), {
        {"hhmmss", kSunMorning, "090507"},
        {"hh:mm", kSunMorning, "09:05"},
        {"h m", kSunAfternoon, "13 7"},
        {"yyyy m", kSunAfternoon, "2026 12"},
        {"d mm", kSunMorning, "5 09"},
        {"mm:ss", kSunMorning, "09:07"},
        {"h:mm:ss mm", kSunMorning, "9:05:07 09"},
        {"h mmm", kSunMorning, "9 Sep"},
        {"yyyymmdd_hhmmss", kSunAfternoon, "20261213_130709"},
    });
}

// A run longer than the longest code is cut longest code first.
TEST(DateTimeFormat, LongRunsSplit)
{
    // "yyy" splits into yy + y, which gives "21" + "255". "hhh" becomes hh + h, "mmmmm" becomes
    // mmmm + m (m is the month here), and "ddddddd" becomes the long date + d.
    expectCases(DateTimeFormat(), {
        {"yyy", at(2021, 9, 12), "21255"},
        {"yyyyy", at(2021, 1, 3), "20213"},
        {"hhh", kSunMorning, "099"},
        {"mmmmm", kSunMorning, "September9"},
        {"ddddddd", at(2021, 9, 12), "Sunday, September 12, 202112"},
    });
}

TEST(DateTimeFormat, OtherCharactersAndEscapes)
{
    // A backslash copies the next character, and a lone trailing backslash gives nothing. Text in
    // double quotes is copied, and an unclosed quote runs to the end. Only the full "ampm" is a
    // designator: in "ampx" the "m" is the month, which gives "a9px".
    expectCases(DateTimeFormat(), {
        {"", kSunMorning, ""},
        {"d.m.yyyy", kSunMorning, "5.9.2021"},
        {"[d] #1 - @ ,;", kSunMorning, "[5] #1 - @ ,;"},
        {"d·é→", kSunMorning, "5·é→"},
        {"\\d d \\\\", kSunMorning, "d 5 \\"},
        {"d\\", kSunMorning, "5"},
        {"\"Day\" d \"of\" mmmm", kSunMorning, "Day 5 of September"},
        {"dddd \"at", kSunMorning, "Sunday at"},
        {"\"\"d", kSunMorning, "5"},
        {"ampx a amp", kSunMorning, "a9px a a9p"},
    });
}

TEST(DateTimeFormat, InvalidDateOrTimeWritesNothing)
{
    const DateTimeFormat format;
    // Codes write nothing for an invalid QDateTime, but the separators and copied text stay, which
    // leaves "// : ".
    EXPECT_EQ(format.format(QDateTime(), u"d/m/yyyy hh:nn ampm"), QStringLiteral("// : "));
    EXPECT_EQ(format.longDate(QDate()), QString());
}

// Names, designators, separators and the short and long dates follow the given locale.
TEST(DateTimeFormat, LocaleTexts)
{
    // "/" and ":" in a pattern become the locale's date and time separators, so de_DE turns
    // "DD/MM/YYYY" into "05.09.2021", and fi_FI writes "9.05".
    expectCases(DateTimeFormat(QLocale(QStringLiteral("de_DE"))), {
        {"dddd, d mmmm", at(2021, 9, 12), "Sonntag, 12 September"},
        {"DD/MM/YYYY", kSunMorning, "05.09.2021"},
        {"hh:nn", kSunMorning, "09:05"},
        {"ddd mmm", kSunMorning, "So. Sept."},
    });
    expectCases(DateTimeFormat(QLocale(QStringLiteral("fi_FI"))), {
        {"h:nn", kSunMorning, "9.05"},
        {"d/m", kSunMorning, "5.9"},
        {"ampm ampm", kSunAfternoon, "ip. ip."},
    });
    expectCases(DateTimeFormat(QLocale(QStringLiteral("nl_NL"))), {{"d/m/yy", kSunMorning, "5-9-21"}});
    expectCases(DateTimeFormat(QLocale(QStringLiteral("ko_KR"))), {
        {"h:nn ampm", kSunMorning, "9:05 오전"},
        {"ampm", kSunAfternoon, "오후"},
    });

    const DateTimeFormat french(QLocale(QStringLiteral("fr_FR")));
    EXPECT_EQ(french.longDate(QDate(2021, 9, 12)), QStringLiteral("dimanche 12 septembre 2021"));
    // "dddddd" gives exactly the text of longDate for the same locale.
    EXPECT_EQ(french.format(at(2021, 9, 12), u"dddddd"), french.longDate(QDate(2021, 9, 12)));
}

// The default locale is taken when the object is made (tests run in en_US).
TEST(DateTimeFormat, DefaultLocale)
{
    const DateTimeFormat format;
    EXPECT_EQ(format.locale(), QLocale());
    EXPECT_EQ(format.timeSeparator(), QStringLiteral(":"));
    EXPECT_EQ(format.dateSeparator(), QStringLiteral("/"));
    EXPECT_EQ(format.longDate(QDate(2021, 9, 12)), QStringLiteral("Sunday, September 12, 2021"));
}
