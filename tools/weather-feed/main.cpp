// weather-feed FILE [--fahrenheit]
// Parses a weather feed saved in FILE as the program does after a download and prints
// what the widget and the dashboard would show, one value a line:
//   widget-location=  country=  dashboard-location=  glyph=  description=  caption=  line=
// glyph is the character number of the condition glyph, or "none" when the condition has
// none. --fahrenheit gives the caption in degrees Fahrenheit.
// Exit status: 0 parsed, 1 no usable feed or FILE cannot be read (missing, no regular file
// of at most 128 MB, unreadable), 2 bad arguments.

#include "dashboard/WeatherGlyphs.h"
#include "platform/InputFileRead.h"
#include "widgets/weather/WeatherFeed.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace tess;

namespace {

void print(const char* name, const QString& value) { std::printf("%s=%s\n", name, value.toUtf8().constData()); }

int usage()
{
    std::fprintf(stderr, "usage: weather-feed FILE [--fahrenheit]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool fahrenheit = args.removeAll(QStringLiteral("--fahrenheit")) > 0;
    if (args.size() != 1 || args[0].startsWith(u'-'))
        return usage();
    const InputFileRead file = ToolInputRead("weather-feed", args[0]);
    if (!file.ok())
        return 1;
    const std::optional<WeatherReport> r =
        WeatherFeedParse(WeatherFeedPrepare(WeatherFeedDecode(file.bytes)), fahrenheit);
    if (!r) {
        std::fprintf(stderr, "weather-feed: no usable weather feed in %s\n", qPrintable(args[0]));
        return 1;
    }
    const std::optional<int> glyph = r->condition ? WeatherGlyphCharacter(*r->condition) : std::nullopt;
    print("widget-location", r->widgetLocation);
    print("country", r->country);
    print("dashboard-location", r->dashboardLocation);
    print("glyph", glyph ? QString::number(*glyph) : QStringLiteral("none"));
    print("description", r->description);
    print("caption", r->caption);
    print("line", r->line);
    return 0;
}
