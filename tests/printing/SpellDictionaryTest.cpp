// sound codes, the chunked dictionary reader and the word groups.

#include "printing/SpellDictionary.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QFile>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {

QStringList readLines(const QByteArray& bytes, qint64 chunkSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QStringList lines;
    EXPECT_TRUE(DictionaryLinesRead(buffer, chunkSize,
                                    [&](const QByteArray& line) { lines << QString::fromUtf8(line); }));
    return lines;
}

}  // namespace

TEST(SpellSoundCode, Table)
{
    struct Case { const char16_t* word; const char* code; };
    const Case cases[] = {
        {u"letter", "433600"},
        {u"Phone", "150000"},
        {u"kitten", "233500"},
        {u"don't", "353000"},
        {u"understanding", "536200"},
        {u"understood", "536200"},   // only the first six characters count
        {u"LETTER", "433600"},       // case does not matter
        {u"a", "000000"},
        {u"you", "000000"},
        {u"", "000000"},
        {u"recieve", "621000"},
        {u"receive", "621000"},
        {u"bbbbbbbb", "111111"},     // equal neighbours are not merged
        {u"café", "210000"},         // a letter outside a to z writes nothing
        {u"x86", "200000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordSoundCode(QString::fromUtf16(c.word)), QString::fromLatin1(c.code))
            << QString::fromUtf16(c.word).toStdString();
        EXPECT_EQ(SoundCodeText(SoundCodeIndex(QString::fromUtf16(c.word))), QString::fromLatin1(c.code));
    }
}

TEST(SpellDictionaryReader, LinesEndedByCrLfAndLastLineWithoutEnd)
{
    EXPECT_EQ(readLines("alpha\r\nbeta\r\ngamma", 65536), (QStringList{"alpha", "beta", "gamma"}));
    // A file ending with CR LF yields no empty last word.
    EXPECT_EQ(readLines("alpha\r\nbeta\r\n", 65536), (QStringList{"alpha", "beta"}));
    // An empty line in the middle is an empty word.
    EXPECT_EQ(readLines("alpha\r\n\r\nbeta\r\n", 65536), (QStringList{"alpha", "", "beta"}));
    EXPECT_EQ(readLines("", 65536), QStringList{});
    EXPECT_EQ(readLines("x", 65536), QStringList{"x"});
}

TEST(SpellDictionaryReader, LinesEndedByLfAloneAreWordsToo)
{
    // Mended fault: the Part splits at CR LF only, so such a file loads as one word.
    EXPECT_EQ(readLines("alpha\nbeta\r\ngamma\n", 65536), (QStringList{"alpha", "beta", "gamma"}));
}

TEST(SpellDictionaryReader, WordAcrossThe65536ByteBoundaryIsStoredWhole)
{
    // 7,281 lines of 9 bytes ("w000000" and CR LF) end at byte 65,529; the next word
    // runs from there across byte 65,536.
    QByteArray bytes;
    QStringList expected;
    for (int n = 0; n < 7281; ++n) {
        const QString word = QStringLiteral("w%1").arg(n, 6, 10, QChar(u'0'));
        expected << word;
        bytes += word.toLatin1() + "\r\n";
    }
    ASSERT_EQ(bytes.size(), 65529);
    const QByteArray straddle = "straddling";
    expected << QString::fromLatin1(straddle);
    bytes += straddle + "\r\n";
    expected << "tail";
    bytes += "tail";   // last line without an end
    EXPECT_EQ(readLines(bytes, 65536), expected);
}

TEST(SpellDictionaryReader, CrAndLfSplitByTheChunkBoundary)
{
    // The CR is the chunk's last byte and the LF the next chunk's first.
    QByteArray bytes(65535, 'a');
    bytes += "\r\nb\r\n";
    const QStringList lines = readLines(bytes, 65536);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).size(), 65535);
    EXPECT_EQ(lines.at(1), "b");
    // Small chunks: every split point of a short file gives the same lines.
    const QByteArray small = "one\r\ntwo\nthree\r\n\r\nfour";
    for (int chunk = 1; chunk <= small.size() + 1; ++chunk)
        EXPECT_EQ(readLines(small, chunk), (QStringList{"one", "two", "three", "", "four"})) << chunk;
}

TEST(SpellDictionaryReader, MultiByteCharacterSplitByTheChunkBoundary)
{
    QByteArray bytes(65535, 'a');
    bytes += "\xC3\xA9\r\n";   // "é" split across the boundary
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    SpellDictionary dictionary;
    ASSERT_TRUE(dictionary.loadDevice(buffer));
    EXPECT_EQ(dictionary.wordCount(), 1);
    EXPECT_TRUE(dictionary.holdsExactly(QString(65535, u'a') + QChar(0xE9)));
}

TEST(SpellDictionary, GroupsKeepStoredOrderAndDuplicates)
{
    SpellDictionary dictionary;
    for (const char* w : {"letter", "latter", "letter", "Lotter", ""})
        dictionary.add(QString::fromLatin1(w));
    const std::optional<QStringList> group = dictionary.groupOf(u"litter");
    ASSERT_TRUE(group.has_value());
    EXPECT_EQ(*group, (QStringList{"letter", "latter", "letter", "Lotter"}));
    const std::optional<QStringList> empty = dictionary.groupOf(u"");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, QStringList{""});
    EXPECT_FALSE(dictionary.group(SoundCodeIndex(u"zzz")).has_value());
    EXPECT_EQ(dictionary.groupCount(), 2);
    EXPECT_EQ(dictionary.wordCount(), 5);
}

TEST(SpellDictionary, LowerCaseEntryMatchesAnyCaseCapitalEntryOnlyItself)
{
    SpellDictionary dictionary;
    dictionary.add("london");
    dictionary.add("Paris");
    dictionary.add("");
    EXPECT_TRUE(dictionary.accepts("london"));
    EXPECT_TRUE(dictionary.accepts("London"));
    EXPECT_TRUE(dictionary.accepts("lonDon"));
    EXPECT_TRUE(dictionary.accepts("LONDON"));
    EXPECT_TRUE(dictionary.accepts("Paris"));
    EXPECT_FALSE(dictionary.accepts("paris"));
    EXPECT_FALSE(dictionary.accepts("PARIS"));
    EXPECT_FALSE(dictionary.accepts(""));   // the empty entry never matches
    EXPECT_FALSE(dictionary.accepts("Londo"));
}

TEST(SpellDictionary, LoadsTheLfOnlyFixture)
{
    SpellDictionary dictionary;
    ASSERT_TRUE(dictionary.loadFile(test::fixture("spell/lf-only.dct")));
    EXPECT_EQ(dictionary.wordCount(), 4);
    for (const char* w : {"alpha", "beta", "gamma", "London"})
        EXPECT_TRUE(dictionary.accepts(QString::fromLatin1(w))) << w;
}

TEST(SpellDictionary, MissingFileReadsAsNothing)
{
    SpellDictionary dictionary;
    EXPECT_FALSE(dictionary.loadFile(test::folders().scratch + "/none.dct"));
    EXPECT_EQ(dictionary.wordCount(), 0);
    EXPECT_FALSE(dictionary.accepts("word"));
}
