/*
 * Reads and sets the paragraph format of a text selection in the panel's and RTF's units:
 * alignment codes 1 to 4, lengths in twips and line-spacing rules, converting lengths from
 * document units through kTwipsPerDocumentUnit. Reading looks only at the block where the
 * selection starts. Each setter goes through eachParagraph, which rewrites the block format of
 * every block from the start block to the end block inside one edit block. Bullets are handled
 * with Qt text lists instead, and NoteTenthsText writes the ratios the panel shows.
 */
#include "widgets/notes/NoteParagraphs.h"

#include "platform/rtf/RtfFormat.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>
#include <cstdlib>

namespace tess {
namespace {

// lround rounds a half away from zero.
int twips(double units) { return int(std::lround(units * kTwipsPerDocumentUnit)); }

// Changes the block format of every paragraph the selection touches (given the format and
// the paragraph), as one undo step.
template <class Change> void eachParagraph(const QTextCursor& cursor, Change change)
{
    const QTextDocument* doc = cursor.document();
    if (!doc)
        return;
    QTextCursor edit(cursor);
    edit.beginEditBlock();
    // The last block is the one holding selectionEnd, so a bare caret changes one block, and a
    // selection ending at a block's start also changes that block.
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    for (QTextBlock b = doc->findBlock(cursor.selectionStart()); b.isValid(); b = b.next()) {
        QTextBlockFormat format = b.blockFormat();
        change(format, b);
        QTextCursor at(b);
        // Each block is set through its own cursor; the open edit block on the same document still
        // makes the whole loop one undo step.
        at.setBlockFormat(format);
        if (b == last)
            break;
    }
    edit.endEditBlock();
}

}  // namespace

NoteParagraph NoteParagraphRead(const QTextCursor& cursor)
{
    NoteParagraph p;
    const QTextDocument* doc = cursor.document();
    if (!doc)
        return p;
    const QTextBlock block = doc->findBlock(cursor.selectionStart());
    const QTextBlockFormat f = block.blockFormat();
    const Qt::Alignment align = f.alignment();
    // The flags are tested in this order, so justify wins over centre and centre over right; left,
    // leading or no flag gives 1.
    p.alignment = (align & Qt::AlignJustify) ? 4 : (align & Qt::AlignHCenter) ? 3 : (align & Qt::AlignRight) ? 2 : 1;
    const RtfLineSpacing spacing = RtfLineSpacing::of(f);
    p.rule = spacing.rule();
    p.spacing = spacing.value();
    p.before = twips(f.topMargin());
    p.after = twips(f.bottomMargin());
    // The indent on the side the paragraph's lines begin at: the right in one written right
    // to left, as its layout and its RTF (\\li) have it.
    const qreal leading = block.textDirection() == Qt::RightToLeft ? f.rightMargin() : f.leftMargin();
    // The indent level counts in steps of the document's indentWidth and adds to the margin;
    // NoteIndentSet clears the level, so after it only the margin is read.
    p.indent = twips(leading + f.indent() * doc->indentWidth());
    return p;
}

void NoteAlignmentSet(const QTextCursor& cursor, int alignment)
{
    // Any code other than 2, 3 or 4, including 1, gives left.
    const Qt::Alignment align = alignment == 2   ? Qt::AlignRight
                                : alignment == 3 ? Qt::AlignHCenter
                                : alignment == 4 ? Qt::AlignJustify
                                                 : Qt::AlignLeft;
    // The side named, also for a paragraph written right to left (whose Qt left and right
    // would be its beginning and end).
    eachParagraph(cursor, [align](QTextBlockFormat& f, const QTextBlock&) {
        // AlignAbsolute makes Qt take left and right as the physical sides.
        f.setAlignment(f.layoutDirection() == Qt::RightToLeft ? align | Qt::AlignAbsolute : align);
    });
}

void NoteSpacingSet(const QTextCursor& cursor, int rule, int value, int before, int after)
{
    const RtfLineSpacing spacing = RtfLineSpacing::fromRule(rule, value);
    eachParagraph(cursor, [&](QTextBlockFormat& f, const QTextBlock&) {
        spacing.applyTo(f);
        f.setTopMargin(before / kTwipsPerDocumentUnit);
        f.setBottomMargin(after / kTwipsPerDocumentUnit);
    });
}

void NoteIndentSet(const QTextCursor& cursor, int twips)
{
    eachParagraph(cursor, [twips](QTextBlockFormat& f, const QTextBlock& b) {
        // The level is cleared so that the margin alone carries the indent, as NoteParagraphRead
        // adds the level to the margin.
        f.setIndent(0);
        if (b.textDirection() == Qt::RightToLeft)
            f.setRightMargin(twips / kTwipsPerDocumentUnit);
        else
            f.setLeftMargin(twips / kTwipsPerDocumentUnit);
    });
}

void NoteBulletSet(const QTextCursor& cursor, bool on)
{
    const QTextDocument* doc = cursor.document();
    if (!doc)
        return;
    QTextCursor edit(cursor);
    edit.beginEditBlock();
    if (on) {
        // A list is made only when the blocks are not all bulleted (none, or mixed); when they all
        // are, nothing changes.
        if (NoteBulleted(cursor) != true) {
            QTextListFormat list;
            list.setStyle(QTextListFormat::ListDisc);
            edit.createList(list);
        }
    } else {
        const QTextBlock last = doc->findBlock(cursor.selectionEnd());
        for (QTextBlock b = doc->findBlock(cursor.selectionStart()); b.isValid(); b = b.next()) {
            // Only blocks in a list change: each leaves its list, and its indent level and list
            // first-line indent property are cleared with it.
            if (QTextList* list = b.textList()) {
                list->remove(b);
                QTextBlockFormat f = b.blockFormat();
                f.setIndent(0);
                f.clearProperty(RtfProperty::ListFirstIndent);
                QTextCursor(b).setBlockFormat(f);
            }
            if (b == last)
                break;
        }
    }
    edit.endEditBlock();
}

std::optional<bool> NoteBulleted(const QTextCursor& cursor)
{
    const QTextDocument* doc = cursor.document();
    if (!doc)
        return std::nullopt;
    const QTextBlock last = doc->findBlock(cursor.selectionEnd());
    std::optional<bool> value;
    // The first block sets the value, and any later block that differs gives nullopt; no valid
    // block leaves nullopt too.
    for (QTextBlock b = doc->findBlock(cursor.selectionStart()); b.isValid(); b = b.next()) {
        const bool bulleted = b.textList() != nullptr;
        if (value && *value != bulleted)
            return std::nullopt;
        value = bulleted;
        if (b == last)
            break;
    }
    return value;
}

QString NoteTenthsText(long long numerator, long long denominator)
{
    // A zero denominator gives an empty string; a negative one moves its sign to the numerator.
    if (denominator == 0)
        return QString();
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Tenths, a half away from zero, in whole numbers so 1.15 is not read as 1.1499...
    const long long scaled = std::llabs(numerator) * 10;
    // (2s + d) / 2d is s/d + 1/2 rounded down. For (23, 20): s is 230, so 480 / 40 gives 12
    // tenths, "1.2".
    long long tenths = (scaled * 2 + denominator) / (denominator * 2);
    // A value that rounds to zero drops its minus sign: (-1, 100) gives "0".
    const bool negative = numerator < 0 && tenths != 0;
    QString text = negative ? QStringLiteral("-") : QString();
    text += QString::number(tenths / 10);
    if (tenths % 10 != 0)
        text += QLatin1Char('.') + QString::number(tenths % 10);
    return text;
}

}  // namespace tess
