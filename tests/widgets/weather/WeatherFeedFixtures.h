#pragma once

#include <QByteArray>
#include <QString>

namespace tess::test {

// A feed in the service's layout: the item's title "Current Weather Conditions In " and
// the place, the condition image, and the condition text with the reading ("Cloudy, and
// 45 F."). A real service adds more around it; the parser reads only this.
inline QByteArray WeatherFeedFixture(const QString& place, const QString& image, const QString& condition)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>\n"
               "<title>Local weather</title>\n<item>\n"
               "<title><![CDATA[Current Weather Conditions In %1]]></title>\n"
               "<link>http://weather.example/local</link>\n"
               "<description><![CDATA[<img src=\"http://weather.example/icons/%2?size=52\" alt=\"\" width=\"52\" "
               "height=\"52\" />%3 For more details?]]></description>\n"
               "</item>\n</channel></rss>\n")
        .arg(place, image, condition)
        .toUtf8();
}

inline QByteArray LondonFeed() { return WeatherFeedFixture("London, United Kingdom", "26.gif", "Cloudy, and 45 F."); }

}  // namespace tess::test
