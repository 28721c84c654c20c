// Drives the clock-text tool: its texts for a few moments and styles, and its refusals.

#include "support/QtPrinters.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Exit code and both output streams of one run, each stream decoded as UTF-8.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the tool at CLOCK_TEXT_PROGRAM and hands it the given bytes on standard input. It waits
// at most ten seconds for the tool to finish.
ToolRun clockText(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess p;
    p.start(QStringLiteral(CLOCK_TEXT_PROGRAM), arguments);
    p.write(input);
    // Closing the write side gives the tool end of input, so a run reading "-" does not wait for
    // more lines.
    p.closeWriteChannel();
    p.waitForFinished(10000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

// Each output line holds the time, seconds, designator and date, separated by tabs. The classic
// style puts the whole time, with a trailing space, in the first field and leaves the next two
// empty. The moment 00:05 prints as 00:05 by default and as 12:05 with "Style-24Hour=0".
TEST(ClockTextTool, PrintsTheClockTextsPerMoment)
{
    // A fixed locale keeps the day and month names the same on every machine.
    const QStringList en{QStringLiteral("--locale"), QStringLiteral("en_US")};
    const struct {
        QStringList values;
        const char* moment;
        const char* line;
    } cases[] = {
        {{}, "2026-12-13T00:05:00", "00:05\t00\tAM\tSunday, December 13, 2026\n"},
        {{"Style-24Hour=0"}, "2026-12-13T00:05:00", "12:05\t00\tAM\tSunday, December 13, 2026\n"},
        {{"Style-24Hour=False"}, "2026-12-13T13:07:09", "1:07\t09\tPM\tSunday, December 13, 2026\n"},
        {{"Style-modern=0"}, "2026-12-13T13:07:09", "13:07:09 PM \t\t\tSunday, December 13, 2026\n"},
        {{"Style-modern=False", "Style-secs-show=0", "Style-ampm-show=0", "Style-24Hour=0"}, "2026-12-13T00:30:00",
         "12:30 \t\t\tSunday, December 13, 2026\n"},
        {{"date-default=0"}, "2026-12-13T13:07:09", "13:07\t09\tPM\tSunday, 13 December\n"},
        {{"date-default=False", "date-default-custom=yyyy=mm"}, "2026-12-13T13:07:09", "13:07\t09\tPM\t2026=12\n"},
        {{"date-default=0", "date-default-custom="}, "2026-12-13T13:07:09", "13:07\t09\tPM\t\n"},
        // A flag that is no number reads as false.
        {{"Style-modern=maybe"}, "2026-12-13T09:00:00", "09:00:00 AM \t\t\tSunday, December 13, 2026\n"},
    };
    for (const auto& c : cases) {
        // Every case starts from the locale option, adds one --value pair per stored value, and
        // puts the moment last.
        QStringList arguments = en;
        for (const QString& v : c.values)
            arguments << QStringLiteral("--value") << v;
        arguments << QString::fromLatin1(c.moment);
        const ToolRun run = clockText(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, QString::fromUtf8(c.line)) << c.values.join(u' ').toStdString();
    }
}

// "-" in place of a moment reads one moment per line from standard input. In de_DE the day and
// month names change while AM and PM stay.
TEST(ClockTextTool, ReadsMomentsFromStandardInputInTheGivenLocale)
{
    const ToolRun run = clockText({"--locale", "de_DE", "--value", "date-default=0", "-"},
                              "2026-12-13T13:07:09\n2026-12-14T08:00:00\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QString::fromUtf8("13:07\t09\tPM\tSonntag, 13 Dezember\n08:00\t00\tAM\tMontag, 14 Dezember\n"));
}

TEST(ClockTextTool, RefusesBadOptionsNamesAndMoments)
{
    // In turn: an unknown option, an unknown name, a value with no "=", an unknown locale, an
    // impossible date, a space in place of the T, --locale with no argument, and no arguments.
    const QStringList bad[] = {
        {"--colour", "red", "2026-12-13T13:07:09"},
        {"--value", "Style-seconds=1", "2026-12-13T13:07:09"},
        {"--value", "Style-modern", "2026-12-13T13:07:09"},
        {"--locale", "xx_nowhere", "2026-12-13T13:07:09"},
        {"2026-02-30T10:00:00"},
        {"2026-12-13 13:07:09"},
        {"--locale"},
        {},
    };
    // Each refusal must exit with code 2, print nothing to standard output and say something on
    // standard error.
    for (const QStringList& arguments : bad) {
        const ToolRun run = clockText(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
}
