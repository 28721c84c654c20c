#include "forms/DesignTable.h"
#include "forms/RichTextBox.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace tess;

namespace {

const QByteArray kBoldWorld = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Hello \\b World\\b0\\par}";

// A 2 x 2 red PNG picture inside RTF.
QByteArray rtfWithPicture()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "{\\rtf1\\ansi A{\\pict\\pngblip\\picw2\\pich2 " + png.toHex() + "}B\\par}";
}

int imageCount(const QTextDocument* doc)
{
    int n = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            n += it.fragment().charFormat().isImageFormat() ? 1 : 0;
    return n;
}

class RichTextBoxTest : public ::testing::Test {
protected:
    RichTextBox* makeBox()
    {
        auto* box = new RichTextBox(parent.get());
        box->applyDesign({.kind = Kind::Custom, .name = "rtbPAGEBOX", .width = 4000, .height = 2000,
                          .font = FontDesign{"Georgia", 12}});
        return box;
    }
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    RichTextBox* box = makeBox();
};

}  // namespace

TEST_F(RichTextBoxTest, LineBreaksAreOneCharacterInTextAndSelection)
{
    box->setText("one\ntwo\nthree");
    EXPECT_EQ(box->Text(), "one\ntwo\nthree");
    box->select(2, 3);
    EXPECT_EQ(box->SelStart(), 2);
    EXPECT_EQ(box->SelLength(), 3);
    EXPECT_EQ(box->SelText(), "e\nt");
    // Selections are held within the text.
    box->select(10, 50);
    EXPECT_EQ(box->SelStart(), 10);
    EXPECT_EQ(box->SelLength(), 3);
    box->select(-4, 2);
    EXPECT_EQ(box->SelStart(), 0);
    box->setSelText("ONE");
    EXPECT_EQ(box->Text(), "ONEe\ntwo\nthree");
    EXPECT_EQ(box->SelStart(), 3);
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(box->document()->defaultFont().family(), "Georgia");
}

TEST_F(RichTextBoxTest, SelectionFormatsAreMixedOrOneValue)
{
    box->setTextRTF(kBoldWorld);
    EXPECT_EQ(box->Text(), "Hello World");
    box->select(0, 11);
    EXPECT_EQ(box->SelBold(), std::nullopt);
    EXPECT_EQ(box->SelFontName(), "Arial");
    EXPECT_EQ(box->SelFontSize(), 12.0);
    box->select(6, 5);
    EXPECT_EQ(box->SelBold(), true);
    box->select(2, 0);  // the caret: the format of the text before it
    EXPECT_EQ(box->SelBold(), false);
    EXPECT_EQ(box->SelItalic(), false);

    box->select(0, 5);
    box->setSelColor(255);
    box->setSelItalic(true);
    EXPECT_EQ(box->SelColor(), 255);
    EXPECT_EQ(box->SelItalic(), true);
    box->select(0, 11);
    EXPECT_EQ(box->SelColor(), std::nullopt);
    EXPECT_EQ(box->SelItalic(), std::nullopt);
}

TEST_F(RichTextBoxTest, SelectionRtfCarriesFormatsAndPicturesToAnotherBox)
{
    box->setTextRTF(rtfWithPicture());
    ASSERT_EQ(imageCount(box->document()), 1);
    box->select(0, box->Text().size());
    RichTextBox* other = makeBox();
    other->setSelRTF(box->SelRTF());
    EXPECT_EQ(other->Text(), box->Text());
    EXPECT_EQ(imageCount(other->document()), 1);

    // And through the whole-text RTF of the second box into a third.
    RichTextBox* third = makeBox();
    third->setTextRTF(other->TextRTF());
    EXPECT_EQ(imageCount(third->document()), 1);
    EXPECT_EQ(third->Text(), box->Text());
}

TEST_F(RichTextBoxTest, ClipboardCarriesRtfAndPasteTakesItFirst)
{
    box->setTextRTF(kBoldWorld);
    box->select(6, 5);
    box->editor()->copy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied->hasFormat("text/rtf"));
    EXPECT_TRUE(copied->data("text/rtf").startsWith("{\\rtf"));

    // RTF wins over the plain text offered next to it.
    auto* mixed = new QMimeData;
    mixed->setData("text/rtf", "{\\rtf1\\ansi Hello \\b World\\b0}");
    mixed->setText("plain words");
    QApplication::clipboard()->setMimeData(mixed);
    RichTextBox* other = makeBox();
    other->editor()->paste();
    EXPECT_EQ(other->Text(), "Hello World");
    other->select(6, 5);
    EXPECT_EQ(other->SelBold(), true);

    // A picture on the clipboard comes in as a picture that RTF keeps.
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QApplication::clipboard()->setImage(image);
    other->select(0, 0);
    other->editor()->paste();
    EXPECT_EQ(imageCount(other->document()), 1);
    RichTextBox* third = makeBox();
    third->setTextRTF(other->TextRTF());
    EXPECT_EQ(imageCount(third->document()), 1);
}

TEST_F(RichTextBoxTest, OneSelChangePerKeystrokeAndForADeleteThatMovesNothing)
{
    box->setText("abc");
    box->select(3, 0);
    QSignalSpy sel(box, &RichTextBox::SelChange);
    QSignalSpy change(box, &RichTextBox::Change);
    QTest::keyClick(box->editor(), Qt::Key_X);
    EXPECT_EQ(sel.count(), 1);
    EXPECT_EQ(change.count(), 1);
    box->select(0, 0);
    sel.clear();
    QTest::keyClick(box->editor(), Qt::Key_Delete);
    EXPECT_EQ(box->Text(), "bcx");
    EXPECT_EQ(sel.count(), 1);
    QTest::keyClick(box->editor(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(sel.count(), 2);
}
