#include "widgets/weather/WeatherFeed.h"

#include "core/Numbers.h"
#include "platform/Fonts.h"

#include <QLocale>

#include <cmath>

#ifndef TESSARINE_WEATHER_HOST
#define TESSARINE_WEATHER_HOST "http://weather.tessarine.example"
#endif

namespace tess {

QString WeatherFeedHost = QStringLiteral(TESSARINE_WEATHER_HOST);

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kTitleMarker = QStringLiteral("CDATA[Current Weather");
constexpr qsizetype kWindow = 1000;
// The window starts this far into the marker.
constexpr qsizetype kWindowOffset = 6;

// Blanks (spaces) off both ends; line breaks stay.
QString blanksTrimmed(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

// A number in the user's notation, as short as it is exact: 45, 7.2, -17.8.
QString numberText(double value)
{
    if (value == 0)
        value = 0;  // no "-0"
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

// The condition code at the start of an image's file name: its first two characters read
// as a whole number ("26.gif" 26, "9.gif" 9); nothing when they are no number.
std::optional<int> conditionOfImage(const QString& address)
{
    const qsizetype slash = std::max(address.lastIndexOf(u'/'), address.lastIndexOf(u'\\'));
    QString digits = address.mid(slash + 1, 2);
    if (digits.endsWith(u'.'))
        digits.chop(1);
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    return digits.toInt();
}

// The title's parts, as the preparation left them on lines: the place, then the country
// or state. A title with more parts (a place with a region) keeps the first and those
// from the third on.
QString locationOfTitle(const QString& title)
{
    QStringList parts = title.split(kCrLf);
    if (parts.size() >= 3)
        parts.remove(1);
    QString location = parts.join(QStringLiteral(", "));
    location.remove(QStringLiteral("Current Weather Conditions In "));
    return location;
}

}  // namespace

QString WeatherFeedAddress(const QString& code)
{
    return WeatherFeedHost + QStringLiteral("/wxdata/weather/rss/local/") + code +
           QStringLiteral("?lngCM_ven=LWO&lngCM_cat=rss");
}

QString WeatherFeedDecode(const QByteArray& bytes) { return utf8OrAnsiText(bytes); }

QString WeatherFeedPrepare(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8 + 2);
    const qsizetype size = text.size();
    qsizetype i = 0;
    // Where the window the parser reads ends in the output, once the marker is written.
    qsizetype windowEnd = -1;
    // The text is read as if it ended with a line end, so its last item counts.
    while (i < size && (windowEnd < 0 || out.size() < windowEnd)) {
        const qsizetype itemStart = out.size();
        while (i < size && (text[i] == u' ' || text[i] == u'\t'))
            ++i;
        if (i < size && text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? size : close;
            out += QStringView(text).mid(i + 1, end - i - 1);
            i = end + 1;
            // Whatever follows the closing quote up to the delimiter is dropped.
            while (i < size && text[i] != u',' && text[i] != u'\r' && text[i] != u'\n')
                ++i;
        } else {
            const qsizetype start = i;
            while (i < size && text[i] != u',' && text[i] != u'\r' && text[i] != u'\n')
                ++i;
            out += QStringView(text).mid(start, i - start);
        }
        if (windowEnd < 0) {
            const qsizetype marker = out.indexOf(kTitleMarker, itemStart);
            if (marker >= 0)
                windowEnd = marker + kWindowOffset + kWindow;
        }
        out += kCrLf;
        // One delimiter: a comma, or a line end (CR LF, CR or LF).
        if (i < size) {
            if (text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                ++i;
            ++i;
        }
    }
    return out;
}

int WeatherConditionRemap(int code)
{
    switch (code) {
    case 2: return 1;
    case 4: case 37: case 38: case 47: return 3;
    case 6: case 7: case 8: case 10: case 18: return 5;
    case 11: case 39: case 45: return 9;
    case 14: case 15: case 16: case 41: case 42: case 43: case 46: return 13;
    case 20: case 21: case 22: return 19;
    case 29: case 33: return 27;
    case 30: case 34: return 28;
    case 36: return 32;
    case 44: return 25;
    default: return code;
    }
}

WeatherTemperatureTexts WeatherTemperatureTextsOf(double fahrenheit, bool fahrenheitCaption)
{
    const double celsius = TempToCelsius(fahrenheit);
    return {numberText(fahrenheit) + QStringLiteral("F ") + numberText(celsius) + QStringLiteral("C"),
            fahrenheitCaption ? numberText(fahrenheit) + QStringLiteral("F ") : NumberFormatFixed(celsius, 0) + QStringLiteral("C")};
}

double TempToCelsius(double fahrenheit)
{
    const double celsius = 5.0 / 9.0 * (fahrenheit - 32);
    return NumberRead(NumberFormatFixed(celsius, 1)).value_or(celsius);
}

std::optional<WeatherReport> WeatherFeedParse(const QString& prepared, bool fahrenheitCaption)
{
    const qsizetype marker = prepared.indexOf(kTitleMarker);
    if (marker < 0)
        return std::nullopt;
    const QString window = prepared.mid(marker + kWindowOffset, kWindow);
    const qsizetype titleEnd = window.indexOf(u']');
    const qsizetype open = window.indexOf(QStringLiteral("<description>"));
    const qsizetype close = open < 0 ? -1 : window.indexOf(QStringLiteral("</description>"), open);
    if (titleEnd < 0 || close < 0)
        return std::nullopt;
    const QString block = window.mid(open, close - open);
    const qsizetype image = block.indexOf(QStringLiteral("<img"));
    const qsizetype quote = image < 0 ? -1 : block.indexOf(u'"', image);
    const qsizetype query = quote < 0 ? -1 : block.indexOf(u'?', quote + 1);
    const qsizetype details = query < 0 ? -1 : block.indexOf(QStringLiteral("For more details"), query);
    if (details < 0 || details < query + 2)
        return std::nullopt;
    QString condition = blanksTrimmed(block.mid(query + 2, details - query - 2));
    const qsizetype tagEnd = condition.indexOf(QStringLiteral("/>"));
    if (tagEnd < 0)
        return std::nullopt;
    condition = blanksTrimmed(condition.mid(tagEnd + 2));

    WeatherReport r;
    r.location = locationOfTitle(window.left(titleEnd));
    const QString place = r.location.section(u',', 0, 0);
    r.country = r.location.section(u',', 1, 1).trimmed();
    r.widgetLocation = place + QStringLiteral(", ") + r.country;
    r.dashboardLocation = place;

    r.iconAddress = block.mid(quote + 1, query - quote - 1);
    if (const std::optional<int> code = conditionOfImage(r.iconAddress))
        r.condition = WeatherConditionRemap(*code);

    // The condition text's first line is the description; its second line starts with a
    // short word and a blank ("and "), then the reading and a blank.
    const qsizetype lineEnd = condition.indexOf(kCrLf);
    r.description = lineEnd < 0 ? condition : condition.left(lineEnd);
    QString reading = lineEnd < 0 ? QString() : condition.mid(lineEnd + 2 + 4);
    for (qsizetype c = 0; c < reading.size(); ++c)
        if (reading[c] == u' ' || reading[c] == u'\r' || reading[c] == u'\n') {
            reading.truncate(c);
            break;
        }

    if (r.description.isEmpty())
        r.description = QStringLiteral("None");
    if (r.iconAddress.contains(QStringLiteral("44.gif")))
        r.description = QStringLiteral("No Description");
    else if (r.iconAddress.contains(QStringLiteral("25.gif")))
        r.description = QStringLiteral("None");
    if (r.description == u"No Description" && r.condition == 27)
        r.description = QStringLiteral("Partly Cloudy");

    if (const std::optional<double> value = NumberRead(reading); value && std::isfinite(*value)) {
        r.fahrenheit = *value;
        const WeatherTemperatureTexts texts = WeatherTemperatureTextsOf(*value, fahrenheitCaption);
        r.line = texts.line;
        r.caption = texts.caption;
    } else {
        r.line = QStringLiteral("No Temp");
        r.caption = QStringLiteral("-");
    }
    return r;
}

}  // namespace tess
