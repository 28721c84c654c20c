/*
 * Lays out a paragraph's lines as Qt's document layout would, working in 1/64-pixel integers so
 * that lengths cut off as Qt's do. ParagraphLinesLayOut reads margins, indents, alignment and
 * wrapping from the block and its document, then creates lines one at a time in the given
 * QTextLayout between beginLayout and endLayout, giving each a width and a position. LineTextStart
 * finds where a laid-out line's text begins on the paragraph's starting side. ParagraphGapAbove
 * gives the collapsed margin between two paragraphs.
 */
#include "forms/ParagraphLines.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>
#include <cmath>

namespace tess {

namespace {

using Fixed = std::int64_t;

// Qt's layout keeps lengths in 1/64 pixel, cutting off what is finer.
Fixed fx(qreal r) { return Fixed(r * qreal(64)); }
// Back to pixels: 96 gives 1.5, while fx(1.5) gives 96 and fx(0.01) gives 0.
qreal real(Fixed f) { return qreal(f) / qreal(64); }

}  // namespace

qreal LineTextStart(const QTextLine& line, Qt::LayoutDirection direction)
{
    // The outermost of the edges between its characters on that side (as the line is
    // drawn, a justified line's spread included): its first character's leading edge is
    // not that where words of the other direction begin the line.
    const bool rightToLeft = direction == Qt::RightToLeft;
    qreal start = line.cursorToX(line.textStart());
    // Visits every cursor position from the first character through the one after the last, so
    // both outer edges of the text are included.
    for (int i = line.textStart() + 1; i <= line.textStart() + line.textLength(); ++i) {
        const qreal x = line.cursorToX(i);
        start = rightToLeft ? std::max(start, x) : std::min(start, x);
    }
    return start;
}

Fixed ParagraphGapAbove(const QTextBlock& block, qreal scale)
{
    const QTextBlock previous = block.previous();
    if (!previous.isValid())
        return 0;
    // Margins collapse: a top margin of 6 under a bottom margin of 10 gives 10, which a scale of 2
    // turns into 20 pixels, or 1280.
    qreal margin = std::max(block.blockFormat().topMargin(), previous.blockFormat().bottomMargin());
    // Only a positive margin is scaled; a negative one passes as it is.
    if (margin > 0)
        margin *= scale;
    return fx(margin);
}

ParagraphExtent ParagraphLinesLayOut(const QTextBlock& block, QTextLayout& tl, Fixed xLeft, Fixed width, qreal scale,
                                     qreal marginScale, bool fit, Fixed labelRoom)
{
    const QTextDocument* doc = block.document();
    const QTextBlockFormat format = block.blockFormat();
    const Qt::LayoutDirection dir = block.textDirection();
    const bool rtl = dir == Qt::RightToLeft;

    Fixed extraMargin = 0;
    // The room for the drawn separator mark goes on the side where lines end: the right in a
    // left-to-right paragraph, the left in a right-to-left one.
    if (doc->defaultTextOption().flags() & QTextOption::AddSpaceForLineAndParagraphSeparators) {
        const QFontMetricsF fm(block.charFormat().font());
        extraMargin = fx(fm.horizontalAdvance(QChar(0x21B5)));
    }
    qreal indentSteps = format.indent();
    // A list item's indent adds its list's steps to the block's own.
    if (const QTextObject* list = doc->objectForFormat(format))
        indentSteps += list->format().toListFormat().indent();
    const Fixed indent = qIsNull(indentSteps) ? 0 : fx(indentSteps * scale * doc->indentWidth());
    Fixed totalLeft = fx(format.leftMargin() * marginScale) + (rtl ? extraMargin : indent);
    Fixed totalRight = fx(format.rightMargin() * marginScale) + (rtl ? indent : extraMargin);
    Fixed firstIndent = fx(format.textIndent() * marginScale);
    if (fit) {
        // Indents that would leave the narrowest line less than half the column are made
        // smaller, all in proportion, to leave it half.
        const Fixed taken = std::max<Fixed>(0, totalLeft) + std::max<Fixed>(0, totalRight) + std::max<Fixed>(0, firstIndent);
        if (taken > width / 2) {
            const qreal factor = qreal(width / 2) / qreal(taken);
            totalLeft = Fixed(qreal(totalLeft) * factor);
            totalRight = Fixed(qreal(totalRight) * factor);
            firstIndent = Fixed(qreal(firstIndent) * factor);
        }
    }

    QTextOption option = doc->defaultTextOption();
    option.setTextDirection(dir);
    option.setTabs(format.tabPositions());
    Qt::Alignment align = doc->defaultTextOption().alignment();
    if (format.hasProperty(QTextFormat::BlockAlignment))
        align = format.alignment();
    option.setAlignment(QStyle::visualAlignment(dir, align));
    // A negative page width means lines are never wrapped.
    if (format.nonBreakableLines() || doc->pageSize().width() < 0)
        option.setWrapMode(QTextOption::ManualWrap);
    tl.setTextOption(option);
    // Read once here, because the loop switches the wrap mode back and forth.
    const bool anyWrap = option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;

    const Fixed xRight = xLeft + width;
    const Fixed l = xLeft + totalLeft, r = xRight - totalRight;
    Fixed y = 0, bottom = 0, widest = 0;   // widest: the right edge of the longest line
    bool firstLine = true;
    tl.beginLayout();
    for (;;) {
        QTextLine line = tl.createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        Fixed textIndent = 0, labelSide = 0;
        if (firstLine) {
            textIndent = firstIndent;
            // Only the first line leaves room for the label, never more than half the column.
            labelSide = std::min(labelRoom, width / 2);
            firstLine = false;
        }
        auto edges = [&](Fixed& left, Fixed& right) {
            left = std::max(xLeft, l);
            right = std::min(xRight, r);
            if (rtl)
                right -= textIndent;
            else
                left += textIndent;
            if (fit || labelSide > 0) {   // a hanging first line stays in the column too, its label with it
                left = std::max(left, xLeft + (rtl ? 0 : labelSide));
                right = std::min(right, xRight - (rtl ? labelSide : 0));
            }
        };
        Fixed left, right;
        edges(left, right);
        line.setLineWidth(real(right - left));
        if (fx(line.naturalTextWidth()) > right - left) {
            line.setLineWidth(real(right - left));
            if (fx(line.naturalTextWidth()) > right - left) {
                // A word still wider than the line is broken inside itself, for this line only,
                // when the document allows breaking anywhere; otherwise the line grows to its
                // text's width and stands outside the column.
                if (anyWrap) {
                    option.setWrapMode(QTextOption::WrapAnywhere);
                    tl.setTextOption(option);
                }
                edges(left, right);
                line.setLineWidth(std::max<qreal>(line.naturalTextWidth(), real(right - left)));
                if (anyWrap) {
                    option.setWrapMode(QTextOption::WordWrap);
                    tl.setTextOption(option);
                }
            }
        }

        // Rounded up to a whole pixel before the block's line-height rule is applied.
        const qreal rawHeight = std::ceil(line.ascent() + line.descent() + line.leading());
        const Fixed lineHeight = fx(format.lineHeight(rawHeight, scale));
        const Fixed lineBottom = fx(format.lineHeight(line.height(), scale));
        Fixed adjustment = 0;
        if (format.lineHeightType() == QTextBlockFormat::FixedHeight)
            adjustment = fx(line.ascent() + std::max(line.leading(), qreal(0))) - (lineHeight * 4) / 5;
        else if (format.lineHeightType() == QTextBlockFormat::MinimumHeight)
            adjustment = fx(line.height()) - lineHeight;

        line.setPosition(QPointF(real(left - xLeft), real(y - adjustment)));
        // Kept so that a last line reaching below its step still counts in the height.
        bottom = y + lineBottom;
        y += lineHeight;
        // Includes the right margin, as ParagraphExtent's right does.
        widest = std::max(widest, fx(line.x() + line.naturalTextWidth()) + totalRight);
    }
    y = std::max(y, bottom);
    tl.endLayout();
    return {y, widest};
}

}  // namespace tess
