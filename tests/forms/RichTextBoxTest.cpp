/*
 * Tests a rich text box built with applyDesign inside a parent widget: its text and selection
 * offsets, format queries that give one value or nullopt for mixed text, RTF and clipboard round
 * trips that keep pictures, and its SelChange and Change signal counts. The shaping tests check
 * textNeedsShaping on sample strings, then compare the glyphs the box laid its first paragraph out
 * with against a QTextLayout Qt shapes itself, for each script entered in each of four ways. The
 * box takes a cheap unshaped path, marked by PreferNoShaping on the document's default font, until
 * its text needs shaping.
 */
#include "forms/DesignTable.h"
#include "forms/RichTextBox.h"
#include "forms/TextShaping.h"
#include "platform/Fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

using namespace tess;

namespace {

// \fs counts half-points in RTF, so \fs24 is the 12.0 that SelFontSize reports; "Hello " is plain
// and only "World" is bold, which makes a selection of both mixed.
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
    // The PNG bytes go in as hex after \pngblip, between the letters A and B, so the picture sits
    // inside the text rather than at either end.
    return "{\\rtf1\\ansi A{\\pict\\pngblip\\picw2\\pich2 " + png.toHex() + "}B\\par}";
}

// Counts the fragments whose character format is an image, walking every block of the document.
int imageCount(const QTextDocument* doc)
{
    int n = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            n += it.fragment().charFormat().isImageFormat() ? 1 : 0;
    return n;
}

struct Script {
    const char* name;
    QString text;
};

// Words whose letters join, or carry marks placed on them, in the fonts the tests have.
const Script kScripts[] = {
    {"Arabic", QStringLiteral(u"مرحبا بكم")},
    {"HebrewPoints", QStringLiteral(u"שָׁלוֹם")},
    {"LatinCombiningAccents", QStringLiteral(u"cafe\u0301 na\u0308ive")},
};

// The text as RTF, every character a Unicode escape.
QByteArray rtfOf(const QString& text)
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (const QChar c : text)
        rtf += "\\u" + QByteArray::number(qint16(c.unicode())) + '?';
    return rtf + "\\par}";
}

void typeText(QTextEdit* editor, const QString& text)
{
    // Key code 0 with the character as the event's text makes the editor insert exactly that text;
    // each press is followed by its release, both delivered at once by sendEvent.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &release);
    }
}

// Makes gtest print a Script by its name in failure messages.
void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }

struct Entry {
    const char* name;
    std::function<void(RichTextBox*, const QString&)> enter;
};

void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.name; }

// The four ways text reaches the box: typed, pasted as plain text from the clipboard, loaded as
// RTF and set as plain text.
const Entry kEntries[] = {
    {"Typed", [](RichTextBox* box, const QString& text) { typeText(box->editor(), text); }},
    {"Pasted",
     [](RichTextBox* box, const QString& text) {
         QApplication::clipboard()->setText(text);
         box->editor()->paste();
     }},
    {"LoadedAsRtf", [](RichTextBox* box, const QString& text) { box->setTextRTF(rtfOf(text)); }},
    {"SetAsText", [](RichTextBox* box, const QString& text) { box->setText(text); }},
};

// Joins the glyph indexes of every run on every line, in line order.
QList<quint32> glyphsOf(const QTextLayout& layout)
{
    QList<quint32> glyphs;
    for (int i = 0; i < layout.lineCount(); ++i)
        for (const QGlyphRun& run : layout.lineAt(i).glyphRuns())
            glyphs += run.glyphIndexes();
    return glyphs;
}

// The glyphs the box laid its first paragraph out with.
QList<quint32> boxGlyphs(const RichTextBox* box)
{
    const QTextBlock block = box->document()->firstBlock();
    // Asking the document layout for the block's rectangle lays the block out; until then its
    // QTextLayout may have no lines and would give no glyphs.
    box->document()->documentLayout()->blockBoundingRect(block);
    return glyphsOf(*block.layout());
}

// The glyphs Qt's ordinary shaped layout gives the same paragraph in the box's font.
QList<quint32> shapedGlyphs(const RichTextBox* box)
{
    const QTextBlock block = box->document()->firstBlock();
    QFont font = box->document()->defaultFont();
    // PreferDefault drops PreferNoShaping, so this layout is shaped whatever the box's font asks
    // for.
    font.setStyleStrategy(QFont::PreferDefault);
    QTextLayout layout(block.text(), font);
    // The box's text option carries direction and alignment; one line a million wide keeps the
    // word from wrapping, so both layouts break it the same way.
    layout.setTextOption(block.layout()->textOption());
    layout.beginLayout();
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    return glyphsOf(layout);
}

bool cheapPath(const RichTextBox* box)
{
    // Nonzero only while the document's default font carries PreferNoShaping.
    return box->document()->defaultFont().styleStrategy() & QFont::PreferNoShaping;
}

class RichTextBoxTest : public ::testing::Test {
protected:
    RichTextBox* makeBox()
    {
        // Every box is a child of parent, so the unique_ptr below deletes them all with it.
        auto* box = new RichTextBox(parent.get());
        box->applyDesign({.kind = Kind::Custom, .name = "rtbPAGEBOX", .width = 4000, .height = 2000,
                          .font = FontDesign{"Georgia", 12}});
        return box;
    }
    // Declared before box, which is initialised by makeBox and needs parent to exist already.
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    RichTextBox* box = makeBox();
};

// A box shown, so its document has a width to be laid out in.
class ShownRichTextBoxTest : public RichTextBoxTest {
protected:
    void SetUp() override
    {
        parent->resize(400, 200);
        parent->show();
        // Waiting for exposure gives the document a width before any test lays it out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.get()));
    }
};

// Parameters are every pair of a script from kScripts and an entry from kEntries.
class ShapedEntryTest : public ShownRichTextBoxTest,
                        public ::testing::WithParamInterface<std::tuple<Script, Entry>> {};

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
    // The text is 13 characters (3+1+3+1+5); from start 10 the length 50 is cut to the 3 that
    // remain.
    EXPECT_EQ(box->SelStart(), 10);
    EXPECT_EQ(box->SelLength(), 3);
    // A negative start is moved to 0.
    box->select(-4, 2);
    EXPECT_EQ(box->SelStart(), 0);
    // Replaces "on", the two characters at 0, with "ONE" and leaves the caret after it at 3.
    box->setSelText("ONE");
    EXPECT_EQ(box->Text(), "ONEe\ntwo\nthree");
    EXPECT_EQ(box->SelStart(), 3);
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(box->document()->defaultFont().family(), "Georgia");
}

// A box set in a font name the machine lacks draws in the installed face the name maps to,
// while its text shows (SelFontName, as the notes editor's font box does) and is saved
// (RTF) in the name set.
TEST_F(RichTextBoxTest, TextInAFontNameTheMachineLacksShowsAndSavesThatName)
{
    // Only names the machine lacks are tested; installed ones map to nothing.
    for (const char* name : {"Georgia", "Times New Roman", "Courier New", "Tahoma"}) {
        const QString family = QString::fromLatin1(name);
        if (QFontDatabase::families().contains(family))
            continue;  // installed: nothing maps
        SCOPED_TRACE(name);
        auto* named = new RichTextBox(parent.get());
        named->applyDesign({.kind = Kind::Custom, .name = "rtbNAMED", .width = 4000, .height = 2000,
                            .font = FontDesign{family, 12}});
        EXPECT_EQ(named->font().family(), Fonts::installedFamily(family));
        named->setText("plain words");
        named->select(0, 5);
        EXPECT_EQ(named->SelFontName(), family);
        const QByteArray rtf = named->TextRTF();
        // The RTF font table names the family set, not the installed face it maps to.
        EXPECT_TRUE(rtf.contains("\\fcharset0 " + QByteArray(name) + ";")) << rtf.toStdString();
        auto* read = new RichTextBox(parent.get());
        read->setTextRTF(rtf);
        read->select(0, 5);
        EXPECT_EQ(read->SelFontName(), family);
        // The document draws in the face the box draws in.
        EXPECT_EQ(QFontInfo(named->document()->defaultFont()).family(), QFontInfo(named->font()).family());
    }
}

TEST_F(RichTextBoxTest, SelectionFormatsAreMixedOrOneValue)
{
    box->setTextRTF(kBoldWorld);
    EXPECT_EQ(box->Text(), "Hello World");
    box->select(0, 11);
    // Only "World" is bold, so across all eleven characters there is no single value.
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
    // Colour and italic were set on "Hello" only, so the whole text mixes them.
    box->select(0, 11);
    EXPECT_EQ(box->SelColor(), std::nullopt);
    EXPECT_EQ(box->SelItalic(), std::nullopt);
}

TEST_F(RichTextBoxTest, SelectionRtfCarriesFormatsAndPicturesToAnotherBox)
{
    box->setTextRTF(rtfWithPicture());
    ASSERT_EQ(imageCount(box->document()), 1);
    // The selection runs over the whole text, taking in the picture between A and B.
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
    // The clipboard takes ownership of the QMimeData given to setMimeData.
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
    // Typing x at the end gives "abcx", with one SelChange and one Change.
    QTest::keyClick(box->editor(), Qt::Key_X);
    EXPECT_EQ(sel.count(), 1);
    EXPECT_EQ(change.count(), 1);
    box->select(0, 0);
    sel.clear();
    // Delete at the start removes the 'a'; the caret stays at 0 and still one SelChange comes.
    QTest::keyClick(box->editor(), Qt::Key_Delete);
    EXPECT_EQ(box->Text(), "bcx");
    EXPECT_EQ(sel.count(), 1);
    // Extending the selection by one character is a second SelChange.
    QTest::keyClick(box->editor(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(sel.count(), 2);
}

TEST(TextNeedsShaping, OnlyScriptsDrawnLetterByLetterNeedNone)
{
    const struct {
        QString text;
        bool needs;
    } cases[] = {
        {QStringLiteral(u"plain ASCII, digits 0-9 & {symbols}"), false},
        {QStringLiteral(u"café naïve Straße œuvre"), false},  // accented letters of their own
        {QStringLiteral(u"Ελληνικά Кириллица"), false},
        {QStringLiteral(u"co\u00ADoperate \u200E\u00A0\u2029"), false},  // soft hyphen, direction mark
        {QStringLiteral(u"\uFFFC"), false},                               // a picture's place
        {QStringLiteral(u"plain then \u0645"), true},                    // Arabic
        {QStringLiteral(u"\u05E9\u05B8"), true},                         // Hebrew point
        {QStringLiteral(u"e\u0301"), true},                              // combining accent
        {QStringLiteral(u"\u0915\u094D\u0937"), true},                   // Devanagari conjunct
        {QStringLiteral(u"\u0E17\u0E35\u0E48"), true},                   // Thai marks
        {QStringLiteral(u"\u182E\u1823"), true},                         // Mongolian
        {QStringLiteral(u"a\u200Db"), true},                             // joiner
        {QStringLiteral(u"\U0001F44D\U0001F3FD"), true},                 // emoji with skin tone
    };
    // The failing text is printed next to the failed expectation.
    for (const auto& c : cases)
        EXPECT_EQ(textNeedsShaping(c.text), c.needs) << c.text.toStdString();
}

TEST_P(ShapedEntryTest, BoxDrawsTheWordAsQtShapesIt)
{
    const auto& [script, entry] = GetParam();
    entry.enter(box, script.text);
    // Asserts the text arrived unchanged, so both glyph lists come from the same characters.
    ASSERT_EQ(box->document()->firstBlock().text(), script.text);
    const QList<quint32> glyphs = boxGlyphs(box);
    ASSERT_FALSE(glyphs.isEmpty());
    EXPECT_EQ(glyphs, shapedGlyphs(box));
}

// Each case is named by script then entry, such as ArabicTyped.
INSTANTIATE_TEST_SUITE_P(ScriptsAndEntries, ShapedEntryTest,
                         ::testing::Combine(::testing::ValuesIn(kScripts), ::testing::ValuesIn(kEntries)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

TEST_F(ShownRichTextBoxTest, LatinNotesKeepTheCheapPathUntilTextNeedingShapingComes)
{
    // By the TextNeedsShaping cases, an accented letter of its own and a soft hyphen need no
    // shaping.
    box->setText(QStringLiteral(u"A long Latin note, café and co\u00ADoperate."));
    EXPECT_TRUE(cheapPath(box));
    box->select(int(box->Text().size()), 0);
    // The Arabic word needs shaping, so the box leaves the cheap path on typing it.
    typeText(box->editor(), QStringLiteral(u" مرحبا"));
    EXPECT_FALSE(cheapPath(box));
    // Deleting the word keeps the note shaped (no second layout); a new text is looked at
    // afresh.
    for (int i = 0; i < 6; ++i) {
        // Six backspaces remove the space and the five Arabic letters just typed.
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(box->editor(), &backspace);
    }
    EXPECT_EQ(box->Text(), QStringLiteral(u"A long Latin note, café and co\u00ADoperate."));
    EXPECT_FALSE(cheapPath(box));
    // setText checks the new text afresh and goes back to the cheap path.
    box->setText(QStringLiteral("Latin only"));
    EXPECT_TRUE(cheapPath(box));
    // So is an emptied note.
    box->setText(QStringLiteral(u"مرحبا"));
    EXPECT_FALSE(cheapPath(box));
    box->select(0, int(box->Text().size()));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Deleting everything empties the note, which needs no shaping.
    QApplication::sendEvent(box->editor(), &del);
    EXPECT_TRUE(box->Text().isEmpty());
    EXPECT_TRUE(cheapPath(box));
}

TEST_F(ShownRichTextBoxTest, EditorFontChangeKeepsTheShapingTheTextNeeds)
{
    for (const QString& text : {QStringLiteral(u"Latin only"), QStringLiteral(u"مرحبا بكم")}) {
        box->setText(text);
        // Qt gives the document the editor's font when that changes.
        box->editor()->setFont(QFont(QStringLiteral("DejaVu Sans"), box->editor()->font().pointSize() + 2));
        // The document takes the editor's new font, here two points larger than the design's.
        EXPECT_EQ(box->document()->defaultFont().pointSize(), box->editor()->font().pointSize());
        // After the font change the cheap path follows the text: kept for Latin, dropped for
        // Arabic.
        EXPECT_EQ(cheapPath(box), !textNeedsShaping(text)) << text.toStdString();
        // And the glyphs still match Qt's shaped layout in the new font.
        EXPECT_EQ(boxGlyphs(box), shapedGlyphs(box)) << text.toStdString();
    }
}
