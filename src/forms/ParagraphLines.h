#pragma once

#include <QtGlobal>
#include <qnamespace.h>

#include <cstdint>

class QTextBlock;
class QTextLayout;
class QTextLine;

namespace tess {

// A paragraph laid out: its own height (its lines, without the space above it) and the
// right edge of its widest line, its right margin included. Lengths in 1/64 pixel, as
// Qt's layout keeps them.
struct ParagraphExtent {
    std::int64_t height = 0;
    std::int64_t right = 0;
};

// Lays a paragraph's lines out in `layout` (the paragraph's own, or one made for it) as
// Qt's document layout places them in a column `width` wide whose left edge is `left`
// from the frame's: margins, first-line indent, list indents, alignment, tabs, wrapping
// and line heights. Lines are placed from the paragraph's top; x from the frame's left.
// `scale` turns the note's indents and line heights (pixels of the screen) into pixels of
// the layout's device; `marginScale` does as much for its left and right margins and
// first-line indent, which Qt takes as pixels of the device. With `fit`, every line keeps
// within the column: indents that would leave a line less than half of it are made
// smaller in proportion (Qt lets such lines stand outside the column). With or without
// `fit`, a list item's first line leaves `labelRoom` (up to half the column) between it
// and the column's edge on the side its text begins, for the item's label: where the
// paragraph's indent there is less, the line gives way (Qt draws such a label outside the
// column, and a right-to-left item's label outside the text box).
ParagraphExtent ParagraphLinesLayOut(const QTextBlock& block, QTextLayout& layout, std::int64_t left,
                                     std::int64_t width, qreal scale, qreal marginScale = 1, bool fit = false,
                                     std::int64_t labelRoom = 0);

// Where a paragraph's text begins on one of its lines, x from the layout's left: the left
// edge of the line's text in a paragraph written left to right, its right edge in one
// written right to left, whatever the direction of the words at the line's start (Latin
// words in a paragraph written right to left begin it at its right). A list item's label
// stands a space beyond it.
qreal LineTextStart(const QTextLine& line, Qt::LayoutDirection direction);

// The space above a paragraph: the larger of its top margin and the bottom margin of the
// paragraph before (none for the first), in 1/64 pixel of the device.
std::int64_t ParagraphGapAbove(const QTextBlock& block, qreal scale);

}  // namespace tess
