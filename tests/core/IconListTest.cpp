/*
 * Checks ImageListLoad, which reads the pictures in a folder into an ImageList of key and picture,
 * and IconListFill, which adds them to a ListView. A leading number and blank in a file name sets
 * the order and is dropped from the key, and the extension after the last dot is dropped.
 * Unreadable files, pictures over the side limit, files over the byte limit and files past the
 * count limit are skipped. Each test writes its files into a scratch folder and uses lvwICONS on
 * frm_ICONS, which is unloaded afterwards.
 */
#include "core/ImageList.h"
#include "core/ListFunctions.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include "IconListTestForm.h"
#include "forms/ListView.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tess;

namespace {

// A one-colour picture whose colour tells which file it came from.
QImage picture(int number, int side = 16)
{
    QImage image(side, side, QImage::Format_RGB32);
    // Red is the number and green is 255 minus it, so each number up to 255 gives its own colour,
    // and a single pixel tells which file a picture came from.
    image.fill(qRgb(number, 255 - number, 7));
    return image;
}

class IconListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = test::folders().scratch + "/icons";
        ASSERT_TRUE(QDir().mkpath(folder));
        view = form<frm_ICONS>()->control<ListView>("lvwICONS");
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override { form<frm_ICONS>()->Unload(); }

    void save(const QString& fileName, const QImage& image, const char* format = "PNG")
    {
        ASSERT_TRUE(image.save(folder + "/" + fileName, format)) << fileName.toStdString();
    }
    void write(const QString& fileName, const QByteArray& bytes)
    {
        QFile file(folder + "/" + fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QStringList keysOf(const ImageList& images)
    {
        QStringList keys;
        for (const ImageListPicture& image : images)
            keys.append(image.key);
        return keys;
    }

    QString folder;
    ListView* view = nullptr;
};

TEST_F(IconListTest, FolderGivesPicturesInNumberOrderThenByName)
{
    save("2 Cat.png", picture(2));
    save("1 Fast food.png", picture(1));
    save("10 Dog.png", picture(10));       // after 2: numbers, not names, set the order
    save("Zebra.png", picture(40));
    save("Apple.bmp", picture(41), "BMP");
    save("12.png", picture(42));            // a number without a blank is the key
    save("3 Sun.Partly.png", picture(3));   // only the last dot starts the extension
    save(".5 Hidden.png", picture(5));

    // Numbered names come in number order, so 10 follows 3; a file starting with a dot is left
    // out.
    const ImageList images = ImageListLoad(folder);
    EXPECT_EQ(keysOf(images), QStringList({"Fast food", "Cat", "Sun.Partly", "Dog", "12", "Apple", "Zebra"}));
    // These are the colours in the expected key order; "12", "Apple" and "Zebra" were saved with
    // 42, 41 and 40.
    const int colours[] = {1, 2, 3, 10, 42, 41, 40};
    ASSERT_EQ(images.size(), std::size(colours));
    for (qsizetype i = 0; i < images.size(); ++i)
        EXPECT_EQ(images.at(i).picture.pixel(8, 8), picture(colours[i]).pixel(8, 8)) << images.at(i).key.toStdString();
}

TEST_F(IconListTest, UnreadableOrOversizedFilesAreSkippedAndTheRestCloseUp)
{
    save("1 One.png", picture(1));
    // The file starts like a PNG but holds text, so it cannot be read as a picture.
    write("2 Broken.png", "\x89PNG\r\n\x1a\nnot a picture");
    write("3 Notes.png", "plain text");
    // One pixel over kImageListMaxSide is skipped, while exactly kImageListMaxSide is kept.
    save("4 Large.png", picture(4, kImageListMaxSide + 1));
    save("5 Edge.png", picture(5, kImageListMaxSide));
    write("6 Empty.png", {});
    QByteArray padded;
    {
        QFile source(folder + "/1 One.png");
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        padded = source.readAll();
    }
    // A readable PNG padded with kImageListMaxFileBytes zero bytes is skipped for its size alone.
    padded.append(QByteArray(int(kImageListMaxFileBytes), '\0'));
    write("7 Padded.png", padded);
    save("8 Two.png", picture(8));

    const ImageList images = ImageListLoad(folder);
    // The skipped files leave no gaps, and the kept pictures follow one another in number order.
    EXPECT_EQ(keysOf(images), QStringList({"One", "Edge", "Two"}));
}

TEST_F(IconListTest, AFolderWithManyFilesIsCutAtTheCap)
{
    const QImage dot = picture(1, 1);
    // Files are written from the highest number down, so the result's order cannot come from the
    // order they were written; only the lowest kImageListMaxFiles numbers are kept.
    for (int i = kImageListMaxFiles + 5; i >= 1; --i)
        save(QString::number(i) + " Icon" + QString::number(i) + ".png", dot);

    const ImageList images = ImageListLoad(folder);
    ASSERT_EQ(images.size(), kImageListMaxFiles);
    EXPECT_EQ(images.first().key, "Icon1");
    EXPECT_EQ(images.last().key, "Icon" + QString::number(kImageListMaxFiles));
}

TEST_F(IconListTest, FillAddsOneItemPerPictureInOrder)
{
    save("1 Birthday.png", picture(1));
    save("2 Car.png", picture(2));
    write("3 Bad.png", "x");
    save("4 Cat.png", picture(4));

    // Keys are "M" plus the picture's place in the loaded list, counted from 1. The unreadable
    // file is not counted, so Cat gets M3, not M4. ListView items are numbered from 1.
    IconListFill(ImageListLoad(folder), view);
    ASSERT_EQ(view->ListItemsCount(), 3);
    const struct {
        const char* key;
        const char* text;
        int colour;
    } items[] = {{"M1", "Birthday", 1}, {"M2", "Car", 2}, {"M3", "Cat", 4}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(view->ListItemKey(i), items[i - 1].key);
        EXPECT_EQ(view->ListItemText(i), items[i - 1].text);
        EXPECT_EQ(view->ListItemPicture(i).pixel(0, 0), picture(items[i - 1].colour).pixel(0, 0));
    }
}

TEST_F(IconListTest, FillKeepsWhatTheListViewHoldsAndSkipsKeysItHasAlready)
{
    // Items already in the view are kept. A picture whose "M" key is already taken is not added,
    // and keys still follow each picture's place. So with M2 taken, Rain is skipped while Sun and
    // Snow get M1 and M3, and filling a full view a second time adds nothing.
    const ImageList images = {{"Sun", picture(1)}, {"Rain", picture(2)}, {"Snow", picture(3)}};
    struct Case {
        const char* name;
        QList<QPair<QString, QString>> before;  // key, text
        QStringList keys;
        QStringList texts;
    } cases[] = {
        {"empty view", {}, {"M1", "M2", "M3"}, {"Sun", "Rain", "Snow"}},
        {"filled twice", {{"M1", "Sun"}, {"M2", "Rain"}, {"M3", "Snow"}}, {"M1", "M2", "M3"}, {"Sun", "Rain", "Snow"}},
        {"one key taken", {{"M2", "Other"}}, {"M2", "M1", "M3"}, {"Other", "Sun", "Snow"}},
        {"other keys", {{"A", "First"}}, {"A", "M1", "M2", "M3"}, {"First", "Sun", "Rain", "Snow"}},
    };
    for (const Case& c : cases) {
        view->ListItemsClear();
        for (const auto& [key, text] : c.before)
            view->ListItemAdd(key, text, picture(9));
        IconListFill(images, view);
        QStringList keys, texts;
        for (int i = 1; i <= view->ListItemsCount(); ++i) {
            keys.append(view->ListItemKey(i));
            texts.append(view->ListItemText(i));
        }
        EXPECT_EQ(keys, c.keys) << c.name;
        EXPECT_EQ(texts, c.texts) << c.name;
    }
}

TEST_F(IconListTest, MissingFolderOrEmptyListAddsNothing)
{
    // A missing folder, an empty folder and an empty path all give an empty list.
    EXPECT_TRUE(ImageListLoad(folder + "/missing").isEmpty());
    EXPECT_TRUE(ImageListLoad(folder).isEmpty());
    EXPECT_TRUE(ImageListLoad(QString()).isEmpty());

    view->ListItemAdd("K", "Kept", picture(1));
    IconListFill(ImageListLoad(folder + "/missing"), view);
    ASSERT_EQ(view->ListItemsCount(), 1);
    EXPECT_EQ(view->ListItemKey(1), "K");
    // A null list view is accepted and nothing is added.
    IconListFill({{"Sun", picture(1)}}, nullptr);  // no list view: nothing happens
}

}  // namespace
