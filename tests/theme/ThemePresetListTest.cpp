/*
 * Tests how theme presets are listed and previewed: the text shown for a preset file name, which
 * files and sub-folders a folder yields, and the preview pictures built from each preset's
 * colours. Preset files are written into the scratch folder with colours(), then
 * ThemePresetPreviewsBuild runs on a folder. Its pictures are checked by counting pixels of one
 * colour within row bands through pixelsOf. Several tests read the files back afterwards, because
 * a build completes incomplete presets within a budget but leaves complete or badly written ones
 * as they are.
 */
#include "theme/ThemePresetList.h"

#include "platform/ProfileFile.h"
#include "support/TestEnvironment.h"
#include "theme/ColorBlend.h"
#include "theme/ThemeColors.h"
#include "theme/ThemePresetFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tess;

namespace {

using tess::test::writeFile;
using tess::test::readFile;

// Every test writes its folders and presets under the scratch folder of the test environment.
QString folder() { return test::folders().scratch; }



// Builds preset text with the main colour under [main] and the panel and bar colours under [text].
// Each key carries the "> " prefix, and each value is written as a decimal number.
QByteArray colours(qint32 main, qint32 panel, qint32 bar)
{
    return "[main]\n> Main-Color=" + QByteArray::number(main) + "\n[text]\n> Panel-Color=" + QByteArray::number(panel)
        + "\n> Bar-Color=" + QByteArray::number(bar) + "\n";
}

// Pixels of exactly that colour within the rows [top, bottom).
int pixelsOf(const QImage& image, qint32 colour, int top, int bottom)
{
    // Alpha is forced to opaque before comparing, so a pixel counts only when its red, green and
    // blue equal those of ColorToPixel(colour). Rows past the image height are skipped, not read.
    int count = 0;
    for (int y = top; y < bottom && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) | 0xFF000000u) == ColorToPixel(colour);
    return count;
}

// Each colour fills one byte of the number: red the lowest, green (255 * 256) the next, blue (255
// * 65536) the third.
constexpr qint32 kRed = 255;
constexpr qint32 kGreen = 255 * 256;
constexpr qint32 kBlue = 255 * 65536;

}  // namespace

TEST(ThemePresetTexts, ItemAndPictureTexts)
{
    // Each row gives a preset file name, the list item text and the picture text expected from it.
    const struct {
        const char* file;
        const char* item;
        const char* picture;
    } cases[] = {
        {"Sea.kwp", "Sea", "Sea"},
        {"Sea.KWP", "Sea", "Sea.KWP"},
        {"a.kwp.kwp", "a.kwp", "a"},
        {"my.kwpx.kwp", "my.kwpx", "myx"},
        {".kwp", "", ""},
    };
    // Taken together, the rows expect the item text to drop one trailing extension in any case, so
    // "Sea.KWP" becomes "Sea". They expect the picture text to drop every lower-case ".kwp", so
    // "my.kwpx.kwp" becomes "myx" and "Sea.KWP" stays whole.
    for (const auto& c : cases) {
        EXPECT_EQ(ThemePresetItemText(c.file), c.item) << c.file;
        EXPECT_EQ(ThemePresetPictureText(c.file), c.picture) << c.file;
    }
}

TEST(ThemePresetFilesList, ListsPresetFilesOfAnyCaseInNameOrder)
{
    // A folder whose name ends in .kwp must not be listed as a preset.
    ASSERT_TRUE(QDir().mkpath(folder() + "/sub.kwp"));
    // "kwp" has no dot and "d.kwp.bak" ends otherwise, so neither counts as a preset; the hidden
    // ".hidden.kwp" still does.
    for (const char* name : {"b.kwp", "A.KWP", "c.txt", ".hidden.kwp", "kwp", "d.kwp.bak"})
        writeFile(folder() + "/" + name, "");
    EXPECT_EQ(ThemePresetFilesList(folder()), QStringList({".hidden.kwp", "A.KWP", "b.kwp"}));
    // A folder that does not exist yields an empty list rather than a failure.
    EXPECT_EQ(ThemePresetFilesList(folder() + "/missing"), QStringList());
}

TEST(ThemeFoldersList, ListsSubFoldersInNameOrder)
{
    for (const char* name : {"retro", "Classic", "led"})
        ASSERT_TRUE(QDir().mkpath(folder() + "/themes/" + name));
    // A loose preset file in the themes folder is not a sub-folder and must not be listed.
    writeFile(folder() + "/themes/loose.kwp", "");
    EXPECT_EQ(ThemeFoldersList(folder() + "/themes"), QStringList({"Classic", "led", "retro"}));
    EXPECT_EQ(ThemeFoldersList(folder() + "/missing"), QStringList());
}

TEST(ThemePresetPreviewsBuild, DrawsEachPresetInItsOwnColours)
{
    const QString sea = folder() + "/sea";
    ASSERT_TRUE(QDir().mkpath(sea));
    writeFile(sea + "/Sea.kwp", colours(kBlue, kRed, kGreen));
    // Starts the build from no current preset file, since the mixed-folder test shows a build
    // leaves ThemePresetRead on the last file listed.
    ThemePresetFileSet(QString());

    const std::vector<ThemePresetPreview> previews = ThemePresetPreviewsBuild(sea, QStringLiteral("sea"), "Tahoma");
    ASSERT_EQ(previews.size(), 1u);
    const ThemePresetPreview& p = previews[0];
    EXPECT_EQ(p.fileName, "Sea.kwp");
    EXPECT_EQ(p.itemText, "Sea");
    // 1335 x 975 twips at 15 twips a pixel.
    ASSERT_EQ(p.picture.size(), QSize(89, 65));
    // The back is the main colour blended with dark grey at 250, checked at the bottom-right pixel
    // (88, 64).
    const qint32 back = ColorBlend(kBlue, kThemeDarkGrey, 250);
    EXPECT_EQ(p.picture.pixel(88, 64) | 0xFF000000u, ColorToPixel(back));
    // The name in the panel colour from 200 twips down, the folder in the bar colour from 500.
    EXPECT_EQ(pixelsOf(p.picture, kRed, 0, 13), 0);
    EXPECT_GT(pixelsOf(p.picture, kRed, 13, 33), 10);
    EXPECT_EQ(pixelsOf(p.picture, kGreen, 0, 33), 0);
    EXPECT_GT(pixelsOf(p.picture, kGreen, 33, 65), 10);
    EXPECT_EQ(readFile(sea + "/Sea.kwp"), colours(kBlue, kRed, kGreen)) << "a complete file is only read";

    // The picture shows the name without ".kwp": "Sea.kwp.kwp" looks the same as "Sea.kwp".
    writeFile(sea + "/Sea.kwp.kwp", colours(kBlue, kRed, kGreen));
    const std::vector<ThemePresetPreview> two = ThemePresetPreviewsBuild(sea, QStringLiteral("sea"), "Tahoma");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].itemText, "Sea.kwp");
    // Two files whose picture texts agree get identical pictures, even though their item texts
    // differ.
    EXPECT_EQ(two[1].picture, two[0].picture);
}

// A name longer than the design's picture widens every picture of its folder alike, and
// each name shows whole inside its picture, where the preview says it is inked.
TEST(ThemePresetPreviewsBuild, PicturesGrowToTheirLongestName)
{
    const QString classic = folder() + "/classic";
    ASSERT_TRUE(QDir().mkpath(classic));
    for (const char* name : {"Classic Navy.kwp", "Sea.kwp"})
        writeFile(classic + "/" + name, colours(kBlue, kRed, kGreen));
    const std::vector<ThemePresetPreview> previews = ThemePresetPreviewsBuild(classic, QStringLiteral("classic"), "Tahoma");
    ASSERT_EQ(previews.size(), 2u);
    // The longer name widens the picture past the design's 89 pixels, and the height stays 65.
    EXPECT_GT(previews[0].picture.width(), 89);
    EXPECT_EQ(previews[0].picture.size(), previews[1].picture.size());
    EXPECT_EQ(previews[0].picture.height(), 65);
    for (const ThemePresetPreview& p : previews) {
        ASSERT_EQ(p.texts.size(), 2u);
        EXPECT_EQ(p.texts[0].text, ThemePresetPictureText(p.fileName));
        EXPECT_EQ(p.texts[1].text, "classic");
        for (const DrawnText& t : p.texts)
            EXPECT_TRUE(p.picture.rect().adjusted(1, 0, -1, 0).contains(t.inked)) << t.text.toStdString();
    }
    // The long name's ink (anything but the back in its rows): up to where the preview says
    // it ends, and none in the last column.
    const ThemePresetPreview& navy = previews[0];
    const QRgb back = ColorToPixel(ColorBlend(kBlue, kThemeDarkGrey, 250));
    // Counts pixels in the name rows 13 to 32 that differ from the back, over the columns left to
    // right inclusive.
    const auto inkIn = [&](int left, int right) {
        int count = 0;
        for (int y = 13; y < 33; ++y)
            for (int x = left; x <= right; ++x)
                count += (navy.picture.pixel(x, y) | 0xFF000000u) != back;
        return count;
    };
    const int end = navy.texts[0].inked.right();
    // Ink just inside the reported right edge shows the reported rectangle is not wider than the
    // drawn name.
    EXPECT_GT(inkIn(end - 2, end), 0);
    EXPECT_EQ(inkIn(navy.picture.width() - 1, navy.picture.width() - 1), 0);
}

// A name the user gave his preset, longer than the widest picture holds at the line's size,
// shows whole on it, smaller.
TEST(ThemePresetPreviewsBuild, AUserNamedLongPresetShowsWhole)
{
    const QString mine = folder() + "/mine";
    ASSERT_TRUE(QDir().mkpath(mine));
    for (const char* name : {"My own theme for the long winter evenings by the fire in the old house.kwp", "Sea.kwp"})
        writeFile(mine + "/" + name, colours(kBlue, kRed, kGreen));
    const std::vector<ThemePresetPreview> previews = ThemePresetPreviewsBuild(mine, QStringLiteral("mine"), "Tahoma");
    ASSERT_EQ(previews.size(), 2u);
    // The picture width stops at the widest design width, in twips converted at 15 per pixel; the
    // text shrinks instead.
    EXPECT_EQ(previews[0].picture.width(), kThemePreviewWidestTwips / 15);
    for (const ThemePresetPreview& p : previews)
        for (const DrawnText& t : p.texts)
            EXPECT_TRUE(p.picture.rect().adjusted(1, 0, -1, 0).contains(t.inked))
                << t.text.toStdString() << " inked to " << t.inked.right() << " of " << p.picture.width();
}

TEST(ThemePresetPreviewsBuild, ABadColourTakesItsDefaultAndTheRestAreListed)
{
    const QString dir = folder() + "/mixed";
    ASSERT_TRUE(QDir().mkpath(dir));
    // a.kwp and d.kwp are complete, b.kwp has two bad colours, and c.kwp is empty.
    writeFile(dir + "/a.kwp", colours(kBlue, kRed, kGreen));
    // A main colour that is a number but no colour, and a panel colour that is no number.
    const QByteArray bad = "[main]\n> Main-Color=&H7F000000\n[text]\n> Panel-Color=blue\n> Bar-Color=" +
                           QByteArray::number(kGreen) + "\n";
    writeFile(dir + "/b.kwp", bad);
    writeFile(dir + "/c.kwp", "");
    writeFile(dir + "/d.kwp", colours(kRed, kBlue, kGreen));

    const std::vector<ThemePresetPreview> previews = ThemePresetPreviewsBuild(dir, QStringLiteral("mixed"), "Tahoma");
    ASSERT_EQ(previews.size(), 4u);
    QStringList names;
    for (const ThemePresetPreview& p : previews)
        names << p.itemText;
    // Files with bad or missing colours are still listed, in name order.
    EXPECT_EQ(names, QStringList({"a", "b", "c", "d"}));

    const qint32 yellowBack = ColorBlend(kThemePreviewMainDefault, kThemeDarkGrey, 250);
    // b.kwp's main colour is unusable, so its back blends the preview's main default instead.
    EXPECT_EQ(previews[1].picture.pixel(88, 64) | 0xFF000000u, ColorToPixel(yellowBack));
    EXPECT_GT(pixelsOf(previews[1].picture, kThemePreviewTextDefault, 13, 33), 4);  // the name is drawn in it
    // The bar colour of b.kwp is valid, so the folder name still takes it.
    EXPECT_GT(pixelsOf(previews[1].picture, kGreen, 33, 65), 10);
    EXPECT_EQ(readFile(dir + "/b.kwp"), bad) << "a bad colour stays as the user wrote it";
    EXPECT_EQ(previews[3].picture.pixel(88, 64) | 0xFF000000u, ColorToPixel(ColorBlend(kRed, kThemeDarkGrey, 250)));

    // The empty file is completed with the three preview defaults.
    EXPECT_EQ(ProfileFile::read(dir + "/c.kwp", "main", "> Main-Color"), "65535");
    EXPECT_EQ(ProfileFile::read(dir + "/c.kwp", "text", "> Panel-Color"), "16777215");
    EXPECT_EQ(ProfileFile::read(dir + "/c.kwp", "text", "> Bar-Color"), "16777215");
    // The current preset file names the last file listed.
    EXPECT_EQ(ThemePresetRead("main", "Main-Color", "0"), QString::number(kRed));
}

TEST(ThemePresetPreviewsBuild, AFloodOfFilesAndAHugeFileAreBounded)
{
    const QString dir = folder() + "/flood";
    ASSERT_TRUE(QDir().mkpath(dir));
    const QByteArray preset = colours(kBlue, kRed, kGreen);
    // There are 100 more files than the list holds, so the list bound must cut some.
    for (int i = 0; i < kThemePresetListMax + 100; ++i)
        writeFile(dir + QStringLiteral("/p%1.kwp").arg(i, 4, 10, QLatin1Char('0')), preset);
    // The file's length is the read bound plus its colour text, so the preset is too large to be
    // read.
    const QByteArray huge = colours(kRed, kRed, kRed) + QByteArray(kThemePresetReadMaxBytes, 'x');
    writeFile(dir + "/0000 huge.kwp", huge);

    const std::vector<ThemePresetPreview> previews = ThemePresetPreviewsBuild(dir, QStringLiteral("flood"), "Tahoma");
    // The huge file sorts first, before "p0000", and takes one slot. That leaves p0000 to p(max -
    // 2), which is max - 1 more files.
    ASSERT_EQ(previews.size(), size_t(kThemePresetListMax));
    EXPECT_EQ(previews.front().fileName, "0000 huge.kwp");
    EXPECT_EQ(previews.back().fileName, QStringLiteral("p%1.kwp").arg(kThemePresetListMax - 2, 4, 10, QLatin1Char('0')));
    // The oversized file is drawn with the main default, not the red it holds, and its content is
    // not rewritten.
    EXPECT_EQ(previews.front().picture.pixel(88, 64) | 0xFF000000u,
              ColorToPixel(ColorBlend(kThemePreviewMainDefault, kThemeDarkGrey, 250)));
    EXPECT_EQ(readFile(dir + "/0000 huge.kwp"), huge);
}

TEST(ThemePresetPreviewsBuild, IncompleteFilesAreCompletedABudgetAtATime)
{
    // Each empty file lacks all three colours; one build writes a bounded number of them.
    const QString dir = folder() + "/empty";
    ASSERT_TRUE(QDir().mkpath(dir));
    // Each empty file needs three values, so one build's budget completes kThemePresetCompleteMax
    // / 3 files and 10 are left over.
    const int files = kThemePresetCompleteMax / 3 + 10;
    for (int i = 0; i < files; ++i)
        writeFile(dir + QStringLiteral("/p%1.kwp").arg(i, 2, 10, QLatin1Char('0')), "");
    // A file counts as completed once it is no longer empty.
    const auto completed = [&] {
        int count = 0;
        for (int i = 0; i < files; ++i)
            count += !readFile(dir + QStringLiteral("/p%1.kwp").arg(i, 2, 10, QLatin1Char('0'))).isEmpty();
        return count;
    };

    const std::vector<ThemePresetPreview> first = ThemePresetPreviewsBuild(dir, QStringLiteral("empty"), "Tahoma");
    EXPECT_EQ(first.size(), size_t(files));
    EXPECT_EQ(completed(), kThemePresetCompleteMax / 3);
    // Uncompleted files preview with the same default colours as the ones just completed.
    EXPECT_EQ(first.back().picture.pixel(88, 64), first.front().picture.pixel(88, 64))
        << "completed or not, the default colours";
    // The second build finishes the remaining 10 files, well within one budget.
    ThemePresetPreviewsBuild(dir, QStringLiteral("empty"), "Tahoma");
    EXPECT_EQ(completed(), files);
}

TEST(ThemePresetPreviewsBuild, AFolderWithoutPresetsGivesAnEmptyList)
{
    writeFile(folder() + "/notes.txt", "text");
    // Neither a folder without .kwp files nor a missing folder yields a preview.
    EXPECT_TRUE(ThemePresetPreviewsBuild(folder(), QStringLiteral("scratch"), "Tahoma").empty());
    EXPECT_TRUE(ThemePresetPreviewsBuild(folder() + "/missing", QStringLiteral("missing"), "Tahoma").empty());
}
