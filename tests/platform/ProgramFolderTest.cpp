/*
 * Tests how ProgramFolder picks the folder for the program's data: TESSARINE_HOME first, then the
 * executable's folder when writable, then the user's data folder, then a per-user folder among the
 * temporary files. choose decides from given strings only; path reads the environment and creates
 * the folder it returns; unusable gives the reason a candidate fails, or an empty string. A
 * fallback from an unusable home is reported through StartProblemsTake. The fixture saves and
 * restores TESSARINE_HOME so one test's setting does not reach the next.
 */
#include "platform/ProgramFolder.h"
#include "platform/StartProblems.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <unistd.h>

using tess::ProgramFolder;
using tess::StartProblemsTake;

namespace {

class ProgramFolderTest : public ::testing::Test {
protected:
    QByteArray savedHome;
    // qgetenv gives an empty value for an unset variable, so TearDown then sets it empty. choose
    // treats an empty or blank home as no home.
    void SetUp() override { savedHome = qgetenv("TESSARINE_HOME"); }
    void TearDown() override { qputenv("TESSARINE_HOME", savedHome); }
};

}  // namespace

TEST(ProgramFolder, ChoosesHomeThenWritableExecutableFolderThenUserData)
{
    struct Case { const char* home; const char* exe; bool writable; const char* data; const char* expected; };
    // The home wins whether or not the executable's folder is writable. Trailing slashes and ".."
    // are cleaned. An empty executable folder falls through to the data folder.
    const Case cases[] = {
        {"/srv/tess", "/opt/tessarine", true, "/home/u/.local/share/Tessarine", "/srv/tess"},
        {"/srv/tess/", "/opt/tessarine", false, "/home/u/.local/share/Tessarine", "/srv/tess"},
        {"", "/home/u/tessarine", true, "/home/u/.local/share/Tessarine", "/home/u/tessarine"},
        {"   ", "/home/u/tessarine", true, "/home/u/.local/share/Tessarine", "/home/u/tessarine"},
        {"", "/usr/bin", false, "/home/u/.local/share/Tessarine", "/home/u/.local/share/Tessarine"},
        {"", "", true, "/home/u/.local/share/Tessarine", "/home/u/.local/share/Tessarine"},
        {"/a/b/../c", "/x", true, "/y", "/a/c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgramFolder::choose(c.home, c.exe, c.writable, c.data), QString(c.expected)) << c.home << " " << c.exe;
}

TEST_F(ProgramFolderTest, TessarineHomeWinsAndIsCreatedWhenMissing)
{
    EXPECT_EQ(ProgramFolder::path(), QDir::cleanPath(tess::test::folders().home));

    const QString nested = tess::test::folders().scratch + "/not/yet/there";
    // The trailing slash is dropped and every missing parent folder is created.
    qputenv("TESSARINE_HOME", (nested + "/").toUtf8());
    EXPECT_EQ(ProgramFolder::path(), nested);
    EXPECT_TRUE(QFileInfo(nested).isDir());
}

TEST_F(ProgramFolderTest, RelativeHomeIsTakenFromTheWorkingFolder)
{
    const QString saved = QDir::currentPath();
    // The working folder is restored before any expectation runs, so a failure cannot leave later
    // tests in the scratch folder.
    ASSERT_TRUE(QDir::setCurrent(tess::test::folders().scratch));
    qputenv("TESSARINE_HOME", "data-here");
    const QString chosen = ProgramFolder::path();
    QDir::setCurrent(saved);
    EXPECT_EQ(chosen, QFileInfo(tess::test::folders().scratch + "/data-here").absoluteFilePath());
    EXPECT_TRUE(QFileInfo(chosen).isDir());
}

TEST_F(ProgramFolderTest, WithoutHomeTheWritableExecutableFolderIsUsed)
{
    qunsetenv("TESSARINE_HOME");
    // The test program's own folder is writable (the build folder).
    EXPECT_EQ(ProgramFolder::path(), QDir::cleanPath(QCoreApplication::applicationDirPath()));
    EXPECT_EQ(ProgramFolder::executableFolder(), QCoreApplication::applicationDirPath());
}

// A folder that cannot be used gives way to the user's data folder: a file in its place, or
// one that cannot be created because a file stands where a parent folder should be.
TEST_F(ProgramFolderTest, AnUnusableHomeFallsBackToTheUserDataFolder)
{
    const QString scratch = tess::test::folders().scratch;
    const QString file = scratch + "/a-file";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString data = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    struct Case { QString home; const char* reason; };
    // A file as the home, and a path below that file, give the two reasons unusable reports.
    const Case cases[] = {{file, "it is a file"}, {file + "/below", "it cannot be created"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ProgramFolder::unusable(c.home), QString(c.reason)) << c.home.toStdString();
        qputenv("TESSARINE_HOME", c.home.toUtf8());
        EXPECT_EQ(ProgramFolder::path(), data) << c.home.toStdString();
        EXPECT_TRUE(QFileInfo(data).isDir());
    }
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(ProgramFolder::unusable(scratch), QString());
}

// When the user's data folder cannot be used either (a read-only home), a folder of the
// user's among the temporary files is; the problem names the folder tried and the one used.
TEST_F(ProgramFolderTest, WithoutAUsableDataFolderATemporaryOneIsUsedAndNamed)
{
    const QString scratch = tess::test::folders().scratch;
    const QString file = scratch + "/in-the-way";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QByteArray dataBefore = qgetenv("XDG_DATA_HOME");
    // Pointing the data folder below a file makes it uncreatable too. The variable is restored
    // right after path(), before the expectations.
    qputenv("XDG_DATA_HOME", (file + "/data").toUtf8());
    qputenv("TESSARINE_HOME", (file + "/home").toUtf8());
    // Drains earlier problems so the final list holds only what this path() call reported.
    StartProblemsTake();
    const QString used = ProgramFolder::path();
    qputenv("XDG_DATA_HOME", dataBefore);
    const QString temporary = QDir::cleanPath(QDir::tempPath() + "/Tessarine-" + QString::number(::getuid()));
    EXPECT_EQ(used, temporary);
    EXPECT_TRUE(QFileInfo(used).isDir());
    // A single problem names the home tried and the temporary folder used, not the data folder in
    // between.
    EXPECT_EQ(StartProblemsTake(), QStringList{"the program folder " + file + "/home cannot be used (it cannot be "
                                               "created); using " + temporary + " instead"});
}
