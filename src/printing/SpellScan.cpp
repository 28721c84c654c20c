/*
 * Finds unknown words in a note's text and prepares what the spell panel shows for them.
 * SpellScanNext walks the tokens between delimiters and passes over those with digits, symbols or
 * only capitals. It trims punctuation with SpellTokenTrim and asks WordCheck, which applies the
 * options before SpellDictionary::accepts. For a hit, SpellExcerptAround cuts the surrounding text
 * and SpellSuggest builds the list from the word's sound-code group.
 */
#include "printing/SpellScan.h"

#include "core/Numbers.h"
#include "printing/SpellDictionary.h"

namespace tess {
namespace {

// Counts UTF-16 units 33 to 64 except apostrophe, comma and period, which takes in every ASCII
// digit. Every unit above 122 counts too, so any non-ASCII character, such as an accented letter,
// is a symbol.
bool isSymbol(char16_t u)
{
    return (u >= 33 && u <= 64 && u != 39 && u != 44 && u != 46) || u > 122;
}

// The trimming characters, in the order of one round.
constexpr char16_t kTrimOrder[] = {u'_', u'_', u'.', u'\'', u',', u'?', u'(', u')', u'[', u']', u'.', u'"'};

bool isTrimCharacter(QChar c)
{
    for (char16_t t : kTrimOrder) {
        if (c.unicode() == t)
            return true;
    }
    return false;
}

// A token the scan passes over whatever the options: digits, special characters or
// capitals only (WordTestDigits, WordTestSymbols, WordTestUpper in one walk).
bool passedOver(QStringView token)
{
    if (token.isEmpty())
        return false;
    bool allUpper = true;
    for (QChar c : token) {
        const char16_t u = c.unicode();
        if ((u >= '1' && u <= '9') || isSymbol(u))
            return true;
        if (u < 'A' || u > 'Z')
            allUpper = false;
    }
    return allUpper;
}

QString trimSpaces(const QString& word)
{
    qsizetype b = 0;
    qsizetype e = word.size();
    while (b < e && word.at(b) == u' ')
        ++b;
    while (e > b && word.at(e - 1) == u' ')
        --e;
    return (b == 0 && e == word.size()) ? word : word.mid(b, e - b);
}

}  // namespace

bool WordTestDigits(QStringView word)
{
    for (QChar c : word) {
        if (c.unicode() >= '1' && c.unicode() <= '9')
            return true;
    }
    return false;
}

bool WordTestSymbols(QStringView word)
{
    for (QChar c : word) {
        if (isSymbol(c.unicode()))
            return true;
    }
    return false;
}

bool WordTestUpper(QStringView word)
{
    if (word.isEmpty())
        return false;
    for (QChar c : word) {
        if (c.unicode() < 'A' || c.unicode() > 'Z')
            return false;
    }
    return true;
}

qsizetype WordUntilBlank(QStringView text, qsizetype pos)
{
    qsizetype i = qMax<qsizetype>(pos, 0);
    while (i < text.size() && !SpellIsDelimiter(text.at(i)))
        ++i;
    return i;
}

SpellTrimmed SpellTokenTrim(QStringView token)
{
    SpellTrimmed out;
    out.word = token.toString();
    QString& w = out.word;
    // Only a word that begins or ends with a trimming character can change.
    if (w.isEmpty() || (!isTrimCharacter(w.front()) && !isTrimCharacter(w.back())))
        return out;
    // Up to six rounds. In each, every character of kTrimOrder in turn loses one copy from the
    // end, then one from the front, and front removals are counted. Example: "(word)," loses ","
    // at the end, then "(" at the front (removedFront 1), then ")" at the end, giving "word". A
    // token of trim characters alone can end up empty.
    for (int round = 0; round < 6; ++round) {
        for (char16_t c : kTrimOrder) {
            if (!w.contains(QChar(c)))
                continue;
            if (w.endsWith(QChar(c)))
                w.chop(1);
            if (w.startsWith(QChar(c))) {
                w.remove(0, 1);
                ++out.removedFront;
            }
        }
    }
    return out;
}

bool WordCheck(const SpellDictionary& dictionary, const QString& word, const SpellOptions& options)
{
    QString w = trimSpaces(word);
    if (w.isEmpty())
        return false;
    // Digits and capitals are tested before commas and periods are removed, and specials after. So
    // "U.S." is not ignored as capitals and is looked up as "US".
    if (options.ignoreNumbers && WordTestDigits(w))
        return true;
    if (options.ignoreCapitals && WordTestUpper(w))
        return true;
    if (w.contains(u',') || w.contains(u'.')) {
        w.remove(u',');
        w.remove(u'.');
    }
    if (options.ignoreSpecial && WordTestSymbols(w))
        return true;
    return dictionary.accepts(w);
}

SpellHit SpellScanNext(QStringView text, qsizetype start, qsizetype limit,
                       const SpellDictionary& dictionary, const SpellOptions& options)
{
    SpellHit hit;
    const qsizetype length = text.size();
    if (length == 0)
        return hit;
    // A negative or too large limit means the whole text.
    if (limit < 0 || limit > length)
        limit = length;
    qsizetype p = qMax<qsizetype>(start, 0);
    while (p < limit) {
        const qsizetype end = WordUntilBlank(text, p);
        const QStringView token = text.mid(p, end - p);
        // Passing over happens before trimming, so a token holding a digit, a parenthesis, a
        // double quote or a non-ASCII character is skipped whatever the options.
        if (!token.isEmpty() && !passedOver(token)) {
            SpellTrimmed trimmed = SpellTokenTrim(token);
            // After trimming, "e.g." and "i.e." become "e.g" and "i.e". WordCheck would look them
            // up as "eg" and "ie", so they are let through by name.
            if (!trimmed.word.isEmpty() && !WordCheck(dictionary, trimmed.word, options)
                && trimmed.word != u"e.g" && trimmed.word != u"i.e") {
                hit.found = true;
                hit.start = int(p + trimmed.removedFront);
                hit.length = int(trimmed.word.size());
                hit.word = std::move(trimmed.word);
                return hit;
            }
        }
        // Steps past the delimiter; a token that starts before limit is checked even when it runs
        // past it.
        p = end + 1;
    }
    return hit;
}

SpellExcerpt SpellExcerptAround(QStringView text, int start, int length, const QString& word)
{
    SpellExcerpt out;
    const int size = int(text.size());
    start = qBound(0, start, size);
    length = qBound(0, length, size - start);

    // Back over eight spaces, passing over the character just before the word.
    int begin = 0;
    // The search starts two characters before the word, so the character just before it is not
    // counted. begin lands after the eighth space back, or at 0 when there are fewer.
    if (start > 0) {
        int before = start - 1;   // search the characters before this position
        for (int i = 0; i < 8; ++i) {
            const int from = before - 1;
            const qsizetype found = from < 0 ? -1 : text.lastIndexOf(u' ', from);
            if (found < 0) {
                begin = 0;
                break;
            }
            begin = int(found) + 1;
            before = int(found);
        }
    }

    // On over seven spaces from just after the word; the last space found is included.
    int end = size;
    // end lands just after the seventh space at or after the word's end, that space included; with
    // fewer spaces, the excerpt runs to the end of the text.
    qsizetype found = text.indexOf(u' ', start + length);
    if (found >= 0) {
        end = int(found) + 1;
        for (int i = 0; i < 6; ++i) {
            found = text.indexOf(u' ', found + 1);
            if (found < 0) {
                end = size;
                break;
            }
            end = int(found) + 1;
        }
    }

    out.begin = begin;
    out.end = end;
    QString shown = text.mid(begin, end - begin).toString();
    if (shown.isEmpty())
        shown = text.mid(start, length).toString();
    // CR LF becomes one space before single breaks and tabs do, so the pair does not show as two
    // spaces.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : shown) {
        const char16_t u = c.unicode();
        if (u == u'\t' || u == u'\r' || u == u'\n' || u == 0x2028 || u == 0x2029)
            c = u' ';
    }
    out.text = shown;
    out.redStart = word.isEmpty() ? -1 : int(shown.indexOf(word));
    out.redLength = out.redStart < 0 ? 0 : int(word.size());
    return out;
}

SpellSuggestions SpellSuggest(const SpellDictionary& dictionary, const QString& word)
{
    SpellSuggestions out;
    // Any first unit below '[' counts, digits and punctuation included. This test uses the
    // untrimmed word, while the look-up uses the trimmed lower case.
    const bool capitalised = !word.isEmpty() && word.at(0).unicode() < 91;
    const QString lower = word.trimmed().toLower();
    auto shown = [capitalised](const QString& entry) {
        if (!capitalised || entry.isEmpty())
            return entry;
        return entry.at(0).toUpper() + entry.mid(1);
    };

    if (!lower.isEmpty()) {
        int best = 0;
        const QStringView lower2 = QStringView(lower).left(2);
        auto bestRule = [&](const QString& entry) {
            const QStringView e(entry);
            const QStringView w(lower);
            // Scores the common prefix from 6 down to 2. Entries reach here only when their first
            // two characters match, so each call scores at least 2. Equal short texts score 6
            // because left() stops at the end.
            for (int k = 6; k >= 2; --k) {
                if (e.left(k) == w.left(k)) {
                    // Ties replace: the last entry sharing the most characters wins.
                    if (best <= k) {
                        out.bestReplacement = entry;
                        best = k;
                    }
                    return;
                }
            }
        };
        // entry.toLower() == lower, without lower-casing every entry of a large group.
        auto lowerEquals = [&lower](const QString& entry) {
            // ASCII texts are compared without allocating, and for an all-ASCII entry a length
            // difference settles it; anything else falls back to toLower.
            bool ascii = true;
            if (entry.size() == lower.size()) {
                for (qsizetype i = 0; i < entry.size(); ++i) {
                    const char16_t u = entry.at(i).unicode();
                    if (u >= 128) {
                        ascii = false;
                        break;
                    }
                    const char16_t l = (u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u;
                    if (l != lower.at(i).unicode())
                        return false;
                }
                if (ascii)
                    return true;
            } else {
                for (QChar c : entry)
                    ascii = ascii && c.unicode() < 128;
                if (ascii)
                    return false;   // lower-casing ASCII keeps the length
            }
            return entry.toLower() == lower;
        };
        bool endedEarly = false;
        const bool hasGroup = dictionary.visitGroup(SoundCodeIndex(lower), [&](const QString& entry) {
            // entry.left(2) == lower.left(2), inline: a group may hold thousands of entries.
            const qsizetype n = qMin<qsizetype>(entry.size(), 2);
            // Compares the entry as stored, case included, so "Paris" does not share the first two
            // letters of "pa".
            const bool twoLetters = n == lower2.size() && (n < 1 || entry.at(0) == lower2.at(0))
                                    && (n < 2 || entry.at(1) == lower2.at(1));
            if (twoLetters) {
                out.items.append(shown(entry));
                bestRule(entry);
            }
            // A case-insensitively equal entry stops the walk. When it also shares the first two
            // letters, it replaces every item gathered so far; otherwise the earlier items stay.
            if (lowerEquals(entry)) {
                if (twoLetters) {
                    out.items.clear();
                    out.items.append(shown(entry));
                    bestRule(entry);
                }
                endedEarly = true;
                return false;
            }
            return true;
        });
        if (!hasGroup) {
            // No word of the same sound code: the word itself, selected.
            out.items.append(word.trimmed());
            out.selectIndex = 0;
        } else if (endedEarly && !out.items.isEmpty()) {
            out.selectIndex = 0;
        }
    }

    // The item equal to the replacement text is selected: the first identical one, else
    // the first equal ignoring case (a capitalised item against the entry as stored).
    QString replacement;
    // Example: for "Pront" the items are capitalised, like "Print", while bestReplacement keeps
    // "print" as stored, so the case-insensitive pass below finds the item.
    if (out.selectIndex >= 0)
        replacement = out.items.at(out.selectIndex);
    else if (out.bestReplacement)
        replacement = *out.bestReplacement;
    if (!replacement.isEmpty()) {
        int index = int(out.items.indexOf(replacement));
        if (index < 0) {
            for (int i = 0; i < out.items.size(); ++i) {
                if (out.items.at(i).compare(replacement, Qt::CaseInsensitive) == 0) {
                    index = i;
                    break;
                }
            }
        }
        if (index >= 0)
            out.selectIndex = index;
    }
    // Empty when the group holds no entry sharing the first two letters, or when the word is
    // blank; the list then shows kSpellNoneFound, disabled.
    if (out.items.isEmpty()) {
        out.items.append(kSpellNoneFound);
        out.listEnabled = false;
        out.selectIndex = -1;
    } else {
        out.listEnabled = true;
    }
    return out;
}

bool SpellSettingReadsTrue(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    // A number reads true when non-zero, and text that is neither word nor read by NumberRead
    // reads true as well.
    if (const std::optional<double> value = NumberRead(t))
        return *value != 0.0;
    return true;
}

}  // namespace tess
