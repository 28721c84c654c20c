// Saving through a temporary copy: the old file stays whole when the disk fills up.

#include "platform/SaveFile.h"
#include "support/FailingFolder.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QSaveFile>

#include <gtest/gtest.h>

using namespace tess;
using namespace tess::test;

TEST(SaveFile, ADiskThatFillsUpKeepsTheOldFileAndReportsTheFailure)
{
    // Small writes (as a picture writer makes, a line at a time) wait in the file's buffer
    // and reach the disk at the commit; the disk here holds no file over 1,000 bytes.
    const QString path = folders().scratch + "/saved.txt";
    writeFile(path, "the old file");
    bool saved = true;
    QString reason;
    {
        FileSizeLimit full(1000);
        ASSERT_TRUE(full.active());
        QSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int line = 0; line < 30; ++line)
            ASSERT_EQ(file.write(QByteArray(100, 'x')), 100);
        saved = SaveFileCommit(file);
        reason = file.errorString();
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(readFile(path), "the old file");
    EXPECT_EQ(QDir(folders().scratch).entryList(QDir::Files | QDir::Hidden), QStringList{"saved.txt"});
}

TEST(SaveFile, AWholeWriteReplacesTheOldFile)
{
    const QString path = folders().scratch + "/saved.txt";
    writeFile(path, "the old file");
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the new file");
    EXPECT_TRUE(SaveFileCommit(file));
    EXPECT_EQ(readFile(path), "the new file");
}

// Every save says why it failed in the system's words, whatever the failure: a file of the
// program's own (SaveFileWrite) and the settings.
TEST(SaveFile, AFailedSaveNamesTheSystemsReason)
{
    FailingFoldersEach(
        {FailingFolder::NoSpace, FailingFolder::ReadOnly, FailingFolder::NoPermission, FailingFolder::IsDirectory,
         FailingFolder::TooLarge},
        "failing", "saved.txt", [](const QString& folder) { writeFile(folder + "/saved.txt", "the old file"); },
        [](const FailingFolder& failing, const QString& folder) {
            const QString path = folder + "/saved.txt";
            EXPECT_EQ(SaveFileWrite(path, QByteArray(100, 'x')), failing.expectedReason());
            if (failing.kind() != FailingFolder::IsDirectory) {
                EXPECT_EQ(readFile(path), "the old file");
            }
        });
}
