/*
 * Checks the RTF writer by building Qt documents, writing them, and reading the bytes back to
 * compare text and formats; many checks also look for exact control words in the written bytes.
 * The local helpers count paragraph marks, build a family-and-size format, run the write-then-read
 * round trip and find the first image. Qt lengths become twips at 15 to one, as the checks show: a
 * margin of 96 goes out as \li1440, and an image 80 wide gets \picwgoal1200.
 */
#include "RtfTestSupport.h"

#include "platform/rtf/RtfFormat.h"
#include "platform/rtf/RtfImages.h"

#include <QBuffer>
#include <QImage>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QUrl>
#include <gtest/gtest.h>

#include <cctype>

using namespace tess;
using namespace tess::test::rtf;

namespace {

// Paragraph marks: \par not followed by more letters (\pard).
int parCount(const QByteArray& rtf)
{
    int n = 0;
    // Each search starts one past the last hit. A hit counts only when the buffer ends right after
    // it or the next byte is not a letter, so "\par}", "\par " and "\par\r\n" count while "\pard"
    // does not.
    for (qsizetype i = rtf.indexOf("\\par"); i >= 0; i = rtf.indexOf("\\par", i + 1)) {
        const qsizetype next = i + 4;
        if (next >= rtf.size() || !std::isalpha(uchar(rtf[next])))
            ++n;
    }
    return n;
}

QTextCharFormat charFormat(const QString& familyName, double points)
{
    QTextCharFormat f;
    f.setFontFamilies({familyName});
    f.setFontPointSize(points);
    return f;
}

std::unique_ptr<QTextDocument> roundTrip(const QTextDocument& doc, QByteArray* rtf = nullptr)
{
    // The written bytes are handed out on request, so a test can check the RTF text as well as
    // what reads back.
    const QByteArray written = RtfWriter::write(&doc);
    if (rtf)
        *rtf = written;
    return readRtf(written);
}

QTextImageFormat firstImage(const QTextDocument& doc)
{
    // Every fragment of every block is checked in document order; with no image, a default image
    // format is returned.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment().charFormat().toImageFormat();
    return QTextImageFormat();
}

}  // namespace

TEST(RtfWriter, CharacterFormatsRoundTrip)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    // Every run starts from the 12-point Georgia base and changes one property, so the checks on
    // the plain word show that no format spilled over.
    QTextCharFormat base = charFormat("Georgia", 12);
    c.insertText("plain ", base);
    QTextCharFormat f = base;
    f.setFontPointSize(10.5);
    c.insertText("half ", f);
    f = base;
    f.setFontWeight(QFont::Bold);
    c.insertText("bold ", f);
    f = base;
    f.setFontItalic(true);
    c.insertText("italic ", f);
    f = base;
    f.setFontUnderline(true);
    c.insertText("under ", f);
    f = base;
    f.setFontStrikeOut(true);
    c.insertText("struck ", f);
    f = base;
    f.setForeground(QColor(20, 106, 211));
    c.insertText("coloured ", f);
    f = charFormat("DejaVu Sans", 14);
    c.insertText("sans ", f);
    f = base;
    rtfSetCharOffset(f, 27, 12);  // the editor's superscript
    c.insertText("raised ", f);
    f = base;
    rtfSetCharOffset(f, -27, 12);
    c.insertText("lowered ", f);
    f = base;
    f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    c.insertText("sub", f);

    QByteArray rtf;
    const auto back = roundTrip(doc, &rtf);
    EXPECT_EQ(back->toPlainText(), doc.toPlainText());
    EXPECT_EQ(family(formatOf(*back, "plain")), "Georgia");
    EXPECT_DOUBLE_EQ(formatOf(*back, "plain").fontPointSize(), 12);
    EXPECT_DOUBLE_EQ(formatOf(*back, "half").fontPointSize(), 10.5);
    EXPECT_EQ(formatOf(*back, "bold").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(*back, "plain").fontWeight(), QFont::Normal);
    EXPECT_TRUE(formatOf(*back, "italic").fontItalic());
    EXPECT_TRUE(formatOf(*back, "under").fontUnderline());
    EXPECT_FALSE(formatOf(*back, "struck").fontUnderline());
    EXPECT_TRUE(formatOf(*back, "struck").fontStrikeOut());
    EXPECT_EQ(formatOf(*back, "coloured").foreground().color(), QColor(20, 106, 211));
    EXPECT_EQ(formatOf(*back, "plain").foreground().style(), Qt::NoBrush);
    EXPECT_EQ(family(formatOf(*back, "sans")), "DejaVu Sans");
    EXPECT_DOUBLE_EQ(formatOf(*back, "sans").fontPointSize(), 14);
    // 27 twips go out as \up3 (half points) and read back as 30.
    EXPECT_TRUE(rtf.contains("\\up3"));
    // 3 half points are 30 twips, and the sign carries through for the lowered word.
    EXPECT_EQ(rtfCharOffsetTwips(formatOf(*back, "raised"), 12), 30);
    EXPECT_EQ(rtfCharOffsetTwips(formatOf(*back, "lowered"), 12), -30);
    EXPECT_DOUBLE_EQ(formatOf(*back, "raised").fontPointSize(), 12);
    EXPECT_EQ(formatOf(*back, "sub").verticalAlignment(), QTextCharFormat::AlignSubScript);
}

TEST(RtfWriter, EscapesAndCodePage)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    // The text holds RTF's own special characters, characters that cp1252 has (é, €, curly
    // quotes), Cyrillic and CJK beyond it, an emoji outside the BMP, a tab, the line separator
    // U+2028 and a no-break space.
    c.insertText(QString::fromUtf8("a\\b{c}d café € “q” Привет 日本 😊\tx\u2028y\u00A0z"), charFormat("Arial", 12));
    QByteArray rtf;
    const auto back = roundTrip(doc, &rtf);
    EXPECT_EQ(back->toPlainText(), doc.toPlainText());
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(rtf.contains("a\\\\b\\{c\\}d"));
    // Characters in cp1252 go out as \' and their byte, for example € as \'80.
    EXPECT_TRUE(rtf.contains("caf\\'e9 \\'80 \\'93q\\'94"));
    EXPECT_TRUE(rtf.contains("\\u1055?"));
    EXPECT_TRUE(rtf.contains("\\u-10179?\\u-8694?"));
    EXPECT_TRUE(rtf.contains("\\tab"));
    // U+2028 is written as \line and the tab as \tab.
    EXPECT_TRUE(rtf.contains("\\line"));
    for (char ch : rtf)
        EXPECT_LT(uchar(ch), 0x80) << "RTF is 7-bit text";
}

TEST(RtfWriter, ParagraphFormatsRoundTrip)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    const QTextCharFormat cf = charFormat("Arial", 12);
    // A block is inserted only once the document has text, so the first paragraph uses the block
    // every document starts with.
    auto para = [&](const QString& text, QTextBlockFormat bf) {
        if (!doc.isEmpty())
            c.insertBlock();
        c.setBlockFormat(bf);
        c.insertText(text, cf);
    };
    QTextBlockFormat bf;
    para("left", bf);
    bf.setAlignment(Qt::AlignRight);
    para("right", bf);
    bf.setAlignment(Qt::AlignHCenter);
    para("centre", bf);
    bf.setAlignment(Qt::AlignJustify);
    para("justify", bf);
    bf = QTextBlockFormat();
    bf.setLeftMargin(96);
    bf.setRightMargin(48);
    bf.setTextIndent(24);
    para("indented", bf);
    bf = QTextBlockFormat();
    bf.setTopMargin(50 / 15.0);   // 50 twips: one step of the editor's panel
    bf.setBottomMargin(250 / 15.0);
    para("spaced", bf);
    // Each triple names a paragraph and the rule and value its spacing is built from. The same
    // list, plus the Qt-made paragraph, is checked again after the trip.
    for (auto [text, rule, value] : {std::tuple{"single", 0, 20}, {"double", 2, 40}, {"onefifteen", 5, 23},
                                      {"onequarter", 5, 25}, {"onehalf", 5, 30}, {"custom", 5, 70},
                                      {"atleast", 3, 300}, {"exactly", 4, 280}}) {
        bf = QTextBlockFormat();
        RtfLineSpacing::fromRule(rule, value).applyTo(bf);
        para(text, bf);
    }
    bf = QTextBlockFormat();
    // This is expected back as rule 5 with value 30, the same as "onehalf", since 150% of a line
    // is 1.5 × 20.
    bf.setLineHeight(150, QTextBlockFormat::ProportionalHeight);  // Qt's own, without the stored values
    para("qtproportional", bf);

    QByteArray rtf;
    const auto back = roundTrip(doc, &rtf);
    EXPECT_EQ(paragraphs(*back), paragraphs(doc));
    // Only the horizontal bits are compared; "left" must come back left even though it was written
    // with no alignment set.
    EXPECT_EQ(blockOf(*back, "right").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(blockOf(*back, "centre").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blockOf(*back, "justify").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_EQ(blockOf(*back, "left").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    const QTextBlockFormat ind = blockOf(*back, "indented").blockFormat();
    EXPECT_DOUBLE_EQ(ind.leftMargin(), 96);
    EXPECT_DOUBLE_EQ(ind.rightMargin(), 48);
    EXPECT_DOUBLE_EQ(ind.textIndent(), 24);
    // Qt's 24, 96 and 48 become 360, 1440 and 720 twips at 15 to one.
    EXPECT_TRUE(rtf.contains("\\fi360\\li1440\\ri720"));
    EXPECT_TRUE(rtf.contains("\\sb50\\sa250"));
    EXPECT_NEAR(blockOf(*back, "spaced").blockFormat().topMargin() * 15, 50, 1e-9);
    for (auto [text, rule, value] : {std::tuple{"single", 0, 20}, {"double", 2, 40}, {"onefifteen", 5, 23},
                                      {"onequarter", 5, 25}, {"onehalf", 5, 30}, {"custom", 5, 70},
                                      {"atleast", 3, 300}, {"exactly", 4, 280}, {"qtproportional", 5, 30}}) {
        const RtfLineSpacing s = RtfLineSpacing::of(blockOf(*back, text).blockFormat());
        EXPECT_EQ(s.rule(), rule) << text;
        EXPECT_EQ(s.value(), value) << text;
    }
    // 23 twentieths of a line go out as 276 with \slmult1. "exactly" is written as a negative \sl
    // and "atleast" as a positive one, both with \slmult0.
    EXPECT_TRUE(rtf.contains("\\sl276\\slmult1 onefifteen"));
    EXPECT_TRUE(rtf.contains("\\sl-280\\slmult0 exactly"));
    EXPECT_TRUE(rtf.contains("\\sl300\\slmult0 atleast"));
}

TEST(RtfWriter, BulletsAndNumbersInTheListTable)
{
    QTextDocument doc;
    doc.setHtml("<p>before</p><ul><li>one</li><li>two</li></ul><ol><li>first</li><li>second</li></ol><p>after</p>");
    QByteArray rtf;
    const auto back = roundTrip(doc, &rtf);
    EXPECT_EQ(paragraphs(*back), QStringList({"before", "one", "two", "first", "second", "after"}));
    // The bullet is the \'B7 of a Symbol font.
    EXPECT_TRUE(rtf.contains("\\fcharset2 Symbol;"));
    // Each list is a list of the list table of its own, the bullets' with a bullet level;
    // its items name it and carry their label for readers that have no lists.
    EXPECT_TRUE(rtf.contains("{\\*\\listtable\r\n{\\list\\listtemplateid1\\listsimple1{\\listlevel\\levelnfc23"));
    EXPECT_TRUE(rtf.contains("{\\list\\listtemplateid2\\listsimple1{\\listlevel\\levelnfc0"));
    EXPECT_TRUE(rtf.contains("{\\listoverride\\listid1\\listoverridecount0\\ls1}{\\listoverride\\listid2"));
    // Each item's label and a tab come before its list reference (\ls1, level 0), and the second
    // numbered item carries " 2.".
    EXPECT_TRUE(rtf.contains("\\'B7\\tab}\\ls1\\ilvl0"));
    EXPECT_TRUE(rtf.contains(" 2.\\tab}\\ls2\\ilvl0"));
    EXPECT_FALSE(rtf.contains("\\pnlvlbody"));
    EXPECT_FALSE(rtf.contains("\\pnlvlblt"));
    ASSERT_NE(blockOf(*back, "one").textList(), nullptr);
    // Both bullet items must come back in one list, not in a list each.
    EXPECT_EQ(blockOf(*back, "one").textList(), blockOf(*back, "two").textList());
    EXPECT_EQ(blockOf(*back, "one").textList()->format().style(), QTextListFormat::ListDisc);
    ASSERT_NE(blockOf(*back, "first").textList(), nullptr);
    EXPECT_EQ(blockOf(*back, "first").textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(blockOf(*back, "first").textList()->itemText(blockOf(*back, "second")), "2.");
    EXPECT_EQ(blockOf(*back, "after").textList(), nullptr);
    EXPECT_EQ(blockOf(*back, "before").textList(), nullptr);
    // Qt's indent of one level (40 units) is the left indent; the bullet hangs before it.
    EXPECT_DOUBLE_EQ(blockOf(*back, "one").blockFormat().leftMargin(), 40);

    // And a bulleted note read from RTF writes its own indents back.
    const auto note = readRtf("{\\rtf1{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\fi-200\\li500 item\\par}");
    const QByteArray again = RtfWriter::write(note.get());
    EXPECT_TRUE(again.contains("\\fi-200\\li500")) << again.constData();
}

TEST(RtfWriter, PicturesAsPngWithGoalSizes)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    QTextDocument doc;
    doc.addResource(QTextDocument::ImageResource, QUrl("mem:green"), image);
    QTextCursor c(&doc);
    c.insertText("x");
    QTextImageFormat f;
    f.setName("mem:green");
    f.setWidth(80);
    f.setHeight(40);
    c.insertImage(f);
    c.insertText("y");

    QByteArray rtf;
    const auto back = roundTrip(doc, &rtf);
    // The image is 40×20 but shown at 80×40. \picw and \pich hold its pixels, and the goals are 80
    // × 15 = 1200 and 40 × 15 = 600 twips.
    EXPECT_TRUE(rtf.contains("{\\pict\\pngblip\\picw40\\pich20\\picwgoal1200\\pichgoal600"));
    EXPECT_EQ(back->toPlainText(), doc.toPlainText());
    const QTextImageFormat g = firstImage(*back);
    EXPECT_DOUBLE_EQ(g.width(), 80);
    EXPECT_DOUBLE_EQ(g.height(), 40);
    // The picture is stored as a resource under the name the reader put in the format, and its
    // bytes must decode to the original 40×20 green image.
    const QVariant data = RtfImages::find(back.get(), g.name());
    QImage read;
    read.loadFromData(data.toByteArray());
    EXPECT_EQ(read.size(), QSize(40, 20));
    EXPECT_EQ(QColor(read.pixel(1, 1)), QColor(Qt::green));

    // Without a size the picture's own size is the goal; a missing picture is left out.
    QTextDocument plain;
    plain.addResource(QTextDocument::ImageResource, QUrl("mem:green"), image);
    QTextCursor pc(&plain);
    pc.insertImage("mem:green");
    pc.insertImage("mem:missing");
    const QByteArray out = RtfWriter::write(&plain);
    // With no size given, the 40×20 image gets goals of 40 × 15 = 600 and 20 × 15 = 300.
    EXPECT_TRUE(out.contains("\\picwgoal600\\pichgoal300"));
    // Only one \pict appears for the two images, because the missing resource writes nothing.
    EXPECT_EQ(out.count("{\\pict"), 1);

    // JPEG data read from RTF goes out as JPEG, unchanged.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    const auto withJpeg = readRtf("{\\rtf1 {\\pict\\jpegblip\\picwgoal600\\pichgoal300 " + jpeg.toHex() + "}}");
    const QByteArray jpegOut = RtfWriter::write(withJpeg.get());
    EXPECT_TRUE(jpegOut.contains("\\jpegblip"));
    // The first 64 JPEG bytes, in hex, must appear in the output exactly as they came in.
    EXPECT_TRUE(jpegOut.contains(jpeg.left(64).toHex()));
}

TEST(RtfWriter, SelectionAndFragment)
{
    const auto doc = readRtf("{\\rtf1\\pard\\qc Hello {\\b bold} world\\par\\pard second line\\par third\\par}");
    ASSERT_EQ(paragraphs(*doc), QStringList({"Hello bold world", "second line", "third"}));

    // Inside one paragraph: no paragraph mark, so pasting joins the text.
    QTextCursor sel(doc.get());
    // In "Hello bold world", positions 6 to 10 hold exactly "bold".
    sel.setPosition(6);
    sel.setPosition(10, QTextCursor::KeepAnchor);
    const QByteArray part = RtfWriter::writeSelection(sel);
    EXPECT_EQ(parCount(part), 0);
    QTextDocument target;
    target.setPlainText("[]");
    QTextCursor at(&target);
    at.setPosition(1);
    RtfReader::insert(part, at);
    EXPECT_EQ(target.toPlainText(), "[bold]");
    EXPECT_EQ(formatOf(target, "bold").fontWeight(), QFont::Bold);

    // Across paragraphs, the mark inside the selection is written.
    sel.setPosition(11);
    sel.setPosition(doc->findBlockByNumber(1).position() + 6, QTextCursor::KeepAnchor);
    const QByteArray across = RtfWriter::writeSelection(sel);
    EXPECT_EQ(parCount(across), 1) << across.constData();
    EXPECT_EQ(RtfReader::plainText(across), "world\nsecond");

    // A fragment writes the same.
    const QTextDocumentFragment fragment(sel);
    // The fragment is written against the source document and must give the same two paragraphs.
    EXPECT_EQ(RtfReader::plainText(RtfWriter::write(fragment, doc.get())), "world\nsecond");

    // No selection: an empty document.
    QTextCursor none(doc.get());
    // A cursor with no selection writes a document with no text that still looks like RTF.
    EXPECT_EQ(RtfReader::plainText(RtfWriter::writeSelection(none)), "");
    EXPECT_TRUE(RtfReader::looksLikeRtf(RtfWriter::writeSelection(none)));
}

TEST(RtfWriter, WholeDocumentEndsWithAParagraphMarkThatReadsBackAsNone)
{
    QTextDocument doc;
    // "one\ntwo\n" makes three blocks, the last one empty, and each gets a \par. Reading them back
    // gives three paragraphs, so the final mark ends the last block without opening a fourth.
    doc.setPlainText("one\ntwo\n");
    const QByteArray rtf = RtfWriter::write(&doc);
    EXPECT_EQ(parCount(rtf), 3);
    EXPECT_EQ(paragraphs(*readRtf(rtf)), QStringList({"one", "two", ""}));

    QTextDocument empty;
    // An empty document still reads back as one empty paragraph.
    EXPECT_EQ(paragraphs(*readRtf(RtfWriter::write(&empty))), QStringList({""}));
}

TEST(RtfWriter, RoundTripIsStable)
{
    // Reading what we wrote and writing it again gives the same bytes.
    const auto doc = readRtf(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Georgia;}{\\f1 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
        "\\pard\\qc\\sb100\\sa50\\sl276\\slmult1\\f0\\fs25 Title {\\b\\cf1 red}\\par"
        "\\pard{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\fi-360\\li720\\f1\\fs20 item \\up4 up\\up0\\par"
        "\\pard\\li300\\ri200\\fi100\\sl-300\\slmult0 last\\par}");
    // The second write is compared with the first, not with the hand-written input, because the
    // writer need not repeat its input's spelling.
    const QByteArray first = RtfWriter::write(doc.get());
    const auto again = readRtf(first);
    EXPECT_EQ(RtfWriter::write(again.get()), first);
}

TEST(RtfWriter, TablesOfQtDocumentsAreFlattened)
{
    QTextDocument doc;
    doc.setHtml("<p>above</p><table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table><p>below</p>");
    const QByteArray rtf = RtfWriter::write(&doc);
    QString text = RtfReader::plainText(rtf);
    // U+FDD0 and U+FDD1 are Qt's start- and end-of-frame marks (QTextBeginningOfFrame,
    // QTextEndOfFrame), and the table's cells must not leak them into the text.
    EXPECT_FALSE(text.contains(QChar(0xFDD0)));
    EXPECT_FALSE(text.contains(QChar(0xFDD1)));
    // Line breaks are removed before comparing, so the check is only that the cells come out in
    // row order between the two paragraphs.
    text.remove(QLatin1Char('\n'));
    EXPECT_EQ(text, "aboveabcdbelow");
}
