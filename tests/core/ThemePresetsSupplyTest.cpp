/*
 * Tests that ThemePresetsSupply copies every theme folder bundled under the ":/themes" resource
 * into the home themes folder, file for file and byte for byte. Folders that already exist at home
 * are not touched. The result is compared against the resource listing itself, so kThemeFolders
 * must match the bundled folders in name order.
 */
#include "core/ThemePresetsSupply.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tess;

namespace {

using tess::test::readFile;


// Sorted as QDir::Name sorts them, since the test compares the whole listing at once.
const QStringList kThemeFolders{"classic", "contrast", "custom", "flat", "glass", "led", "retro", "white"};

}  // namespace

TEST(ThemePresetsSupply, AFreshInstallGetsThePresetsOfEveryThemeFolder)
{
    ThemePresetsSupply();
    const QString themes = test::folders().home + "/themes";
    EXPECT_EQ(QDir(themes).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), kThemeFolders);
    for (const QString& folder : kThemeFolders) {
        const QStringList supplied = QDir(":/themes/" + folder).entryList(QDir::Files, QDir::Name);
        ASSERT_FALSE(supplied.isEmpty()) << folder.toStdString();
        EXPECT_EQ(QDir(themes + "/" + folder).entryList(QDir::Files, QDir::Name), supplied);
        for (const QString& file : supplied) {
            const QString copy = themes + "/" + folder + "/" + file;
            EXPECT_EQ(readFile(copy), readFile(":/themes/" + folder + "/" + file)) << file.toStdString();
            // The copies must be writable by the owner even though resource files are read-only.
            EXPECT_TRUE(QFile::permissions(copy) & QFileDevice::WriteOwner) << "presets are completed in place";
        }
    }
}

TEST(ThemePresetsSupply, AThemeFolderThatExistsIsLeftAlone)
{
    const QString themes = test::folders().home + "/themes";
    // An existing but empty folder stands for one whose presets the user deleted.
    ASSERT_TRUE(QDir().mkpath(themes + "/classic"));
    ThemePresetsSupply();
    EXPECT_TRUE(QDir(themes + "/classic").isEmpty()) << "presets the user deleted do not come back";
    EXPECT_FALSE(QDir(themes + "/retro").isEmpty());

    // A second start changes nothing.
    QFile::remove(themes + "/retro/Retro Orange.kwp");
    ThemePresetsSupply();
    // The retro folder exists after the first run, so the second run leaves the removed file
    // missing.
    EXPECT_FALSE(QFile::exists(themes + "/retro/Retro Orange.kwp"));
}
