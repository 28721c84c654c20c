/*
 * Stores the spell checker's words and answers whether a word is known. Words are appended to
 * m_words and chained per sound code through m_next, with m_first and m_last holding each chain's
 * ends, so a group reads back in stored order. m_keys maps stored entries, and the case-folded
 * forms of lower-case-initial entries, to a Key. That lets accepts answer with hash finds and walk
 * a group only when folds of different codes collide. loadDevice adds each line that
 * DictionaryLinesRead splits off.
 */
#include "printing/SpellDictionary.h"

#include <QByteArray>
#include <QFile>

namespace tess {
namespace {

// Digit of a lower-case letter a..z; 0 for a letter that writes nothing.
constexpr char kLetterDigit[26] = {
    0, 1, 2, 3, 0, 1, 2, 0, 0, 2, 2, 4, 5,   // a b c d e f g h i j k l m
    5, 0, 1, 2, 6, 2, 3, 0, 1, 0, 2, 0, 2,   // n o p q r s t u v w x y z
};

// Only a character whose lower case is an ASCII a..z gets a digit from the table; digits,
// punctuation and other letters give 0, as vowels do.
int letterDigit(QChar c)
{
    char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        u = char16_t(u - 'A' + 'a');
    else if (u >= 128)
        u = c.toLower().unicode();
    if (u < 'a' || u > 'z')
        return 0;
    return kLetterDigit[u - 'a'];
}

bool beginsLowerCase(const QString& entry)
{
    return !entry.isEmpty() && entry.at(0).toUpper() != entry.at(0);
}

}  // namespace

// Zero digits are dropped, not kept, and the row is then padded with zeros. Example: digits 1, 0,
// 6, 5, 0, 3 become 1 6 5 3 0 0, giving the index ((((1*7+6)*7+5)*7+3)*7)*7 = 33075.
int SoundCodeIndex(QStringView word)
{
    int digits[6] = {0, 0, 0, 0, 0, 0};
    int write = 0;
    const qsizetype n = qMin<qsizetype>(word.size(), 6);
    for (qsizetype i = 0; i < n; ++i) {
        const int d = letterDigit(word.at(i));
        if (d != 0)
            digits[write++] = d;
    }
    int index = 0;
    for (int d : digits)
        index = index * 7 + d;
    return index;
}

// Inverse of SoundCodeIndex, filled from the last digit backwards: 33075 gives "165300".
QString SoundCodeText(int index)
{
    QString code(6, u'0');
    for (int i = 5; i >= 0; --i) {
        code[i] = QChar(u'0' + index % 7);
        index /= 7;
    }
    return code;
}

QString WordSoundCode(QStringView word)
{
    return SoundCodeText(SoundCodeIndex(word));
}

bool DictionaryLinesRead(QIODevice& device, qint64 chunkSize,
                         const std::function<void(const QByteArray& line)>& take)
{
    if (chunkSize <= 0)
        chunkSize = 65536;
    QByteArray carried;   // a partial line from the end of the previous chunk
    QByteArray chunk;
    bool complete = true;
    // Strips one CR before the LF; empty lines are delivered too.
    auto deliver = [&](QByteArray line) {
        if (line.endsWith('\r'))
            line.chop(1);
        take(line);
    };
    for (;;) {
        chunk.resize(chunkSize);
        const qint64 got = device.read(chunk.data(), chunkSize);
        // A read error fails the call, yet the partial line carried so far is still delivered
        // below.
        if (got < 0) {
            complete = false;
            break;
        }
        if (got == 0)
            break;
        chunk.resize(got);
        qsizetype start = 0;
        for (;;) {
            const qsizetype lf = chunk.indexOf('\n', start);
            if (lf < 0)
                break;
            // Completes a line begun in an earlier chunk; a CR left at that chunk's end is
            // stripped by deliver.
            if (!carried.isEmpty()) {
                carried.append(chunk.constData() + start, lf - start);
                deliver(carried);
                carried.clear();
            } else {
                deliver(QByteArray(chunk.constData() + start, lf - start));
            }
            start = lf + 1;
        }
        if (start < chunk.size())
            carried.append(chunk.constData() + start, chunk.size() - start);
    }
    if (!carried.isEmpty())
        deliver(carried);
    return complete;
}

bool SpellDictionary::loadFile(const QString& path, qint64 chunkSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // About one word per ten bytes in a word list.
    const qint64 expected = file.size() / 10;
    if (expected > 0 && expected < (1 << 24)) {
        m_keys.reserve(m_keys.size() + expected);
        m_words.reserve(m_words.size() + size_t(expected));
        m_next.reserve(m_next.size() + size_t(expected));
    }
    return loadDevice(file, chunkSize);
}

bool SpellDictionary::loadDevice(QIODevice& device, qint64 chunkSize)
{
    return DictionaryLinesRead(device, chunkSize,
                               [this](const QByteArray& line) { add(QString::fromUtf8(line)); });
}

void SpellDictionary::add(const QString& word)
{
    if (m_first.empty()) {
        m_first.assign(kSoundCodeCount, -1);
        m_last.assign(kSoundCodeCount, -1);
    }
    const int code = SoundCodeIndex(word);
    const int index = int(m_words.size());
    m_words.push_back(word);
    m_next.push_back(-1);
    if (m_first[code] < 0) {
        m_first[code] = index;
        ++m_groupCount;
    } else {
        m_next[m_last[code]] = index;
    }
    m_last[code] = index;

    // An empty line is stored in group 0 but gets no key, so it is never accepted.
    if (word.isEmpty())
        return;
    m_keys[word].exact = true;
    // Two lower-case-initial entries with the same fold but different codes mark the key -2.
    if (beginsLowerCase(word)) {
        Key& key = m_keys[word.toCaseFolded()];
        if (key.foldedCode == -1)
            key.foldedCode = code;
        else if (key.foldedCode != code)
            key.foldedCode = -2;
    }
}

bool SpellDictionary::holdsExactly(const QString& word) const
{
    const auto it = m_keys.constFind(word);
    return it != m_keys.constEnd() && it->exact;
}

std::optional<QStringList> SpellDictionary::group(int codeIndex) const
{
    if (codeIndex < 0 || codeIndex >= int(m_first.size()) || m_first[codeIndex] < 0)
        return std::nullopt;
    QStringList entries;
    for (int i = m_first[codeIndex]; i >= 0; i = m_next[i])
        entries.append(m_words[i]);
    return entries;
}

bool SpellEntryMatches(const QString& entry, const QString& word)
{
    if (beginsLowerCase(entry))
        return entry.compare(word, Qt::CaseInsensitive) == 0;
    return entry == word;
}

bool SpellDictionary::acceptsInGroup(const QString& word, int codeIndex) const
{
    if (codeIndex < 0 || codeIndex >= int(m_first.size()))
        return false;
    for (int i = m_first[codeIndex]; i >= 0; i = m_next[i]) {
        if (SpellEntryMatches(m_words[i], word))
            return true;
    }
    return false;
}

bool SpellDictionary::accepts(const QString& word) const
{
    if (word.isEmpty())
        return false;
    // An identical entry matches whichever way it begins (and lies in the word's group).
    auto it = m_keys.constFind(word);
    if (it != m_keys.constEnd() && it->exact)
        return true;
    const QString folded = word.toCaseFolded();
    if (folded != word)
        it = m_keys.constFind(folded);
    // No key, or a key made only by exact entries, means no entry matches ignoring case.
    if (it == m_keys.constEnd() || it->foldedCode == -1)
        return false;
    const int code = SoundCodeIndex(word);
    // A single folded code equal to the word's means a matching entry lies in its group. Any other
    // single code cannot match, and only -2 walks the group.
    if (it->foldedCode == code)
        return true;
    return it->foldedCode == -2 && acceptsInGroup(word, code);
}

void SpellDictionary::clear()
{
    m_words.clear();
    m_next.clear();
    m_first.clear();
    m_last.clear();
    m_groupCount = 0;
    m_keys.clear();
}

}  // namespace tess
