/*
 * Counts words, characters and lines for the notes editor's status line, and keeps those counts
 * for a whole document in step with its edits. Small helpers sort characters into blanks, line
 * breaks and word separators, and paragraphCounts applies them to one paragraph as if a line break
 * followed it. NoteTextStats holds one such record per paragraph. Its contentsChanged slot,
 * connected to the document's contentsChange, replaces the records of the paragraphs an edit
 * touched and moves the running totals by the difference. The queries then read the totals, the
 * records, or an index of paragraphs holding soft line breaks that is rebuilt only when needed.
 */
#include "widgets/notes/NoteCounts.h"

#include <QAbstractTextDocumentLayout>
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
    // In "well-" followed by a line break the hyphen separates, so the text counts as two words;
    // in "well-known" the hyphen does not separate.
    return isBlank(c) || (c == QLatin1Char('-') && i + 1 < text.size() && isBreak(text[i + 1]));
}

bool holdsRightToLeft(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // Characters below U+0590 are skipped without a direction lookup, since the right-to-left
        // blocks start there.
        if (c < 0x0590)
            continue;
        // A surrogate pair is joined so that a letter outside the Basic Multilingual Plane is
        // looked up as one character.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        const QChar::Direction d = QChar::direction(c);
        if (d == QChar::DirR || d == QChar::DirAL)
            return true;
    }
    return false;
}

NoteTextStats::Counts paragraphCounts(const QTextBlock& paragraph)
{
    // The added break gives the paragraph the break that follows it in the whole text, so a
    // trailing hyphen separates instead of being counted as a word.
    const QString text = paragraph.text() + QLatin1Char('\n');
    NoteTextStats::Counts counts;
    counts.words = PageWordCount(text);
    counts.softBreaks = unsigned(text.count(QChar(0x2028)));
    const qsizetype n = text.size() - 1;
    // Example: "ab -" counts one word here, but as the last paragraph, with no break after it, its
    // hyphen is a second word. "ab-" counts one word either way, so a word character before the
    // hyphen leaves the flag clear.
    counts.loneHyphenAtEnd = n > 0 && text[n - 1] == QLatin1Char('-') && (n == 1 || separates(text, n - 2));
    counts.rightToLeft = holdsRightToLeft(text);
    return counts;
}

}  // namespace

// One int plus 32 bits of bit-fields; the per-paragraph array relies on this size.
static_assert(sizeof(NoteTextStats::Counts) == 8);

int PageWordCount(QStringView text)
{
    int words = 0;
    bool inWord = false;
    // A word is counted at each step from a separating character to one that does not separate: "a
    // b" gives 2.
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
    // The document reports which range an edit changed only while it has a layout.
    document->documentLayout();
    connect(document, &QTextDocument::contentsChange, this, &NoteTextStats::contentsChanged);
    // The whole document is counted as one edit that adds every character. With no records yet,
    // oldLast is -1, nothing is subtracted, and one record is inserted per paragraph.
    contentsChanged(0, 0, document->characterCount());
}

NoteTextStats::~NoteTextStats() = default;

void NoteTextStats::totalsAdd(const Counts& counts, int sign)
{
    m_words += sign * counts.words;
    m_softBreaks += sign * int(counts.softBreaks);
    m_rightToLeftParagraphs += sign * int(counts.rightToLeft);
    // The soft-break index lists only paragraphs that have breaks, so it goes stale when such a
    // record is added or removed.
    if (counts.softBreaks > 0)
        m_softChanged = true;
}

// The paragraphs an edit touched are counted again, in place of the ones they were. The
// paragraphs after the changed range are the same ones as before the edit, as many of
// them: the paragraphs before the edit's last ones are those the edit replaced.
void NoteTextStats::contentsChanged(int position, int removed, int added)
{
    Q_UNUSED(removed)
    const int count = m_document->blockCount();
    // characterCount includes the document's closing paragraph separator, so the end is clamped to
    // the last position findBlock accepts.
    const int end = std::clamp(position + added, 0, m_document->characterCount() - 1);
    const QTextBlock firstBlock = m_document->findBlock(position);
    const int first = firstBlock.blockNumber();
    const int last = m_document->findBlock(end).blockNumber();
    const int after = count - 1 - last;
    // Example: 5 records are held and Enter is pressed in paragraph 2. Then count is 6, first 2,
    // last 3, after 2 and oldLast 2, so one record is inserted at 3 and records 2 and 3 are
    // counted again.
    int oldLast = int(m_paragraphs.size()) - 1 - after;
    if (first < 0 || last < first || oldLast < first - 1) {
        // A change the document reported otherwise than it made it: everything is counted again.
        m_paragraphs.clear();
        m_words = m_softBreaks = m_rightToLeftParagraphs = 0;
        m_softChanged = true;
        contentsChanged(0, 0, m_document->characterCount());
        return;
    }
    for (int i = first; i <= oldLast; ++i)
        totalsAdd(m_paragraphs[size_t(i)], -1);
    // The array keeps its length where the edit kept the number of paragraphs.
    const int replaced = oldLast - first + 1, now = last - first + 1;
    if (now > replaced)
        m_paragraphs.insert(m_paragraphs.begin() + first + replaced, size_t(now - replaced), Counts{});
    else if (now < replaced)
        m_paragraphs.erase(m_paragraphs.begin() + first + now, m_paragraphs.begin() + first + replaced);
    if (now != replaced)
        m_softChanged = true;
    int i = first;
    for (QTextBlock b = firstBlock; b.isValid() && i <= last; b = b.next(), ++i) {
        m_paragraphs[size_t(i)] = paragraphCounts(b);
        totalsAdd(m_paragraphs[size_t(i)], 1);
    }
}

int NoteTextStats::words() const
{
    // Records count each paragraph as if a break followed it. Only the last paragraph has no
    // break, so its lone trailing hyphen is added back here.
    return m_words + (!m_paragraphs.empty() && m_paragraphs.back().loneHyphenAtEnd ? 1 : 0);
}

int NoteTextStats::wordsBetween(int from, int to) const
{
    if (from >= to)
        return 0;
    const QTextBlock first = m_document->findBlock(from);
    const QTextBlock last = m_document->findBlock(to);
    const QString firstText = first.text();
    const qsizetype start = from - first.position();
    if (first == last)
        return PageWordCount(QStringView(firstText).mid(start, to - from));
    // The first paragraph's part ends in the line break after it.
    int words = PageWordCount(firstText.mid(start) + QLatin1Char('\n'));
    // Middle paragraphs use their kept records, whose assumed trailing break is also present in
    // the selected text. The bound on the array's size keeps the index inside the array.
    const size_t end = std::min(size_t(last.blockNumber()), m_paragraphs.size());
    for (size_t number = size_t(first.blockNumber()) + 1; number < end; ++number)
        words += m_paragraphs[number].words;
    return words + PageWordCount(QStringView(last.text()).left(to - last.position()));
}

// The closing paragraph separator that characterCount includes is not part of the text.
int NoteTextStats::length() const { return m_document->characterCount() - 1; }

bool NoteTextStats::holdsRightToLeft() const { return m_rightToLeftParagraphs > 0; }

// Each paragraph is a line, and each U+2028 inside a paragraph adds another.
int NoteTextStats::lineCount() const { return m_document->blockCount() + m_softBreaks; }

void NoteTextStats::softIndexUpdate() const
{
    // Repeated line queries between edits reuse the index that already exists.
    if (!m_softChanged)
        return;
    m_softBlocks.clear();
    m_softBefore.clear();
    int soft = 0;
    for (size_t number = 0; number < m_paragraphs.size(); ++number)
        if (const int breaks = int(m_paragraphs[number].softBreaks); breaks > 0) {
            soft += breaks;
            m_softBlocks.push_back(int(number));
            m_softBefore.push_back(soft);
        }
    m_softChanged = false;
}

int NoteTextStats::lineOf(int position) const
{
    const QTextBlock at = m_document->findBlock(position);
    const int number = at.blockNumber();
    // Without soft breaks the paragraph number alone gives the line, and the index is never built.
    if (m_softBreaks == 0)
        return 1 + number;
    softIndexUpdate();
    // Line breaks within the paragraphs above this one.
    const auto above = std::lower_bound(m_softBlocks.begin(), m_softBlocks.end(), number);
    // Example: 2 soft breaks in paragraph 0 and 1 in paragraph 3 give m_softBlocks [0,3] and
    // m_softBefore [2,3]. For paragraph 3, lower_bound lands on index 1, so 2 breaks lie above and
    // the line is 1 + 3 + 2 = 6, before adding the breaks that precede the position inside
    // paragraph 3.
    int line = 1 + number + (above == m_softBlocks.begin() ? 0 : m_softBefore[above - m_softBlocks.begin() - 1]);
    if (number >= 0 && size_t(number) < m_paragraphs.size() && m_paragraphs[size_t(number)].softBreaks > 0) {
        const QString before = at.text().left(position - at.position());
        line += int(before.count(QChar(0x2028)));
    }
    return line;
}

}  // namespace tess
