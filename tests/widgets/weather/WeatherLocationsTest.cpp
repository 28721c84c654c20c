#include "widgets/weather/WeatherLocations.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace tess;

namespace {

QStringList tableLines(const QString& name)
{
    QFile file(QStringLiteral(":/weather/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith('\n')) << qPrintable(name);
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) > 126 || (c < ' ' && c != '\n')) {
            ADD_FAILURE() << qPrintable(name) << " holds a byte that is no printable ASCII";
            break;
        }
    QStringList lines = QString::fromLatin1(bytes).split(u'\n');
    lines.removeLast();
    return lines;
}

struct TableForm {
    const char* list;
    const char* places;
    int entries;
    int rows;
    const char* listEntry;  // the pattern of an entry of the list table
    const char* code;       // the pattern of a code, with the entry's prefix group
    const char* firstRow;
    const char* lastRow;
};

// The committed tables: sizes, row forms, codes unique and grouped, every place's
// country or state listed and every listed one with places, no place twice in one.
void expectTableForm(const TableForm& t)
{
    SCOPED_TRACE(t.places);
    const QStringList list = tableLines(t.list);
    const QStringList rows = tableLines(t.places);
    ASSERT_EQ(list.size(), t.entries);
    ASSERT_EQ(rows.size(), t.rows);
    EXPECT_EQ(rows.first(), t.firstRow);
    EXPECT_EQ(rows.last(), t.lastRow);

    const QRegularExpression entryForm(QStringLiteral("^\"(%1)\"$").arg(QString::fromLatin1(t.listEntry)));
    QSet<QString> entries;
    for (const QString& line : list) {
        const QRegularExpressionMatch m = entryForm.match(line);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(line);
        EXPECT_FALSE(entries.contains(m.captured(1))) << qPrintable(line);
        entries.insert(m.captured(1));
    }

    const QRegularExpression rowForm(
        QStringLiteral("^(%1)\\|([ -~]{1,44})\\|(.+)$").arg(QString::fromLatin1(t.code)));
    QSet<QString> codes, finished, withPlaces, placesOfEntry;
    QHash<QString, QString> prefixOf;
    QString current, lastCode;
    for (const QString& row : rows) {
        const QRegularExpressionMatch m = rowForm.match(row);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(row);
        const QString code = m.captured(1), prefix = m.captured(2), place = m.captured(3), entry = m.captured(4);
        EXPECT_FALSE(place.contains(u',') || place.contains(u'"') || place != place.trimmed()) << qPrintable(row);
        ASSERT_TRUE(entries.contains(entry)) << qPrintable(row);
        EXPECT_FALSE(codes.contains(code)) << qPrintable(row);
        codes.insert(code);
        // One prefix per country or state, and no two share one.
        if (!prefixOf.contains(entry)) {
            EXPECT_FALSE(prefixOf.values().contains(prefix)) << qPrintable(row);
            prefixOf.insert(entry, prefix);
        }
        EXPECT_EQ(prefixOf.value(entry), prefix) << qPrintable(row);
        if (entry != current) {
            ASSERT_FALSE(finished.contains(entry)) << "rows of " << qPrintable(entry) << " lie apart";
            finished.insert(current);
            current = entry;
            placesOfEntry.clear();
            lastCode.clear();
        }
        EXPECT_LT(lastCode, code) << qPrintable(row);
        lastCode = code;
        EXPECT_FALSE(placesOfEntry.contains(place)) << qPrintable(row);
        placesOfEntry.insert(place);
        withPlaces.insert(entry);
    }
    EXPECT_EQ(withPlaces, entries);
}

QStringList placesOf(LocationTables which, const QString& entry)
{
    return LocationTablesGet(which).places(entry).names;
}

}  // namespace

TEST(WeatherLocations, WorldTablesHaveTheirForm)
{
    expectTableForm({"COUNTRIES", "INTERNATIONAL", 240, 143989, "[ -!#-+\\--~]{1,34}", "([A-Z]{2})XX[0-9]{4}",
                     "ADXX0001|Aixirivall|Andorra", "ZWXX0068|Zvishavane|Zimbabwe"});
}

TEST(WeatherLocations, UsaTablesHaveTheirForm)
{
    expectTableForm({"STATES", "USTATES", 56, 17367, "[A-Z]{2}", "(US[A-Z]{2})[0-9]{4}", "USAK0001|Akutan|AK",
                     "USWY0057|Wright|WY"});
}

// Places belong to a country by equality of its name: a name inside another name gains
// nothing from it.
TEST(WeatherLocations, PlacesBelongToTheirOwnCountryOnly)
{
    const LocationTable& world = LocationTablesGet(LocationTables::World);
    EXPECT_EQ(world.code("Niger", "Gaya"), "NEXX0030");
    EXPECT_EQ(world.code("Nigeria", "Gaya"), "NGXX0290");
    const struct {
        const char* shorter;
        const char* longer;
    } pairs[] = {{"Niger", "Nigeria"}, {"Dominica", "Dominican Republic"}, {"Guinea", "Papua New Guinea"},
                 {"Guinea", "Equatorial Guinea"}, {"Georgia", "South Georgia"}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.longer);
        const LocationPlaces shorter = world.places(p.shorter);
        const LocationPlaces longer = world.places(p.longer);
        ASSERT_FALSE(shorter.codes.isEmpty());
        ASSERT_FALSE(longer.codes.isEmpty());
        const QString shortPrefix = shorter.codes.first().left(2), longPrefix = longer.codes.first().left(2);
        for (const QString& code : shorter.codes)
            EXPECT_EQ(code.left(2), shortPrefix);
        for (const QString& code : longer.codes)
            EXPECT_EQ(code.left(2), longPrefix);
        for (const QString& code : longer.codes)
            EXPECT_FALSE(world.holds(p.shorter, code));
    }
    EXPECT_TRUE(world.holds("Nigeria", "NGXX0290"));
    EXPECT_FALSE(world.holds("Nigeria", "NEXX0030"));
}

TEST(WeatherLocations, CodesAreFoundByCountryAndPlace)
{
    const struct {
        LocationTables tables;
        const char* entry;
        const char* place;
        std::optional<QString> code;
    } cases[] = {
        {LocationTables::World, "United Kingdom", "London", "GBXX2521"},
        {LocationTables::World, "Canada", "London", "CAXX1377"},
        {LocationTables::World, "United Kingdom", "Londo", std::nullopt},
        {LocationTables::World, "United Kingdom", "london", std::nullopt},
        {LocationTables::World, "", "London", std::nullopt},
        {LocationTables::World, "AK", "Anchorage", std::nullopt},
        {LocationTables::Usa, "AK", "Akutan", "USAK0001"},
        {LocationTables::Usa, "WY", "Wright", "USWY0057"},
        {LocationTables::Usa, "United Kingdom", "London", std::nullopt},
    };
    // Through the indexed tables and through one search of the text, as a start looks it up.
    for (const auto& c : cases) {
        EXPECT_EQ(LocationTablesGet(c.tables).code(c.entry, c.place), c.code) << c.entry << " " << c.place;
        EXPECT_EQ(LocationCodeFind(c.tables, c.entry, c.place), c.code) << c.entry << " " << c.place;
    }
    // Every place of countries whose names lie inside others' and of a large country: the
    // search finds what the index finds.
    const LocationTable& world = LocationTablesGet(LocationTables::World);
    for (const char* country : {"Niger", "Nigeria", "Guinea", "Papua New Guinea", "Dominica", "Italy"})
        for (const QString& place : world.places(country).names)
            ASSERT_EQ(LocationCodeFind(LocationTables::World, country, place), world.code(country, place))
                << country << " " << place.toStdString();
    EXPECT_EQ(placesOf(LocationTables::World, "Italy").size(), 9814);
    EXPECT_TRUE(placesOf(LocationTables::World, "Nowhere").isEmpty());
}

// Tables given as text: quotes and blanks off the list entries, CR LF or LF, empty lines
// and rows without three fields skipped, a last row without a line end kept.
TEST(WeatherLocations, TablesAreReadFromText)
{
    const LocationTable t("\"Beta\"\r\n  \"Alpha\" \r\n\r\n\"Gamma\"",
                          "BBXX0001|One|Beta\r\nbroken row\nBBXX0002|Two|Beta\nAAXX0001|Uno|Alpha\nGGXX0001|Last|Gamma");
    EXPECT_EQ(t.entries(), (QStringList{"Beta", "Alpha", "Gamma"}));
    EXPECT_EQ(t.places("Beta").names, (QStringList{"One", "Two"}));
    EXPECT_EQ(t.places("Beta").codes, (QStringList{"BBXX0001", "BBXX0002"}));
    EXPECT_EQ(t.code("Gamma", "Last"), "GGXX0001");
    // The same rows found by one search of the text: a row of another place or country
    // that ends alike, a broken row, a last row without a line end.
    const QByteArray places = "broken|Two|Beta|x\nXBXX0001|New One|Beta\r\nBBXX0001|One|Beta\r\nBBXX0002|Two|Beta\n"
                              "CCXX0001|One|Betamax\nGGXX0001|Last|Gamma";
    const struct {
        const char* entry;
        const char* place;
        std::optional<QString> code;
    } rows[] = {{"Beta", "One", "BBXX0001"}, {"Betamax", "One", "CCXX0001"}, {"Beta", "Two", "BBXX0002"},
                {"Gamma", "Last", "GGXX0001"}, {"Beta", "New", std::nullopt}, {"Bet", "One", std::nullopt},
                {"Gamma", "Las", std::nullopt}};
    for (const auto& r : rows) {
        EXPECT_EQ(LocationTable::codeIn(places, r.entry, r.place), r.code) << r.entry << " " << r.place;
        EXPECT_EQ(LocationTable("", places).code(r.entry, r.place), r.code) << r.entry << " " << r.place;
    }
    EXPECT_EQ(t.placeCount(), 4);
    EXPECT_TRUE(LocationTable().entries().isEmpty());
}

TEST(WeatherLocations, CodesAreFourCapitalsAndFourDigits)
{
    for (const char* good : {"GBXX2521", "USAK0001", "ZZZZ9999"})
        EXPECT_TRUE(LocationCodeValid(good)) << good;
    for (const char* bad : {"", "GBXX252", "GBXX25211", "gbXX2521", "GBXX25a1", "GB XX2521", "../x?a=1", "GBX12521",
                            "GBXX\u0662521"})
        EXPECT_FALSE(LocationCodeValid(QString::fromUtf8(bad))) << bad;
}
