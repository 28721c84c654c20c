#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tess {

class SpellDictionary;

// The window-free rules of the spell-check scan: token tests, trimming,
// judging a word, finding the next unknown word, the excerpt and the suggestions.
// Positions are 0-based offsets into the note's text, as its selection start.

// The three ignore options of the editor's spell settings ("Spell Number Check",
// "Spell Capitals Check", "Spell Characters Check"; each defaults to on).
struct SpellOptions {
    bool ignoreNumbers = true;
    bool ignoreCapitals = true;
    bool ignoreSpecial = true;
};

// A character that ends a token: code below 33 (space, tab, line breaks, controls).
inline bool SpellIsDelimiter(QChar c) { return c.unicode() < 33; }

// WordTestDigits: holds one of "1" to "9" ("0" is not tested).
bool WordTestDigits(QStringView word);
// WordTestSymbols: holds a character coded 33 to 64 other than ' , . or one coded above 122.
bool WordTestSymbols(QStringView word);
// WordTestUpper: not empty and every character is one of "A" to "Z".
bool WordTestUpper(QStringView word);

// WordUntilBlank: the 0-based position just after the token that starts at pos (the
// first delimiter at or after pos, or the text length).
qsizetype WordUntilBlank(QStringView text, qsizetype pos);

// The six rounds of trimming of a token; removedFront counts what was cut at the front.
struct SpellTrimmed {
    QString word;
    int removedFront = 0;
};
SpellTrimmed SpellTokenTrim(QStringView token);

// WordCheck: true when the word is accepted (options, then the look-up).
bool WordCheck(const SpellDictionary& dictionary, const QString& word, const SpellOptions& options);

// ScanNextWord without the showing: the first unknown word among the tokens that start
// at start or later and before limit (-1, or a limit past the end, stands for the text
// end). found is false when there is none; start and length are the selection to set.
struct SpellHit {
    bool found = false;
    int start = 0;
    int length = 0;
    QString word;   // the trimmed word, as selected
};
SpellHit SpellScanNext(QStringView text, qsizetype start, qsizetype limit,
                       const SpellDictionary& dictionary, const SpellOptions& options);

// The excerpt around a word selected at start with length (first half of
// CurrentWordShow): up to eight words before and six after, by the spaces around it;
// tabs, CR LF and other line breaks shown as spaces. redStart is the first occurrence of
// word in the excerpt (-1 when none; then nothing is red).
struct SpellExcerpt {
    int begin = 0;      // in the note's text
    int end = 0;
    QString text;       // as shown in the excerpt box
    int redStart = -1;
    int redLength = 0;
};
SpellExcerpt SpellExcerptAround(QStringView text, int start, int length, const QString& word);

// The suggestions for an unknown word (second half of CurrentWordShow), as plain
// values the checker then puts into the panel in this order: the list is cleared and
// filled with items; the replacement box gets bestReplacement when one was found; the
// item at selectIndex is selected (which runs the editor's click handling); the list is
// enabled as listEnabled says.
struct SpellSuggestions {
    QStringList items;
    bool listEnabled = true;
    std::optional<QString> bestReplacement;
    int selectIndex = -1;
};
inline const QString kSpellNoneFound = QStringLiteral("None Found");
SpellSuggestions SpellSuggest(const SpellDictionary& dictionary, const QString& word);

// "reads as true" for the stored option texts: "True"/"False" in any case, a number
// other than 0; any other text counts as true (the options default to on).
bool SpellSettingReadsTrue(const QString& text);

}  // namespace tess
