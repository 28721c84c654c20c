/*
 * Tests the note counts. PageWordCount is checked against a table of texts, and CharsStatusText
 * and LineStatusText against exact strings. NoteTextStats is attached to a QTextDocument and keeps
 * its counts as the document changes. The last test makes a seeded run of 600 random edits and,
 * after each one, compares every kept value with one recomputed from the plain text, with
 * PageWordCount as the reference for word counts.
 */
#include "widgets/notes/NoteCounts.h"

#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tess;

TEST(NoteCounts, WordsAreRunsBetweenBlanksAndHyphenatedLineEnds)
{
    struct Case { const char* text; int words; };
    // A hyphen right before a line end splits a word ("exam-\nple" is 2), a hyphen inside a line
    // joins ("a-b" is 1), a lone "-" counts as a word, and, per its row, "tab\tseparated" is one
    // word.
    const Case cases[] = {
        {"", 0},         {" ", 0},          {"   ", 0},      {"a", 1},           {"a b", 2},
        {"a   b", 2},    {"  a  ", 1},      {"a\nb", 2},     {"a\n\n\nb", 2},    {"exam-\nple", 2},
        {"a-b", 1},      {"-", 1},          {"a -\nb", 2},   {"end-", 1},        {"tab\tseparated", 1},
        {"x\r\ny", 2},   {"co-\r\nop", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageWordCount(QString::fromUtf8(c.text)), c.words) << c.text;
}

TEST(NoteCounts, StatusTexts)
{
    struct Case { int words, length, selWords, selLength; const char* text; };
    // The selection sentence appears in each row with a nonzero selLength and in none with zero;
    // the singular and plural forms are pinned exactly.
    const Case cases[] = {
        {0, 0, 0, 0, "0 words (0 chars). "},
        {1, 1, 0, 0, "1 word (1 char). "},
        {0, 1, 0, 0, "0 word (1 char). "},
        {1, 5, 0, 0, "1 word (5 chars). "},
        {12, 61, 2, 9, "12 words (61 chars). 2 sel words (9 sel chars). "},
        {3, 9, 1, 1, "3 words (9 chars). 1 sel word (1 sel char). "},
        {3, 9, 0, 1, "3 words (9 chars). 0 sel words (1 sel chars). "},
        {3, 9, 1, 4, "3 words (9 chars). 1 sel word (4 sel chars). "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharsStatusText(c.words, c.length, c.selWords, c.selLength), c.text);
    EXPECT_EQ(LineStatusText(1, 1), "1 of 1 line. ");
    EXPECT_EQ(LineStatusText(3, 10), "3 of 10 lines. ");
    EXPECT_EQ(LineStatusText(1, 3), "1 of 3 lines. ");
}

// The kept counts equal a full recount after every kind of edit: typing, line breaks,
// deletes across paragraphs, pasted blocks, several edits in one step, undo and redo, and
// a whole new text; and so do whether a paragraph holds a right-to-left letter and the
// words between two places, as a selection's.
TEST(NoteCounts, KeptCountsEqualAFullRecountAfterEdits)
{
    QTextDocument doc;
    NoteTextStats stats(&doc);
    QTextCursor cursor(&doc);
    // The fixed seed makes the 600 steps repeat exactly, so a reported step number reproduces a
    // failure.
    QRandomGenerator random(17);
    // Includes a hyphen before a line end, a line separator and Hebrew letters, so hyphen splits,
    // line counts and holdsRightToLeft all change during the run.
    const QStringList pieces{"word", " ", "  ", "\n", "-", "-\n", "hy-", "\u2028", "two words\nand more", "x",
                             "\u05D0\u05D1"};
    for (int step = 0; step < 600; ++step) {
        // characterCount includes the final paragraph separator, so subtracting one gives valid
        // cursor positions 0..length.
        const int length = doc.characterCount() - 1;
        const int action = int(random.bounded(12));
        // An empty text always gets an insertion, so deletes always have something to remove.
        if (action < 6 || length == 0) {
            cursor.setPosition(int(random.bounded(length + 1)));
            cursor.insertText(pieces[int(random.bounded(int(pieces.size())))]);
        } else if (action < 8) {
            const int a = int(random.bounded(length + 1)), b = int(random.bounded(length + 1));
            cursor.setPosition(std::min(a, b));
            cursor.setPosition(std::max(a, b), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else if (action == 8) {
            doc.undo(&cursor);
        } else if (action == 9) {
            doc.redo(&cursor);
        } else if (action == 10) {
            // Edits far apart in one step: the document reports one range around them.
            cursor.beginEditBlock();
            cursor.setPosition(length);
            cursor.insertText(pieces[int(random.bounded(int(pieces.size())))]);
            cursor.setPosition(int(random.bounded(length + 1)));
            cursor.insertText(QStringLiteral("\n"));
            cursor.setPosition(0);
            // The block has only grown the text so far, so positions taken from the old length are
            // still in range.
            cursor.setPosition(int(random.bounded(length / 2 + 1)), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            cursor.endEditBlock();
        } else {
            doc.setPlainText(pieces[int(random.bounded(int(pieces.size())))].repeated(int(random.bounded(4))));
            cursor = QTextCursor(&doc);
        }
        const QString text = doc.toPlainText();
        ASSERT_EQ(stats.words(), PageWordCount(text)) << step << " " << text.toStdString();
        ASSERT_EQ(stats.length(), text.size());
        ASSERT_EQ(stats.lineCount(), text.count('\n') + 1);
        ASSERT_EQ(stats.holdsRightToLeft(), std::any_of(text.begin(), text.end(), [](QChar c) {
                      return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
                  })) << step;
        // at runs from 0 to the text's size, and to from at to the size, so empty ranges and
        // ranges reaching the end are both tried.
        const int at = int(random.bounded(int(text.size()) + 1));
        ASSERT_EQ(stats.lineOf(at), text.left(at).count('\n') + 1) << step;
        const int to = at + int(random.bounded(int(text.size()) - at + 1));
        ASSERT_EQ(stats.wordsBetween(at, to), PageWordCount(QStringView(text).mid(at, to - at)))
            << step << " " << at << ".." << to << " " << text.toStdString();
    }
}
