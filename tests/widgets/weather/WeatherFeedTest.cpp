/*
 * Tests the three stages that turn a feed reply into a WeatherReport: decoding bytes (UTF-8,
 * otherwise Windows-1252), preparing the text into items, and parsing the items. The parse helper
 * chains the stages in that order, so each table case goes through all three, and each stage is
 * also tested alone. The remaining tests cover the feed address built from the shared
 * WeatherFeedHost, the Fahrenheit-to-Celsius rounding, and the remapping of condition codes.
 */
#include "WeatherFeedFixtures.h"

#include "widgets/weather/WeatherFeed.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tess;
using namespace tess::test;

namespace {

// Decode gives a QString, Prepare rewrites it as CR LF-ended items, and Parse gives the report or
// nullopt for an unusable reply. The fahrenheit flag only changes the caption: the first two
// London cases differ in nothing else.
std::optional<WeatherReport> parse(const QByteArray& bytes, bool fahrenheit = false)
{
    return WeatherFeedParse(WeatherFeedPrepare(WeatherFeedDecode(bytes)), fahrenheit);
}

}  // namespace

TEST(WeatherFeed, AddressJoinsHostPathCodeAndQuery)
{
    // WeatherFeedHost is global state that WeatherFeedAddress reads, so it is saved and put back
    // for later tests. EXPECT_EQ does not return on failure, so the restore always runs.
    const QString host = WeatherFeedHost;
    WeatherFeedHost = QStringLiteral("http://127.0.0.1:9");
    EXPECT_EQ(WeatherFeedAddress("GBXX2521"),
              "http://127.0.0.1:9/wxdata/weather/rss/local/GBXX2521?lngCM_ven=LWO&lngCM_cat=rss");
    WeatherFeedHost = host;
}

TEST(WeatherFeed, PreparationBreaksItemsAtCommasAndLineEnds)
{
    // Rules shown by the table: commas, CR, LF and CR LF each end an item, and every item ends in
    // CR LF. Leading blanks and tabs go, but trailing ones stay. A comma directly before a line
    // end leaves an empty item. A leading quote keeps commas up to its closing quote and drops the
    // rest of the item, while an unclosed quote runs to the end. A quote inside an item is kept.
    // Empty input stays empty.
    const struct {
        const char* text;
        const char* prepared;
    } cases[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"London, United Kingdom", "London\r\nUnited Kingdom\r\n"},
        {"a,b\r\nc\nd\re", "a\r\nb\r\nc\r\nd\r\ne\r\n"},
        {"   lead,  \t tab", "lead\r\ntab\r\n"},
        {"a,,b", "a\r\n\r\nb\r\n"},
        {"a,\r\nb", "a\r\n\r\nb\r\n"},
        {"trail  ,x", "trail  \r\nx\r\n"},
        {"\"quoted, kept\" dropped,next", "quoted, kept\r\nnext\r\n"},
        {"in\"side,x", "in\"side\r\nx\r\n"},
        {"\"open, to the end", "open, to the end\r\n"},
        {"end\r\n", "end\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeatherFeedPrepare(QString::fromLatin1(c.text)), QString::fromLatin1(c.prepared)) << c.text;
}

TEST(WeatherFeed, BytesAreUtf8ElseWindows1252)
{
    // A well-formed UTF-8 sequence decodes as UTF-8.
    EXPECT_EQ(WeatherFeedDecode("Z\xC3\xBCrich"), QStringLiteral("Z\u00FCrich"));
    // The lone 0xFC byte is no valid UTF-8, so the whole input is read as Windows-1252, where
    // 0x80, 0x93 and 0x94 give the euro sign and curly quotes.
    EXPECT_EQ(WeatherFeedDecode("Z\xFCrich \x80 \x93x\x94"), QStringLiteral("Z\u00FCrich \u20AC \u201Cx\u201D"));
    EXPECT_EQ(WeatherFeedDecode(""), QString());
}

TEST(WeatherFeed, ParsesPlaceConditionAndTemperature)
{
    // widgetLocation joins the first and last comma parts ("Springfield, Sangamon, IL" gives
    // "Springfield, IL"; "Atlantis" gives "Atlantis, "). country is the last part, or empty
    // without a comma, and dashboardLocation is the first part. code is the image's number after
    // remapping, or nullopt for a name that is no number. caption is the rounded Celsius value
    // with "C", or the Fahrenheit value with "F ". Example: 45 F gives (45 - 32) * 5 / 9 = 7.22,
    // so the caption is "7C" and the line "45F 7.2C".
    const struct {
        const char* place;
        const char* image;
        const char* condition;
        bool fahrenheit;
        const char* widgetLocation;
        const char* country;
        const char* dashboardLocation;
        std::optional<int> code;
        const char* description;
        const char* caption;
        const char* line;
    } cases[] = {
        {"London, United Kingdom", "26.gif", "Cloudy, and 45 F.", false, "London, United Kingdom", "United Kingdom",
         "London", 26, "Cloudy", "7C", "45F 7.2C"},
        {"London, United Kingdom", "26.gif", "Cloudy, and 45 F.", true, "London, United Kingdom", "United Kingdom",
         "London", 26, "Cloudy", "45F ", "45F 7.2C"},
        // Two commas: the first and the third part.
        {"Springfield, Sangamon, IL", "32.gif", "Sunny, and 71 F.", false, "Springfield, IL", "IL", "Springfield", 32,
         "Sunny", "22C", "71F 21.7C"},
        // No comma: no country.
        {"Atlantis", "36.gif", "Hot, and 99 F.", false, "Atlantis, ", "", "Atlantis", 32, "Hot", "37C", "99F 37.2C"},
        // 44 is shown as 25, without a description; 25 has none either.
        {"Oslo, Norway", "44.gif", "Fog, and 30 F.", false, "Oslo, Norway", "Norway", "Oslo", 25, "No Description",
         "-1C", "30F -1.1C"},
        {"Oslo, Norway", "25.gif", "Cold, and -4 F.", false, "Oslo, Norway", "Norway", "Oslo", 25, "None", "-20C",
         "-4F -20C"},
        // 23 has no glyph; a one-digit image name.
        {"Oslo, Norway", "23.gif", "Windy, and 24 F.", false, "Oslo, Norway", "Norway", "Oslo", 23, "Windy", "-4C",
         "24F -4.4C"},
        {"Oslo, Norway", "9.gif", "Drizzle, and 32 F.", false, "Oslo, Norway", "Norway", "Oslo", 9, "Drizzle", "0C",
         "32F 0C"},
        {"Oslo, Norway", "xx.gif", "Odd, and 0 F.", false, "Oslo, Norway", "Norway", "Oslo", std::nullopt, "Odd",
         "-18C", "0F -17.8C"},
        // The feed's own "No Description" becomes "Partly Cloudy" for 27 (and 29, 33 shown as 27).
        {"Rome, Italy", "27.gif", "No Description, and 60 F.", false, "Rome, Italy", "Italy", "Rome", 27,
         "Partly Cloudy", "16C", "60F 15.6C"},
        {"Rome, Italy", "33.gif", "No Description, and 60 F.", false, "Rome, Italy", "Italy", "Rome", 27,
         "Partly Cloudy", "16C", "60F 15.6C"},
        // No reading, or one that is no finite number.
        {"Rome, Italy", "26.gif", "Cloudy", false, "Rome, Italy", "Italy", "Rome", 26, "Cloudy", "-", "No Temp"},
        {"Rome, Italy", "26.gif", "Cloudy, and N/A F.", true, "Rome, Italy", "Italy", "Rome", 26, "Cloudy", "-",
         "No Temp"},
        {"Rome, Italy", "26.gif", "Cloudy, and 1e999 F.", false, "Rome, Italy", "Italy", "Rome", 26, "Cloudy", "-",
         "No Temp"},
        {"Rome, Italy", "26.gif", ", and 50 F.", false, "Rome, Italy", "Italy", "Rome", 26, "None", "10C",
         "50F 10C"},
        // Halves of the caption go away from zero.
        {"Rome, Italy", "26.gif", "Mild, and 36.5 F.", false, "Rome, Italy", "Italy", "Rome", 26, "Mild", "3C",
         "36.5F 2.5C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.image << " " << c.condition << " fahrenheit " << c.fahrenheit);
        // The fixture wraps the three parts in a complete RSS item, so only these parts differ
        // between cases.
        const std::optional<WeatherReport> r = parse(WeatherFeedFixture(c.place, c.image, c.condition), c.fahrenheit);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->widgetLocation, c.widgetLocation);
        EXPECT_EQ(r->country, c.country);
        EXPECT_EQ(r->dashboardLocation, c.dashboardLocation);
        EXPECT_EQ(r->condition, c.code);
        EXPECT_EQ(r->description, c.description);
        EXPECT_EQ(r->caption, c.caption);
        EXPECT_EQ(r->line, c.line);
        // The icon address is the image address with its "?size=52" query cut off.
        EXPECT_EQ(r->iconAddress, QStringLiteral("http://weather.example/icons/") + c.image);
    }
}

TEST(WeatherFeed, ARepeatedParseGivesTheSameReport)
{
    // The same prepared text is parsed twice, so any state Parse kept from its first call would
    // show as a different report.
    const QString text = WeatherFeedPrepare(WeatherFeedDecode(LondonFeed()));
    const std::optional<WeatherReport> first = WeatherFeedParse(text, false);
    const std::optional<WeatherReport> second = WeatherFeedParse(text, false);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->line, second->line);
    EXPECT_EQ(first->widgetLocation, second->widgetLocation);
    EXPECT_EQ(first->fahrenheit, second->fahrenheit);
}

// A reply is usable only with every marker the parser relies on, within the 1000
// characters from the title.
TEST(WeatherFeed, RepliesWithoutTheMarkersAreUnusable)
{
    const QByteArray good = LondonFeed();
    // The "cut inside" case ends 20 characters before the end tag, and the "cut before" case ends
    // 5 characters into it, so the closing "</description>" is never whole.
    const int descriptionEnd = good.indexOf("</description>");
    QByteArray farAway = good;
    // Inserting 1000 characters before the description moves every later marker out of the
    // 1000-character window that starts at the title.
    farAway.insert(good.indexOf("<description>"), QByteArray(1000, 'x'));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"html page", "<html><body><h1>502 Bad Gateway</h1></body></html>"},
        {"binary", QByteArray("\x00\x01\x02\xFF\xFE", 5)},
        {"cut inside the description", good.left(descriptionEnd - 20)},
        {"cut before the end tag", good.left(descriptionEnd + 5)},
        {"cut in the title", good.left(good.indexOf("United"))},
        {"no image", QByteArray(good).replace("<img", "<span")},
        {"no query in the image address", QByteArray(good).replace("?size=52", "").replace("details?", "details")},
        {"no tag end", QByteArray(good).replace("/>", ">")},
        {"no details", QByteArray(good).replace("For more details", "More")},
        {"description beyond the window", farAway},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(parse(c.bytes).has_value()) << c.name;
    // The unchanged feed parses, so each failure above comes from its one change.
    EXPECT_TRUE(parse(good).has_value());
}

TEST(WeatherFeed, CelsiusIsRoundedToOneDecimalHalvesAwayFromZero)
{
    const struct {
        double fahrenheit;
        double celsius;
    } cases[] = {{45, 7.2}, {32, 0}, {0, -17.8}, {24, -4.4}, {-4, -20}, {212, 100}, {36.5, 2.5}, {27.5, -2.5}, {33, 0.6}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TempToCelsius(c.fahrenheit), c.celsius) << c.fahrenheit;
}

TEST(WeatherFeed, ConditionCodesAreRemappedOnce)
{
    // Each pair maps a feed code to the code used. Codes without an entry, here 26, 23 and 48,
    // come back unchanged.
    const std::pair<int, int> cases[] = {{2, 1},   {4, 3},   {47, 3},  {10, 5},  {45, 9},  {46, 13}, {22, 19},
                                         {33, 27}, {34, 28}, {36, 32}, {44, 25}, {26, 26}, {23, 23}, {48, 48}};
    for (const auto& [feed, used] : cases)
        EXPECT_EQ(WeatherConditionRemap(feed), used) << feed;
}
