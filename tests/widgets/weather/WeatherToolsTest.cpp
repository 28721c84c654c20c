/*
 * Runs the weather feed and weather locations command-line tools as child processes and compares
 * their exit codes and standard output. The feed tool prints a parsed report as key=value lines.
 * The locations tool resolves codes and lists countries or places, with --usa switching to the
 * state tables. In the cases shown, 0 means success, 1 an unusable, missing or unmatched input,
 * and 2 a wrong set of arguments.
 */
#include "WeatherFeedFixtures.h"
#include "support/TestEnvironment.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace tess::test;

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out;
};

ToolRun run(const char* program, const QStringList& arguments)
{
    QProcess p;
    p.start(QString::fromLocal8Bit(program), arguments);
    EXPECT_TRUE(p.waitForFinished(30000));
    // A tool that does not exit normally reads as -1, which no case expects. Output is read as
    // UTF-8.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput())};
}

}  // namespace

TEST(WeatherTools, WeatherFeedPrintsWhatTheWidgetShows)
{
    const QString london = folders().scratch + "/london.xml";
    writeFile(london, LondonFeed());
    const QString noTemp = folders().scratch + "/notemp.xml";
    // Without a reading, and with code 23, which has no glyph, this gives "glyph=none",
    // "caption=-" and "No Temp".
    writeFile(noTemp, WeatherFeedFixture("Oslo, Norway", "23.gif", "Windy"));
    const QString garbage = folders().scratch + "/garbage.xml";
    writeFile(garbage, "<html>502</html>");
    const struct {
        QStringList arguments;
        int exitCode;
        const char* out;
    } cases[] = {
        {{london},
         0,
         "widget-location=London, United Kingdom\ncountry=United Kingdom\ndashboard-location=London\nglyph=232\n"
         "description=Cloudy\ncaption=7C\nline=45F 7.2C\n"},
        {{london, "--fahrenheit"},
         0,
         "widget-location=London, United Kingdom\ncountry=United Kingdom\ndashboard-location=London\nglyph=232\n"
         "description=Cloudy\ncaption=45F \nline=45F 7.2C\n"},
        {{noTemp},
         0,
         "widget-location=Oslo, Norway\ncountry=Norway\ndashboard-location=Oslo\nglyph=none\ndescription=Windy\n"
         "caption=-\nline=No Temp\n"},
        {{garbage}, 1, ""},
        {{folders().scratch + "/missing.xml"}, 1, ""},
        {{}, 2, ""},
        {{london, noTemp}, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.arguments.join(' ')));
        const ToolRun r = run(WEATHER_FEED_PROGRAM, c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.out, c.out);
    }
}

TEST(WeatherTools, WeatherLocationsListsAndResolves)
{
    const struct {
        QStringList arguments;
        int exitCode;
        const char* start;
        int lines;
    } cases[] = {
        {{"code", "United Kingdom", "London"}, 0, "GBXX2521\n", 1},
        {{"code", "Nigeria", "Gaya"}, 0, "NGXX0290\n", 1},
        {{"--usa", "code", "AK", "Anchorage"}, 0, "USAK0003\n", 1},
        {{"code", "United Kingdom", "Nowhere"}, 1, "", 0},
        {{"countries"}, 0, "Afghanistan\nAland Islands\nAlbania\n", 240},
        {{"--usa", "countries"}, 0, "AK\nAL\nAR\nAS\n", 56},
        {{"places", "Italy"}, 0, "", 9814},
        {{"places", "Atlantis"}, 1, "", 0},
        {{}, 2, "", 0},
        {{"places"}, 2, "", 0},
        {{"list"}, 2, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.arguments.join(' ')));
        const ToolRun r = run(WEATHER_LOCATIONS_PROGRAM, c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode);
        // Only the start of the output is compared, together with the count of lines. An empty
        // start, as for "places Italy", checks the count alone, and 9814 matches the Italy count
        // in the locations test.
        EXPECT_EQ(r.out.left(qstrlen(c.start)), QString::fromLatin1(c.start));
        EXPECT_EQ(r.out.count(u'\n'), c.lines);
    }
}
