// A note file can be anything: the reader must never crash, loop or grow without
// bound. Truncated and mutated copies of real files, random garbage built from RTF's
// own pieces, hand-made extremes, and every input under tests/fixtures/rtf/fuzz (the
// crash inputs the libFuzzer target found, kept as regression cases).

#include "RtfTestSupport.h"
#include "support/TestEnvironment.h"

#include "platform/rtf/RtfFormat.h"
#include "platform/rtf/RtfTokenizer.h"

#include <QDir>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

#include <random>

using namespace tess;
using namespace tess::test::rtf;

namespace {

QList<QByteArray> corpus()
{
    QList<QByteArray> out;
    for (const QString& folder : {QStringLiteral("rtf/libreoffice"), QStringLiteral("rtf/fuzz")}) {
        QDir dir(tess::test::fixture(folder));
        for (const QString& name : dir.entryList({"*.rtf"}, QDir::Files, QDir::Name))
            out << fileBytes(dir.filePath(name));
    }
    out << QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 A;}{\\f1\\fcharset128 B;}}"
                      "{\\colortbl;\\red1\\green2\\blue3;}\\f0\\'cf\\f1\\'93\\'fa\\uc2\\u1234ab{\\field{\\*\\fldinst HYPERLINK \"x\"}"
                      "{\\fldrslt y}}{\\pict\\dibitmap\\picw2\\pich2 28000000}{\\*\\pn\\pnlvlblt}\\sl-200\\par}");
    return out;
}

// Reads the input whole and at a cursor, writes the result and reads that back.
void exercise(QByteArrayView input, const RtfReadLimits& limits = {})
{
    QTextDocument doc;
    // The first result is ignored because garbage may well read incomplete. What must hold is what
    // follows: whatever the reader kept, the writer turns into RTF that reads back whole with the
    // same plain text.
    const RtfReadResult r = RtfReader::read(input, &doc, limits);
    (void)r;
    const QByteArray written = RtfWriter::write(&doc);
    ASSERT_TRUE(RtfReader::looksLikeRtf(written));
    QTextDocument again;
    const RtfReadResult back = RtfReader::read(written, &again, limits);
    EXPECT_TRUE(back.complete);
    EXPECT_EQ(again.toPlainText(), doc.toPlainText()) << QByteArray(input.data(), input.size()).toStdString();

    // With "ab\ncd", the selection from 1 to 4 covers "b", the paragraph break and "c", so the
    // insert replaces a selection that spans two blocks, and the cursor must still be valid
    // afterwards.
    QTextDocument target;
    target.setPlainText("ab\ncd");
    QTextCursor c(&target);
    c.setPosition(1);
    c.setPosition(4, QTextCursor::KeepAnchor);
    RtfReader::insert(input, c, limits);
    EXPECT_FALSE(c.isNull());
}

// Writes a header and then `pieces` fragments picked uniformly, and never closes the header's
// group. Braces are listed twice, so they come up twice as often. Half-made escapes, bare numbers,
// hex runs and stray high bytes let the fragments join into malformed words and parameters.
QByteArray randomRtf(std::mt19937& rng, int pieces)
{
    static const char* const parts[] = {
        "{", "}", "{", "}", "\\", "\\*", "\\'", "\\'e9", "\\'8", "\\u", "\\u-", "\\uc", "\\bin", "\\bin5 ", "\\par",
        "\\pard", "\\plain", "\\b", "\\i0", "\\ul", "\\fs", "\\f", "\\cf", "\\highlight", "\\up", "\\dn", "\\li", "\\fi-",
        "\\sl", "\\slmult1", "\\pict", "\\pngblip", "\\jpegblip", "\\dibitmap", "\\wbitmap", "\\wmetafile8", "\\picw",
        "\\pich", "\\picwgoal", "\\picbpp", "\\fonttbl", "\\colortbl", "\\red", ";", "\\stylesheet", "\\field",
        "\\fldinst", "\\fldrslt", "\\pn", "\\pnlvlblt", "\\pntext", "\\listtext", "\\listtable", "\\list", "\\listlevel",
        "\\levelnfc", "\\listid", "\\listoverridetable", "\\listoverride", "\\ls", "\\ilvl", "\\upr", "\\ud", "\\cell",
        "\\row", "\\tab", "\\line", "\\rtf1", "\\ansicpg", "\\fcharset", "\\cpg", "\\shppict", "\\nonshppict", "\\v",
        "0", "7", "1252", "932", "65001", "-1", "99999999999", "204", "128", "89504e47", "ffd8ff", "28000000", " ",
        "text", "\xe9", "\x80", "\x93", "\r\n", "\t", "HYPERLINK \"", "\\~", "\\-", "\\\\", "\\{", "\\}",
    };
    std::uniform_int_distribution<int> pick(0, int(std::size(parts)) - 1);
    QByteArray out = "{\\rtf1";
    for (int i = 0; i < pieces; ++i)
        out += parts[pick(rng)];
    return out;
}

}  // namespace

// The input mixes an escaped backslash, \' with a non-hex and with a one-digit code, and \bin with
// no count, a negative count and one too big for 32 bits. It adds a 100-letter word with a
// 13-digit number and a lone trailing backslash.
TEST(RtfRobustness, TokenizerAlwaysAdvances)
{
    const QByteArray nasty = "\\\\'\\'z\\'4\\bin\\bin-5 \\bin99999999999 \\" + QByteArray(100, 'a') + "1234567890123 \\";
    rtf::Tokenizer t(nasty);
    qsizetype last = -1;
    int tokens = 0;
    for (rtf::Token tok = t.next(); tok.type != rtf::TokenType::End; tok = t.next()) {
        ASSERT_GT(t.position(), last);
        last = t.position();
        // The input is about 150 bytes, so only a tokenizer that stopped advancing could reach
        // 1000 tokens.
        ASSERT_LT(++tokens, 1000);
        if (tok.type == rtf::TokenType::ControlWord) {
            // Words are held to 32 characters, so the 100-letter one must not come back whole.
            EXPECT_LE(tok.text.size(), 32);
        }
    }
}

TEST(RtfRobustness, TruncatedFiles)
{
    for (const QByteArray& file : corpus()) {
        // This gives about 400 cuts per file whatever its size. A 10,000-byte file has a step of
        // 25 and is read at 0, 25, … 10,000 bytes, 401 reads in all. Files under 400 bytes are cut
        // at every byte, and the empty prefix is always included.
        const qsizetype step = std::max<qsizetype>(1, file.size() / 400);
        for (qsizetype n = 0; n <= file.size(); n += step) {
            QTextDocument doc;
            RtfReader::read(QByteArrayView(file).first(n), &doc);
            RtfWriter::write(&doc);
        }
        // A cut file keeps what came before the cut.
        QTextDocument whole;
        RtfReader::read(file, &whole);
        const QString text = whole.toPlainText();
        QTextDocument half;
        // Cutting just before the last '}' leaves the outer group open, so the read must say it is
        // incomplete. A file with no '}' gives -1, which is clamped to 0, and the empty input must
        // also be reported incomplete.
        const RtfReadResult r = RtfReader::read(QByteArrayView(file).first(std::max<qsizetype>(0, file.lastIndexOf('}'))), &half);
        EXPECT_FALSE(r.complete);
        // Only the first half of the cut text is compared, measured by the whole text's length, so
        // the text near the cut may differ. For example, with a 10-character whole text only the
        // first 5 characters must match.
        EXPECT_TRUE(text.startsWith(half.toPlainText().left(text.size() / 2)));
    }
}

TEST(RtfRobustness, MutatedFiles)
{
    // The fixed seed makes each of the 600 rounds, and so any failing input, the same on every
    // run.
    std::mt19937 rng(20240601);
    const QList<QByteArray> files = corpus();
    for (int round = 0; round < 600; ++round) {
        QByteArray data = files[int(rng() % files.size())];
        const int edits = 1 + int(rng() % 8);
        // The loop stops once the data is empty, because `rng() % data.size()` would then divide
        // by zero.
        for (int e = 0; e < edits && !data.isEmpty(); ++e) {
            const qsizetype at = qsizetype(rng() % data.size());
            // There are four kinds of edit: overwrite a byte with a random one, delete 1 to 16
            // bytes (fewer near the end), insert one of {, }, \, ' and *, or copy up to 32 bytes
            // from one random place to another.
            switch (rng() % 4) {
            case 0: data[at] = char(rng()); break;
            case 1: data.remove(at, 1 + qsizetype(rng() % 16)); break;
            case 2: data.insert(at, "{}\\'*"[rng() % 5]); break;
            default: data.insert(at, data.mid(qsizetype(rng() % data.size()), 32)); break;
            }
        }
        exercise(data);
    }
}

TEST(RtfRobustness, RandomGarbage)
{
    std::mt19937 rng(77);
    // First come 1500 random documents of 5 to 204 fragments, then 300 buffers of 0 to 1999 random
    // bytes. These include the empty input and almost never begin like RTF.
    for (int round = 0; round < 1500; ++round)
        exercise(randomRtf(rng, 5 + int(rng() % 200)));
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes(int(rng() % 2000), Qt::Uninitialized);
        for (char& b : bytes)
            b = char(rng());
        exercise(bytes);
    }
}

TEST(RtfRobustness, Extremes)
{
    // Deep nesting, unbalanced braces, endless words and numbers.
    exercise(QByteArray(200000, '{') + "deep" + QByteArray(200000, '}'));
    exercise("{\\rtf1 " + QByteArray(100000, '}') + "after");
    exercise("{\\rtf1 \\" + QByteArray(100000, 'x') + " text}");
    exercise("{\\rtf1 \\fs" + QByteArray(10000, '9') + " \\u" + QByteArray(5000, '9') + " \\uc" + QByteArray(50, '9') + " a\\u-99999999999 b}");
    // \bin claims 2,147,483,647 bytes while only four follow.
    exercise("{\\rtf1 \\bin2147483647 abc}");
    // 3 << 20 is 3,145,728 hex digits, which pair up into 1,572,864 bytes of picture data.
    exercise("{\\rtf1 \\pict\\pngblip " + QByteArray(3 << 20, 'f') + "}");
    // A deep document keeps its text.
    QTextDocument deep;
    // Five thousand nested groups make the read incomplete, yet both the innermost text and the
    // text after the groups close survive.
    const RtfReadResult r = RtfReader::read("{\\rtf1 " + QByteArray(5000, '{') + "inner" + QByteArray(5000, '}') + " outer}", &deep);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(deep.toPlainText(), "inner outer");
    // Lots of fonts, colours and lists stay bounded.
    QByteArray tables = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < 50000; ++i)
        tables += "{\\f" + QByteArray::number(i) + " F;}";
    tables += "}{\\colortbl;";
    for (int i = 0; i < 50000; ++i)
        tables += "\\red1;";
    tables += "}x}";
    exercise(tables);
}

TEST(RtfRobustness, LimitsHold)
{
    RtfReadLimits limits;
    // "{\rtf1 " takes 7 bytes, so the 40-byte limit ends inside the digits and everything from
    // "beyond" on lies past it.
    limits.maxInputBytes = 40;
    QTextDocument doc;
    RtfReadResult r = RtfReader::read("{\\rtf1 0123456789012345678901234567890123456789 beyond the limit}", &doc, limits);
    EXPECT_FALSE(r.complete);
    EXPECT_FALSE(doc.toPlainText().contains("beyond"));

    // A picture over its limit is dropped; the text around it is kept.
    limits = RtfReadLimits();
    limits.maxPictureBytes = 100;
    // 1000 hex digits make 500 bytes, over the 100-byte limit: the picture is dropped, counted as
    // none, and the read is marked incomplete.
    r = RtfReader::read("{\\rtf1 before{\\pict\\pngblip " + QByteArray(1000, 'a') + "}after}", &doc, limits);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.pictures, 0);
    EXPECT_EQ(doc.toPlainText(), "beforeafter");
    // Here the same 1000 bytes arrive as raw \bin data and are dropped just the same.
    r = RtfReader::read("{\\rtf1 x{\\pict\\pngblip\\bin1000 " + QByteArray(1000, 'a') + "}y}", &doc, limits);
    EXPECT_EQ(doc.toPlainText(), "xy");

    // All pictures together.
    limits = RtfReadLimits();
    limits.maxTotalPictureBytes = 150;
    // A total of 150 allows one 100-byte picture but not a second (200 bytes), so only one of the
    // three is counted.
    const QByteArray pic = "{\\pict\\pngblip " + QByteArray(200, 'b') + "}";  // 100 bytes each
    r = RtfReader::read("{\\rtf1 " + pic + pic + pic + "}", &doc, limits);
    EXPECT_EQ(r.pictures, 1);

    // A bitmap claiming more pixels than allowed becomes a placeholder.
    limits = RtfReadLimits();
    limits.maxPicturePixels = 1000;
    // 100 × 100 is 10,000 pixels, ten times the 1000 allowed. It still counts as one picture, but
    // the document text is only the object replacement character.
    r = RtfReader::read("{\\rtf1 {\\pict\\wbitmap0\\picw100\\pich100\\picbpp1\\picwbmp14 00}}", &doc, limits);
    EXPECT_EQ(r.pictures, 1);
    EXPECT_EQ(doc.toPlainText(), QString(QChar::ObjectReplacementCharacter));

    // Group depth.
    limits = RtfReadLimits();
    limits.maxGroupDepth = 4;
    // The outer group plus six inner ones make 7 levels against a limit of 4. The read is
    // incomplete, but neither word is lost.
    r = RtfReader::read("{\\rtf1 {{{{{{\\b deep}}}}}} plain}", &doc, limits);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(doc.toPlainText(), "deep plain");
}

TEST(RtfRobustness, LargeNote)
{
    // Speed is measured in bench/rtf.cpp; this reads a note of many paragraphs whole.
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Georgia;}}{\\colortbl;\\red200\\green0\\blue0;}";
    for (int i = 0; i < 20000; ++i)
        rtf += "\\pard\\sl276\\slmult1\\f0\\fs24 Some {\\b bold} and {\\i\\cf1 red italic} text with caf\\'e9 \\u8364? number "
               + QByteArray::number(i) + "\\par\r\n";
    rtf += "}";
    QTextDocument doc;
    RtfReader::read(rtf, &doc);
    // Each of the 20,000 paragraphs ends in \par and the count must be exactly 20,000, so the last
    // mark before the closing brace opens no extra block.
    EXPECT_EQ(doc.blockCount(), 20000);
    EXPECT_EQ(doc.findBlockByNumber(19999).text(), QString::fromUtf8("Some bold and red italic text with café € number 19999"));
    // \sl276\slmult1 means 276/240 of a line and is held as 23, since 276 × 20 / 240 = 23.
    EXPECT_EQ(RtfLineSpacing::of(doc.lastBlock().blockFormat()).value(), 23);
}
