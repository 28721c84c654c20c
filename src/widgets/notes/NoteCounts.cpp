#include "widgets/notes/NoteCounts.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <unordered_map>

namespace tess {
namespace {

bool isBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029;
}

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c.unicode() == 0x00A0 || isBreak(c); }

// Whether the character at i separates words.
bool separates(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    return isBlank(c) || (c == QLatin1Char('-') && i + 1 < text.size() && isBreak(text[i + 1]));
}

bool holdsRightToLeft(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x0590)
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        const QChar::Direction d = QChar::direction(c);
        if (d == QChar::DirR || d == QChar::DirAL)
            return true;
    }
    return false;
}

}  // namespace

// What every counted paragraph of one document adds up to. Paragraphs hold it shared, so
// their counts leave it correctly whichever of the document and the counter goes first.
struct NoteCountTotals : QSharedData {
    int words = 0;
    int softBreaks = 0;
    int rightToLeftParagraphs = 0;
    // The paragraphs holding line breaks, by their counts, and their breaks. A block
    // stays valid as long as its counts: Qt deletes a paragraph's data with the paragraph.
    std::unordered_map<const QTextBlockUserData*, std::pair<QTextBlock, int>> softBlocks;
    // The paragraphs holding line breaks changed since the index of them was built.
    bool softBlocksChanged = true;
};

namespace {

// One paragraph's counts, as if a line break followed it, added to the totals while the
// paragraph keeps them.
struct BlockCounts : QTextBlockUserData {
    BlockCounts(const QTextBlock& paragraph, NoteCountTotals* shared) : totals(shared)
    {
        const QString text = paragraph.text() + QLatin1Char('\n');
        words = PageWordCount(text);
        softBreaks = unsigned(text.count(QChar(0x2028)));
        const qsizetype n = text.size() - 1;
        loneHyphenAtEnd = n > 0 && text[n - 1] == QLatin1Char('-') && (n == 1 || separates(text, n - 2));
        rightToLeft = holdsRightToLeft(text);
        totals->words += words;
        totals->rightToLeftParagraphs += rightToLeft ? 1 : 0;
        if (softBreaks > 0) {
            totals->softBreaks += int(softBreaks);
            totals->softBlocks.emplace(this, std::pair(paragraph, int(softBreaks)));
            totals->softBlocksChanged = true;
        }
    }
    ~BlockCounts() override
    {
        totals->words -= words;
        totals->rightToLeftParagraphs -= rightToLeft ? 1 : 0;
        if (softBreaks > 0) {
            totals->softBreaks -= int(softBreaks);
            totals->softBlocks.erase(this);
            totals->softBlocksChanged = true;
        }
    }

    // A long note has one of these for each of its paragraphs: they are kept as small as
    // a pointer, a count and flags (a note holds fewer than 2^30 characters).
    QExplicitlySharedDataPointer<NoteCountTotals> totals;
    int words = 0;
    unsigned softBreaks : 30 = 0;
    // It ends in a hyphen that stands alone: without a following line break (the last
    // paragraph) that hyphen is a word of its own.
    unsigned loneHyphenAtEnd : 1 = 0;
    unsigned rightToLeft : 1 = 0;
};
static_assert(sizeof(BlockCounts) <= 24);

const BlockCounts* countsOf(QTextBlock block, NoteCountTotals* totals)
{
    if (auto* known = static_cast<const BlockCounts*>(block.userData()))
        return known;
    auto* counts = new BlockCounts(block, totals);
    block.setUserData(counts);
    return counts;
}

}  // namespace

int PageWordCount(QStringView text)
{
    int words = 0;
    bool inWord = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool blank = separates(text, i);
        if (!blank && !inWord)
            ++words;
        inWord = !blank;
    }
    return words;
}

QString CharsStatusText(int words, int length, int selectedWords, int selectedLength)
{
    QString text;
    if (length == 1)
        text = QStringLiteral("%1 word (1 char). ").arg(words);
    else if (words == 1)
        text = QStringLiteral("1 word (%1 chars). ").arg(length);
    else
        text = QStringLiteral("%1 words (%2 chars). ").arg(words).arg(length);
    if (selectedLength >= 1) {
        if (selectedWords == 1 && selectedLength == 1)
            text += QStringLiteral("1 sel word (1 sel char). ");
        else if (selectedWords == 1)
            text += QStringLiteral("1 sel word (%1 sel chars). ").arg(selectedLength);
        else
            text += QStringLiteral("%1 sel words (%2 sel chars). ").arg(selectedWords).arg(selectedLength);
    }
    return text;
}

QString LineStatusText(int caretLine, int lineCount)
{
    return QStringLiteral("%1 of %2 %3. ").arg(caretLine).arg(lineCount).arg(lineCount == 1 ? "line" : "lines");
}

NoteTextStats::NoteTextStats(QTextDocument* document)
    : QObject(document), m_document(document), m_totals(new NoteCountTotals)
{
    // The document reports which range an edit changed only while it has a layout.
    document->documentLayout();
    connect(document, &QTextDocument::contentsChange, this, &NoteTextStats::contentsChanged);
    contentsChanged(0, 0, document->characterCount());
}

NoteTextStats::~NoteTextStats() = default;

// The paragraphs an edit touched are counted again; the counts of paragraphs it removed
// went with them.
void NoteTextStats::contentsChanged(int position, int removed, int added)
{
    Q_UNUSED(removed)
    const int end = std::clamp(position + added, 0, m_document->characterCount() - 1);
    const QTextBlock last = m_document->findBlock(end);
    for (QTextBlock b = m_document->findBlock(position); b.isValid(); b = b.next()) {
        b.setUserData(new BlockCounts(b, m_totals.data()));
        if (b == last)
            break;
    }
}

int NoteTextStats::words() const
{
    return m_totals->words + (countsOf(m_document->lastBlock(), m_totals.data())->loneHyphenAtEnd ? 1 : 0);
}

int NoteTextStats::length() const { return m_document->characterCount() - 1; }

bool NoteTextStats::holdsRightToLeft() const { return m_totals->rightToLeftParagraphs > 0; }

int NoteTextStats::lineCount() const { return m_document->blockCount() + m_totals->softBreaks; }

void NoteTextStats::softIndexUpdate() const
{
    if (!m_totals->softBlocksChanged && m_softIndexBlocks == m_document->blockCount())
        return;
    std::vector<std::pair<int, int>> blocks;
    blocks.reserve(m_totals->softBlocks.size());
    for (const auto& entry : m_totals->softBlocks)
        blocks.emplace_back(entry.second.first.blockNumber(), entry.second.second);
    std::sort(blocks.begin(), blocks.end());
    m_softBlocks.clear();
    m_softBefore.clear();
    int soft = 0;
    for (const auto& [number, breaks] : blocks) {
        soft += breaks;
        m_softBlocks.push_back(number);
        m_softBefore.push_back(soft);
    }
    m_totals->softBlocksChanged = false;
    m_softIndexBlocks = m_document->blockCount();
}

int NoteTextStats::lineOf(int position) const
{
    const QTextBlock at = m_document->findBlock(position);
    const int number = at.blockNumber();
    if (m_totals->softBreaks == 0)
        return 1 + number;
    softIndexUpdate();
    // Line breaks within the paragraphs above this one.
    const auto above = std::lower_bound(m_softBlocks.begin(), m_softBlocks.end(), number);
    int line = 1 + number + (above == m_softBlocks.begin() ? 0 : m_softBefore[above - m_softBlocks.begin() - 1]);
    if (countsOf(at, m_totals.data())->softBreaks > 0) {
        const QString before = at.text().left(position - at.position());
        line += int(before.count(QChar(0x2028)));
    }
    return line;
}

}  // namespace tess
