/*
 * Checks the clock's text helpers. HourTextGet gives the hour text, ClockClassicPattern builds the
 * rest of a classic pattern, and ClockTextsGet splits one moment into time, seconds, designator
 * and date texts by ClockStyle. ClockFlagRead reads one stored flag, and ClockStyleRead builds a
 * ClockStyle from values in the settings store. Style cases build ClockStyle directly through
 * style(); the store tests write values and read the style back.
 */
#include "core/ClockText.h"

#include "core/SettingsStore.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {

QDateTime at(int h, int mi, int s)
{
    // One fixed date keeps the date line the same, so only the clock part differs between cases.
    return QDateTime(QDate(2021, 9, 12), QTime(h, mi, s));   // a Sunday
}

// The arguments come in the order modern, seconds, designator, 24-hour; the date fields keep their
// ClockStyle defaults.
ClockStyle style(bool modern, bool seconds, bool designator, bool twentyFour)
{
    ClockStyle s;
    s.modern = modern;
    s.secondsShown = seconds;
    s.designatorShown = designator;
    s.twentyFourHour = twentyFour;
    return s;
}

}  // namespace

TEST(ClockText, HourText)
{
    struct Case { int hour; const char* h24; const char* h12; };
    // In 24-hour mode hours are two digits from 00 to 23. In 12-hour mode they have no leading
    // zero and both 0 and 12 read 12, so 13 gives 1 and 23 gives 11.
    const Case cases[] = {
        {0, "00", "12"}, {1, "01", "1"}, {9, "09", "9"}, {11, "11", "11"},
        {12, "12", "12"}, {13, "13", "1"}, {20, "20", "8"}, {23, "23", "11"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HourTextGet(QTime(c.hour, 30), true), QLatin1String(c.h24)) << c.hour;
        EXPECT_EQ(HourTextGet(QTime(c.hour, 30), false), QLatin1String(c.h12)) << c.hour;
    }
}

TEST(ClockText, ClassicPattern)
{
    // The pattern follows the hour text, so it starts with a colon; seconds add ":ss" and the
    // designator adds " ampm".
    EXPECT_EQ(ClockClassicPattern(true, true), u":nn:ss ampm");
    EXPECT_EQ(ClockClassicPattern(true, false), u":nn:ss");
    EXPECT_EQ(ClockClassicPattern(false, true), u":nn ampm");
    EXPECT_EQ(ClockClassicPattern(false, false), u":nn");
}

// The texts of one tick, by style (the date line is checked apart).
TEST(ClockText, TimeTextsByStyle)
{
    struct Case {
        ClockStyle style;
        QDateTime now;
        const char* time;
        const char* seconds;
        const char* designator;
    };
    // A classic clock still appends the designator in 24-hour mode when it is shown, as "13:07:09
    // PM " shows. A 12-hour modern clock at 00:30 shows "12:30" with "AM".
    const Case cases[] = {
        // modern: hours and minutes; seconds and designator apart, whatever the flags say
        {style(true, true, true, true), at(13, 7, 9), "13:07", "09", "PM"},
        {style(true, true, true, false), at(13, 7, 9), "1:07", "09", "PM"},
        {style(true, false, false, true), at(9, 5, 7), "09:05", "07", "AM"},
        {style(true, true, true, false), at(0, 30, 0), "12:30", "00", "AM"},
        {style(true, true, true, true), at(0, 30, 0), "00:30", "00", "AM"},
        {style(true, true, true, false), at(12, 10, 0), "12:10", "00", "PM"},
        // classic: everything in one text ending in a blank; the other two empty
        {style(false, true, true, false), at(9, 5, 7), "9:05:07 AM ", "", ""},
        {style(false, false, false, false), at(9, 5, 7), "9:05 ", "", ""},
        {style(false, true, true, true), at(13, 7, 9), "13:07:09 PM ", "", ""},
        {style(false, true, false, true), at(13, 7, 9), "13:07:09 ", "", ""},
        {style(false, false, true, false), at(13, 5, 0), "1:05 PM ", "", ""},
    };
    // A default DateTimeFormat uses the default locale, and the expected texts are English.
    const DateTimeFormat format;
    for (const Case& c : cases) {
        const ClockTexts texts = ClockTextsGet(c.now, c.style, format);
        const QString label = c.now.time().toString() + (c.style.modern ? " modern" : " classic");
        EXPECT_EQ(texts.time, QLatin1String(c.time)) << qPrintable(label);
        EXPECT_EQ(texts.seconds, QLatin1String(c.seconds)) << qPrintable(label);
        EXPECT_EQ(texts.designator, QLatin1String(c.designator)) << qPrintable(label);
    }
}

TEST(ClockText, DateLine)
{
    const DateTimeFormat format;
    ClockStyle s;
    // With the default style the date line is the locale's long date.
    EXPECT_EQ(ClockTextsGet(at(9, 0, 0), s, format).date, QStringLiteral("Sunday, September 12, 2021"));
    s.systemDate = false;
    // With systemDate off, the date comes from customDate; its default gives the day name, the day
    // and the month.
    EXPECT_EQ(ClockTextsGet(at(9, 0, 0), s, format).date, QStringLiteral("Sunday, 12 September"));
    s.customDate = QStringLiteral("dd/mm/yyyy hh:nn");
    // "mm" here follows a day code, so it is the month (09), while "nn" is the minute (04).
    EXPECT_EQ(ClockTextsGet(at(9, 4, 0), s, format).date, QStringLiteral("12/09/2021 09:04"));
    s.customDate.clear();
    // An empty custom pattern with systemDate off gives an empty date line, not the long date.
    EXPECT_EQ(ClockTextsGet(at(9, 4, 0), s, format).date, QString());
}

TEST(ClockText, FlagRead)
{
    struct Case { const char* text; bool value; };
    const Case cases[] = {
        {"1", true}, {"0", false}, {"True", true}, {"False", false}, {"TRUE", true}, {"false", false},
        {"-1", true}, {"2.5", true}, {"0.0", false}, {" 1 ", true}, {"&H0", false},
        {"", false}, {"yes", false}, {"1x", false}, {"Truee", false},
    };
    // Non-zero numbers read true, including -1 and 2.5, and blanks around them are allowed. "True"
    // and "False" read in any letter case. "&H0", an empty text and texts such as "yes", "1x" or
    // "Truee" read false.
    for (const Case& c : cases)
        EXPECT_EQ(ClockFlagRead(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(ClockText, StyleReadTakesDefaultsForMissingValues)
{
    // With no stored values, every field takes its default-constructed ClockStyle value.
    EXPECT_EQ(ClockStyleRead(), ClockStyle());
}

TEST(ClockText, StyleReadFollowsTheStore)
{
    // This is the key ClockStyleRead reads, so the values written here change its result.
    const QString key = RegistryBaseKey() + QStringLiteral("falc_SET\\Details");
    const auto set = [&key](const char* name, const char* value) {
        // A failing ASSERT inside the lambda returns only from the lambda, so the failure is
        // reported and the test goes on.
        ASSERT_TRUE(RegistryValueSet(Hive::CurrentUser, key, QString::fromLatin1(name), QString::fromLatin1(value)));
    };
    set("Style-modern", "False");
    set("Style-secs-show", "0");
    set("Style-ampm-show", "junk");
    set("Style-24Hour", "0");
    set("date-default", "False");
    set("date-default-custom", "  d/m  ");

    // The unreadable "junk" turns designatorShown off, just like "False" and "0".
    ClockStyle expected;
    expected.modern = false;
    expected.secondsShown = false;
    expected.designatorShown = false;
    expected.twentyFourHour = false;
    expected.systemDate = false;
    expected.customDate = QStringLiteral("d/m");   // stored values are read trimmed
    EXPECT_EQ(ClockStyleRead(), expected);

    set("Style-modern", "True");
    set("Style-secs-show", "1");
    // Two values are changed and the style is read again, which shows ClockStyleRead reads the
    // store on each call.
    expected.modern = true;
    expected.secondsShown = true;
    EXPECT_EQ(ClockStyleRead(), expected);
}
