// weather-locations [--usa] countries | places COUNTRY | code COUNTRY PLACE
// Reads the program's location tables (the world's, or with --usa the USA's) as the
// weather settings dialog does:
//   countries               the countries (states) in the order the dialog lists them
//   places COUNTRY          the places of a country or state in list order
//   code COUNTRY PLACE      the location code of a place
// Exit status: 0 found, 1 nothing found, 2 usage.

#include "forms/Inputs.h"
#include "widgets/weather/WeatherLocations.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>

using namespace tess;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: weather-locations [--usa] countries | places COUNTRY | code COUNTRY PLACE\n");
    return 2;
}

int printList(QStringList items)
{
    std::stable_sort(items.begin(), items.end(), ListSortsBefore);
    for (const QString& item : items)
        std::printf("%s\n", item.toUtf8().constData());
    return items.isEmpty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool usa = args.removeAll(QStringLiteral("--usa")) > 0;
    if (args.isEmpty())
        return usage();
    const LocationTable& tables = LocationTablesGet(usa ? LocationTables::Usa : LocationTables::World);
    const QString command = args.takeFirst();
    if (command == u"countries" && args.isEmpty())
        return printList(tables.entries());
    if (command == u"places" && args.size() == 1)
        return printList(tables.places(args[0]).names);
    if (command == u"code" && args.size() == 2) {
        const std::optional<QString> code = tables.code(args[0], args[1]);
        if (!code)
            return 1;
        std::printf("%s\n", qPrintable(*code));
        return 0;
    }
    return usage();
}
