#include "printing/PaperSizes.h"

#include <QSizeF>

namespace tess {

const QList<PaperEntry>& PaperTable()
{
    static const QList<PaperEntry> table{
        {8, "A3, 297 X 420 mm"},
        {9, "A4, 210 X 297 mm"},
        {10, "A4 Small, 210 X 297 mm"},
        {11, "A5, 148 X 210 mm"},
        {16, "10 X 14"},
        {17, "11 X 17"},
        {12, "B4, 250 X 354 mm"},
        {13, "B5, 170 X 257 mm"},
        {19, "Envelope #9, 3 7/8 X 8 7/8 in"},
        {20, "Envelope #10, 4 1/8 X 9 1/2 in"},
        {21, "Envelope #11, 4 1/2 X 10 3/8 in"},
        {22, "Envelope #12, 4 1/2 X 11 in"},
        {23, "Envelope #14, 5 X 11 1/2 in"},
        {33, "Envelope B4, 250 X 353 mm"},
        {34, "Envelope B5, 176 X 250 mm"},
        {35, "Envelope B6, 176 X 125 mm"},
        {29, "Envelope C3, 324 X 458 mm"},
        {30, "Envelope C4, 229 X 324 mm"},
        {28, "Envelope C5, 162 X 229 mm"},
        {31, "Envelope C6, 114 X 162 mm"},
        {32, "Envelope C65, 114 X 229 mm"},
        {27, "Envelope DL, 110 X 220 mm"},
        {36, "Envelope Italy, 110 X 230 mm"},
        {37, "Envelope Monarch 3 7/8 X 7 1/2 in"},
        {38, "Envelope Personal 3 5/8 X 6 1/2 in"},
        {7, "Executive 7 1/4 X 10 1/2 in"},
        {41, "German Legal Fanfold, 8 1/2 X 13 in"},
        {40, "German Standard Fanfold, 8 1/2 X 12 in"},
        {39, "U.S. Standard Fanfold, 14 7/8 X 11 in"},
        {14, "Folio, 8 1/2 X 13 in"},
        {4, "Ledger, 17 X 11 in"},
        {5, "Legal, 8 1/2 X 14 in"},
        {1, "Letter, 8 1/2 X 11 in"},
        {2, "Letter Small, 8 1/2 X 11 in"},
        {15, "Quarto, 215 X 275 mm "},
        {6, "Half Note 5 1/2 X 8 1/2 in"},
        {3, "Tabloid, 11 X 17 in"},
        {PaperUserDefined, "User-defined"},
    };
    return table;
}

const QStringList& PaperListOrder()
{
    static const QStringList order = [] {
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
    if (PaperNameOf(code).isEmpty() || code == PaperUserDefined)
        return {};
    // Qt's Folio is 210 x 330 mm; this paper is the 8 1/2 x 13 in one.
    if (code == 14)
        return QPageSize(QSizeF(8.5, 13), QPageSize::Inch, QStringLiteral("Folio"), QPageSize::ExactMatch);
    const QPageSize::PageSizeId id = QPageSize::id(code);
    if (id == QPageSize::Custom)
        return {};
    return QPageSize(id);
}

}  // namespace tess
