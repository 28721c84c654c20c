// The RTF reader and writer against a writer and reader we did not write: files that
// LibreOffice wrote (tests/fixtures/rtf/libreoffice: each .rtf was made from the .fodt
// beside it with "soffice --headless --convert-to rtf"), and our own RTF converted by
// LibreOffice to text and HTML. The second part needs LibreOffice's writer
// (libreoffice-writer-nogui) and fails, saying so, where it is not installed.

#include "RtfTestSupport.h"
#include "support/TestEnvironment.h"

#include "platform/rtf/RtfFormat.h"
#include "platform/rtf/RtfImages.h"

#include <QDir>
#include <QImage>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextList>
#include <QUrl>
#include <gtest/gtest.h>

using namespace tess;
using namespace tess::test::rtf;

namespace {

// Resolves a name inside the LibreOffice fixture folder, for example "lists.rtf" to the fixture
// path "rtf/libreoffice/lists.rtf".
QString loFixture(const QString& name) { return tess::test::fixture("rtf/libreoffice/" + name); }

// Reads a fixture and parses it, recording a failure when the file is empty, is not taken for RTF,
// or is only partly read. It uses EXPECT rather than ASSERT, so the document is returned and the
// calling test goes on in every case.
std::unique_ptr<QTextDocument> readFixture(const QString& name)
{
    const QByteArray bytes = fileBytes(loFixture(name));
    EXPECT_FALSE(bytes.isEmpty()) << name.toStdString();
    RtfReadResult result;
    auto doc = readRtf(bytes, &result);
    EXPECT_TRUE(result.isRtf);
    // When the read is incomplete, the reader's warnings are joined with "; " into the failure
    // message.
    EXPECT_TRUE(result.complete) << result.warnings.join("; ").toStdString();
    return doc;
}

// Reduces a paragraph's alignment to a number the tests compare: 3 justified, 2 centred, 1 right,
// 0 anything else (left, or no alignment set). The bits are tested in this order, so a combination
// such as AlignRight | AlignAbsolute still gives 1.
int alignmentOf(const QTextDocument& doc, const QString& text)
{
    const Qt::Alignment a = blockOf(doc, text).blockFormat().alignment();
    if (a & Qt::AlignJustify) return 3;
    if (a & Qt::AlignHCenter) return 2;
    if (a & Qt::AlignRight) return 1;
    return 0;
}

// Each paragraph as a reader sees it on the page: a list item's label (a bullet drawn
// for a bullet style, whose item text is no label), a blank, its text.
QStringList labelledParagraphs(const QTextDocument& doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextList* list = b.textList();
        // A paragraph outside any list gets ListStyleUndefined, so it never counts as a bullet.
        const QTextListFormat::Style style = list ? list->format().style() : QTextListFormat::ListStyleUndefined;
        const bool bullet = style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
                            || style == QTextListFormat::ListSquare;
        // Numbered items take the list's own label, such as "2." for the second decimal item.
        // Disc, circle and square items all print as "•".
        const QString label = !list ? QString() : bullet ? QString::fromUtf8("•") : list->itemText(b);
        // A list item becomes its label, a space and its text, for example "2. Second number". Any
        // other paragraph is its text alone, with no leading space.
        out << (list ? label + ' ' : QString()) + b.text();
    }
    return out;
}

// Text lines with their blanks collapsed, empty lines and page breaks left out.
QStringList simplifiedLines(const QString& text)
{
    QStringList out;
    for (const QString& line : text.split('\n')) {
        // Form feeds (page breaks in pdftotext's output) and byte order marks are dropped, and
        // simplified() trims the line and collapses inner runs of blanks. For example, "  1.
        // One\f" becomes "1. One", and a line of blanks becomes empty and is skipped.
        const QString s = QString(line).remove('\f').remove(QChar(0xFEFF)).simplified();
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

// A list fixture as LibreOffice prints it (its PDF's text, stored beside it as NAME.txt).
QStringList asLibreOfficePrintsIt(const QString& name)
{
    // The stored print goes through the same simplifiedLines as pdfTextLines, so both sides of
    // each comparison are normalised alike.
    return simplifiedLines(QString::fromUtf8(fileBytes(loFixture(name + ".txt"))));
}

// The list fixtures whose numbers LibreOffice's print is stored beside: nested numbered
// lists; bullets between numbered lists; numbers with text around them ("A)", "(I)").
const QStringList kListFixtures{"nested-numbers", "bullets-and-numbers", "list-labels"};

// Collects the image formats of every fragment in every block, in document order. ReadsPictures
// relies on that order: index 0 is the first picture in the text.
std::vector<QTextImageFormat> images(const QTextDocument& doc)
{
    std::vector<QTextImageFormat> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                out.push_back(it.fragment().charFormat().toImageFormat());
    return out;
}

}  // namespace

TEST(RtfLibreOffice, ReadsCharacters)
{
    const auto doc = readFixture("characters.rtf");
    EXPECT_EQ(paragraphs(*doc), QStringList({
        "Serif twelve Sans ten and a half Mono eighteen",
        "Plain bold italic underlined struck",
        "Colours red and blue and marked",
        "Base raised base lowered base",
        QString::fromUtf8("Grüße, naïve café – “quoted” € 5 ½"),
        QString::fromUtf8("Ελληνικά Русский текст Čeština Łódź"),
        QString::fromUtf8("日本語のテキスト 中文"),
    }));
    // Checks font family and point size on one word from each of the three fonts in the first
    // paragraph.
    EXPECT_EQ(family(formatOf(*doc, "Serif")), "Liberation Serif");
    EXPECT_DOUBLE_EQ(formatOf(*doc, "Serif").fontPointSize(), 12);
    EXPECT_EQ(family(formatOf(*doc, "Sans")), "DejaVu Sans");
    EXPECT_DOUBLE_EQ(formatOf(*doc, "Sans").fontPointSize(), 10.5);
    EXPECT_EQ(family(formatOf(*doc, "Mono")), "Liberation Mono");
    EXPECT_DOUBLE_EQ(formatOf(*doc, "Mono").fontPointSize(), 18);
    EXPECT_EQ(formatOf(*doc, "bold").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(*doc, "Plain").fontWeight(), QFont::Normal);
    EXPECT_TRUE(formatOf(*doc, "italic").fontItalic());
    EXPECT_TRUE(formatOf(*doc, "underlined").fontUnderline());
    EXPECT_TRUE(formatOf(*doc, "struck").fontStrikeOut());
    EXPECT_FALSE(formatOf(*doc, "Plain").fontUnderline());
    EXPECT_EQ(formatOf(*doc, "red").foreground().color(), QColor("#c00000"));
    EXPECT_EQ(formatOf(*doc, "blue").foreground().color(), QColor("#0000ff"));
    // 25 % of 12 points, without shrinking.
    EXPECT_EQ(rtfCharOffsetTwips(formatOf(*doc, "raised"), 12), 60);
    EXPECT_EQ(rtfCharOffsetTwips(formatOf(*doc, "lowered"), 12), -60);
    // The raised run keeps its 12 points and normal vertical alignment. The rise is carried as its
    // own offset, not as superscript that Qt would shrink.
    EXPECT_DOUBLE_EQ(formatOf(*doc, "raised").fontPointSize(), 12);
    EXPECT_EQ(formatOf(*doc, "raised").verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_EQ(rtfCharOffsetTwips(formatOf(*doc, "Base"), 12), 0);
}

TEST(RtfLibreOffice, ReadsParagraphs)
{
    const auto doc = readFixture("paragraphs.rtf");
    // Counts every paragraph of the fixture, so a paragraph lost or split fails here even if the
    // named ones are found.
    EXPECT_EQ(paragraphs(*doc).size(), 14);
    EXPECT_EQ(alignmentOf(*doc, "Left aligned"), 0);
    EXPECT_EQ(alignmentOf(*doc, "Right aligned"), 1);
    EXPECT_EQ(alignmentOf(*doc, "Centred"), 2);
    EXPECT_EQ(alignmentOf(*doc, "Justified"), 3);
    const QTextBlockFormat ind = blockOf(*doc, "Indented").blockFormat();
    // The tests count 15 twips per unit of Qt's margins, so 1440 twips (one inch) is a left margin
    // of 96, and 720 twips is a right margin of 48.
    EXPECT_DOUBLE_EQ(ind.leftMargin() * 15, 1440);
    EXPECT_DOUBLE_EQ(ind.rightMargin() * 15, 720);
    EXPECT_DOUBLE_EQ(ind.textIndent() * 15, 360);
    // A hanging indent reads as a negative first-line indent: -360 twips is -24.
    EXPECT_DOUBLE_EQ(blockOf(*doc, "Hanging").blockFormat().textIndent() * 15, -360);
    EXPECT_DOUBLE_EQ(blockOf(*doc, "Space before").blockFormat().topMargin() * 15, 144);
    EXPECT_DOUBLE_EQ(blockOf(*doc, "Space before").blockFormat().bottomMargin() * 15, 288);
    // Each case gives a paragraph, its expected rule and its value. For the proportional rules the
    // value is in twentieths of a line: single 20, 1.15 gives 23, 1.5 gives 30, double 40. For
    // Exactly and AtLeast the value is in twips: 360 is 18 points and 432 is 21.6 points.
    struct Case { const char* text; int rule; int value; };
    for (const Case& c : {Case{"Left aligned", RtfLineSpacing::Single, 20}, Case{"spacing 1.15", RtfLineSpacing::Multiple, 23},
                          Case{"spacing 1.25", RtfLineSpacing::Multiple, 25}, Case{"one and a half", RtfLineSpacing::Multiple, 30},
                          Case{"spacing double", RtfLineSpacing::Double, 40}, Case{"exactly 18", RtfLineSpacing::Exactly, 360},
                          Case{"at least", RtfLineSpacing::AtLeast, 432}}) {
        const RtfLineSpacing s = RtfLineSpacing::of(blockOf(*doc, c.text).blockFormat());
        EXPECT_EQ(s.rule(), c.rule) << c.text;
        EXPECT_EQ(s.value(), c.value) << c.text;
    }
    // A line break inside a paragraph reads as U+2028, not as a new block. A tab stays a literal
    // tab character.
    EXPECT_EQ(paragraphs(*doc).last(), QString("One\u2028line break, then\ta tab"));
}

TEST(RtfLibreOffice, ReadsLists)
{
    const auto doc = readFixture("lists.rtf");
    EXPECT_EQ(paragraphs(*doc), QStringList({"Before the list", "First bullet", "Second bullet", "Between the lists",
                                             "First number", "Second number", "After the lists"}));
    QTextList* bullets = blockOf(*doc, "First bullet").textList();
    ASSERT_NE(bullets, nullptr);
    EXPECT_EQ(bullets->format().style(), QTextListFormat::ListDisc);
    // Both bullets must share one QTextList pointer, not merely an equal style, so they form a
    // single list.
    EXPECT_EQ(blockOf(*doc, "Second bullet").textList(), bullets);
    QTextList* numbers = blockOf(*doc, "First number").textList();
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->format().style(), QTextListFormat::ListDecimal);
    // The second numbered item's label "2." shows that the count runs on within the list rather
    // than restarting.
    EXPECT_EQ(numbers->itemText(blockOf(*doc, "Second number")), "2.");
    EXPECT_EQ(blockOf(*doc, "Between").textList(), nullptr);
    EXPECT_EQ(blockOf(*doc, "After").textList(), nullptr);
    // 720 twips is a half-inch list indent, a left margin of 48.
    EXPECT_DOUBLE_EQ(blockOf(*doc, "First bullet").blockFormat().leftMargin() * 15, 720);
}

// Numbered lists nested three deep: a level counts on after its sub-lists and after
// paragraphs of no list, an item starts the levels below it again (the numbers themselves:
// ReadsListsAsLibreOfficeNumbersThem).
TEST(RtfLibreOffice, ReadsNestedNumbersAsLibreOfficeCountsThem)
{
    const QStringList expected = asLibreOfficePrintsIt("nested-numbers");
    // Checking the stored print first stops the test on a changed or missing fixture text before
    // any document checks run.
    ASSERT_EQ(expected.size(), 19);
    ASSERT_EQ(expected[9], "3. Three");  // the stored text is LibreOffice's
    const auto doc = readFixture("nested-numbers.rtf");
    // Gamma lies in the same QTextList as Alpha, which is how that level counts on after the
    // sub-lists between them.
    EXPECT_EQ(blockOf(*doc, "Gamma").textList(), blockOf(*doc, "Alpha").textList());
    EXPECT_NE(blockOf(*doc, "Delta").textList(), blockOf(*doc, "Alpha").textList());
    EXPECT_EQ(blockOf(*doc, "third").textList()->format().style(), QTextListFormat::ListLowerRoman);
}

// Each list fixture word for word and number for number as LibreOffice prints the same
// file, and so again once saved and read back.
TEST(RtfLibreOffice, ReadsListsAsLibreOfficeNumbersThem)
{
    // SCOPED_TRACE adds the fixture name to every failure inside the loop.
    for (const QString& name : kListFixtures) {
        SCOPED_TRACE(name.toStdString());
        const QStringList expected = asLibreOfficePrintsIt(name);
        ASSERT_FALSE(expected.isEmpty());
        const auto doc = readFixture(name + ".rtf");
        EXPECT_EQ(labelledParagraphs(*doc), expected);
        // The document is written back out and read again. The round trip must keep every label,
        // not just the first read.
        const auto back = readRtf(RtfWriter::write(doc.get()));
        EXPECT_EQ(labelledParagraphs(*back), expected);
    }
}

// Paragraphs written right to left (\rtlpar), as LibreOffice writes Hebrew and Arabic: each
// keeps its direction, the side LibreOffice shows it on (its \ql and \qr name sides) and
// its indent on the right, where its lines begin; and so again once saved and read back.
TEST(RtfLibreOffice, ReadsRightToLeftParagraphsAndSavesThem)
{
    struct Case {
        const char16_t* text;
        bool rightToLeft;
        Qt::Alignment side;  // the side its lines keep to
        // Expected indents in twips, with the list indent added on whichever side the paragraph's
        // lines begin.
        double leftTwips, rightTwips;  // its indents, list indents included
    };
    const Case cases[] = {
        {u"\u05E9\u05DC\u05D5\u05DD", true, Qt::AlignLeft, 0, 0},  // a paragraph of no list
        {u"\u05EA\u05E4\u05D5\u05D7", true, Qt::AlignLeft, 0, 720},  // a bullet
        {u"Apple pie", true, Qt::AlignLeft, 0, 720},  // Latin words, still right to left
        {u"\u05E8\u05D0\u05E9\u05D5\u05DF", true, Qt::AlignRight, 0, 720},  // numbers, kept right
        {u"\u0645\u0631\u062D\u0628\u0627", true, Qt::AlignRight, 0, 1440},  // a sub-list
        {u"Latin words", true, Qt::AlignRight, 0, 720},
        {u"Left to right after", false, Qt::AlignLeft, 0, 0},
    };
    const auto doc = readFixture("rtl-lists.rtf");
    const auto back = readRtf(RtfWriter::write(doc.get()));
    // Every case is checked twice: once in the document read from the fixture and once in its
    // saved and reread copy.
    for (const QTextDocument* note : {doc.get(), back.get()}) {
        SCOPED_TRACE(note == doc.get() ? "read" : "saved and read back");
        for (const Case& c : cases) {
            const QString text = QString::fromUtf16(c.text);
            SCOPED_TRACE(text.toStdString());
            const QTextBlock block = blockOf(*note, text);
            ASSERT_TRUE(block.isValid());
            const QTextBlockFormat format = block.blockFormat();
            EXPECT_EQ(block.textDirection() == Qt::RightToLeft, c.rightToLeft);
            // Qt's left and right of a paragraph written right to left are its beginning
            // and end unless they are absolute.
            Qt::Alignment side = format.alignment() & (Qt::AlignLeft | Qt::AlignRight);
            // Turns Qt's logical side into the visible one. A right-to-left block aligned
            // AlignRight without AlignAbsolute shows its lines on the left, so side becomes
            // AlignLeft.
            if (block.textDirection() == Qt::RightToLeft && !(format.alignment() & Qt::AlignAbsolute))
                side ^= Qt::AlignLeft | Qt::AlignRight;
            EXPECT_EQ(side, c.side);
            // A right-to-left paragraph's own indent and its list's go on its right.
            const double listIndent = (format.indent() + (block.textList() ? block.textList()->format().indent() : 0))
                                      * note->indentWidth() * 15;
            // For a right-to-left paragraph the list indent belongs on the right, so it is added
            // only to the right side; for left-to-right only to the left.
            EXPECT_DOUBLE_EQ(format.leftMargin() * 15 + (c.rightToLeft ? 0 : listIndent), c.leftTwips);
            EXPECT_DOUBLE_EQ(format.rightMargin() * 15 + (c.rightToLeft ? listIndent : 0), c.rightTwips);
        }
    }
}

TEST(RtfLibreOffice, ReadsPictures)
{
    const auto doc = readFixture("pictures.rtf");
    // Each picture occupies one object replacement character (U+FFFC) in the paragraph text.
    const QString obj(QChar::ObjectReplacementCharacter);
    EXPECT_EQ(paragraphs(*doc), QStringList({"A PNG " + obj + " in a line", "A JPEG " + obj + " too"}));
    const auto list = images(*doc);
    ASSERT_EQ(list.size(), 2u);
    // 1 by 0.5 inches and 0.75 by 0.75 inches, at 96 per inch.
    EXPECT_NEAR(list[0].width(), 96, 0.01);
    EXPECT_NEAR(list[0].height(), 48, 0.01);
    EXPECT_NEAR(list[1].width(), 72, 0.01);
    EXPECT_NEAR(list[1].height(), 72, 0.01);
    QImage png;
    // The stored image bytes are looked up by the format's name and decoded. The 40 by 20 size and
    // the colour at pixel (5, 5) show that the PNG data itself survived, not just its place in the
    // text.
    png.loadFromData(RtfImages::find(doc.get(), list[0].name()).toByteArray());
    EXPECT_EQ(png.size(), QSize(40, 20));
    EXPECT_EQ(QColor(png.pixel(5, 5)), QColor(200, 30, 30));
    QImage jpeg;
    // "JPG" tells QImage which decoder to use for the second picture's bytes.
    jpeg.loadFromData(RtfImages::find(doc.get(), list[1].name()).toByteArray(), "JPG");
    EXPECT_EQ(jpeg.size(), QSize(30, 30));
}

TEST(RtfLibreOffice, ReadsFieldResultsAndFlattensTables)
{
    const auto doc = readFixture("other.rtf");
    // Table rows come out as paragraphs, with a tab between the cells. Fields contribute their
    // shown results, such as the page number "1".
    EXPECT_EQ(paragraphs(*doc), QStringList({"A link to the example page here.", "Cell one\tCell two", "Cell three\tCell four",
                                             "Page 1 of the note", "The end"}));
    // Only the hyperlink's result text is underlined; the plain text after the field is not.
    EXPECT_TRUE(formatOf(*doc, "example").fontUnderline());
    EXPECT_FALSE(formatOf(*doc, "here").fontUnderline());
}

#ifdef TESS_RTF_CONVERT
namespace {

// Runs the converter tool for up to 60 seconds and returns what it wrote to standard output;
// standard error is not read. An exit code is reported only for a normal exit; a crash reports -1.
QByteArray runConvert(const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(QStringLiteral(TESS_RTF_CONVERT), args);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

}  // namespace

// Input said to be RTF that is not: a message and exit code 1, nothing on the output.
TEST(RtfLibreOffice, ConverterToolRefusesInputThatIsNotRtf)
{
    // The file has an .rtf name but holds plain text with control bytes.
    const QString named = tess::test::folders().scratch + "/letter.rtf";
    tess::test::writeFile(named, "Dear reader,\n\x01\x02 not rich text at all\n");
    // Covers both ways of claiming RTF: the file's extension, and "--from rtf" forced on a
    // Markdown file.
    for (const QStringList& args : {QStringList{named}, QStringList{"--from", "rtf", tess::test::fixture("spell/README.md")}}) {
        int code = -1;
        EXPECT_TRUE(runConvert(args, &code).isEmpty()) << args.join(' ').toStdString();
        EXPECT_EQ(code, 1) << args.join(' ').toStdString();
    }
}

TEST(RtfLibreOffice, ConverterToolTurnsTheFilesIntoTextAndHtml)
{
    int code = -1;
    // Plain text is the default output: one line per paragraph, with list items carrying no
    // labels.
    EXPECT_EQ(QString::fromUtf8(runConvert({loFixture("lists.rtf")}, &code)),
              "Before the list\nFirst bullet\nSecond bullet\nBetween the lists\nFirst number\nSecond number\nAfter the lists\n");
    EXPECT_EQ(code, 0);
    // A picture leaves nothing in plain text, so the blanks on both sides of it meet, as in "A PNG
    // in a line".
    EXPECT_EQ(QString::fromUtf8(runConvert({"--to", "txt", loFixture("pictures.rtf")})), "A PNG  in a line\nA JPEG  too\n");

    const QString html = QString::fromUtf8(runConvert({"--to", "html", loFixture("characters.rtf")}));
    EXPECT_TRUE(html.contains("font-weight:700")) << html.toStdString();
    EXPECT_TRUE(html.contains("font-style:italic"));
    EXPECT_TRUE(html.contains("color:#c00000"));
    EXPECT_TRUE(html.contains(QString::fromUtf8("Grüße")));
    const QString pictures = QString::fromUtf8(runConvert({"--to", "html", loFixture("pictures.rtf")}));
    // Both pictures are embedded as base64 data URLs with their own image types.
    EXPECT_TRUE(pictures.contains("src=\"data:image/png;base64,"));
    EXPECT_TRUE(pictures.contains("src=\"data:image/jpeg;base64,"));

    // And back: HTML and plain text to RTF.
    const QString dir = tess::test::folders().scratch;
    const QString htmlFile = dir + "/note.html";
    QFile f(htmlFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><p align=center><b>Bold</b> and <i>italic</i></p><ul><li>item</li></ul></body></html>");
    f.close();
    // With two file arguments, the second names the output file, which is then read back from
    // disk.
    const QByteArray rtf = runConvert({htmlFile, dir + "/note.rtf"}, &code);
    EXPECT_EQ(code, 0);
    const auto doc = readRtf(fileBytes(dir + "/note.rtf"));
    EXPECT_EQ(paragraphs(*doc), QStringList({"Bold and italic", "item"}));
    EXPECT_EQ(formatOf(*doc, "Bold").fontWeight(), QFont::Bold);
    EXPECT_EQ(alignmentOf(*doc, "Bold"), 2);
    EXPECT_NE(blockOf(*doc, "item").textList(), nullptr);

    QFile t(dir + "/note.txt");
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("first line\nsecond {line}\n");
    t.close();
    // Given no output file, the RTF goes to standard output. The braces in the input must come
    // back as literal text in plainText.
    const QByteArray fromText = runConvert({"--to", "rtf", dir + "/note.txt"});
    EXPECT_TRUE(RtfReader::looksLikeRtf(fromText));
    EXPECT_EQ(RtfReader::plainText(fromText), "first line\nsecond {line}\n");
}
#endif

// ---------------------------------------------------------------------------------
// LibreOffice reads what we write.

namespace {

// Returns the first of "soffice" or "libreoffice" found on PATH, or an empty string when neither
// is; REQUIRE_LIBREOFFICE tests for that empty string.
QString soffice()
{
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// Converts files with LibreOffice into outDir; true when every output is there.
bool loConvert(const QString& filter, const QStringList& files, const QString& outDir)
{
    // LibreOffice runs with its own profile under the scratch folder. -env:UserInstallation takes
    // a URL, hence fromLocalFile(...).toString().
    const QString profile = QUrl::fromLocalFile(tess::test::folders().scratch + "/lo-profile").toString();
    // One conversion at a time across test processes: several first starts of LibreOffice
    // at once on a busy machine outlast the time-out below.
    QLockFile lock(QDir::temp().filePath(QStringLiteral("tessarine-soffice.lock")));
    // A stale lock time of 0 means the lock is never taken as stale, so a long conversion's lock
    // is not taken over. The lock file's destructor releases the lock when the function returns.
    lock.setStaleLockTime(0);
    // The wait is up to 300 seconds. Its result is ignored, so after that wait the conversion runs
    // anyway.
    lock.tryLock(300000);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(soffice(), QStringList{"-env:UserInstallation=" + profile, "--headless", "--norestore", "--convert-to", filter,
                                   "--outdir", outDir} + files);
    // Waits up to 100 seconds. On time-out, the process is killed and reaped before the function
    // reports failure.
    if (!p.waitForFinished(100000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    // The output extension is the filter's first ':' section: "txt:Text (encoded):UTF8" gives
    // "txt", and "pdf" gives "pdf". LibreOffice's exit code is not checked; only the outputs'
    // presence counts.
    const QString ext = filter.section(':', 0, 0);
    // Each input must have its output under the same base name: "theirs-lists.rtf" must give
    // "theirs-lists.pdf" in outDir.
    for (const QString& f : files)
        if (!QFileInfo::exists(outDir + "/" + QFileInfo(f).completeBaseName() + "." + ext))
            return false;
    return true;
}

// Builds a note with one paragraph for each group of features the LibreOffice tests look for. Its
// lines, in order, are what LibreOfficeReadsOurText expects.
std::unique_ptr<QTextDocument> sampleNote()
{
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor c(doc.get());
    auto fmt = [](const char* fam, double pt) {
        QTextCharFormat f;
        f.setFontFamilies({QString::fromLatin1(fam)});
        f.setFontPointSize(pt);
        return f;
    };
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // The first block is centred before any text goes in; the test reads it as align="center".
    c.setBlockFormat(centred);
    QTextCharFormat title = fmt("Liberation Serif", 18);
    title.setFontWeight(QFont::Bold);
    c.insertText("Shopping note", title);

    QTextBlockFormat body;
    // Multiple with 23 twentieths is 1.15 lines, which LibreOffice must show as a line height of
    // 115%.
    RtfLineSpacing::fromRule(RtfLineSpacing::Multiple, 23).applyTo(body);
    c.insertBlock(body);
    // Every run sets its family and size explicitly, so LibreOffice's own defaults never decide
    // them.
    c.insertText("Buy ", fmt("Liberation Sans", 12));
    QTextCharFormat i = fmt("Liberation Sans", 12);
    i.setFontItalic(true);
    c.insertText("fresh", i);
    c.insertText(" bread and ", fmt("Liberation Sans", 12));
    QTextCharFormat red = fmt("Liberation Sans", 12);
    red.setForeground(QColor(192, 0, 0));
    red.setFontUnderline(true);
    c.insertText("red apples", red);
    c.insertText(QString::fromUtf8(" for 3 € — café Привет"), fmt("Liberation Sans", 12));

    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.insertBlock(right);
    QTextCharFormat s = fmt("Liberation Sans", 10.5);
    s.setFontStrikeOut(true);
    c.insertText("crossed out", s);
    QTextCharFormat up = fmt("Liberation Sans", 12);
    // 60 twips at 12 points is 3 points, a rise of 25%. LibreOffice is expected to keep it as "25%
    // 100%", raised and not shrunk.
    rtfSetCharOffset(up, 60, 12);
    c.insertText(" raised", up);

    // The new block gets a fresh format, so the right alignment does not carry on into the list.
    c.insertBlock(QTextBlockFormat());
    QTextListFormat lf;
    lf.setStyle(QTextListFormat::ListDisc);
    lf.setIndent(1);
    // createList makes the current empty block the first item of a disc list.
    c.createList(lf);
    c.insertText("first bullet", fmt("Liberation Sans", 12));
    // insertBlock without a format keeps the new block in the same list, so both bullets belong to
    // one list.
    c.insertBlock();
    c.insertText("second bullet", fmt("Liberation Sans", 12));

    // The picture paragraph gets a plain format; the text test expects its line to start with
    // "Picture: " and no bullet.
    c.insertBlock(QTextBlockFormat());
    c.setBlockFormat(QTextBlockFormat());
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(0, 160, 0));
    // The 40 by 20 green image is registered under "mem:green", the name the image format below
    // refers to.
    doc->addResource(QTextDocument::ImageResource, QUrl("mem:green"), image);
    c.insertText("Picture: ", fmt("Liberation Sans", 12));
    QTextImageFormat img;
    img.setName("mem:green");
    // The picture is shown at 80 by 40, twice its pixel size. LibreOffice's HTML must carry
    // width="80" and height="40".
    img.setWidth(80);
    img.setHeight(40);
    c.insertImage(img);
    // A tab and a line separator follow the picture. In LibreOffice's text they become "\tend" at
    // the end of one line and "next line" on the next.
    c.insertText(QString("\tend") + QChar::LineSeparator + "next line", fmt("Liberation Sans", 12));
    return doc;
}

// Writes the sample note and has LibreOffice convert it; the converted file's bytes.
QByteArray loConvertSample(const QString& filter, const QString& extension)
{
    const QString dir = tess::test::folders().scratch;
    const auto doc = sampleNote();
    const QString rtfPath = dir + "/note.rtf";
    QFile f(rtfPath);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(RtfWriter::write(doc.get()));
    f.close();
    if (!loConvert(filter, {rtfPath}, dir + "/out"))
        return {};
    return fileBytes(dir + "/out/note." + extension);
}

}  // namespace

// GTEST_FAIL returns from the test body, so a missing LibreOffice fails the test at once instead
// of skipping it.
#define REQUIRE_LIBREOFFICE()                                                                                  \
    if (soffice().isEmpty())                                                                                   \
        GTEST_FAIL() << "LibreOffice (soffice) is not installed: install libreoffice-writer-nogui to run this test"

TEST(RtfLibreOffice, LibreOfficeReadsOurText)
{
    REQUIRE_LIBREOFFICE();
    // The filter asks for UTF-8 text, so the Cyrillic and the euro sign can be compared directly.
    QString text = QString::fromUtf8(loConvertSample("txt:Text (encoded):UTF8", "txt"));
    ASSERT_FALSE(text.isEmpty()) << "LibreOffice did not convert our RTF to text";
    // The byte order mark and Windows line ends are removed before splitting into lines.
    text.remove(QChar(0xFEFF));
    text.replace("\r\n", "\n");
    const QStringList lines = text.split('\n');
    // At least seven lines must be there before lines[0] to lines[6] are read.
    ASSERT_GE(lines.size(), 7) << text.toStdString();
    EXPECT_EQ(lines[0], "Shopping note");
    EXPECT_EQ(lines[1], QString::fromUtf8("Buy fresh bread and red apples for 3 € — café Привет"));
    EXPECT_EQ(lines[2], "crossed out raised");
    // LibreOffice's text puts the bullet before each item, so only the ending is checked.
    EXPECT_TRUE(lines[3].endsWith("first bullet")) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].endsWith("second bullet")) << lines[4].toStdString();
    EXPECT_TRUE(lines[5].startsWith("Picture: ")) << lines[5].toStdString();
    EXPECT_TRUE(lines[5].endsWith("\tend")) << lines[5].toStdString();
    EXPECT_EQ(lines[6], "next line");
}

TEST(RtfLibreOffice, LibreOfficeReadsOurFormats)
{
    REQUIRE_LIBREOFFICE();
    QString html = QString::fromUtf8(loConvertSample("html", "html"));
    ASSERT_FALSE(html.isEmpty()) << "LibreOffice did not convert our RTF to HTML";
    // All whitespace runs become one blank, so the patterns do not depend on how LibreOffice wraps
    // its HTML.
    html.replace(QRegularExpression("\\s+"), " ");
    const auto has = [&](const QString& pattern) { return html.contains(QRegularExpression(pattern)); };
    EXPECT_TRUE(has("<p[^>]*align=\"center\"[^>]*>.*Shopping note")) << "centred title";
    EXPECT_TRUE(has("<b>Shopping note</b>")) << "bold title";
    EXPECT_TRUE(has("font-size: 18pt\"><b>Shopping")) << "18 points";
    EXPECT_TRUE(has("Liberation Serif")) << "font family";
    EXPECT_TRUE(has("<i>(<[^>]*>)*fresh")) << "italic";
    EXPECT_TRUE(has("color=\"#c00000\"[^>]*>.*red apples")) << "colour";
    // Either form is accepted: the underline directly around the text, or around a span that holds
    // it.
    EXPECT_TRUE(has("<u>[^<]*red apples|<u><span[^>]*>red apples")) << "underline";
    EXPECT_TRUE(has("<strike>.*crossed out")) << "strike-through";
    EXPECT_TRUE(has("<p[^>]*align=\"right\"[^>]*>.*crossed out")) << "right aligned";
    EXPECT_TRUE(has("line-height: 115%")) << "1.15 line spacing";
    EXPECT_TRUE(has("<ul>.*first bullet.*second bullet.*</ul>")) << "bullets";
    EXPECT_TRUE(has("<img [^>]*width=\"80\" height=\"40\"")) << "picture and its size";
    // When any expectation failed, the whole HTML is printed to help find the mismatch.
    if (HasFailure())
        std::cerr << html.toStdString() << "\n";
}

TEST(RtfLibreOffice, LibreOfficeKeepsHalfPointsAndRaisedText)
{
    // What HTML cannot show, in LibreOffice's own format.
    REQUIRE_LIBREOFFICE();
    const QString fodt = QString::fromUtf8(loConvertSample("fodt", "fodt"));
    ASSERT_FALSE(fodt.isEmpty()) << "LibreOffice did not convert our RTF to flat ODT";
    EXPECT_TRUE(fodt.contains("fo:font-size=\"10.5pt\"")) << "half point size";
    // "25% 100%" means a rise of 25% at full size, matching the 60 twips set on 12 points in
    // sampleNote.
    EXPECT_TRUE(fodt.contains("style:text-position=\"25% 100%\"")) << "raised 3 points, not shrunk";
    EXPECT_TRUE(fodt.contains("fo:line-height=\"115%\"")) << "1.15 line spacing";
}

namespace {

// Extracts a PDF's text with pdftotext in layout mode, written to standard output ("-"), and
// normalises it like the stored print of a fixture.
QStringList pdfTextLines(const QString& pdf)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", pdf, "-"});
    p.waitForFinished(60000);
    return simplifiedLines(QString::fromUtf8(p.readAllStandardOutput()));
}

}  // namespace

// LibreOffice prints each list fixture as its stored text says, and prints the copy we
// save of it with the same labels: bullets as bullets, numbers counting as its own.
TEST(RtfLibreOffice, LibreOfficeNumbersOurSavedListsAsItsOwn)
{
    REQUIRE_LIBREOFFICE();
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_FAIL() << "pdftotext (poppler-utils) is not installed";
    // The "theirs-" and "ours-" prefixes keep the PDFs of the same fixture apart in one output
    // folder.
    const QString dir = tess::test::folders().scratch + "/lists";
    QDir().mkpath(dir);
    QStringList files;
    for (const QString& name : kListFixtures) {
        ASSERT_TRUE(QFile::copy(loFixture(name + ".rtf"), dir + "/theirs-" + name + ".rtf"));
        QFile ours(dir + "/ours-" + name + ".rtf");
        ASSERT_TRUE(ours.open(QIODevice::WriteOnly));
        // The "ours" copy is the fixture read by our reader and written by our writer.
        ours.write(RtfWriter::write(readFixture(name + ".rtf").get()));
        ours.close();
        files << dir + "/theirs-" + name + ".rtf" << ours.fileName();
    }
    // All six files go to LibreOffice in a single run.
    ASSERT_TRUE(loConvert("pdf", files, dir + "/out")) << "LibreOffice did not convert the notes to PDF";
    for (const QString& name : kListFixtures) {
        SCOPED_TRACE(name.toStdString());
        const QStringList expected = asLibreOfficePrintsIt(name);
        // LibreOffice's PDF of its own file must match the stored print, and so must its PDF of
        // our saved copy.
        EXPECT_EQ(pdfTextLines(dir + "/out/theirs-" + name + ".pdf"), expected);
        EXPECT_EQ(pdfTextLines(dir + "/out/ours-" + name + ".pdf"), expected);
    }
}
