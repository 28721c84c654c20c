#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tess {

// The weather feed: its address, the preparation of a downloaded reply and the parser
// that cuts place, condition, description and temperature out of it. Pure functions; the
// settings and data form fwth_SET downloads the feed and shows what they return.

// The feed service's host ("http://host[:port]", no slash at the end). A build names it
// with -DTESSARINE_WEATHER_HOST="..."; tests point it at a local server.
extern QString WeatherFeedHost;

// The feed's address for a location code: the host, "/wxdata/weather/rss/local/", the
// code and "?lngCM_ven=LWO&lngCM_cat=rss". The code is taken as it is; callers check it
// with LocationCodeValid first.
QString WeatherFeedAddress(const QString& code);

// A reply's bytes as text: UTF-8 when they are valid UTF-8, else Windows-1252.
QString WeatherFeedDecode(const QByteArray& bytes);

// The text the parser reads: the text cut into items at every comma and line end, blanks
// before an item dropped, an item that begins with a double quote running to the next
// double quote (both dropped), each item followed by CR LF. So every comma of a feed
// becomes a line break and the blank after it goes.
// The parser reads only the 1000 characters from the title marker on, so preparation ends
// once those have been written: what comes back is the text prepared that far (all of it
// when the marker is missing or near the end).
QString WeatherFeedPrepare(const QString& text);

// What one parse of a feed gives.
struct WeatherReport {
    QString location;           // "London, United Kingdom": place, ", ", country or state
    QString country;            // "United Kingdom"; empty when the title has no comma
    QString widgetLocation;     // the widget's title: place, ", " and the country
    QString dashboardLocation;  // the dashboard's: the place alone
    QString iconAddress;        // the condition image named in the feed
    std::optional<int> condition;  // the condition code after remapping; none when the image
                                   // name does not begin with a number
    QString description;        // the condition text, or its fallback
    std::optional<double> fahrenheit;  // the reading; none when the feed gives no finite number
    QString line;               // "45F 7.2C", or "No Temp" without a reading
    QString caption;            // "7C" or "45F " (with its blank), or "-" without a reading
};

// Parses a prepared feed. Only the 1000 characters from the title marker are read. A feed
// is usable only when every marker the parser relies on is there, in order: the title
// "CDATA[Current Weather" closed by "]", "<description>" and "</description>", the image
// tag "<img" with its address in double quotes ending at a "?", the tag's end "/>" and
// "For more details"; otherwise nothing comes back. fahrenheitCaption chooses the caption's
// unit.
std::optional<WeatherReport> WeatherFeedParse(const QString& prepared, bool fahrenheitCaption);

// A condition code as the feed gives it, brought to the code whose glyph stands for it
// (2 -> 1, 44 -> 25, 36 -> 32, ...); other codes come back unchanged.
int WeatherConditionRemap(int code);

// The temperature line and caption of a reading (WeatherReport::line, ::caption).
struct WeatherTemperatureTexts {
    QString line;
    QString caption;
};
WeatherTemperatureTexts WeatherTemperatureTextsOf(double fahrenheit, bool fahrenheitCaption);

// Degrees Fahrenheit in degrees Celsius, rounded to one decimal, halves away from zero:
// 45 -> 7.2, 32 -> 0, 24 -> -4.4, 0 -> -17.8.
double TempToCelsius(double fahrenheit);

}  // namespace tess
