/*
 * Tests picture loading and scaling. It covers the limit that caps the longer side at 400 pixels,
 * the rectangle a picture is drawn into with or without keeping its shape, and loading files of
 * several formats. It also checks that unreadable or oversized files are refused without touching
 * the caller's size, that a back colour shows behind transparency and in margins, and that
 * resizing depends on picture type. Test files go into the scratch folder, either saved through
 * QImage or written as raw bytes.
 */
#include "theme/PictureScaling.h"

#include "support/DamagedPictures.h"
#include "support/TestEnvironment.h"
#include "theme/ColorBlend.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace tess;

namespace {

// Every test file lives in the scratch folder, and reusing a name overwrites the earlier file.
QString scratchFile(const QString& name) { return test::folders().scratch + "/" + name; }

// Saves a solid ARGB32 image in the given format; a failed save is reported, but the path is still
// returned.
QString writeImage(const QString& name, int w, int h, const char* format, QColor colour = Qt::red)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = scratchFile(name);
    EXPECT_TRUE(image.save(path, format)) << name.toStdString();
    return path;
}

// Writes the bytes as they are, for files QImage cannot produce, such as truncated headers or
// non-pictures.
QString writeBytes(const QString& name, const QByteArray& bytes)
{
    const QString path = scratchFile(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

}  // namespace

TEST(PictureScaling, LongerSideLimitedTo400)
{
    struct Case { QSize in, out; };
    // The longer side becomes 400 and the other side is scaled by the same factor, rounded half to
    // even. For example, 1000 x 5 gives 5 * 0.4 = 2, and 1600 x 5 gives 1.25, which rounds to 1.
    // Sides already within 400 stay unchanged.
    const Case cases[] = {
        {{800, 600}, {400, 300}}, {{600, 800}, {300, 400}}, {{1000, 1000}, {400, 400}}, {{300, 200}, {300, 200}},
        {{401, 3}, {400, 3}},     {{400, 400}, {400, 400}}, {{3, 401}, {3, 400}},       {{1, 1}, {1, 1}},
        {{1000, 5}, {400, 2}},    // 2.0
        {{1600, 5}, {400, 1}},    // 1.25
        {{800, 401}, {400, 200}}, // 200.5 -> 200, halves to even
        {{800, 403}, {400, 202}}, // 201.5 -> 202, halves to even
        {{401, 500}, {321, 400}}, // width not the longer side: 320.8
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureSizeLimit(c.in.width(), c.in.height()), c.out) << c.in.width() << "x" << c.in.height();
}

TEST(PictureScaling, DrawRectangleWithAndWithoutKeep)
{
    struct Case { QSize image, box; bool keep; QRect expected; };
    // With keep, the image is scaled to fit the box and centred. For example, 100 x 50 in a 100 x
    // 100 box stays 100 x 50 at y = (100 - 50) / 2 = 25. Without keep, it fills the whole box.
    const Case cases[] = {
        {{100, 50}, {100, 100}, true, {0, 25, 100, 50}},
        {{100, 50}, {50, 100}, false, {0, 0, 50, 100}},
        {{50, 100}, {100, 100}, true, {25, 0, 50, 100}},
        {{100, 50}, {200, 100}, true, {0, 0, 200, 100}},
        {{100, 50}, {101, 100}, true, {0, 25, 101, 50}},    // 50.5 -> 50, (100 - 50) / 2
        {{100, 30}, {100, 100}, true, {0, 35, 100, 30}},
        {{30, 100}, {101, 100}, true, {36, 0, 30, 100}},     // x = 35.5 -> 36
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImageDrawRect(c.image.width(), c.image.height(), c.box.width(), c.box.height(), c.keep), c.expected);
}

TEST(PictureScaling, FilesLoadWithTheLongerSideLimited)
{
    struct Case { const char* name; const char* format; QSize in, out; };
    const Case cases[] = {
        {"a.bmp", "BMP", {800, 600}, {400, 300}}, {"b.png", "PNG", {600, 800}, {300, 400}},
        {"c.jpg", "JPEG", {1000, 1000}, {400, 400}}, {"d.png", "PNG", {300, 200}, {300, 200}},
        {"e.png", "PNG", {401, 3}, {400, 3}},        {"f.ico", "ICO", {32, 32}, {32, 32}},
    };
    for (const Case& c : cases) {
        const QString path = writeImage(c.name, c.in.width(), c.in.height(), c.format);
        int w = -1, h = -1;
        // w and h receive the loaded size, and the fourth argument is the back colour.
        const QImage picture = PictureFileLoad(path, w, h, 0, false);
        ASSERT_FALSE(picture.isNull()) << c.name;
        EXPECT_EQ(QSize(w, h), c.out) << c.name;
        EXPECT_EQ(picture.size(), c.out) << c.name;
        // The centre pixel of the red image must still be red after any scaling.
        const QColor centre = picture.pixelColor(c.out.width() / 2, c.out.height() / 2);
        EXPECT_GT(centre.red(), 240) << c.name;
        EXPECT_LT(centre.green(), 15) << c.name;
    }
}

TEST(PictureScaling, GifLoads)
{
    // A 1 x 1 GIF (written by hand: the GIF reader has no writer).
    const QString path = writeBytes("dot.gif", QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAP///yH5BAAAAAAALAAAAAABAAEAAAICRAEAOw=="));
    int w = 0, h = 0;
    const QImage picture = PictureFileLoad(path, w, h, 0xFFFFFF, true);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(QSize(w, h), QSize(1, 1));
}

TEST(PictureScaling, UnreadableFilesLoadAsNoneAndLeaveTheSizeAlone)
{
    QByteArray wmf;   // a placeable metafile header and a little more
    wmf.append(QByteArray::fromHex("d7cdc69a0000000000006400640080050000000000"));
    wmf.append(QByteArray(64, '\0'));
    // Metafiles, plain text, an empty file and a missing path must all give a null picture.
    const QString paths[] = {
        writeBytes("drawing.wmf", wmf),
        writeBytes("drawing.emf", QByteArray::fromHex("0100000084000000") + QByteArray(200, '\0')),
        writeBytes("notes.txt", "not a picture at all\n"),
        writeBytes("empty.png", QByteArray()),
        scratchFile("missing.bmp"),
    };
    for (const QString& path : paths) {
        // Sentinel sizes show that a failed load leaves w and h as they were.
        int w = 123, h = 456;
        EXPECT_TRUE(PictureFileLoad(path, w, h, 0, true).isNull()) << path.toStdString();
        EXPECT_EQ(w, 123);
        EXPECT_EQ(h, 456);
    }
}

TEST(PictureScaling, AbsurdDimensionsAreRefusedBeforeDecoding)
{
    // The refusal names the declared size: it comes from the header alone, before a
    // decoder could fail on the missing pixels (its reason would be its own). A header
    // this large the picture reader refuses before it gives any size; the file is then
    // refused for holding far less than the pixels its header declares. The time a
    // refusal takes is measured in bench/picture_refusal.cpp.
    struct Case { QSize size; const char* reason; };
    const Case cases[] = {
        {{100000, 100000}, "The file ends before the picture its header declares."},
        {{40000, 10}, "the picture is 40000 x 10 pixels, more than this program opens"},
        {{10000, 10000}, "the picture is 10000 x 10000 pixels, more than this program opens"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
        // Each round overwrites the same file with header bytes for the declared size.
        const QString path = writeBytes("huge.bmp", test::bitmapHeader(c.size.width(), c.size.height(), 16));
        QString reason;
        // PictureFileRead reports why it refused through the reason pointer.
        EXPECT_TRUE(PictureFileRead(path, {}, &reason).isNull());
        EXPECT_EQ(reason.toStdString(), c.reason);
        int w = 7, h = 8;
        // Loading the same file also fails and leaves the caller's size untouched.
        EXPECT_TRUE(PictureFileLoad(path, w, h, 0, false).isNull());
        EXPECT_EQ(w, 7);
        EXPECT_EQ(h, 8);
    }
    // A header within the limits goes on to the decoder.
    QString reason;
    PictureFileRead(writeBytes("short.bmp", test::bitmapHeader(100, 100, 16)), {}, &reason);
    // Any reason may come back here, as long as it is not the size refusal.
    EXPECT_FALSE(reason.startsWith("the picture is")) << reason.toStdString();
}

TEST(PictureScaling, BackColourShowsBehindTransparencyAndInTheMargins)
{
    const QString path = writeImage("clear.png", 50, 50, "PNG", Qt::transparent);
    int w = 0, h = 0;
    // Fully transparent pixels show the back colour, here a system constant resolved to the window
    // colour white.
    const QImage picture = PictureFileLoad(path, w, h, qint32(0x80000005u), false);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(ColorFromPixel(picture.pixel(25, 25)), 0xFFFFFF);   // the window colour

    QImage wide(100, 50, QImage::Format_RGB32);
    wide.fill(Qt::red);
    // Keeping the shape puts the 100 x 50 picture into rows 25 to 74 of the 100 x 100 box, and the
    // rows above and below take the blue back colour.
    const QImage boxed = PictureHandleResize(wide, PictureBitmap, 100, 100, ColorRgb(0, 0, 255), true);
    ASSERT_EQ(boxed.size(), QSize(100, 100));
    EXPECT_EQ(boxed.pixelColor(50, 10), QColor(Qt::blue));
    EXPECT_EQ(boxed.pixelColor(50, 24), QColor(Qt::blue));
    EXPECT_EQ(boxed.pixelColor(50, 25), QColor(Qt::red));
    EXPECT_EQ(boxed.pixelColor(50, 74), QColor(Qt::red));
    EXPECT_EQ(boxed.pixelColor(50, 75), QColor(Qt::blue));

    // Without keep the picture is stretched to 50 x 100, so red reaches the top and bottom rows.
    const QImage stretched = PictureHandleResize(wide, PictureBitmap, 50, 100, ColorRgb(0, 0, 255), false);
    ASSERT_EQ(stretched.size(), QSize(50, 100));
    EXPECT_EQ(stretched.pixelColor(25, 2), QColor(Qt::red));
    EXPECT_EQ(stretched.pixelColor(25, 97), QColor(Qt::red));
}

TEST(PictureScaling, HandleResizeByType)
{
    QImage source(64, 32, QImage::Format_ARGB32);
    source.fill(Qt::green);
    struct Case { int type; bool made; };
    // Only types 1 and 3 produce a resized image; every other type listed gives a null one.
    const Case cases[] = {{0, false}, {1, true}, {2, false}, {3, true}, {4, false}, {5, false}};
    for (const Case& c : cases) {
        const QImage out = PictureHandleResize(source, c.type, 20, 30, 0, false);
        EXPECT_EQ(!out.isNull(), c.made) << c.type;
        if (c.made) {
            EXPECT_EQ(out.size(), QSize(20, 30));
        }
    }
    // A null source, a zero width and a width of 100000 each give a null image.
    EXPECT_TRUE(PictureHandleResize(QImage(), PictureBitmap, 20, 30, 0, false).isNull());
    EXPECT_TRUE(PictureHandleResize(source, PictureBitmap, 0, 30, 0, false).isNull());
    EXPECT_TRUE(PictureHandleResize(source, PictureBitmap, 100000, 30, 0, false).isNull());
}

TEST(PictureScaling, ScalingIsSmooth)
{
    // A black-and-white checkerboard of single pixels shrinks to an even grey.
    QImage board(800, 800, QImage::Format_RGB32);
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 800; ++x)
            board.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
    const QString path = scratchFile("board.png");
    ASSERT_TRUE(board.save(path, "PNG"));
    int w = 0, h = 0;
    const QImage picture = PictureFileLoad(path, w, h, 0, false);
    ASSERT_EQ(picture.size(), QSize(400, 400));
    for (const QPoint p : {QPoint(10, 10), QPoint(200, 133), QPoint(399, 399)})
        EXPECT_NEAR(picture.pixelColor(p).red(), 128, 12);
}

TEST(PictureScaling, GdiPlusStartAndStopAreHarmless)
{
    // A start returns a nonzero token, which is then handed back to stop.
    const quint32 token = GdiPlusStart();
    EXPECT_NE(token, 0u);
    GdiPlusStop(token);
    QImage source(10, 10, QImage::Format_RGB32);
    source.fill(Qt::red);
    EXPECT_FALSE(PictureHandleResize(source, PictureBitmap, 5, 5, 0, false).isNull());   // still works after stop
}
