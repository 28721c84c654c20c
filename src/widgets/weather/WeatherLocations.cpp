/*
 * Reads the location tables: a list of country or state names and a place table of
 * "code|place|entry" rows. The constructor keeps the place text and indexes each entry's run of
 * rows by byte range in one pass. The look-ups then walk only that range through eachRow, which
 * stops once its callback returns true. codeIn searches the raw text instead and builds no index.
 * The tables are read from the program's resources once per run.
 */
#include "widgets/weather/WeatherLocations.h"

#include <QResource>

namespace tess {

namespace {

// Calls line(begin, end) for every non-empty line of the text, without its line end.
template <class F> void eachLine(const QByteArray& text, F line)
{
    qsizetype start = 0;
    const qsizetype size = text.size();
    // Each pass takes the text up to the next line feed, or to the end when none is left. A
    // carriage return just before the feed is dropped.
    while (start < size) {
        qsizetype stop = text.indexOf('\n', start);
        if (stop < 0)
            stop = size;
        qsizetype end = stop;
        if (end > start && text[end - 1] == '\r')
            --end;
        if (end > start)
            line(start, end);
        // Skipping past the feed also ends the loop on a final line feed, since start then equals
        // size.
        start = stop + 1;
    }
}

QString fieldText(const QByteArray& text, qsizetype begin, qsizetype end)
{
    return QString::fromUtf8(text.constData() + begin, end - begin);
}

// The bounds of the three fields of the row [begin, end): the positions of its two bars.
bool rowBars(const QByteArray& text, qsizetype begin, qsizetype end, qsizetype& first, qsizetype& second)
{
    first = text.indexOf('|', begin);
    // A bar found beyond end belongs to a later row, so this row has no fields.
    if (first < 0 || first >= end)
        return false;
    second = text.indexOf('|', first + 1);
    return second >= 0 && second < end;
}

// The table as it lies in the program's resources (not copied when stored uncompressed).
QByteArray resourceBytes(const QString& name)
{
    return QResource(QStringLiteral(":/weather/") + name).uncompressedData();
}

}  // namespace

// List lines lose every double quote and outer spaces; a line that is left empty adds no entry.
LocationTable::LocationTable(const QByteArray& listText, QByteArray placeText) : m_places(std::move(placeText))
{
    eachLine(listText, [this, &listText](qsizetype begin, qsizetype end) {
        QString entry = fieldText(listText, begin, end);
        entry.remove(QLatin1Char('"'));
        entry = entry.trimmed();
        if (!entry.isEmpty())
            m_entries.append(entry);
    });
    // One pass: each run of rows with the same third field becomes one range. A country
    // whose rows were split would keep only its first run; the tables keep them together.
    QString current;
    // A range with end not past begin means no run is open yet. Row begin and end offsets are kept
    // into m_places, not copies of the rows.
    Range range;
    eachLine(m_places, [&](qsizetype begin, qsizetype end) {
        qsizetype first = 0, second = 0;
        if (!rowBars(m_places, begin, end, first, second))
            return;
        ++m_placeCount;
        // Most rows continue the current entry: compare bytes before making a string.
        const qsizetype length = end - second - 1;
        // The run goes on only while the third field has the same length and bytes as the current
        // entry. The range then grows to this row's end, so it spans every row of the run.
        if (range.end > range.begin && current.size() == length &&
            QLatin1StringView(m_places.constData() + second + 1, length) == current) {
            range.end = end;
            return;
        }
        // A new entry closes the open run. contains() keeps the first run when an entry's rows
        // occur again later.
        if (range.end > range.begin && !m_ranges.contains(current))
            m_ranges.insert(current, range);
        current = fieldText(m_places, second + 1, end);
        range = {begin, end};
    });
    // The last run has no following row to close it, so it is stored here.
    if (range.end > range.begin && !m_ranges.contains(current))
        m_ranges.insert(current, range);
}

template <class F> void LocationTable::eachRow(const QString& entry, F row) const
{
    const auto found = m_ranges.constFind(entry);
    if (found == m_ranges.cend())
        return;
    bool done = false;
    // fromRawData shares m_places' bytes without copying, so the range's offsets become offsets
    // into part.
    const QByteArray part = QByteArray::fromRawData(m_places.constData() + found->begin, found->end - found->begin);
    eachLine(part, [&](qsizetype begin, qsizetype end) {
        qsizetype first = 0, second = 0;
        if (done || !rowBars(part, begin, end, first, second))
            return;
        // Once the callback returns true, done makes every later row return at once.
        done = row(fieldText(part, begin, first), fieldText(part, first + 1, second));
    });
}

LocationPlaces LocationTable::places(const QString& entry) const
{
    LocationPlaces result;
    eachRow(entry, [&result](QString code, QString place) {
        result.codes.append(std::move(code));
        result.names.append(std::move(place));
        // Returning false never stops the walk, so every row of the entry is collected.
        return false;
    });
    return result;
}

std::optional<QString> LocationTable::code(const QString& entry, const QString& place) const
{
    std::optional<QString> result;
    eachRow(entry, [&](const QString& code, const QString& name) {
        if (name == place)
            result = code;
        // The walk stops at the first row whose place matches, which is why the first of two equal
        // places wins.
        return result.has_value();
    });
    return result;
}

std::optional<QString> LocationTable::codeIn(const QByteArray& placeText, const QString& entry, const QString& place)
{
    // The row ends in "|place|entry"; its first field, the code, holds no bar.
    const QByteArray tail = '|' + place.toUtf8() + '|' + entry.toUtf8();
    // Each occurrence of the tail is tried in turn, searching again one byte further on.
    for (qsizetype at = placeText.indexOf(tail); at >= 0; at = placeText.indexOf(tail, at + 1)) {
        const qsizetype after = at + tail.size();
        // The tail must end its line. Otherwise "|X|Niger" would match a row of "Nigeria".
        if (after < placeText.size() && placeText[after] != '\n' && placeText[after] != '\r')
            continue;
        // lastIndexOf gives -1 on the first line, so begin becomes 0.
        const qsizetype begin = placeText.lastIndexOf('\n', at) + 1;
        // The match must start at the row's first bar, so the code holds no bar and the whole
        // place field matched.
        if (placeText.indexOf('|', begin) != at)
            continue;
        return fieldText(placeText, begin, at);
    }
    return std::nullopt;
}

bool LocationTable::holds(const QString& entry, const QString& code) const
{
    bool found = false;
    // Each row overwrites found; a match returns true and ends the walk, so found stays true only
    // then.
    eachRow(entry, [&](const QString& rowCode, const QString&) { return found = rowCode == code; });
    return found;
}

const LocationTable& LocationTablesGet(LocationTables which)
{
    if (which == LocationTables::Usa) {
        // Each table is built on the first call for it and then shared for the run.
        static const LocationTable usa(resourceBytes(QStringLiteral("STATES")), resourceBytes(QStringLiteral("USTATES")));
        return usa;
    }
    static const LocationTable world(resourceBytes(QStringLiteral("COUNTRIES")),
                                     resourceBytes(QStringLiteral("INTERNATIONAL")));
    return world;
}

std::optional<QString> LocationCodeFind(LocationTables which, const QString& entry, const QString& place)
{
    // The place text is read from the resources on every call and searched once, with no index
    // built.
    return LocationTable::codeIn(
        resourceBytes(which == LocationTables::Usa ? QStringLiteral("USTATES") : QStringLiteral("INTERNATIONAL")), entry,
        place);
}

bool LocationCodeValid(const QString& code)
{
    // The length check comes first, so code[i] stays in range. For example "ABCD1234" passes,
    // while "abcd1234" and "ABC12345" fail.
    if (code.size() != 8)
        return false;
    for (int i = 0; i < 8; ++i) {
        const QChar c = code[i];
        if (i < 4 ? !(c >= u'A' && c <= u'Z') : !(c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

}  // namespace tess
