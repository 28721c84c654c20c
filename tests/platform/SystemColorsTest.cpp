#include "platform/SystemColors.h"
#include "platform/Twips.h"

#include <QPalette>

#include <gtest/gtest.h>

using tess::SystemColors;

// Colour values as stored: red in the low byte, blue in the third; a system colour has the
// high bit set and its index in the low byte.
TEST(SystemColors, TranslatesPlainSystemAndInvalidValues)
{
    struct Case { qint32 colour; qint32 expected; };
    const Case cases[] = {
        {13855252, 13855252},                  // plain RGB passes unchanged
        {0, 0},
        {qint32(0x80000005u), 0xFFFFFF},       // window background: white
        {qint32(0x80000010u), 0xA0A0A0},       // button shadow: grey 160
        {qint32(0x8000000Du), 0xD77800},       // highlight: red 0, green 120, blue 215
        {qint32(0x80000011u), 0x6D6D6D},       // grey text: grey 109
        {qint32(0x80000018u), 0xE1FFFF},       // tooltip background: red 255, green 255, blue 225
        {qint32(0x8000001Eu), 0xF0F0F0},       // menu bar, the table's last
        {qint32(0x8000001Fu), -1},             // one past the table
        {qint32(0x7F000000), -1},              // unknown high byte: no colour
        {qint32(0x800000C8u), -1},             // index outside the table
        {qint32(0x80010005u), -1},             // stray bits beside the index
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemColors::translate(c.colour), c.expected) << std::hex << c.colour;
}

// The desktop's palette replaces the table's colours it defines, the disabled text colour
// becoming the grey text; the fixed table comes back on reset.
TEST(SystemColors, TheDesktopsPaletteReplacesTheColoursItDefines)
{
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(40, 50, 60));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(90, 80, 70));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(7, 8, 9));
    SystemColors::applyPalette(palette);
    EXPECT_EQ(SystemColors::translate(qint32(0x80000005u)), 0x030201);
    EXPECT_EQ(SystemColors::translate(qint32(0x8000000Du)), 0x3C3228);
    EXPECT_EQ(SystemColors::translate(qint32(0x80000011u)), 0x46505A);
    EXPECT_EQ(SystemColors::translate(qint32(0x80000008u)), 0x090807);
    EXPECT_EQ(SystemColors::toQColor(qint32(0x80000011u)), QColor(90, 80, 70));
    // Colours the palette does not define keep the table's.
    EXPECT_EQ(SystemColors::translate(qint32(0x80000018u)), 0xE1FFFF);
    SystemColors::reset();
    EXPECT_EQ(SystemColors::translate(qint32(0x80000005u)), 0xFFFFFF);
    EXPECT_EQ(SystemColors::translate(qint32(0x80000011u)), 0x6D6D6D);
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
    EXPECT_EQ(SystemColors::toQColor(qint32(0x8000000Du)), QColor(0, 120, 215));
    EXPECT_EQ(SystemColors::fromQColor(QColor(20, 106, 211)), 13855252);
    EXPECT_EQ(SystemColors::fromQColor(QColor(0, 120, 215)), 0xD77800);
}

TEST(Twips, PinnedFactorConvertsBothWays)
{
    tess::Twips::setPerPixel(15, 15);
    EXPECT_EQ(tess::Twips::toPixelsX(4500), 300);
    EXPECT_EQ(tess::Twips::toPixelsY(22), 1);   // 1.47 px rounds to 1
    EXPECT_EQ(tess::Twips::toPixelsY(23), 2);   // 1.53 px rounds to 2
    EXPECT_DOUBLE_EQ(tess::Twips::fromPixelsX(20), 300);
}
