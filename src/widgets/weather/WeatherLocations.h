#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace tess {

// The two pairs of location tables: the world outside the USA ("COUNTRIES" and
// "INTERNATIONAL") and the USA with its outlying areas ("STATES" and "USTATES").
enum class LocationTables { World = 0, Usa = 1 };

// The places of one country or state: names in table order, each with its location code.
struct LocationPlaces {
    QStringList names;
    QStringList codes;
};

// A pair of location tables. The list table holds one quoted country name or state code
// a line; the place table one row a line, "code|place|country or state", the rows of one
// country or state together. Places are matched to their country or state by equality of
// the whole field, never by containment, so "Niger" and "Nigeria" keep their own places.
//
// Reading indexes the place table by country or state in one pass; the places of one
// entry are cut out of the text only when asked for.
class LocationTable {
public:
    LocationTable() = default;
    // Line ends: line feed, with or without a carriage return; empty lines are skipped.
    LocationTable(const QByteArray& listText, QByteArray placeText);

    // The countries or states in table order.
    const QStringList& entries() const { return m_entries; }
    // The places of the country or state, in table order; none for an unknown entry.
    LocationPlaces places(const QString& entry) const;
    // The code of the place in the country or state; nothing when the table has no such row
    // (the first row wins where a place would occur twice).
    std::optional<QString> code(const QString& entry, const QString& place) const;
    // Whether the code is the code of a place of that country or state.
    bool holds(const QString& entry, const QString& code) const;
    // As code(), straight from a place table's text without indexing it: one search through
    // the text for the row, for the one look-up a start makes.
    static std::optional<QString> codeIn(const QByteArray& placeText, const QString& entry, const QString& place);
    int placeCount() const { return m_placeCount; }

private:
    struct Range {
        qsizetype begin = 0;
        qsizetype end = 0;
    };
    // Calls row(code, place) for each row of the entry until it returns true.
    template <class F> void eachRow(const QString& entry, F row) const;

    QStringList m_entries;
    QByteArray m_places;
    QHash<QString, Range> m_ranges;
    int m_placeCount = 0;
};

// The program's tables, read from its resources (":/weather/...") on first use and kept
// for the run. Tables that cannot be read are empty.
const LocationTable& LocationTablesGet(LocationTables which);
// The code of a place in the program's tables, as LocationTablesGet(which).code(entry,
// place) gives it, without reading the tables in whole.
std::optional<QString> LocationCodeFind(LocationTables which, const QString& entry, const QString& place);

// A location code as the feed address takes it: four capital letters and four digits.
bool LocationCodeValid(const QString& code);

}  // namespace tess
