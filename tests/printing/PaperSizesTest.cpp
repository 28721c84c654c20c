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

TEST(PaperTable, SizesOfCodes)
{
    struct Case { int code; double widthMm; double heightMm; };
    const Case cases[] = {
        {9, 210, 297},
        {1, 215.9, 279.4},
        {27, 110, 220},
        {14, 215.9, 330.2},  // Folio of 8 1/2 x 13 in, not Qt's 210 x 330 mm
        {10, 210, 297},      // A4 Small has A4's size
    };
    for (const Case& c : cases) {
        const QPageSize size = PaperPageSize(c.code);
        ASSERT_TRUE(size.isValid()) << c.code;
        const QSizeF mm = size.size(QPageSize::Millimeter);
        EXPECT_NEAR(mm.width(), c.widthMm, 0.5) << c.code;
        EXPECT_NEAR(mm.height(), c.heightMm, 0.5) << c.code;
    }
    EXPECT_FALSE(PaperPageSize(PaperUserDefined).isValid());
    EXPECT_FALSE(PaperPageSize(18).isValid());
    // Every other code of the table names a size Qt knows.
    for (const PaperEntry& entry : PaperTable())
        if (entry.code != PaperUserDefined) {
            EXPECT_TRUE(PaperPageSize(entry.code).isValid()) << entry.name;
        }
}
