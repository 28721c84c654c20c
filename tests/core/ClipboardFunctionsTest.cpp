/*
 * Checks that ClipboardStore takes the clipboard's contents off the clipboard, keeping a picture
 * in the picSTORE box of mdb_STR, and that ClipboardRestore puts them back. Each test fills the
 * clipboard, stores it, puts on text of the program's own, restores, and then checks which formats
 * are there. SetUp clears the clipboard and picSTORE, and TearDown clears the clipboard again, so
 * no test sees data from another.
 */
#include "core/ClipboardFunctions.h"
#include "support/QtPrinters.h"

#include "WindowTestForms.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>


using namespace tess;

namespace {

const QByteArray kRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello {\\b bold} world\\par}";

QImage picture(QColor colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class ClipboardFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clipboard()->clear();
        store = form<mdb_STR>()->control<PictureBox>("picSTORE");
        // A null picture means nothing is stored yet; after storing plain text it is still null,
        // as the first test checks.
        store->setPicture(QImage());
    }
    void TearDown() override { clipboard()->clear(); }

    static QClipboard* clipboard() { return QGuiApplication::clipboard(); }
    // The clipboard's formats; none for an emptied clipboard, which may hold no data at all.
    static QStringList formats()
    {
        const QMimeData* data = clipboard()->mimeData();
        return data ? data->formats() : QStringList();
    }
    static bool hasFormat(const QString& type) { return formats().contains(type); }
    static bool hasImage() { return !clipboard()->image().isNull(); }

    PictureBox* store = nullptr;
};

TEST_F(ClipboardFunctionsTest, PlainTextComesBackAsPlainText)
{
    clipboard()->setText("just text");
    ClipboardStore();
    EXPECT_FALSE(hasFormat("text/plain"));
    EXPECT_TRUE(store->Picture().isNull());

    // This text must be gone after the restore, replaced by what was stored.
    clipboard()->setText("the program's own use");
    ClipboardRestore();
    EXPECT_EQ(clipboard()->text(), "just text");
    EXPECT_FALSE(hasFormat(RichTextMimeType()));
    EXPECT_FALSE(hasImage());
}

TEST_F(ClipboardFunctionsTest, RichTextWithAPictureComesBackAsRichTextOnly)
{
    // QClipboard::setMimeData takes ownership of the QMimeData, so it is not deleted here.
    auto* data = new QMimeData;
    data->setData(RichTextMimeType(), kRtf);
    data->setText("Hello bold world");
    data->setImageData(picture(Qt::red));
    clipboard()->setMimeData(data);

    ClipboardStore();
    // Storing leaves no format at all on the clipboard, while the 8 by 6 picture lands in
    // picSTORE.
    EXPECT_TRUE(formats().isEmpty());
    EXPECT_EQ(store->Picture().size(), QSize(8, 6));

    // The restore brings back the RTF bytes unchanged and the plain text, but not the picture,
    // even though picSTORE still holds one.
    ClipboardRestore();
    ASSERT_TRUE(hasFormat(RichTextMimeType()));
    EXPECT_EQ(clipboard()->mimeData()->data(RichTextMimeType()), kRtf);
    // Only the trimmed text is compared, so blanks around the restored text do not fail the check.
    EXPECT_EQ(clipboard()->text().trimmed(), "Hello bold world");
    EXPECT_FALSE(hasImage());
}

TEST_F(ClipboardFunctionsTest, PictureComesBackAsAPicture)
{
    clipboard()->setImage(picture(Qt::blue));
    ClipboardStore();
    EXPECT_FALSE(hasImage());

    ClipboardRestore();
    const QImage back = clipboard()->image();
    ASSERT_EQ(back.size(), QSize(8, 6));
    // The picture is one colour, so any inner pixel such as (3, 3) shows the fill.
    EXPECT_EQ(back.pixelColor(3, 3), QColor(Qt::blue));
    EXPECT_FALSE(hasFormat("text/plain"));

    // What picSTORE holds when the clipboard is restored is what comes back.
    store->setPicture(picture(Qt::green));
    // No ClipboardStore runs between the two restores, so the green picture can only come from
    // what picSTORE holds at this call.
    ClipboardRestore();
    EXPECT_EQ(clipboard()->image().pixelColor(3, 3), QColor(Qt::green));
}

TEST_F(ClipboardFunctionsTest, EmptyClipboardComesBackEmpty)
{
    ClipboardStore();
    // The clipboard was empty when stored, so the restore removes this text and leaves no format.
    clipboard()->setText("the program's own use");
    ClipboardRestore();
    EXPECT_TRUE(formats().isEmpty());
}

}  // namespace
