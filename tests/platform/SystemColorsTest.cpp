#include "platform/SystemColors.h"
#include "platform/Twips.h"

#include <gtest/gtest.h>

using tess::SystemColors;

TEST(SystemColors, TranslatesPlainSystemAndInvalidValues)
{
    struct Case { qint32 colour; qint32 expected; };
    const Case cases[] = {
        {13855252, 13855252},                            // plain RGB passes unchanged
        {0, 0},
        {SystemColors::constant(5), 0xFFFFFF},           // window background
        {SystemColors::constant(16), 0xA0A0A0},          // button shadow
        {qint32(0x7F000000), -1},                        // unknown high byte: no colour
        {SystemColors::constant(200), -1},               // index outside the table
        {qint32(0x80010005u), -1},                       // stray bits beside the index
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemColors::translate(c.colour), c.expected) << c.colour;
}

TEST(SystemColors, StoredNegativeDecimalIsTheSystemConstant)
{
    EXPECT_EQ(SystemColors::constant(5), -2147483643);
    EXPECT_EQ(SystemColors::constant(9), -2147483639);
    EXPECT_TRUE(SystemColors::isSystemColor(-2147483643));
    EXPECT_FALSE(SystemColors::isSystemColor(13855252));
}

TEST(SystemColors, InvalidColourDrawsWhiteAndQColorRoundTrips)
{
    EXPECT_EQ(SystemColors::toQColor(qint32(0x7F000000)), QColor(255, 255, 255));
    EXPECT_EQ(SystemColors::toQColor(13855252), QColor(20, 106, 211));
    EXPECT_EQ(SystemColors::fromQColor(QColor(20, 106, 211)), 13855252);
}

TEST(Twips, PinnedFactorConvertsBothWays)
{
    tess::Twips::setPerPixel(15, 15);
    EXPECT_EQ(tess::Twips::toPixelsX(4500), 300);
    EXPECT_EQ(tess::Twips::toPixelsY(22), 1);   // 1.47 px rounds to 1
    EXPECT_EQ(tess::Twips::toPixelsY(23), 2);   // 1.53 px rounds to 2
    EXPECT_DOUBLE_EQ(tess::Twips::fromPixelsX(20), 300);
}
