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
    using Kind = FailingFolder::Kind;
    QStringList skipped;
    int number = 0;
    for (Kind kind : {Kind::NoSpace, Kind::ReadOnly, Kind::NoPermission, Kind::IsDirectory, Kind::TooLarge}) {
        SCOPED_TRACE(FailingFolder::name(kind));
        const QString folder = folders().scratch + "/failing-" + QString::number(++number);
        const QString path = folder + "/saved.txt";
        const FailingFolder failing(kind, folder, "saved.txt", [&](const QString&) {
            if (kind != Kind::IsDirectory)
                writeFile(path, "the old file");
        });
        if (!failing.ready()) {
            skipped << FailingFolder::name(kind);
            continue;
        }
        EXPECT_EQ(SaveFileWrite(path, QByteArray(100, 'x')), failing.expectedReason());
        if (kind != Kind::IsDirectory) {
            EXPECT_EQ(readFile(path), "the old file");
        }
    }
    if (!skipped.isEmpty())
        GTEST_SKIP() << "not made on this machine: " << skipped.join(", ").toStdString();
}
