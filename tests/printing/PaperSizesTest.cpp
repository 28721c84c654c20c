// The paper table both ways, the list order and the sizes the codes stand for.

#include "printing/PaperSizes.h"
#include "support/QtPrinters.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace tess;

TEST(PaperTable, EveryNameAndCodeGoesBothWays)
{
    ASSERT_EQ(PaperTable().size(), 38);
    QSet<int> codes;
    for (const PaperEntry& entry : PaperTable()) {
        const QString name = QString::fromLatin1(entry.name);
        EXPECT_EQ(PaperCodeOf(name), entry.code) << entry.name;
        EXPECT_EQ(PaperNameOf(PaperCodeOf(name)), name);
        codes.insert(entry.code);
    }
    EXPECT_EQ(codes.size(), 38);
    EXPECT_EQ(PaperCodeOf("Quarto, 215 X 275 mm "), 15);
    EXPECT_EQ(PaperCodeOf("Quarto, 215 X 275 mm"), 0);  // the trailing blank belongs to the name
    for (int outside : {0, 18, 24, 25, 26, 42, 255, 257})
        EXPECT_TRUE(PaperNameOf(outside).isEmpty()) << outside;
}

TEST(PaperTable, ListOrderHasTheTenCommonPapersFirst)
{
    const QStringList& order = PaperListOrder();
    ASSERT_EQ(order.size(), 38);
    EXPECT_EQ(order.mid(0, 10),
              (QStringList{"A4, 210 X 297 mm", "B5, 170 X 257 mm", "A5, 148 X 210 mm", "Letter, 8 1/2 X 11 in",
                           "Legal, 8 1/2 X 14 in", "Executive 7 1/4 X 10 1/2 in", "Half Note 5 1/2 X 8 1/2 in",
                           "Envelope #10, 4 1/8 X 9 1/2 in", "Envelope DL, 110 X 220 mm", "Envelope C6, 114 X 162 mm"}));
    EXPECT_EQ(order.at(10), "A3, 297 X 420 mm");
    EXPECT_EQ(order.last(), "User-defined");
    EXPECT_EQ(QSet<QString>(order.begin(), order.end()).size(), 38);
}

// Every paper's size against its standard: ISO 216 and ISO 269 in millimetres, JIS B5,
// and the North American papers and envelopes in inches. Within 1 pt on both sides, as
// Qt's size (what a PDF's page box takes) and as its whole points.
TEST(PaperTable, EverySizeIsItsStandardWithinOnePoint)
{
    constexpr double mm = 72 / 25.4;
    constexpr double in = 72;
    struct Standard { int code; double width; double height; double unit; };
    const Standard standards[] = {
        // ISO 216
        {8, 297, 420, mm}, {9, 210, 297, mm}, {10, 210, 297, mm}, {11, 148, 210, mm}, {12, 250, 353, mm},
        // ISO 269 envelopes (B6 as its name gives it, wider than high)
        {29, 324, 458, mm}, {30, 229, 324, mm}, {28, 162, 229, mm}, {31, 114, 162, mm}, {32, 114, 229, mm},
        {27, 110, 220, mm}, {33, 250, 353, mm}, {34, 176, 250, mm}, {35, 176, 125, mm},
        // JIS
        {13, 182, 257, mm},
        // ANSI and the North American papers
        {1, 8.5, 11, in}, {2, 8.5, 11, in}, {3, 11, 17, in}, {4, 17, 11, in}, {5, 8.5, 14, in}, {6, 5.5, 8.5, in},
        {7, 7.25, 10.5, in}, {14, 8.5, 13, in}, {16, 10, 14, in}, {17, 11, 17, in},
        {19, 3.875, 8.875, in}, {20, 4.125, 9.5, in}, {21, 4.5, 10.375, in}, {22, 4.75, 11, in}, {23, 5, 11.5, in},
        {37, 3.875, 7.5, in}, {38, 3.625, 6.5, in},
        {39, 14.875, 11, in}, {40, 8.5, 12, in}, {41, 8.5, 13, in},
        // Quarto and the Italian envelope
        {15, 215, 275, mm}, {36, 110, 230, mm},
    };
    QSet<int> covered;
    for (const Standard& s : standards) {
        covered.insert(s.code);
        const QPageSize size = PaperPageSize(s.code);
        ASSERT_TRUE(size.isValid()) << s.code;
        const QSizeF points = size.size(QPageSize::Point);
        const QSize whole = size.sizePoints();
        EXPECT_NEAR(points.width(), s.width * s.unit, 1) << PaperNameOf(s.code).toStdString();
        EXPECT_NEAR(points.height(), s.height * s.unit, 1) << PaperNameOf(s.code).toStdString();
        EXPECT_NEAR(whole.width(), s.width * s.unit, 1) << PaperNameOf(s.code).toStdString();
        EXPECT_NEAR(whole.height(), s.height * s.unit, 1) << PaperNameOf(s.code).toStdString();
        EXPECT_EQ(size.name(), PaperNameOf(s.code));
    }
    // Every code of the table but the user-defined one has its standard here.
    EXPECT_EQ(covered.size(), PaperTable().size() - 1);
    for (const PaperEntry& entry : PaperTable())
        EXPECT_TRUE(covered.contains(entry.code) || entry.code == PaperUserDefined) << entry.name;
    EXPECT_FALSE(PaperPageSize(PaperUserDefined).isValid());
    EXPECT_FALSE(PaperPageSize(18).isValid());
}

// A queue names its papers its own way and in whole points: the table's paper of that
// size is found, the first in table order, and Ledger is not Tabloid.
TEST(PaperTable, CodeOfAQueuesSize)
{
    struct Case { QSize points; int code; };
    const Case cases[] = {
        {{612, 792}, 1}, {{595, 842}, 9}, {{708, 1000}, 12}, {{918, 1298}, 29}, {{323, 649}, 32},
        {{1224, 792}, 4}, {{792, 1224}, 17}, {{516, 729}, 13}, {{609, 864}, 0}, {{842, 595}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaperCodeOfSize(QPageSize(c.points, "queue's own", QPageSize::ExactMatch)), c.code) << c.points.width();
    EXPECT_EQ(PaperCodeOfSize(QPageSize()), 0);
}
