#include "platform/PictureDataShort.h"
#include "platform/PictureRead.h"
#include "support/DamagedPictures.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tess;
using namespace tess::test;

// Whatever its name says, a readable picture is read; a name that lies or says nothing
// falls back to what the content shows.
TEST(PictureRead, ReadsByTheNameAndFallsBackToTheContent)
{
    QTemporaryDir dir;
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(QColor(20, 106, 211));
    struct Case {
        const char* name;
        const char* writtenAs;
        bool readable;
    };
    const Case cases[] = {
        {"plain.png", "PNG", true},
        {"photo.jpg", "JPEG", true},
        {"upper.PNG", "PNG", true},
        {"lies.jpg", "PNG", true},      // a PNG named as a JPEG
        {"no-suffix", "PNG", true},
        {"empty.png", nullptr, false},  // a file with nothing in it
        {"missing.png", "", false},     // no file at all
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        if (!c.writtenAs) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        } else if (*c.writtenAs) {
            ASSERT_TRUE(picture.save(path, c.writtenAs));
        }
        const QImage read = PictureRead(path);
        EXPECT_EQ(!read.isNull(), c.readable) << c.name;
        if (c.readable) {
            EXPECT_EQ(read.size(), picture.size()) << c.name;
            EXPECT_NEAR(QColor(read.pixel(3, 2)).blue(), 211, 8) << c.name;  // JPEG is lossy
        }
    }
    // The program's own pictures come from its resources.
    EXPECT_FALSE(PictureRead(QStringLiteral(":/pictures/desktop.jpg")).isNull());
    EXPECT_FALSE(PictureRead(QStringLiteral(":/icons/apps/0.png")).isNull());
}

// The readers of these formats report success on data that ends early and leave the rest
// of the image as whatever the memory held; such a file is refused, a whole one is read.
TEST(PictureRead, AFileShorterThanItsHeaderDeclaresIsRefused)
{
    const QByteArray page = bitmapWhole(900, 528);
    const QByteArray runs = runLengthBitmap(40, 30, 30);
    const QByteArray gif = gifWhole(120, 90);
    const QByteArray jpeg = jpegWhole(160, 120);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool whole;
    };
    const Case cases[] = {
        {"page.bmp", page, true},
        {"page cut at 1000 bytes.bmp", page.left(1000), false},
        {"page one byte short.bmp", page.chopped(1), false},
        {"header of 4000 x 4000.bmp", bitmapHeader(4000, 4000, 100), false},
        {"top-down rows.bmp", bitmapHeader(10, -10, 320), true},
        {"run-length.bmp", runs, true},
        {"run-length without end mark.bmp", runLengthBitmap(40, 30, 30, false), true},
        {"run-length cut short.bmp", runLengthBitmap(40, 30, 12), false},
        {"run-length cut inside a run.bmp", runs.left(runs.size() - 63), false},
        {"picture.gif", gif, true},
        {"gif without trailer.gif", gif.chopped(1), true},
        {"gif cut in its data.gif", gif.left(gif.size() / 2), false},
        {"photo.jpg", jpeg, true},
        {"photo cut.jpg", jpeg.left(jpeg.size() * 9 / 10), false},
        {"photo cut in its header.jpg", jpeg.left(40), false},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        EXPECT_EQ(PictureDataShort(c.bytes), !c.whole) << c.name;
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        writeFile(path, c.bytes);
        EXPECT_EQ(PictureRead(path).isNull(), !c.whole) << c.name;
        QImageReader reader(path);
        QString reason;
        const QImage read = PictureReadWhole(reader, &reason);
        EXPECT_EQ(read.isNull(), !c.whole) << c.name;
        EXPECT_EQ(reason.isEmpty(), c.whole) << c.name << " " << reason.toStdString();
    }
    // Content this check does not know, and a header too short to say, are left to the reader.
    for (const QByteArray& other : {QByteArray("\x89PNG\r\n\x1a\n"), QByteArray("BM"), QByteArray()})
        EXPECT_FALSE(PictureDataShort(other));
}
