/*
 * Tests the calendar page files: building a page's path and its set-aside path, saving a picture
 * as a 24-bit bitmap, and loading it back with a status of Loaded, Missing or Unreadable plus a
 * reason. Damaged or oversized files must come back Unreadable instead of failing. Failed writes
 * must give a reason and leave the old page intact, with no stray files. Every test writes under
 * the calendar subfolder of the scratch folder.
 */
#include "core/ImageList.h"
#include "support/DamagedPictures.h"
#include "support/FailingFolder.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"
#include "widgets/drawing/CalendarPage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace tess;
using namespace tess::test;

namespace {

// A white picture with distinct pixels in two opposite corners, so a round trip shows that both
// ends and the orientation survive.
QImage drawn(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(0x27, 0x27, 0x27));
    image.setPixel(width - 1, height - 1, qRgb(0xF5, 0x45, 0x36));
    return image;
}

QString pageFolder()
{
    const QString folder = folders().scratch + "/calendar";
    QDir().mkpath(folder);
    return folder;
}

}  // namespace

TEST(CalendarPage, PathJoinsYearMonthAndColour)
{
    // A trailing slash on the folder is not doubled, and a non-ASCII month name is kept as it is.
    EXPECT_EQ(CalendarPagePath("/opt/tess", "2013", "April", "WHITE"), "/opt/tess/calendar/pic_2013April_WHITE.bmp");
    EXPECT_EQ(CalendarPagePath("/opt/tess/", "2024", QString::fromUtf8("März"), "WHITE"),
              QString::fromUtf8("/opt/tess/calendar/pic_2024März_WHITE.bmp"));
    // The set-aside path adds ".unreadable" to the full name.
    EXPECT_EQ(CalendarPageAsidePath("/a/pic.bmp"), "/a/pic.bmp.unreadable");
}

TEST(CalendarPage, SavesA24BitBitmapAndReadsItBack)
{
    const QString path = pageFolder() + "/pic_2024March_WHITE.bmp";
    const QImage image = drawn(1920, 1080);
    ASSERT_TRUE(CalendarPageSave(path, image).ok);
    const QByteArray bytes = readFile(path);
    // 54 bytes is the 14-byte file header plus the 40-byte info header.
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), "BM");
    // In a bitmap's headers, offset 28 holds the bit count.
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24);   // bits per pixel

    const CalendarPageRead read = CalendarPageLoad(path);
    ASSERT_EQ(read.status, CalendarPageRead::Loaded);
    EXPECT_EQ(read.image.size(), image.size());
    EXPECT_EQ(read.image.pixel(0, 0), image.pixel(0, 0));
    EXPECT_EQ(read.image.pixel(1919, 1079), image.pixel(1919, 1079));

    // A second save replaces the page whole.
    ASSERT_TRUE(CalendarPageSave(path, drawn(400, 195)).ok);
    EXPECT_EQ(CalendarPageLoad(path).image.size(), QSize(400, 195));
}

TEST(CalendarPage, BadFilesAreUnreadableNotFatal)
{
    const QString folder = pageFolder();
    EXPECT_EQ(CalendarPageLoad(folder + "/none.bmp").status, CalendarPageRead::Missing);
    // A directory counts as missing too, not as unreadable.
    EXPECT_EQ(CalendarPageLoad(folder).status, CalendarPageRead::Missing);

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // A bitmap header claiming 60000 x 60000 pixels, and one cut short after its header.
    QByteArray huge(54, '\0');
    huge[0] = 'B';
    huge[1] = 'M';
    // Fills the info header: its size at 14, width at 18, height at 22, planes at 26 and bits at
    // 28, with no pixel data after it.
    qToLittleEndian<quint32>(40, huge.data() + 14);
    qToLittleEndian<qint32>(60000, huge.data() + 18);
    qToLittleEndian<qint32>(60000, huge.data() + 22);
    qToLittleEndian<quint16>(1, huge.data() + 26);
    qToLittleEndian<quint16>(24, huge.data() + 28);
    // The same header reduced to 100 by 100, still with no pixels.
    QByteArray cut = huge;
    qToLittleEndian<qint32>(100, cut.data() + 18);
    qToLittleEndian<qint32>(100, cut.data() + 22);
    // Pages whose data ends before what their header declares.
    const QByteArray page = bitmapWhole(900, 528);
    const Case cases[] = {
        {"text.bmp", "this is no picture"},
        {"empty.bmp", QByteArray()},
        {"huge.bmp", huge},
        {"cut.bmp", cut},
        {"cut at 1000 bytes.bmp", page.left(1000)},
        {"154 bytes declaring 4000 x 4000.bmp", bitmapHeader(4000, 4000, 100)},
        {"run-length cut short.bmp", runLengthBitmap(200, 100, 40)},
        {"30000 x 30000.bmp", bitmapHeader(30000, 30000, 100)},
    };
    for (const Case& c : cases) {
        const QString path = folder + "/" + c.name;
        writeFile(path, c.bytes);
        const CalendarPageRead read = CalendarPageLoad(path);
        // Every damaged file must come back Unreadable with a null image and a reason, never the
        // picture reader's generic text.
        EXPECT_EQ(read.status, CalendarPageRead::Unreadable) << c.name;
        EXPECT_TRUE(read.image.isNull()) << c.name;
        EXPECT_FALSE(read.reason.isEmpty()) << c.name;
        EXPECT_FALSE(read.reason.contains("Unknown error")) << c.name;
    }
}

// The largest page, and a page read after the icon dialog's list (which reads small
// pictures only) has loaded: a limit one reader sets does not reach the others.
TEST(CalendarPage, WhatIsSavedIsReadBack)
{
    const QString icons = folders().scratch + "/icons";
    QDir().mkpath(icons);
    ASSERT_TRUE(drawn(16, 16).save(icons + "/1 star.png"));
    // The icon list is read first, so whatever it sets up is in place before the pages are read.
    ASSERT_EQ(ImageListLoad(icons).size(), 1);
    // At 24 bits, 8000 by 8000 is 192,000,000 bytes of pixels, which a page load must still
    // accept.
    for (const QSize size : {QSize(900, 528), QSize(8000, 8000)}) {
        const QString path = pageFolder() + "/pic_2024August_WHITE.bmp";
        const QImage image = drawn(size.width(), size.height());
        ASSERT_TRUE(CalendarPageSave(path, image).ok);
        const CalendarPageRead read = CalendarPageLoad(path);
        ASSERT_EQ(read.status, CalendarPageRead::Loaded) << read.reason.toStdString();
        EXPECT_EQ(read.image.size(), size);
        EXPECT_EQ(read.image.pixel(0, 0), image.pixel(0, 0));
        EXPECT_EQ(read.image.pixel(size.width() - 1, size.height() - 1), image.pixel(size.width() - 1, size.height() - 1));
        // Removed each time so that only one large page exists at once.
        QFile::remove(path);
    }
}

TEST(CalendarPage, FailedWriteSaysWhy)
{
    const QString folder = pageFolder();
    // A folder where the page should be, and a page folder that is missing.
    QDir().mkpath(folder + "/pic_2024July_WHITE.bmp");
    const QString missing = folder + "/missing/pic.bmp";
    for (const QString& path : {folder + "/pic_2024July_WHITE.bmp", missing}) {
        const CalendarPageWrite write = CalendarPageSave(path, drawn(4, 4));
        EXPECT_FALSE(write.ok) << path.toStdString();
        EXPECT_FALSE(write.reason.isEmpty()) << path.toStdString();
    }
}

TEST(CalendarPage, ASaveThatRunsOutOfSpaceKeepsTheOldPage)
{
    const QString folder = pageFolder();
    const QString path = folder + "/pic_2024May_WHITE.bmp";
    ASSERT_TRUE(CalendarPageSave(path, drawn(40, 20)).ok);
    const QByteArray old = readFile(path);
    CalendarPageWrite write;
    {
        // Room for the old page (2,454 bytes) but not for the new one (9,654 bytes).
        FileSizeLimit full(4096);
        ASSERT_TRUE(full.active());
        write = CalendarPageSave(path, drawn(80, 40));
    }
    EXPECT_FALSE(write.ok);
    EXPECT_EQ(readFile(path), old);
    // No temporary file may be left beside the page.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"pic_2024May_WHITE.bmp"});
    EXPECT_FALSE(write.reason.isEmpty());
    EXPECT_EQ(CalendarPageLoad(path).image.size(), QSize(40, 20));
}

// A page that cannot be written says why in the system's words (not the picture writer's
// "Unknown error"), and the old page stays.
TEST(CalendarPage, AFailedSaveNamesTheSystemsReason)
{
    const QString name = "pic_2024May_WHITE.bmp";
    QByteArray old;
    // For each failing kind, the first callback saves a good page and records its bytes, and the
    // second makes a larger save fail in that folder.
    FailingFoldersEach(
        {FailingFolder::NoSpace, FailingFolder::ReadOnly, FailingFolder::NoPermission, FailingFolder::IsDirectory,
         FailingFolder::TooLarge},
        "calendar", name,
        [&](const QString& folder) {
            ASSERT_TRUE(CalendarPageSave(folder + u'/' + name, drawn(40, 20)).ok);
            old = readFile(folder + u'/' + name);
        },
        [&](const FailingFolder& failing, const QString& folder) {
            const CalendarPageWrite write = CalendarPageSave(folder + u'/' + name, drawn(200, 150));
            EXPECT_FALSE(write.ok);
            // The reason must equal the one the failing folder expects from the system.
            EXPECT_EQ(write.reason, failing.expectedReason());
            // The old page's bytes are compared for every kind except IsDirectory.
            if (failing.kind() != FailingFolder::IsDirectory) {
                EXPECT_EQ(readFile(folder + u'/' + name), old);
            }
        });
}

TEST(CalendarPage, MoveAsideKeepsEarlierCopies)
{
    const QString path = pageFolder() + "/pic_2024June_WHITE.bmp";
    // Each damaged page is moved aside in turn: the first takes ".unreadable", later ones take
    // "-2" and "-3", and the page itself is gone every time.
    for (const QByteArray damaged : {"first", "second", "third"}) {
        writeFile(path, damaged);
        ASSERT_TRUE(CalendarPageMoveAside(path).ok);
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_EQ(readFile(CalendarPageAsidePath(path)), "first");
    EXPECT_EQ(readFile(path + ".unreadable-2"), "second");
    EXPECT_EQ(readFile(path + ".unreadable-3"), "third");
}
