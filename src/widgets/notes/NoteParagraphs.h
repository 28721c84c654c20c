#pragma once

#include <QString>

#include <optional>

class QTextCursor;

namespace tess {

// The paragraph format of a note's selection, in the units the paragraph panel and RTF
// files use. Reading gives the first paragraph of the selection; setting changes every
// paragraph the selection touches.
struct NoteParagraph {
    int alignment = 1;  // 1 left, 2 right, 3 centre, 4 justify
    int rule = 0;       // line-spacing rule (RtfLineSpacing::Rule)
    int spacing = 20;   // twentieths of a line; twips for the at-least and exact rules
    int before = 0;     // space before, twips
    int after = 0;      // space after, twips
    int indent = 0;     // indent where the lines begin (left, or right when written right to left), twips
};

NoteParagraph NoteParagraphRead(const QTextCursor& cursor);

void NoteAlignmentSet(const QTextCursor& cursor, int alignment);
// Spacing by rule and value (RtfLineSpacing::fromRule), space before and after in twips.
void NoteSpacingSet(const QTextCursor& cursor, int rule, int value, int before, int after);
// The indent where each paragraph's lines begin: its left, or its right when it is written
// right to left.
void NoteIndentSet(const QTextCursor& cursor, int twips);
// Every paragraph bulleted, or none.
void NoteBulletSet(const QTextCursor& cursor, bool on);
// Whether every paragraph of the selection is bulleted; nullopt when they differ.
std::optional<bool> NoteBulleted(const QTextCursor& cursor);

// numerator / denominator to one decimal place, a half rounded away from zero, written
// with a full stop and without a decimal part for whole numbers: (23, 20) "1.2",
// (240, 50) "4.8", (40, 20) "2".
QString NoteTenthsText(long long numerator, long long denominator);

}  // namespace tess
