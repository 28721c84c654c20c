// Window-free: token tests, trimming, judging words, the scan, the excerpt
// and the suggestions.

#include "printing/SpellDictionary.h"
#include "printing/SpellScan.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {

SpellDictionary dictionaryOf(std::initializer_list<const char*> words)
{
    SpellDictionary dictionary;
    for (const char* w : words)
        dictionary.add(QString::fromUtf8(w));
    return dictionary;
}

// The unknown words of a text, in order, as a whole pass finds them.
QStringList unknownWords(const QString& text, const SpellDictionary& dictionary, const SpellOptions& options = {})
{
    QStringList words;
    qsizetype p = 0;
    for (;;) {
        const SpellHit hit = SpellScanNext(text, p, -1, dictionary, options);
        if (!hit.found)
            break;
        EXPECT_EQ(text.mid(hit.start, hit.length), hit.word);
        words << hit.word;
        p = hit.start + hit.length;
    }
    return words;
}

}  // namespace

TEST(SpellTokenTests, DigitsSymbolsUpper)
{
    EXPECT_TRUE(WordTestDigits(u"2nd"));
    EXPECT_TRUE(WordTestDigits(u"x86"));
    EXPECT_FALSE(WordTestDigits(u"0"));
    EXPECT_FALSE(WordTestDigits(u"word"));

    EXPECT_TRUE(WordTestSymbols(u"0"));        // "0" is code 48: a special character
    EXPECT_TRUE(WordTestSymbols(u"café"));     // beyond code 122
    EXPECT_TRUE(WordTestSymbols(u"(word)"));
    EXPECT_TRUE(WordTestSymbols(u"word?"));
    EXPECT_TRUE(WordTestSymbols(u"a{b"));      // 123
    EXPECT_FALSE(WordTestSymbols(u"don't"));
    EXPECT_FALSE(WordTestSymbols(u"a,b.c"));
    EXPECT_FALSE(WordTestSymbols(u"[word]_"));  // 91 to 96 are not special

    EXPECT_TRUE(WordTestUpper(u"NASA"));
    EXPECT_TRUE(WordTestUpper(u"I"));
    EXPECT_FALSE(WordTestUpper(u""));
    EXPECT_FALSE(WordTestUpper(u"NASA."));
    EXPECT_FALSE(WordTestUpper(u"Nasa"));
}

TEST(SpellTokenTests, WordUntilBlank)
{
    const QString text = QStringLiteral("ab cd\tef\ngh");
    EXPECT_EQ(WordUntilBlank(text, 0), 2);
    EXPECT_EQ(WordUntilBlank(text, 2), 2);    // a delimiter gives an empty token
    EXPECT_EQ(WordUntilBlank(text, 3), 5);
    EXPECT_EQ(WordUntilBlank(text, 6), 8);
    EXPECT_EQ(WordUntilBlank(text, 9), 11);   // to the text end
    EXPECT_EQ(WordUntilBlank(QStringLiteral("a\x01" "b"), 0), 1);   // control characters delimit
}

TEST(SpellTrim, SixRoundsAtBothEnds)
{
    auto trim = [](const char16_t* token) { return SpellTokenTrim(QStringView(token)); };
    EXPECT_EQ(trim(u"[word]").word, "word");
    EXPECT_EQ(trim(u"[word]").removedFront, 1);
    EXPECT_EQ(trim(u"'word'").word, "word");
    EXPECT_EQ(trim(u"word.").word, "word");
    EXPECT_EQ(trim(u"word,").word, "word");
    EXPECT_EQ(trim(u"__word__").word, "word");
    EXPECT_EQ(trim(u"__word__").removedFront, 2);
    EXPECT_EQ(trim(u"e.g.").word, "e.g");
    EXPECT_EQ(trim(u"a.m.").word, "a.m");
    EXPECT_EQ(trim(u"don't").word, "don't");
    EXPECT_EQ(trim(u"...").word, "");
    // Six rounds of two full stops each: thirteen in front leave one.
    EXPECT_EQ(trim(u".............x").word, ".x");
    EXPECT_EQ(trim(u".............x").removedFront, 12);
}

TEST(SpellWordCheck, OptionsThenLookUp)
{
    const SpellDictionary dictionary = dictionaryOf({"am", "word"});
    const SpellOptions on;
    SpellOptions off;
    off.ignoreNumbers = off.ignoreCapitals = off.ignoreSpecial = false;

    EXPECT_TRUE(WordCheck(dictionary, "a.m", on));       // inner stops do not count
    EXPECT_TRUE(WordCheck(dictionary, " word ", on));    // surrounding spaces trimmed
    EXPECT_FALSE(WordCheck(dictionary, "  ", on));
    EXPECT_TRUE(WordCheck(dictionary, "NASA", on));
    EXPECT_FALSE(WordCheck(dictionary, "NASA", off));
    EXPECT_TRUE(WordCheck(dictionary, "w0rd9", on));
    EXPECT_FALSE(WordCheck(dictionary, "w0rd9", off));
    EXPECT_TRUE(WordCheck(dictionary, "wörd", on));
    EXPECT_FALSE(WordCheck(dictionary, "wörd", off));
}

TEST(SpellScan, PassedOverWhateverTheOptions)
{
    const SpellDictionary dictionary = dictionaryOf({"word"});
    SpellOptions off;
    off.ignoreNumbers = off.ignoreCapitals = off.ignoreSpecial = false;
    const QString text = QStringLiteral("2nd x86 café (word) word? NASA 0 I A word");
    EXPECT_EQ(unknownWords(text, dictionary, SpellOptions{}), QStringList{});
    EXPECT_EQ(unknownWords(text, dictionary, off), QStringList{});
}

TEST(SpellScan, TrimmedWordsAreSelectedWithoutTheirPunctuation)
{
    const SpellDictionary dictionary = dictionaryOf({"the"});
    const QString text = QStringLiteral("the [wrod] 'wrod' wrod.");
    const SpellHit first = SpellScanNext(text, 0, -1, dictionary, {});
    ASSERT_TRUE(first.found);
    EXPECT_EQ(first.start, 5);
    EXPECT_EQ(first.length, 4);
    EXPECT_EQ(first.word, "wrod");
    const SpellHit second = SpellScanNext(text, first.start + first.length, -1, dictionary, {});
    ASSERT_TRUE(second.found);
    EXPECT_EQ(second.start, 12);
    EXPECT_EQ(second.length, 4);
    EXPECT_EQ(unknownWords(text, dictionary), (QStringList{"wrod", "wrod", "wrod"}));
}

TEST(SpellScan, ExamplesAbbreviationsAndCase)
{
    const SpellDictionary dictionary = dictionaryOf({"am", "london", "Paris"});
    // e.g. and i.e. pass without being in the dictionary; E.g. is looked up as Eg.
    EXPECT_EQ(unknownWords(QStringLiteral("e.g. i.e. E.g. a.m"), dictionary), QStringList{"E.g"});
    EXPECT_EQ(unknownWords(QStringLiteral("London lonDon paris Paris"), dictionary), QStringList{"paris"});
    // NASA. is trimmed to NASA, which only the capitals option accepts.
    SpellOptions noCapitals;
    noCapitals.ignoreCapitals = false;
    EXPECT_EQ(unknownWords(QStringLiteral("NASA."), dictionary), QStringList{});
    EXPECT_EQ(unknownWords(QStringLiteral("NASA."), dictionary, noCapitals), QStringList{"NASA"});
}

TEST(SpellScan, LimitStopsBeforeTokensThatStartThere)
{
    const SpellDictionary dictionary = dictionaryOf({"ok"});
    const QString text = QStringLiteral("ok bad ok");
    // A token that starts before the limit is examined in full.
    EXPECT_TRUE(SpellScanNext(text, 0, 4, dictionary, {}).found);
    EXPECT_FALSE(SpellScanNext(text, 0, 3, dictionary, {}).found);
    // A limit past the text end stops at the text end.
    EXPECT_TRUE(SpellScanNext(text, 0, 1000, dictionary, {}).found);
    EXPECT_FALSE(SpellScanNext(QString(), 0, -1, dictionary, {}).found);
}

TEST(SpellExcerpt, EightWordsBeforeSixAfter)
{
    const QString text = QStringLiteral("b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 WRD a1 a2 a3 a4 a5 a6 a7 a8");
    const int at = int(text.indexOf(u"WRD"));
    const SpellExcerpt e = SpellExcerptAround(text, at, 3, "WRD");
    EXPECT_EQ(e.text, "b3 b4 b5 b6 b7 b8 b9 b10 WRD a1 a2 a3 a4 a5 a6 ");
    EXPECT_EQ(e.redStart, int(e.text.indexOf(u"WRD")));
    EXPECT_EQ(e.redLength, 3);
}

TEST(SpellExcerpt, NearTheStartAndWithoutSpaceAfter)
{
    const QString text = QStringLiteral("one two\tWRD");
    const SpellExcerpt e = SpellExcerptAround(text, 8, 3, "WRD");
    EXPECT_EQ(e.text, "one two WRD");   // the tab shows as a space
    EXPECT_EQ(e.begin, 0);
    EXPECT_EQ(e.end, int(text.size()));
    EXPECT_EQ(e.redStart, 8);

    const QString lines = QStringLiteral("first\r\nWRD next");
    const SpellExcerpt f = SpellExcerptAround(lines, 7, 3, "WRD");
    EXPECT_EQ(f.text, "first WRD next");   // CR LF shows as one space
    EXPECT_EQ(SpellExcerptAround(QStringLiteral("WRD"), 0, 3, "WRD").text, "WRD");
}

TEST(SpellExcerpt, EarlierOccurrenceIsTheRedOne)
{
    const QString text = QStringLiteral("teh cat and teh dog");
    const SpellExcerpt e = SpellExcerptAround(text, 12, 3, "teh");
    EXPECT_EQ(e.text, text);
    EXPECT_EQ(e.redStart, 0);
}

TEST(SpellSuggest, RecieveGetsReceive)
{
    const SpellDictionary dictionary = dictionaryOf({"reckon", "receive", "recital", "rave"});
    ASSERT_EQ(WordSoundCode(u"reckon"), "622500");   // another group
    const SpellSuggestions s = SpellSuggest(dictionary, "recieve");
    // Of these only receive shares recieve's code 621000.
    EXPECT_EQ(s.items, QStringList{"receive"});
    ASSERT_TRUE(s.bestReplacement.has_value());
    EXPECT_EQ(*s.bestReplacement, "receive");
    EXPECT_EQ(s.selectIndex, 0);
    EXPECT_TRUE(s.listEnabled);
}

TEST(SpellSuggest, FirstTwoLettersAndTheBestPrefix)
{
    // Group 621000 (r, c, v): entries that begin "re" are listed in group order.
    SpellDictionary dictionary = dictionaryOf({"racove", "receive", "recive", "rcv", "recieve"});
    const SpellSuggestions s = SpellSuggest(dictionary, "recive");
    // recive itself is in the group: the search ends there, listing it alone.
    EXPECT_EQ(s.items, QStringList{"recive"});
    EXPECT_EQ(s.selectIndex, 0);

    const SpellSuggestions t = SpellSuggest(dictionary, "recove");
    EXPECT_EQ(t.items, (QStringList{"receive", "recive", "recieve"}));   // racove, rcv fail "re"
    // Each shares three characters ("rec") with recove: ties go to the last.
    ASSERT_TRUE(t.bestReplacement.has_value());
    EXPECT_EQ(*t.bestReplacement, "recieve");
    EXPECT_EQ(t.selectIndex, 2);
}

TEST(SpellSuggest, LongestSharedStartWins)
{
    // All share the code 133600 with "buttar"; butter and buttor share four characters,
    // buttarr six (only six count), so a later entry sharing fewer does not replace it.
    const SpellDictionary dictionary = dictionaryOf({"bodder", "butter", "buttarr", "buttor", "batter"});
    const SpellSuggestions s = SpellSuggest(dictionary, "buttar");
    EXPECT_EQ(s.items, (QStringList{"butter", "buttarr", "buttor"}));
    EXPECT_EQ(*s.bestReplacement, "buttarr");
    EXPECT_EQ(s.selectIndex, 1);
}

TEST(SpellSuggest, CapitalisedWordListsCapitalisedEntries)
{
    const SpellDictionary dictionary = dictionaryOf({"receive", "reckon"});
    const SpellSuggestions s = SpellSuggest(dictionary, "Recieve");
    EXPECT_EQ(s.items, QStringList{"Receive"});
    // The best-suggestion rule writes the entry as stored; the list item equal to it
    // (ignoring case) is selected, so the editor's click puts "Receive" into the box.
    EXPECT_EQ(*s.bestReplacement, "receive");
    EXPECT_EQ(s.selectIndex, 0);

    // recipe shares "reci" with Recieve, receive only "rec": recipe is the best.
    const SpellDictionary more = dictionaryOf({"receive", "recipe"});
    const SpellSuggestions t = SpellSuggest(more, "Recieve");
    EXPECT_EQ(t.items, (QStringList{"Receive", "Recipe"}));
    EXPECT_EQ(*t.bestReplacement, "recipe");
    EXPECT_EQ(t.selectIndex, 1);
}

TEST(SpellSuggest, NoneFoundAndNoGroup)
{
    const SpellDictionary dictionary = dictionaryOf({"letter"});
    // Same code as "lotter" but no entry begins "lo".
    const SpellSuggestions none = SpellSuggest(dictionary, "lotter");
    EXPECT_EQ(none.items, QStringList{kSpellNoneFound});
    EXPECT_FALSE(none.listEnabled);
    EXPECT_FALSE(none.bestReplacement.has_value());   // the box keeps its text
    EXPECT_EQ(none.selectIndex, -1);

    // No group under the code: the word itself, selected.
    const SpellSuggestions self = SpellSuggest(dictionary, "Zzyzx");
    EXPECT_EQ(self.items, QStringList{"Zzyzx"});
    EXPECT_EQ(self.selectIndex, 0);
    EXPECT_TRUE(self.listEnabled);
}

TEST(SpellSuggest, CapitalEntryMatchingIgnoringCaseEndsTheSearch)
{
    // "london" is unknown when the dictionary holds only "London"; the search ends at
    // that entry, which fails the two-letter test ("Lo" against "lo"): what was listed
    // before it stays, and its first item is selected.
    const SpellDictionary dictionary = dictionaryOf({"landon", "London", "linden"});
    const SpellSuggestions s = SpellSuggest(dictionary, "london");
    EXPECT_EQ(s.items, QStringList{kSpellNoneFound});
    const SpellDictionary second = dictionaryOf({"londen", "London", "londin"});
    const SpellSuggestions t = SpellSuggest(second, "london");
    EXPECT_EQ(t.items, QStringList{"londen"});
    EXPECT_EQ(t.selectIndex, 0);
}

TEST(SpellSettings, ReadsAsTrue)
{
    EXPECT_TRUE(SpellSettingReadsTrue("1"));
    EXPECT_TRUE(SpellSettingReadsTrue("True"));
    EXPECT_TRUE(SpellSettingReadsTrue("-1"));
    EXPECT_FALSE(SpellSettingReadsTrue("0"));
    EXPECT_FALSE(SpellSettingReadsTrue("false"));
    EXPECT_FALSE(SpellSettingReadsTrue(" False "));
}
