/*
 * Keeps the fixed paper table and maps between its codes, names and Qt page sizes. Every lookup
 * scans the table in order, so the first matching entry wins where entries share a name or a size.
 * PaperPageSize builds a QPageSize from an entry's width, height and unit. PaperSameSize compares
 * two sizes in points with a 2 pt tolerance. PaperCodeOfSize combines the two to find the code of
 * a given size.
 */
#include "printing/PaperSizes.h"

#include <QSizeF>

#include <cmath>

namespace tess {

namespace {

constexpr QPageSize::Unit Mm = QPageSize::Millimeter;
constexpr QPageSize::Unit In = QPageSize::Inch;

// Sides within this many points are one paper.
constexpr double kSamePaperPoints = 2.0;

// A linear search by code. It returns null when the code is absent, and PaperPageSize turns that
// into an invalid size.
const PaperEntry* entryOf(int code)
{
    for (const PaperEntry& entry : PaperTable())
        if (entry.code == code)
            return &entry;
    return nullptr;
}

}  // namespace

const QList<PaperEntry>& PaperTable()
{
    // Built once, on the first call. The order of the rows is the lookup order. For example, A4
    // (9) comes before A4 Small (10), so PaperCodeOfSize returns 9 for an A4 size.
    static const QList<PaperEntry> table{
        {8, "A3, 297 X 420 mm", 297, 420, Mm},
        {9, "A4, 210 X 297 mm", 210, 297, Mm},
        {10, "A4 Small, 210 X 297 mm", 210, 297, Mm},
        {11, "A5, 148 X 210 mm", 148, 210, Mm},
        {16, "10 X 14", 10, 14, In},
        {17, "11 X 17", 11, 17, In},
        {12, "B4, 250 X 354 mm", 250, 353, Mm},
        {13, "B5, 170 X 257 mm", 182, 257, Mm},
        {19, "Envelope #9, 3 7/8 X 8 7/8 in", 3.875, 8.875, In},
        {20, "Envelope #10, 4 1/8 X 9 1/2 in", 4.125, 9.5, In},
        {21, "Envelope #11, 4 1/2 X 10 3/8 in", 4.5, 10.375, In},
        {22, "Envelope #12, 4 1/2 X 11 in", 4.75, 11, In},
        {23, "Envelope #14, 5 X 11 1/2 in", 5, 11.5, In},
        {33, "Envelope B4, 250 X 353 mm", 250, 353, Mm},
        {34, "Envelope B5, 176 X 250 mm", 176, 250, Mm},
        {35, "Envelope B6, 176 X 125 mm", 176, 125, Mm},
        {29, "Envelope C3, 324 X 458 mm", 324, 458, Mm},
        {30, "Envelope C4, 229 X 324 mm", 229, 324, Mm},
        {28, "Envelope C5, 162 X 229 mm", 162, 229, Mm},
        {31, "Envelope C6, 114 X 162 mm", 114, 162, Mm},
        {32, "Envelope C65, 114 X 229 mm", 114, 229, Mm},
        {27, "Envelope DL, 110 X 220 mm", 110, 220, Mm},
        {36, "Envelope Italy, 110 X 230 mm", 110, 230, Mm},
        {37, "Envelope Monarch 3 7/8 X 7 1/2 in", 3.875, 7.5, In},
        {38, "Envelope Personal 3 5/8 X 6 1/2 in", 3.625, 6.5, In},
        {7, "Executive 7 1/4 X 10 1/2 in", 7.25, 10.5, In},
        {41, "German Legal Fanfold, 8 1/2 X 13 in", 8.5, 13, In},
        {40, "German Standard Fanfold, 8 1/2 X 12 in", 8.5, 12, In},
        {39, "U.S. Standard Fanfold, 14 7/8 X 11 in", 14.875, 11, In},
        {14, "Folio, 8 1/2 X 13 in", 8.5, 13, In},
        {4, "Ledger, 17 X 11 in", 17, 11, In},
        {5, "Legal, 8 1/2 X 14 in", 8.5, 14, In},
        {1, "Letter, 8 1/2 X 11 in", 8.5, 11, In},
        {2, "Letter Small, 8 1/2 X 11 in", 8.5, 11, In},
        {15, "Quarto, 215 X 275 mm ", 215, 275, Mm},
        {6, "Half Note 5 1/2 X 8 1/2 in", 5.5, 8.5, In},
        {3, "Tabloid, 11 X 17 in", 11, 17, In},
        {PaperUserDefined, "User-defined", 0, 0, QPageSize::Point},
    };
    return table;
}

const QStringList& PaperListOrder()
{
    static const QStringList order = [] {
        // These codes come first, in exactly this order. Every other entry follows in table order,
        // and the ones already placed are skipped.
        const QList<int> common{9, 13, 11, 1, 5, 7, 6, 20, 27, 31};
        QStringList names;
        for (int code : common)
            names.append(PaperNameOf(code));
        for (const PaperEntry& entry : PaperTable())
            if (!common.contains(entry.code))
                names.append(QString::fromLatin1(entry.name));
        return names;
    }();
    return order;
}

int PaperCodeOf(const QString& name)
{
    for (const PaperEntry& entry : PaperTable())
        if (name == QLatin1String(entry.name))
            return entry.code;
    // No entry uses 0 as its code, so 0 marks a name that was not found.
    return 0;
}

QString PaperNameOf(int code)
{
    for (const PaperEntry& entry : PaperTable())
        if (entry.code == code)
            return QString::fromLatin1(entry.name);
    return {};
}

QPageSize PaperPageSize(int code)
{
    const PaperEntry* entry = entryOf(code);
    if (!entry || code == PaperUserDefined)
        return {};
    const QString name = QString::fromLatin1(entry->name);
    // Points per unit are 72 per inch and 72 / 25.4 (about 2.835) per millimetre. For example,
    // A4's 210 x 297 mm gives about 595.3 x 841.9 pt.
    const double perUnit = entry->unit == Mm ? 72 / 25.4 : 72;
    const QSizeF points = QSizeF(entry->width, entry->height) * perUnit;
    // Qt takes a size that is exactly one of its own as that one, with the points it
    // keeps for it; for a few papers those are 2 pt off. Those are given in points.
    const QPageSize exact(QSizeF(entry->width, entry->height), entry->unit, name, QPageSize::ExactMatch);
    const auto near = [&points](QSizeF size) {
        return std::abs(size.width() - points.width()) <= 1 && std::abs(size.height() - points.height()) <= 1;
    };
    // Qt's size must be within 1 pt of the computed points both as a real size and as its whole
    // sizePoints. Otherwise a custom size is made under the same name from the points rounded to
    // whole numbers.
    if (near(exact.size(QPageSize::Point)) && near(QSizeF(exact.sizePoints())))
        return exact;
    return QPageSize(points.toSize(), name, QPageSize::ExactMatch);
}

bool PaperSameSize(const QPageSize& a, const QPageSize& b)
{
    if (!a.isValid() || !b.isValid())
        return false;
    const QSizeF p = a.size(QPageSize::Point);
    const QSizeF q = b.size(QPageSize::Point);
    // Width is compared with width and height with height, never crossed, so a rotated paper does
    // not match.
    return std::abs(p.width() - q.width()) <= kSamePaperPoints && std::abs(p.height() - q.height()) <= kSamePaperPoints;
}

int PaperCodeOfSize(const QPageSize& size)
{
    // Each entry's page size is rebuilt on every call. The user-defined code yields an invalid
    // size, so it never matches.
    for (const PaperEntry& entry : PaperTable())
        if (PaperSameSize(PaperPageSize(entry.code), size))
            return entry.code;
    return 0;
}

}  // namespace tess
