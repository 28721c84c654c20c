#include "platform/PictureRead.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tess::PictureRead;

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
