#include "widgets/notes/NoteCounts.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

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

// One paragraph's counts, as if a line break followed it.
struct BlockCounts : QTextBlockUserData {
    // The block as counted: counts are taken again when it has changed since.
    int length = 0;
    int revision = 0;
    int words = 0;
    int softBreaks = 0;
    // It ends in a hyphen that stands alone: without a following line break (the last
    // paragraph) that hyphen is a word of its own.
    bool loneHyphenAtEnd = false;
};

BlockCounts* countsOf(QTextBlock block)
{
    auto* known = static_cast<BlockCounts*>(block.userData());
    if (known && known->length == block.length() && known->revision == block.revision())
        return known;
    auto* counts = new BlockCounts;
    counts->length = block.length();
    counts->revision = block.revision();
    const QString text = block.text() + QLatin1Char('\n');
    counts->words = PageWordCount(text);
    for (QChar c : text)
        counts->softBreaks += c.unicode() == 0x2028 ? 1 : 0;
    const qsizetype n = text.size() - 1;
    counts->loneHyphenAtEnd = n > 0 && text[n - 1] == QLatin1Char('-') && (n == 1 || separates(text, n - 2));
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

NoteTextStats::NoteTextStats(QTextDocument* document) : QObject(document), m_document(document)
{
    connect(document, &QTextDocument::contentsChange, this, &NoteTextStats::contentsChanged);
    // Any change at all (a whole new text included) makes the totals stale.
    connect(document, &QTextDocument::contentsChanged, this, [this] { m_totalsValid = false; });
}

// The paragraphs an edit touched are counted again when next asked for.
void NoteTextStats::contentsChanged(int position, int removed, int added)
{
    Q_UNUSED(removed)
    m_totalsValid = false;
    const QTextBlock last = m_document->findBlock(position + added);
    for (QTextBlock b = m_document->findBlock(position); b.isValid(); b = b.next()) {
        b.setUserData(nullptr);
        if (b == last)
            break;
    }
}

void NoteTextStats::totalsUpdate() const
{
    if (m_totalsValid)
        return;
    m_words = 0;
    m_lines = 0;
    m_softBlocks.clear();
    m_softBefore.clear();
    int soft = 0;
    for (QTextBlock b = m_document->begin(); b.isValid(); b = b.next()) {
        const BlockCounts* counts = countsOf(b);
        m_words += counts->words;
        m_lines += 1 + counts->softBreaks;
        if (counts->softBreaks > 0) {
            soft += counts->softBreaks;
            m_softBlocks.push_back(b.blockNumber());
            m_softBefore.push_back(soft);
        }
    }
    m_words += countsOf(m_document->lastBlock())->loneHyphenAtEnd ? 1 : 0;
    m_totalsValid = true;
}

int NoteTextStats::words() const
{
    totalsUpdate();
    return m_words;
}

int NoteTextStats::length() const { return m_document->characterCount() - 1; }

int NoteTextStats::lineCount() const
{
    totalsUpdate();
    return m_lines;
}

int NoteTextStats::lineOf(int position) const
{
    totalsUpdate();
    const QTextBlock at = m_document->findBlock(position);
    const int number = at.blockNumber();
    // Line breaks within the paragraphs above this one.
    const auto above = std::lower_bound(m_softBlocks.begin(), m_softBlocks.end(), number);
    int line = 1 + number + (above == m_softBlocks.begin() ? 0 : m_softBefore[above - m_softBlocks.begin() - 1]);
    if (countsOf(at)->softBreaks > 0) {
        const QString before = at.text().left(position - at.position());
        line += int(before.count(QChar(0x2028)));
    }
    return line;
}

}  // namespace tess
