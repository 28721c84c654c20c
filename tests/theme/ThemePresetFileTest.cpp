/*
 * Tests theme preset files. It covers saving nine theme values in a fixed layout, validating
 * preset names, and loading values back with case-blind keys and per-field refusal. It also covers
 * reading single keys with trimming and write-back of defaults, and loading every preset shipped
 * in the resources. ThemePresetFileSet selects the file that ThemePresetRead and ThemePresetWrite
 * then use, so it is called before them. sampleValues differs from the defaults in every field, so
 * a load that changes nothing can be told apart from one that works.
 */
#include "theme/ThemePresetFile.h"

#include "platform/Fonts.h"
#include "platform/ProfileFile.h"
#include "platform/SystemColors.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tess;

namespace {

using tess::test::writeFile;
using tess::test::readFile;

// All preset files written by these tests go directly into the scratch folder.
QString folder() { return test::folders().scratch; }



// Every value different from the defaults, the colours including both system constants.
ThemeValues sampleValues()
{
    ThemeValues v;
    // 255 + 256 * 128 = 33023, the Main-Color value the saved file is expected to hold.
    v.MainColor = 255 + 256 * 128;
    v.MainOpacity = 200;
    v.MainContrast = 40;
    v.PanelFont = QStringLiteral("Courier New");
    v.PanelColor = SystemColors::constant(SystemColors::Window);
    v.PanelAngle = 45;
    v.BarFont = QStringLiteral("Trebuchet MS");
    v.BarColor = SystemColors::constant(SystemColors::CaptionText);
    // 360 is kept as given; the save writes it as 360 and the load reads it back unchanged.
    v.BarAngle = 360;
    return v;
}

}  // namespace

TEST(ThemePresetSave, WritesTheNineKeysInOrderWithSignedColours)
{
    // The file name keeps the spaces of the name, while the caption is written trimmed.
    ASSERT_EQ(ThemePresetSave(folder(), QStringLiteral(" Sea "), sampleValues()), ThemePresetSaveResult::Saved);
    // System constants are written as signed 32-bit decimals, every key carries a "> " prefix, and
    // the text section lists the Bar keys before the Panel keys.
    EXPECT_EQ(readFile(folder() + "/ Sea .kwp"),
              "[main]\n"
              "> Main-Color=33023\n"
              "> Main-Opacity=200\n"
              "> Main-Contrast=40\n"
              "[text]\n"
              "> Bar-Font=Trebuchet MS\n"
              "> Bar-Color=-2147483639\n"
              "> Bar-Angle=360\n"
              "> Panel-Angle=45\n"
              "> Panel-Font=Courier New\n"
              "> Panel-Color=-2147483643\n"
              "[preset]\n"
              "> caption=Sea\n");
}

TEST(ThemePresetSave, RoundTripOfAllNineValues)
{
    const ThemeValues saved = sampleValues();
    ASSERT_EQ(ThemePresetSave(folder(), QStringLiteral("Sea"), saved), ThemePresetSaveResult::Saved);
    const QByteArray written = readFile(folder() + "/Sea.kwp");

    ThemeValues loaded = ThemeSettingsDefaults();
    ThemePresetLoad(folder() + "/Sea.kwp", loaded);
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(readFile(folder() + "/Sea.kwp"), written) << "a complete preset is not changed by loading";
}

TEST(ThemePresetSave, ReplacesTheWholeOldPreset)
{
    const QString path = folder() + "/Sea.kwp";
    // The old file holds a key and a section the save never writes, and both must be gone
    // afterwards.
    writeFile(path, "[main]\n> Main-Color=1\n> Only-Old=1\n[extra]\nkey=value\n");
    ASSERT_EQ(ThemePresetSave(folder(), QStringLiteral("Sea"), sampleValues()), ThemePresetSaveResult::Saved);
    const QByteArray text = readFile(path);
    EXPECT_FALSE(text.contains("Only-Old"));
    EXPECT_FALSE(text.contains("[extra]"));
    EXPECT_TRUE(text.contains("> Main-Color=33023\n"));
}

TEST(ThemePresetSave, AFailedWriteKeepsTheOldPreset)
{
    // The longest name the folder holds: the file itself fits, but no temporary file beside
    // it can be made, so the new preset cannot be written.
    const QString name(251, u'x');
    const QString path = ThemePresetPath(folder(), name);
    // The preset's own path is filled with old content before the save is attempted.
    writeFile(path, "[main]\n> Main-Color=1\n");
    EXPECT_EQ(ThemePresetSave(folder(), name, sampleValues()), ThemePresetSaveResult::WriteFailed);
    // The failed save leaves that old content byte for byte.
    EXPECT_EQ(readFile(path), "[main]\n> Main-Color=1\n");
}

TEST(ThemePresetSave, NameOfSpacesOnlyKeepsItsSpacesAndAnEmptyCaption)
{
    ASSERT_EQ(ThemePresetSave(folder(), QStringLiteral("   "), sampleValues()), ThemePresetSaveResult::Saved);
    ThemePresetFileSet(folder() + "/   .kwp");
    // The caption is the trimmed name, so a name of three spaces leaves it empty.
    EXPECT_EQ(ProfileFile::read(folder() + "/   .kwp", "preset", "> caption", "missing"), "");
}

TEST(ThemePresetName, UnsafeNamesAreRefusedAndNothingIsWritten)
{
    // Names with a slash, a backslash, "..", a control character, "*", "?" or ":" are unsafe.
    // Leading and trailing spaces and non-ASCII letters are fine, and an empty name is its own
    // case.
    const struct {
        const char16_t* name;
        ThemePresetNameCheck check;
    } cases[] = {
        {u"Sea", ThemePresetNameCheck::Ok},
        {u"  Sea breeze ", ThemePresetNameCheck::Ok},
        {u"Été.2", ThemePresetNameCheck::Ok},
        {u"", ThemePresetNameCheck::Empty},
        {u"../evil", ThemePresetNameCheck::Unsafe},
        {u"..", ThemePresetNameCheck::Unsafe},
        {u"a..b", ThemePresetNameCheck::Unsafe},
        {u"sub/evil", ThemePresetNameCheck::Unsafe},
        {u"/tmp/evil", ThemePresetNameCheck::Unsafe},
        {u"back\\slash", ThemePresetNameCheck::Unsafe},
        {u"tab\there", ThemePresetNameCheck::Unsafe},
        {u"line\nbreak", ThemePresetNameCheck::Unsafe},
        {u"del\x7f", ThemePresetNameCheck::Unsafe},
        {u"star*", ThemePresetNameCheck::Unsafe},
        {u"what?", ThemePresetNameCheck::Unsafe},
        {u"c:drive", ThemePresetNameCheck::Unsafe},
    };
    const QString inner = folder() + "/inner";
    ASSERT_TRUE(QDir().mkpath(inner));
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(ThemePresetNameValidate(name), c.check) << name.toStdString();
        // Accepted names are only validated and never saved, so the folder checks below see no
        // files from them.
        if (c.check == ThemePresetNameCheck::Ok)
            continue;
        // Saving a refused name into inner must return the matching result and write nothing, even
        // when the name points outside inner.
        const ThemePresetSaveResult result = ThemePresetSave(inner, name, sampleValues());
        EXPECT_EQ(result, c.check == ThemePresetNameCheck::Empty ? ThemePresetSaveResult::NameEmpty
                                                                : ThemePresetSaveResult::NameUnsafe);
        EXPECT_FALSE(ThemePresetSaveMessage(result).isEmpty());
    }
    // Neither inner nor the scratch folder gains any file, hidden ones included.
    EXPECT_TRUE(QDir(inner).isEmpty());
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(ThemePresetSaveMessage(ThemePresetSaveResult::NameEmpty), "You need to set a name before saving.");
}

TEST(ThemePresetLoad, KeysAndSectionsMatchWithoutRegardToCase)
{
    const QString path = folder() + "/Windows.kwp";
    // Section and key names differ in case, and values carry spaces and CRLF endings; each value
    // still loads, trimmed.
    writeFile(path,
              "[MAIN]\r\n> main-color = 255 \r\n> MAIN-OPACITY=  130  \r\n> Main-CONTRAST=7\r\n"
              "[Text]\r\n> BAR-FONT=Impact\r\n> bar-color=-2147483643\r\n> bar-angle=0\r\n"
              "> PANEL-angle=180\r\n> panel-FONT=Courier New\r\n> Panel-Color=16777215\r\n");
    ThemeValues v = ThemeSettingsDefaults();
    ThemePresetLoad(path, v);
    EXPECT_EQ(v.MainColor, 255);
    EXPECT_EQ(v.MainOpacity, 130);
    EXPECT_EQ(v.MainContrast, 7);
    EXPECT_EQ(v.BarFont, "Impact");
    // The window constant, written as -2147483643, loads as the constant itself rather than a
    // resolved colour.
    EXPECT_EQ(v.BarColor, SystemColors::constant(SystemColors::Window));
    EXPECT_EQ(v.BarAngle, 0);
    EXPECT_EQ(v.PanelAngle, 180);
    EXPECT_EQ(v.PanelFont, "Courier New");
    EXPECT_EQ(v.PanelColor, 16777215);
}

TEST(ThemePresetLoad, AValueTheEditorRefusesKeepsItsFieldAndTheOthersLoad)
{
    const struct {
        const char* section;
        const char* key;
        const char* text;
    } refused[] = {
        {"main", "Main-Opacity", "5"},              // below the opacity minimum 10
        {"main", "Main-Contrast", "256"},
        {"main", "Main-Color", "blue"},
        {"text", "Panel-Color", "&H7F000000"},      // a number, but no colour
        {"text", "Bar-Color", "-2147483000"},       // a system constant with no such index
        {"text", "Panel-Angle", "-1"},
        {"text", "Bar-Angle", "9999999999"},        // beyond 32 bits
        {"text", "Bar-Font", "No Such Font"},
    };
    // Each round resets the file to the defaults, overwrites one key with refused text, and loads
    // over sampleValues. The refused field keeps its sample value while every other field takes
    // the file's default.
    const ThemeValues start = sampleValues();
    for (const auto& r : refused) {
        SCOPED_TRACE(r.key);
        const QString path = folder() + "/Refused.kwp";
        ASSERT_EQ(ThemePresetSave(folder(), QStringLiteral("Refused"), ThemeSettingsDefaults()),
                  ThemePresetSaveResult::Saved);
        ThemePresetFileSet(path);
        ASSERT_TRUE(ThemePresetWrite(r.section, r.key, r.text));

        ThemeValues v = start;
        // The font check returns an empty string for the unknown font, which the load treats as a
        // refused value.
        ThemePresetLoad(path, v, [](const QString& font) { return font == "No Such Font" ? QString() : font; });
        ThemeValues expected = ThemeSettingsDefaults();
        const QString key = QString::fromLatin1(r.key);
        if (key == "Main-Opacity") expected.MainOpacity = start.MainOpacity;
        if (key == "Main-Contrast") expected.MainContrast = start.MainContrast;
        if (key == "Main-Color") expected.MainColor = start.MainColor;
        if (key == "Panel-Color") expected.PanelColor = start.PanelColor;
        if (key == "Bar-Color") expected.BarColor = start.BarColor;
        if (key == "Panel-Angle") expected.PanelAngle = start.PanelAngle;
        if (key == "Bar-Angle") expected.BarAngle = start.BarAngle;
        if (key == "Bar-Font") expected.BarFont = start.BarFont;
        EXPECT_EQ(v, expected);
        // A refused value is not written back, so the file keeps the text as written.
        EXPECT_EQ(ProfileFile::read(path, r.section, QStringLiteral("> ") + key), r.text) << "the file keeps its text";
    }
}

TEST(ThemePresetLoad, NumbersAreRoundedHalvesToEven)
{
    const QString path = folder() + "/Round.kwp";
    // 12.5 rounds to 12 and 13.5 to 14, halves to even, and &H10 is read as hexadecimal 16.
    writeFile(path, "[main]\n> Main-Opacity=12.5\n> Main-Contrast=13.5\n[text]\n> Bar-Angle=&H10\n");
    ThemeValues v = sampleValues();
    ThemePresetLoad(path, v);
    EXPECT_EQ(v.MainOpacity, 12);
    EXPECT_EQ(v.MainContrast, 14);
    EXPECT_EQ(v.BarAngle, 16);
}

TEST(ThemePresetLoad, AMissingKeyIsWrittenBackWithTheCurrentValue)
{
    const QString path = folder() + "/NoAngle.kwp";
    // Only Main-Color is present, so every other key is written into the file with the value the
    // theme already had.
    writeFile(path, "[main]\n> Main-Color=255\n");
    ThemeValues v = sampleValues();
    v.BarAngle = 33;
    ThemePresetLoad(path, v);
    EXPECT_EQ(v.MainColor, 255);
    EXPECT_EQ(v.BarAngle, 33);
    EXPECT_EQ(ProfileFile::read(path, "text", "> Bar-Angle"), "33");
    EXPECT_EQ(ProfileFile::read(path, "text", "> Panel-Color"), "-2147483643");
    EXPECT_EQ(ProfileFile::read(path, "main", "> Main-Opacity"), "200");
}

TEST(ThemePresetLoad, GarbageOrHugeFilesLeaveTheValuesAsTheyWere)
{
    // Deterministic bytes with none of the preset's structure.
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 131 + 7) % 256);
    // The padding pushes the file past ProfileFile::kMaxFileBytes, so even its valid Main-Color
    // line is not used.
    QByteArray huge = "[main]\n> Main-Color=255\n";
    huge += QByteArray(ProfileFile::kMaxFileBytes, 'x');
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"garbage", garbage},
        {"sections only", "[main]\n[text]\n[preset]\n"},
        {"no equals", "[main]\n> Main-Color 255\n=\n[\n]\n"},
        {"blank values", "[main]\n> Main-Color=   \n> Main-Opacity=\n"},
        {"huge", huge},
        {"empty", ""},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const QString path = folder() + "/" + f.name + ".kwp";
        writeFile(path, f.bytes);
        ThemeValues v = sampleValues();
        ThemePresetLoad(path, v);
        // None of these files yields an accepted value, so every field stays as sampleValues set
        // it.
        EXPECT_EQ(v, sampleValues());
    }
}

TEST(ThemePresetRead, CutsLongValuesAndWritesBackTheTrimmedDefault)
{
    const QString path = folder() + "/Read.kwp";
    writeFile(path, "[text]\n> Bar-Font=" + QByteArray(500, 'f') + "\n> Panel-Font=   \n");
    ThemePresetFileSet(path);
    // Values are cut to 399 characters, and section and key names are trimmed. A blank value
    // counts as missing, so the trimmed default is returned and written into the file.
    EXPECT_EQ(ThemePresetRead("text", "Bar-Font", "x"), QString(399, u'f'));
    EXPECT_EQ(ThemePresetRead(" text ", " Panel-Font ", "  Tahoma  "), "Tahoma");
    EXPECT_EQ(ProfileFile::read(path, "text", "> Panel-Font"), "Tahoma");
    // A missing section with an empty default gives an empty string.
    EXPECT_EQ(ThemePresetRead("preset", "caption", ""), "");
}

TEST(ThemePresetRead, AMissingFileIsCreatedOnlyInAnExistingFolder)
{
    // A missing file is created holding the default, because its folder exists.
    ThemePresetFileSet(folder() + "/New.kwp");
    EXPECT_EQ(ThemePresetRead("main", "Main-Color", "65535"), "65535");
    EXPECT_EQ(ProfileFile::read(folder() + "/New.kwp", "main", "> Main-Color"), "65535");

    // Without the folder the default is still returned, but no folder or file is created.
    ThemePresetFileSet(folder() + "/missing/New.kwp");
    EXPECT_EQ(ThemePresetRead("main", "Main-Color", "65535"), "65535");
    EXPECT_FALSE(QFile::exists(folder() + "/missing"));
}

TEST(ShippedPresets, EveryThemeFolderHasPresetsThatLoadWhole)
{
    // The resources must hold exactly these eight theme folders, in name order.
    const QStringList folders{"classic", "contrast", "custom", "flat", "glass", "led", "retro", "white"};
    const QStringList installedFonts = Fonts::textFamilyNames();
    EXPECT_EQ(QDir(":/themes").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), folders);
    for (const QString& name : folders) {
        const QDir dir(":/themes/" + name);
        const QStringList files = dir.entryList(QDir::Files);
        EXPECT_FALSE(files.isEmpty()) << name.toStdString();
        for (const QString& file : files) {
            SCOPED_TRACE((name + "/" + file).toStdString());
            const QString path = dir.filePath(file);
            EXPECT_TRUE(file.endsWith(".kwp"));
            // Loaded over two different starting points, a preset whose every value is
            // present and accepted gives the same theme.
            ThemeValues fromDefaults = ThemeSettingsDefaults();
            ThemeValues fromSample = sampleValues();
            // A font that is not installed on this machine is refused, so its field keeps its
            // starting value.
            const auto installed = [&](const QString& font) { return installedFonts.contains(font) ? font : QString(); };
            ThemePresetLoad(path, fromDefaults, installed);
            ThemePresetLoad(path, fromSample, installed);
            EXPECT_EQ(fromDefaults, fromSample);
            // Each preset's caption equals its file name without the four-character .kwp
            // extension.
            EXPECT_EQ(ProfileFile::read(path, "preset", "> caption"), file.chopped(4));
        }
    }
}
