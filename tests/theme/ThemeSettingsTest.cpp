#include "theme/ThemeSettings.h"

#include "core/SettingsStore.h"
#include "platform/RegistryStore.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "platform/TextFaces.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

using namespace tess;

namespace {

class ThemeSettingsLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegistryStore::reload();   // the fresh settings folder of this test
        ThemeSettings = ThemeValues{};
    }
    void TearDown() override { ThemeSettings = ThemeValues{}; }

    static void store(const char* name, const QString& text)
    {
        ASSERT_TRUE(RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + ThemeSettingsSection(),
                                     QString::fromLatin1(name), text));
    }
};

}  // namespace

TEST(ThemeSettingsDefaults, TheNineValues)
{
    const ThemeValues d = ThemeSettingsDefaults();
    EXPECT_EQ(d.MainColor, 13855252);
    EXPECT_EQ(d.MainOpacity, 235);
    EXPECT_EQ(d.MainContrast, 130);
    EXPECT_EQ(d.PanelFont, "Tahoma");
    EXPECT_EQ(d.PanelColor, qint32(0x80000005u));
    EXPECT_EQ(d.PanelAngle, 123);
    EXPECT_EQ(d.BarFont, "Tahoma");
    EXPECT_EQ(d.BarColor, qint32(0x80000009u));
    EXPECT_EQ(d.BarAngle, 270);
}

TEST_F(ThemeSettingsLoadTest, EmptyStoreGivesTheDefaults)
{
    ThemeSettingsLoad();
    EXPECT_EQ(ThemeSettings, ThemeSettingsDefaults());
}

TEST_F(ThemeSettingsLoadTest, StoredValuesAreRead)
{
    store("Theme Main-Opacity", "200");
    store("Theme Main-Contrast", "40");
    store("Theme Main-Color", "255");
    store("Theme Panel-Font", "Impact");
    store("Theme Panel-Angle", "-45");
    store("Theme Panel-Color", "-2147483639");   // &H80000009 as stored
    store("Theme Bar-Font", "Courier New");
    store("Theme Bar-Angle", "90");
    store("Theme Bar-Color", "16777215");
    ThemeSettingsLoad();
    EXPECT_EQ(ThemeSettings.MainOpacity, 200);
    EXPECT_EQ(ThemeSettings.MainContrast, 40);
    EXPECT_EQ(ThemeSettings.MainColor, 255);
    EXPECT_EQ(ThemeSettings.PanelFont, "Impact");
    EXPECT_EQ(ThemeSettings.PanelAngle, -45);
    EXPECT_EQ(ThemeSettings.PanelColor, qint32(0x80000009u));
    EXPECT_EQ(ThemeSettings.BarFont, "Courier New");
    EXPECT_EQ(ThemeSettings.BarAngle, 90);
    EXPECT_EQ(ThemeSettings.BarColor, 16777215);
}

TEST_F(ThemeSettingsLoadTest, OpacityOutOfRangeLeavesItsFieldAlone)
{
    store("Theme Main-Opacity", "300");
    ThemeSettingsLoad();
    ThemeValues expected = ThemeSettingsDefaults();
    expected.MainOpacity = 0;   // as it was at start-up
    EXPECT_EQ(ThemeSettings, expected);

    ThemeSettings.MainOpacity = 99;
    ThemeSettingsLoad();
    EXPECT_EQ(ThemeSettings.MainOpacity, 99);   // an earlier value stays
}

TEST_F(ThemeSettingsLoadTest, EmptyFontsBecomeTahomaOtherEmptyValuesStayUnconverted)
{
    store("Theme Bar-Font", "");
    store("Theme Panel-Font", "   ");
    store("Theme Main-Contrast", "");
    ThemeSettingsLoad();
    EXPECT_EQ(ThemeSettings.BarFont, "Tahoma");
    EXPECT_EQ(ThemeSettings.PanelFont, "Tahoma");
    EXPECT_EQ(ThemeSettings.MainContrast, 0);   // present but empty: no number, field as it was
}

// A stored font of every installed family: a face that draws letters stays the theme's
// font; a face of symbols (dingbats, signs), whose pictures would stand for every text,
// loads as the default's font, drawn by the face standing in for it.
TEST_F(ThemeSettingsLoadTest, AStoredFaceOfSymbolsLoadsAsTheDefaultFont)
{
    const QStringList families = QFontDatabase::families();
    ASSERT_TRUE(families.contains(QLatin1String(Fonts::kDingsFamily)));
    int symbols = 0;
    for (const QString& family : families) {
        store("Theme Bar-Font", family);
        store("Theme Panel-Font", family);
        ThemeSettingsLoad();
        const bool draws = TextFaceDrawsLetters(family);
        symbols += draws ? 0 : 1;
        const QString wanted = draws ? family : QStringLiteral("Tahoma");
        EXPECT_EQ(ThemeSettings.BarFont.toStdString(), wanted.toStdString());
        EXPECT_EQ(ThemeSettings.PanelFont.toStdString(), wanted.toStdString());
        EXPECT_TRUE(TextFaceDrawsLetters(ThemeSettings.BarFont)) << family.toStdString();
    }
    EXPECT_GE(symbols, 3);

    // The program's own symbol fonts, by their names and by the names it uses for them.
    for (const char* family : {Fonts::kIconFamily, Fonts::kMarksFamily, Fonts::kDingsFamily, "Webdings", "Marlett",
                               "Icon-Works"}) {
        store("Theme Bar-Font", QString::fromLatin1(family));
        store("Theme Panel-Font", QString::fromLatin1(family));
        ThemeSettingsLoad();
        EXPECT_EQ(ThemeSettings.BarFont.toStdString(), "Tahoma") << family;
        EXPECT_EQ(ThemeSettings.PanelFont.toStdString(), "Tahoma") << family;
    }
}

TEST(ThemeSettingsFromTexts, PerValueRulesAsTable)
{
    struct Case {
        const char* text;
        qint32 angle;       // Panel-Angle read as a 32-bit whole number, field 7 before
        int opacity;        // Main-Opacity read as a byte, field 7 before
    };
    const Case cases[] = {
        {"12", 12, 12},
        {" 12 ", 12, 12},
        {"12.5", 12, 12},      // halves to even
        {"13.5", 14, 14},
        {"-0.5", 0, 0},        // -0.5 rounds to 0, inside 0..255
        {"255.5", 256, 7},     // 256 is no byte
        {"-1", -1, 7},
        {"abc", 7, 7},
        {"", 7, 7},
        {"2147483647", 2147483647, 7},
        {"2147483648", 7, 7},  // beyond 32 bits
        {"-2147483648", qint32(0x80000000u), 7},
        {"1e2", 100, 100},
    };
    for (const Case& c : cases) {
        ThemeValues v;
        v.PanelAngle = 7;
        v.MainOpacity = 7;
        ThemeStoredTexts t;
        t.panelAngle = QString::fromLatin1(c.text);
        t.opacity = QString::fromLatin1(c.text);
        ThemeSettingsFromTexts(t, v);
        EXPECT_EQ(v.PanelAngle, c.angle) << c.text;
        EXPECT_EQ(v.MainOpacity, c.opacity) << c.text;
    }
}
