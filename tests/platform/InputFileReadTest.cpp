// Reading an input file whole: only a regular file within the limit, and nothing else
// costs a wait or memory.

#include "platform/InputFileRead.h"
#include "support/PermissionOverride.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace tess;
using namespace tess::test;

// Makes one path of each kind in the scratch folder, all with a .txt name: regular files, one
// larger than the limit by one byte, a symlink to a regular file, a symlink to /dev/zero, a FIFO
// and a directory.
TEST(InputFileRead, OnlyARegularFileWithinTheLimitIsRead)
{
    const QString scratch = folders().scratch;
    writeFile(scratch + "/note.txt", "a short note");
    writeFile(scratch + "/empty.txt", "");
    constexpr qint64 kLimit = 1 << 20;
    writeFile(scratch + "/large.txt", QByteArray(kLimit + 1, 'x'));
    ASSERT_TRUE(QFile::link(scratch + "/note.txt", scratch + "/link.txt"));
    ASSERT_TRUE(QFile::link("/dev/zero", scratch + "/zero.txt"));
    // mkfifo returns 0 on success; a read of the FIFO would wait for a writer, so it has to be
    // refused on its type.
    ASSERT_EQ(::mkfifo(QFile::encodeName(scratch + "/pipe.txt").constData(), 0600), 0);
    ASSERT_TRUE(QDir(scratch).mkdir("folder.txt"));

    using Outcome = InputFileRead::Outcome;
    // Each case gives the outcome, the bytes and the exact reason text; a read file has an empty
    // reason, a refused or missing one empty bytes.
    const struct {
        const char* name;
        Outcome outcome;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"note.txt", Outcome::Read, "a short note", ""},
        {"empty.txt", Outcome::Read, "", ""},
        {"link.txt", Outcome::Read, "a short note", ""},
        {"large.txt", Outcome::Refused, "", "The file is larger than 1 MB."},
        {"zero.txt", Outcome::Refused, "", "It is not a file."},
        {"pipe.txt", Outcome::Refused, "", "It is not a file."},
        {"folder.txt", Outcome::Refused, "", "It is not a file."},
        {"missing.txt", Outcome::Missing, "", "The file does not exist."},
    };
    for (const auto& c : cases) {
        // Links count by what they point at: link.txt is read, and zero.txt is refused like the
        // device itself.
        const InputFileRead read = InputFileReadWhole(scratch + "/" + c.name, kLimit);
        EXPECT_EQ(read.outcome, c.outcome) << c.name;
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
        EXPECT_EQ(read.reason, c.reason) << c.name;
        // Only looked at, it is judged the same, and nothing is read.
        const InputFileRead look = InputFileLook(scratch + "/" + c.name, kLimit);
        EXPECT_EQ(look.outcome, c.outcome) << c.name;
        EXPECT_EQ(look.reason, c.reason) << c.name;
        EXPECT_TRUE(look.bytes.isEmpty()) << c.name;
    }
    // With the limit raised by one byte the same file is read whole, so a file exactly as large as
    // the limit is accepted.
    EXPECT_EQ(InputFileReadWhole(scratch + "/large.txt", kLimit + 1).bytes.size(), kLimit + 1);
}

// (The superuser reads every file: the read runs without that power.)
TEST(InputFileRead, AFileThatCannotBeOpenedSaysWhy)
{
    const QString path = folders().scratch + "/locked.txt";
    writeFile(path, "secret");
    // Only owner write remains, so opening the file for reading fails for any user but the
    // superuser.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const FilePermissionsHeld asUser;
    // held() is asserted so that a run where the override could not be set up stops here instead
    // of reading the file.
    ASSERT_TRUE(asUser.held());
    const InputFileRead read = InputFileReadWhole(path);
    EXPECT_EQ(read.outcome, InputFileRead::Outcome::Failed);
    // Unlike the refusals above, a failed open carries the system's error text as its reason.
    EXPECT_EQ(read.reason, "Permission denied");
}
