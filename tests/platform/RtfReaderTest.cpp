/*
 * Tests for the RTF reader and its picture store, checked through Qt text documents. Most tests
 * turn an RTF string into a document with readRtf, RtfReader::plainText, RtfReader::insert or
 * RtfReader::read. They then check the blocks, character formats, lists and line spacing that come
 * out, comparing lengths against twips at 20 per point and 96 pixels per inch. Pictures are stored
 * under a name through RtfImages. The name sits in the image format, so tests find the first image
 * fragment and then fetch its data back from the store by that name.
 */
#include "RtfTestSupport.h"

#include "platform/rtf/RtfFormat.h"
#include "platform/rtf/RtfImages.h"

#include <QBuffer>
#include <QImage>
#include <QTextList>
#include <QUrl>
#include <gtest/gtest.h>

using namespace tess;
using namespace tess::test::rtf;

namespace {

// Lower-case hex digits without separators, the form a \pict group carries its data in when there
// is no \bin.
QByteArray hex(const QByteArray& bytes) { return bytes.toHex(); }

// Encodes a solid-colour image of the given size as PNG bytes in memory, so picture tests need no
// files.
QByteArray pngBytes(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

// Walks blocks in document order and each block's fragments in turn, so with several pictures the
// earliest one is returned. Returns a default QTextImageFormat, which is not valid, when the
// document holds no image; tests check isValid before using it.
QTextImageFormat firstImage(const QTextDocument& doc)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return it.fragment().charFormat().toImageFormat();
    return QTextImageFormat();
}

// The store may hand back either a decoded QImage or raw encoded bytes, so both forms are turned
// into a QImage. A null image comes back when neither form decodes.
QImage imageOf(const QTextDocument& doc, const QTextImageFormat& f)
{
    const QVariant v = RtfImages::find(&doc, f.name());
    if (v.userType() == QMetaType::QImage)
        return v.value<QImage>();
    QImage image;
    image.loadFromData(v.toByteArray());
    return image;
}

}  // namespace

namespace {

// A document that looks its pictures up in the picture store through RtfImages::find,
// itself included, as a copy of a note does.
class StoreLookingDocument : public QTextDocument {
protected:
    // Counts every call, then answers image lookups by going back into RtfImages::find with this
    // same document. This builds the loop that the test below checks ends.
    QVariant loadResource(int type, const QUrl& name) override
    {
        ++asked;
        return type == ImageResource ? RtfImages::find(this, name.toString()) : QVariant();
    }

public:
    // Number of times the document's own resource lookup was entered; the test only needs it to be
    // above zero.
    int asked = 0;
};

}  // namespace

// A lookup that comes back through the document's own resource lookup asks the document
// once and then reads the store (it went round without end before, until the stack ran out).
TEST(RtfImages, ALookupThatComesBackThroughTheDocumentEnds)
{
    // The picture is stored under a name first, so the lookup that loops back through the document
    // still has data to return.
    const QByteArray png = pngBytes(3, 2, Qt::red);
    RtfImages::put("rtfimage:come-back", png);
    StoreLookingDocument doc;
    EXPECT_EQ(RtfImages::find(&doc, "rtfimage:come-back").toByteArray(), png);
    EXPECT_EQ(doc.resource(QTextDocument::ImageResource, QUrl("rtfimage:come-back")).toByteArray(), png);
    // A name that was never put must come back as an invalid QVariant, not as an endless round of
    // lookups.
    EXPECT_FALSE(RtfImages::find(&doc, "rtfimage:nowhere").isValid());
    EXPECT_GT(doc.asked, 0);  // the document's own lookup was asked, and came back
}

// Leading bytes, spaces and a line break before the opening brace are still accepted; empty input
// and text with no RTF header are not.
TEST(RtfReader, RecognisesRtf)
{
    EXPECT_TRUE(RtfReader::looksLikeRtf("{\\rtf1 x}"));
    EXPECT_TRUE(RtfReader::looksLikeRtf("\xEF\xBB\xBF  \r\n{\\rtf1\\ansi}"));
    EXPECT_FALSE(RtfReader::looksLikeRtf("plain text"));
    EXPECT_FALSE(RtfReader::looksLikeRtf(""));
}

TEST(RtfReader, CharacterFormats)
{
    // Sizes are in half-points, so \fs21 gives 10.5 pt and \fs24 gives 12 pt. \cf numbers index
    // the colour table, whose first entry is empty, so \cf1 is red and \cf2 is the second colour.
    const auto doc = readRtf(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}"
        "\\pard\\f1\\fs21 half\\fs24  \\b bold\\b0  \\i italic\\i0  \\ul under\\ulnone  \\strike struck\\strike0  "
        "\\cf1 red\\cf0  \\cf2 blue\\cf0  \\f0 times\\par}");
    EXPECT_EQ(doc->toPlainText(), "half bold italic under struck red blue times");
    const QTextCharFormat half = formatOf(*doc, "half");
    EXPECT_EQ(family(half), "Arial");
    EXPECT_DOUBLE_EQ(half.fontPointSize(), 10.5);
    EXPECT_FALSE(half.fontWeight() > QFont::Normal);
    EXPECT_EQ(formatOf(*doc, "bold").fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatOf(*doc, "italic").fontItalic());
    EXPECT_FALSE(formatOf(*doc, "bold").fontItalic());
    EXPECT_TRUE(formatOf(*doc, "under").fontUnderline());
    EXPECT_TRUE(formatOf(*doc, "struck").fontStrikeOut());
    EXPECT_EQ(formatOf(*doc, "red").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatOf(*doc, "blue").foreground().color(), QColor(0, 128, 255));
    // Colour 0 leaves the foreground unset rather than black, so its brush style is NoBrush.
    EXPECT_EQ(formatOf(*doc, "times").foreground().style(), Qt::NoBrush);  // \cf0 is "auto"
    EXPECT_EQ(family(formatOf(*doc, "times")), "Times New Roman");
    EXPECT_DOUBLE_EQ(formatOf(*doc, "times").fontPointSize(), 12.0);
}

TEST(RtfReader, RaisedAndLoweredTextKeepsItsSize)
{
    const auto doc = readRtf("{\\rtf1\\ansi\\fs24 base \\up6 up\\up0  \\dn3 down\\dn0  \\super sup\\nosupersub}");
    const QTextCharFormat up = formatOf(*doc, "up");
    EXPECT_DOUBLE_EQ(up.fontPointSize(), 12.0);
    EXPECT_EQ(up.verticalAlignment(), QTextCharFormat::AlignNormal);
    // 3 pt times 20 twips per point gives 60. The raw twips are kept in a property so the value
    // can be written back out exactly.
    EXPECT_EQ(up.intProperty(RtfProperty::CharOffset), 60);  // 3 points in twips
    // The shown offset is relative to the 12 pt size: 3 / 12 is 25 percent. The size itself stays
    // at 12 rather than shrinking the way superscript does.
    EXPECT_NEAR(up.baselineOffset(), 25.0, 0.01);            // 3 of 12 points
    const QTextCharFormat down = formatOf(*doc, "down");
    // 1.5 pt lowered is -30 twips.
    EXPECT_EQ(down.intProperty(RtfProperty::CharOffset), -30);
    EXPECT_LT(down.baselineOffset(), 0);
    EXPECT_DOUBLE_EQ(down.fontPointSize(), 12.0);
    EXPECT_EQ(formatOf(*doc, "base").baselineOffset(), 0);
    EXPECT_EQ(formatOf(*doc, "sup").verticalAlignment(), QTextCharFormat::AlignSuperScript);
}

TEST(RtfReader, GroupsScopeCharacterFormats)
{
    // A closing brace restores the formats in force when its group opened, so d loses the italic
    // from c and e loses the bold. \plain then resets whatever is left.
    const auto doc = readRtf("{\\rtf1 a{\\b b{\\i c}d}e\\plain f}");
    EXPECT_EQ(doc->toPlainText(), "abcdef");
    EXPECT_EQ(formatOf(*doc, "a").fontWeight(), QFont::Normal);
    EXPECT_EQ(formatOf(*doc, "b").fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatOf(*doc, "c").fontItalic());
    EXPECT_FALSE(formatOf(*doc, "d").fontItalic());
    EXPECT_EQ(formatOf(*doc, "e").fontWeight(), QFont::Normal);
}

TEST(RtfReader, CodePagesAndUnicode)
{
    // Windows-1252 by default, the document's \ansicpg, a font's \fcharset and \cpg.
    EXPECT_EQ(RtfReader::plainText("{\\rtf1\\ansi caf\\'e9 \\'80 \\'93q\\'94}"), QString::fromUtf8("café € “q”"));
    // \ansicpg changes the code page that \' escapes are read in for the whole document.
    EXPECT_EQ(RtfReader::plainText("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}"), QString::fromUtf8("Привет"));
    // A font's \fcharset overrides the document code page only while that font is selected; the
    // \f0 text still reads in the document's code page.
    EXPECT_EQ(RtfReader::plainText("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}"
                                   "\\f0 caf\\'e9 \\f1\\'cc\\'e8\\'f0}"),
              QString::fromUtf8("café Мир"));
    EXPECT_EQ(RtfReader::plainText("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset238 Arial CE;}}\\f0 \\'8ae\\'9atina \\'b3\\'f3d\\'9f}"),
              QString::fromUtf8("Šeština łódź"));
    EXPECT_EQ(RtfReader::plainText("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset161 Greek;}}\\f0 \\'e1\\'e2\\'e3}"),
              QString::fromUtf8("αβγ"));
    // \cpg on a font entry selects its code page directly, without going through a charset number.
    EXPECT_EQ(RtfReader::plainText("{\\rtf1\\ansi{\\fonttbl{\\f0\\cpg1253 Greek;}}\\f0 \\'e1}"), QString::fromUtf8("α"));
    // \mac and \pc select other default code pages, so the same escape stands for a different
    // character under each.
    EXPECT_EQ(RtfReader::plainText("{\\rtf1\\mac \\'8e}"), QString::fromUtf8("é"));
    EXPECT_EQ(RtfReader::plainText("{\\rtf1\\pc \\'82}"), QString::fromUtf8("é"));
    // A double-byte code page: Shift-JIS, escaped and raw trail bytes.
    EXPECT_EQ(RtfReader::plainText("{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 \\'93\\'fa\\'96\\'7b}"),
              QString::fromUtf8("日本"));
    // \u with its fallback characters skipped per \uc; negative values; groups end skipping.
    EXPECT_EQ(RtfReader::plainText("{\\rtf1 \\u8364\\'80 \\uc2\\u8212--x\\uc0\\u1046 y}"), QString::fromUtf8("€ —xЖy"));
    EXPECT_EQ(RtfReader::plainText("{\\rtf1 \\u-3913?}"), QString(QChar(char16_t(65536 - 3913))));
    EXPECT_EQ(RtfReader::plainText("{\\rtf1\\uc3 {\\u1046}ab}"), QString::fromUtf8("Жab"));
    // Surrogate pairs written as two \u.
    EXPECT_EQ(RtfReader::plainText("{\\rtf1 \\u-10179?\\u-8694?}"), QString::fromUtf8("😊"));
    // \upr: the Unicode half wins.
    EXPECT_EQ(RtfReader::plainText("{\\rtf1 {\\upr{ansi ?}{\\*\\ud{\\u1046 }}}}"), QString::fromUtf8("Ж"));
    // Escaped specials.
    EXPECT_EQ(readRtf("{\\rtf1 a\\\\b\\{c\\}\\~d\\_e\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet}")->begin().text(),
              QString::fromUtf8("a\\b{c}\u00A0d\u2011e—–‘’“”•"));
}

TEST(RtfReader, ParagraphFormats)
{
    // Indents and spacing are in twips and come out in pixels at 96 per inch: \li1440 gives 96,
    // \ri720 gives 48, \fi-360 gives -24, \sb240 gives 16 and \sa120 gives 8.
    const auto doc = readRtf(
        "{\\rtf1\\ansi"
        "\\pard\\ql left\\par"
        "\\pard\\qr right\\par"
        "\\pard\\qc centre\\par"
        "\\pard\\qj justify\\par"
        "\\pard\\li1440\\ri720\\fi-360 indented\\par"
        "\\pard\\sb240\\sa120 spaced\\par"
        "\\pard plain}");
    EXPECT_EQ(paragraphs(*doc), QStringList({"left", "right", "centre", "justify", "indented", "spaced", "plain"}));
    EXPECT_EQ(blockOf(*doc, "left").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(blockOf(*doc, "right").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(blockOf(*doc, "centre").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blockOf(*doc, "justify").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    const QTextBlockFormat ind = blockOf(*doc, "indented").blockFormat();
    EXPECT_DOUBLE_EQ(ind.leftMargin(), 96);
    EXPECT_DOUBLE_EQ(ind.rightMargin(), 48);
    EXPECT_DOUBLE_EQ(ind.textIndent(), -24);
    const QTextBlockFormat sp = blockOf(*doc, "spaced").blockFormat();
    EXPECT_DOUBLE_EQ(sp.topMargin(), 16);
    EXPECT_DOUBLE_EQ(sp.bottomMargin(), 8);
    EXPECT_DOUBLE_EQ(blockOf(*doc, "plain").blockFormat().leftMargin(), 0);
}

TEST(RtfReader, ParagraphPropertiesAreThoseInForceAtTheMark)
{
    // The last paragraph has no mark: it takes what is in force at the end.
    const auto doc = readRtf("{\\rtf1 \\pard first\\qc\\par second\\par\\pard\\qr third}");
    EXPECT_EQ(paragraphs(*doc), QStringList({"first", "second", "third"}));
    EXPECT_EQ(blockOf(*doc, "first").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blockOf(*doc, "second").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blockOf(*doc, "third").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(RtfReader, FinalParagraphMarkEndsTheDocument)
{
    // The rich-edit control ends a document with \par; it does not add a paragraph.
    EXPECT_EQ(paragraphs(*readRtf("{\\rtf1 one\\par two\\par\r\n}")), QStringList({"one", "two"}));
    // Only the last \par before the closing brace is dropped. A second mark still leaves an empty
    // paragraph after one.
    EXPECT_EQ(paragraphs(*readRtf("{\\rtf1 one\\par\\par}")), QStringList({"one", ""}));
    EXPECT_EQ(paragraphs(*readRtf("{\\rtf1 one\\par two}")), QStringList({"one", "two"}));
    // \line becomes a Unicode line separator inside the same block, not a new paragraph, and \tab
    // becomes a tab character.
    EXPECT_EQ(paragraphs(*readRtf("{\\rtf1 one\\line two\\tab three}")), QStringList({QString("one\u2028two\tthree")}));
}

TEST(RtfReader, LineSpacingIsKeptAsWritten)
{
    // With \slmult1, \sl is a multiple of 240, which is single spacing. With \slmult0, a negative
    // \sl is an exact height and a positive one is a minimum, both in twips.
    const auto doc = readRtf(
        "{\\rtf1 \\pard single\\par"
        "\\pard\\sl240\\slmult1 one\\par"
        "\\pard\\sl276\\slmult1 onefifteen\\par"
        "\\pard\\sl300\\slmult1 onequarter\\par"
        "\\pard\\sl360\\slmult1 onehalf\\par"
        "\\pard\\sl480\\slmult1 double\\par"
        "\\pard\\sl-360\\slmult0 exactly\\par"
        "\\pard\\sl432\\slmult0 atleast\\par"
        "\\pard\\sl250\\slmult1 odd\\par}");
    // rule and value are the editor's view: for multiples, value counts twentieths of a line. type
    // and height are what the Qt block shows.
    struct Case { const char* text; int sl; int slmult; int rule; int value; QTextBlockFormat::LineHeightTypes type; double height; };
    // onefifteen: 276 / 240 = 1.15, so 115 percent and value 23. exactly: 360 twips gives a fixed
    // 24 px. atleast: 432 twips gives a minimum of 28.8 px. odd: 250 / 240 gives about 104.17
    // percent and value 20.83, which rounds to 21.
    const Case cases[] = {
        {"single", 0, 0, RtfLineSpacing::Single, 20, QTextBlockFormat::SingleHeight, 0},
        {"one", 240, 1, RtfLineSpacing::Single, 20, QTextBlockFormat::ProportionalHeight, 100},
        {"onefifteen", 276, 1, RtfLineSpacing::Multiple, 23, QTextBlockFormat::ProportionalHeight, 115},
        {"onequarter", 300, 1, RtfLineSpacing::Multiple, 25, QTextBlockFormat::ProportionalHeight, 125},
        {"onehalf", 360, 1, RtfLineSpacing::Multiple, 30, QTextBlockFormat::ProportionalHeight, 150},
        {"double", 480, 1, RtfLineSpacing::Double, 40, QTextBlockFormat::ProportionalHeight, 200},
        {"exactly", -360, 0, RtfLineSpacing::Exactly, 360, QTextBlockFormat::FixedHeight, 24},
        {"atleast", 432, 0, RtfLineSpacing::AtLeast, 432, QTextBlockFormat::MinimumHeight, 28.8},
        {"odd", 250, 1, RtfLineSpacing::Multiple, 21, QTextBlockFormat::ProportionalHeight, 100.0 * 250 / 240},
    };
    for (const Case& c : cases) {
        const QTextBlockFormat f = blockOf(*doc, c.text).blockFormat();
        // RtfLineSpacing::of reads back the \sl and \slmult kept on the block format, so the
        // written values come back exactly as read.
        const RtfLineSpacing s = RtfLineSpacing::of(f);
        EXPECT_EQ(s.sl, c.sl) << c.text;
        EXPECT_EQ(s.slmult, c.slmult) << c.text;
        EXPECT_EQ(s.rule(), c.rule) << c.text;
        EXPECT_EQ(s.value(), c.value) << c.text;
        EXPECT_EQ(f.lineHeightType(), int(c.type)) << c.text;
        // A single-height block has no meaningful lineHeight, so its height is not compared.
        if (c.type != QTextBlockFormat::SingleHeight) {
            EXPECT_NEAR(f.lineHeight(), c.height, 0.001) << c.text;
        }
    }
}

TEST(RtfReader, LineSpacingRulesOfTheEditorRoundTrip)
{
    // PARAFORMAT2 rules as the editor sets them, through \sl and \slmult and back.
    struct Case { int rule; int value; int sl; int slmult; int readRule; int readValue; };
    // Each case turns an editor rule and value into \sl and \slmult and reads the rule back.
    // OneAndHalf comes back as Multiple 30, because 360 with \slmult1 is the same spacing. Exactly
    // turns into a negative \sl of the same twips.
    const Case cases[] = {
        {RtfLineSpacing::Single, 20, 0, 0, RtfLineSpacing::Single, 20},
        {RtfLineSpacing::Double, 40, 480, 1, RtfLineSpacing::Double, 40},
        {RtfLineSpacing::Multiple, 23, 276, 1, RtfLineSpacing::Multiple, 23},  // 1.15
        {RtfLineSpacing::Multiple, 25, 300, 1, RtfLineSpacing::Multiple, 25},  // 1.25
        {RtfLineSpacing::Multiple, 30, 360, 1, RtfLineSpacing::Multiple, 30},  // 1.5 from the panel
        {RtfLineSpacing::OneAndHalf, 0, 360, 1, RtfLineSpacing::Multiple, 30},
        {RtfLineSpacing::Multiple, 50, 600, 1, RtfLineSpacing::Multiple, 50},  // custom 2.5
        {RtfLineSpacing::AtLeast, 300, 300, 0, RtfLineSpacing::AtLeast, 300},
        {RtfLineSpacing::Exactly, 280, -280, 0, RtfLineSpacing::Exactly, 280},
    };
    for (const Case& c : cases) {
        const RtfLineSpacing s = RtfLineSpacing::fromRule(c.rule, c.value);
        EXPECT_EQ(s.sl, c.sl) << c.rule << " " << c.value;
        EXPECT_EQ(s.slmult, c.slmult) << c.rule << " " << c.value;
        EXPECT_EQ(s.rule(), c.readRule) << c.rule << " " << c.value;
        EXPECT_EQ(s.value(), c.readValue) << c.rule << " " << c.value;
    }
}

TEST(RtfReader, ClassicBullets)
{
    // As the rich-edit control writes bullets.
    const auto doc = readRtf(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
        "\\pard before\\par"
        "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 one\\par"
        "{\\pntext\\f1\\'B7\\tab}two\\par"
        "\\pard after\\par"
        "\\pard{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}}\\fi-360\\li720 first\\par"
        "{\\pntext\\f0 2.\\tab}second\\par}");
    EXPECT_EQ(paragraphs(*doc), QStringList({"before", "one", "two", "after", "first", "second"}));
    EXPECT_EQ(blockOf(*doc, "before").textList(), nullptr);
    QTextList* bullets = blockOf(*doc, "one").textList();
    ASSERT_NE(bullets, nullptr);
    EXPECT_EQ(bullets->format().style(), QTextListFormat::ListDisc);
    // Both bullet paragraphs must share one QTextList, so two paragraphs in a row give a count of
    // 2, not two separate lists.
    EXPECT_EQ(blockOf(*doc, "two").textList(), bullets);
    EXPECT_EQ(bullets->count(), 2);
    EXPECT_EQ(blockOf(*doc, "after").textList(), nullptr);
    const QTextBlockFormat one = blockOf(*doc, "one").blockFormat();
    EXPECT_DOUBLE_EQ(one.leftMargin(), 48);
    // \li720 becomes a 48 px margin. The raw \fi of -360 twips is kept in a property for the list
    // rather than being turned into a text indent.
    EXPECT_EQ(one.intProperty(RtfProperty::ListFirstIndent), -360);
    QTextList* numbers = blockOf(*doc, "first").textList();
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(blockOf(*doc, "second").textList(), numbers);
}

TEST(RtfReader, ListTableBullets)
{
    // As Word and LibreOffice write lists: a list table, overrides, \ls and \listtext.
    const auto doc = readRtf(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}"
        "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}}\\listid7}"
        "{\\list{\\listlevel\\levelnfc4{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}\\listid8}}"
        "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}{\\listoverride\\listid8\\ls2}}"
        "\\pard{\\listtext\\u8226\\'95\\tab}\\ls1\\ilvl0\\li720\\fi-360 dot\\par"
        "\\pard{\\listtext a.\\tab}\\ls2\\li720\\fi-360 letter\\par"
        "\\pard{\\listtext 1.\\tab}\\ls9\\li720\\fi-360 unknown\\par"
        "\\pard end\\par}");
    EXPECT_EQ(paragraphs(*doc), QStringList({"dot", "letter", "unknown", "end"}));
    ASSERT_NE(blockOf(*doc, "dot").textList(), nullptr);
    EXPECT_EQ(blockOf(*doc, "dot").textList()->format().style(), QTextListFormat::ListDisc);
    ASSERT_NE(blockOf(*doc, "letter").textList(), nullptr);
    EXPECT_EQ(blockOf(*doc, "letter").textList()->format().style(), QTextListFormat::ListLowerAlpha);
    ASSERT_NE(blockOf(*doc, "unknown").textList(), nullptr);  // from its label
    EXPECT_EQ(blockOf(*doc, "unknown").textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(blockOf(*doc, "end").textList(), nullptr);
}

TEST(RtfReader, PngAndJpegPicturesWithGoalSizes)
{
    const QByteArray png = pngBytes(40, 20, Qt::red);
    // Pixel size 40 x 20, goal size 1200 x 600 twips. The goal wins for display, and 1200 twips is
    // 80 px at 96 per inch.
    const QByteArray rtf = "{\\rtf1 a{\\pict\\pngblip\\picw40\\pich20\\picwgoal1200\\pichgoal600\n" + hex(png) + "}b}";
    RtfReadResult result;
    const auto doc = readRtf(rtf, &result);
    EXPECT_EQ(result.pictures, 1);
    // Each picture becomes one object replacement character in the text between its neighbours.
    EXPECT_EQ(doc->toPlainText(), QString("a") + QChar::ObjectReplacementCharacter + "b");
    const QTextImageFormat f = firstImage(*doc);
    ASSERT_TRUE(f.isValid());
    EXPECT_DOUBLE_EQ(f.width(), 80);   // 1200 twips
    EXPECT_DOUBLE_EQ(f.height(), 40);
    const QImage image = imageOf(*doc, f);
    // The stored data keeps the picture's own pixel size, apart from the display size set on the
    // format.
    EXPECT_EQ(image.size(), QSize(40, 20));
    EXPECT_EQ(QColor(image.pixel(3, 3)), QColor(Qt::red));

    // Scaled, and sized from the picture when there is no goal.
    const auto scaled = readRtf("{\\rtf1 {\\pict\\pngblip\\picscalex50\\picscaley200\\picwgoal1200\\pichgoal600 " + hex(png) + "}}");
    EXPECT_DOUBLE_EQ(firstImage(*scaled).width(), 40);
    EXPECT_DOUBLE_EQ(firstImage(*scaled).height(), 80);
    // With no goal and no \picw, the display width falls back to the decoded picture's 40 pixels.
    const auto bare = readRtf("{\\rtf1 {\\pict\\pngblip " + hex(png) + "}}");
    EXPECT_DOUBLE_EQ(firstImage(*bare).width(), 40);

    QImage jpegImage(16, 8, QImage::Format_RGB32);
    jpegImage.fill(Qt::blue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    jpegImage.save(&buffer, "JPG");
    // \shppict and \nonshppict hold two forms of the same picture. Only the \shppict one is used,
    // so one object character results, sized from its 240 twips goal as 16 px.
    const auto j = readRtf("{\\rtf1 {\\*\\shppict{\\pict\\jpegblip\\picwgoal240\\pichgoal120 " + hex(jpeg) + "}}"
                           "{\\nonshppict{\\pict\\wmetafile8\\picw100\\pich100 0100}}}");
    EXPECT_EQ(j->toPlainText(), QString(QChar::ObjectReplacementCharacter));  // one picture, not two
    EXPECT_EQ(imageOf(*j, firstImage(*j)).size(), QSize(16, 8));
    EXPECT_DOUBLE_EQ(firstImage(*j).width(), 16);

    // \bin data.
    const auto bin = readRtf("{\\rtf1 {\\pict\\pngblip\\picwgoal600\\pichgoal300\\bin" + QByteArray::number(png.size()) + " " + png + "}z}");
    EXPECT_EQ(imageOf(*bin, firstImage(*bin)).size(), QSize(40, 20));
    EXPECT_EQ(bin->toPlainText(), QString(QChar::ObjectReplacementCharacter) + "z");
}

TEST(RtfReader, BitmapPictures)
{
    // A 2 x 2 DIB, 24 bits, bottom-up rows padded to 4 bytes.
    QByteArray dib;
    auto le32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) dib.append(char((v >> (8 * i)) & 0xFF)); };
    auto le16 = [&](quint16 v) { dib.append(char(v & 0xFF)); dib.append(char(v >> 8)); };
    // The header fields are written in order with the lambdas. The pixel rows follow, each padded
    // to 4 bytes.
    le32(40); le32(2); le32(2); le16(1); le16(24); le32(0); le32(16); le32(0); le32(0); le32(0); le32(0);
    dib.append("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);   // bottom row: red, green
    dib.append("\xFF\x00\x00\xFF\xFF\xFF\x00\x00", 8);   // top row: blue, white
    const auto d = readRtf("{\\rtf1 {\\pict\\dibitmap0\\picw2\\pich2\\picwgoal300\\pichgoal300 " + hex(dib) + "}}");
    const QImage di = imageOf(*d, firstImage(*d));
    ASSERT_EQ(di.size(), QSize(2, 2));
    // Rows are stored bottom-up, so the first row written appears at y = 1 in the image.
    EXPECT_EQ(QColor(di.pixel(0, 1)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(di.pixel(0, 0)), QColor(0, 0, 255));
    // The goal of 300 twips gives 20 px, whatever the 2 pixel source width.
    EXPECT_DOUBLE_EQ(firstImage(*d).width(), 20);

    // A device-dependent bitmap, 1 bit per pixel, 2 bytes a row.
    const auto w = readRtf("{\\rtf1 {\\pict\\wbitmap0\\picw4\\pich2\\picbpp1\\picwbmp2 a000 5000}}");
    const QImage wi = imageOf(*w, firstImage(*w));
    ASSERT_EQ(wi.size(), QSize(4, 2));
    EXPECT_EQ(QColor(wi.pixel(0, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(wi.pixel(1, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(wi.pixel(1, 1)), QColor(Qt::white));
}

TEST(RtfReader, MetafileIsAnEmptyPlaceholder)
{
    RtfReadResult result;
    // Metafiles are not drawn. Each one still takes a place in the text with a placeholder image
    // sized from its goal: 1440 by 720 twips gives 96 by 48 px. result.pictures counts both
    // pictures.
    const auto doc = readRtf("{\\rtf1 x{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720 010009000003}y"
                             "{\\pict\\emfblip\\picw100\\pich100 0102}}", &result);
    EXPECT_EQ(doc->toPlainText(), QString("x") + QChar::ObjectReplacementCharacter + "y" + QChar::ObjectReplacementCharacter);
    const QTextImageFormat f = firstImage(*doc);
    EXPECT_TRUE(f.boolProperty(RtfProperty::PicturePlaceholder));
    EXPECT_DOUBLE_EQ(f.width(), 96);
    EXPECT_DOUBLE_EQ(f.height(), 48);
    EXPECT_EQ(result.pictures, 2);
}

TEST(RtfReader, SkipsWhatIsNoTextAndKeepsTheRest)
{
    // Font, style and info tables, \* destinations, headers and footers are dropped. Only a
    // field's result text is kept. An unknown control word without \* keeps its text, and hidden
    // \v text is dropped. Table cells become tab-separated text, one paragraph per row.
    const auto doc = readRtf(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\s0 Normal;}{\\s1 heading 1;}}"
        "{\\info{\\title The title}{\\author Someone}}{\\*\\generator Writer;}{\\*\\unknowndest hidden}"
        "{\\header page header\\par}{\\footer page footer\\par}"
        "\\pard start {\\field{\\*\\fldinst{ DATE \\\\@ \"d.M.yyyy\" }}{\\fldrslt 1.2.2024}} "
        "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}{\\fldrslt {\\ul link}}} "
        "{\\unknownword kept} {\\*\\bkmkstart b}mark{\\*\\bkmkend b} {\\v hidden}\\par"
        "\\trowd\\cellx1000\\cellx2000\\pard\\intbl one\\cell two\\cell\\row"
        "\\trowd\\cellx1000\\cellx2000\\pard\\intbl three\\cell four\\cell\\row"
        "\\pard end\\par}");
    // The trailing space after mark remains, because the dropped hidden text leaves the space
    // before it in place.
    EXPECT_EQ(paragraphs(*doc), QStringList({"start 1.2.2024 link kept mark ", "one\ttwo", "three\tfour", "end"}));
    EXPECT_TRUE(formatOf(*doc, "link").fontUnderline());
    // The link's underline stays inside its group and does not spread to the text after it.
    EXPECT_FALSE(formatOf(*doc, "kept").fontUnderline());
}

TEST(RtfReader, InsertsAFragmentAtTheCursor)
{
    QTextDocument doc;
    doc.setPlainText("Hello world");
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCursor(&doc).setBlockFormat(centred);

    // A fragment without a paragraph mark joins the paragraph.
    QTextCursor c(&doc);
    // Position 6 is just before world. Inserting big and a space, four characters, leaves the
    // cursor at 10.
    c.setPosition(6);
    RtfReader::insert("{\\rtf1 {\\b big }}", c);
    EXPECT_EQ(doc.toPlainText(), "Hello big world");
    EXPECT_EQ(c.position(), 10);
    EXPECT_EQ(formatOf(doc, "big").fontWeight(), QFont::Bold);
    EXPECT_EQ(doc.blockCount(), 1);

    // A paragraph mark splits it; the rest keeps the paragraph's own format.
    c.setPosition(6);
    // The text before \par takes the fragment's \qr. The text after the last mark joins the
    // split-off remainder, which keeps the centred format of the paragraph it came from.
    RtfReader::insert("{\\rtf1 \\pard\\qr one\\par two }", c);
    EXPECT_EQ(paragraphs(doc), QStringList({"Hello one", "two big world"}));
    EXPECT_EQ(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(doc.begin().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // A selection is replaced, and the whole insertion is one undo step.
    c.setPosition(0);
    // Selecting positions 0 to 5 covers Hello, which the insertion replaces.
    c.setPosition(5, QTextCursor::KeepAnchor);
    RtfReader::insert("{\\rtf1 Bye}", c);
    EXPECT_EQ(paragraphs(doc), QStringList({"Bye one", "two big world"}));
    // A single undo restores the text as it was before the insertion.
    doc.undo();
    EXPECT_EQ(paragraphs(doc), QStringList({"Hello one", "two big world"}));
}

TEST(RtfReader, ReadReplacesTheDocument)
{
    QTextDocument doc;
    doc.setPlainText("old text\nmore");
    // read clears what was there, and leaves no undo history and no modified flag, so a loaded
    // document starts clean.
    RtfReader::read("{\\rtf1 new}", &doc);
    EXPECT_EQ(doc.toPlainText(), "new");
    EXPECT_FALSE(doc.isUndoAvailable());
    EXPECT_FALSE(doc.isModified());
}
