/*
 * Holds the rules both boards share as stateless functions that the board code calls with plain
 * inputs: which colour and width a stroke segment takes, how a stored pen width is read, which
 * whiteboard colours count as light and what the first pen becomes on them, and how text is fitted
 * and wrapped to a day column. Text is measured only through the caller's width function.
 * TextWrapLines calls TextFitLength again on whatever text is left after each line.
 */
#include "widgets/drawing/DrawingRules.h"

#include "core/Numbers.h"
#include "platform/SystemColors.h"

#include <algorithm>
#include <cmath>

namespace tess {

SegmentPen SegmentPenFor(const SegmentInput& in)
{
    // Only exactly 1 or 2 draws; both buttons (3), none (0) or any other value returns a default
    // pen with draws false.
    if (in.buttons != 1 && in.buttons != 2)
        return {};
    // Any index of 7 or above counts as the eraser.
    const bool eraser = in.penIndex >= kEraserIndex;
    int width = 0;
    if (in.board == BoardKind::Calendar)
        width = eraser ? kCalendarEraserWidth : kCalendarPenWidth;
    else
        width = eraser ? kWhiteboardEraserWidth : in.penWidth;
    qint32 colour = in.penColour;
    // The right button is tested before the pen-0 rule, so right-dragging with pen 0 on a white
    // board still paints the back colour.
    if (in.buttons == 2 || eraser)
        colour = in.backColour;
    else if (in.penIndex == 0 && in.boardName.compare(QLatin1String("WHITE"), Qt::CaseInsensitive) == 0)
        colour = kBoardDarkInk;
    return {true, colour, width};
}

int PenWidthRead(const QString& stored)
{
    bool ok = false;
    const int width = stored.trimmed().toInt(&ok);
    // For example " 2 " gives 2, while "5", "" or "two" gives 3.
    return ok && width >= 1 && width <= 3 ? width : 3;
}

bool BoardIsLight(const QString& boardName)
{
    const QString upper = boardName.toUpper();
    return upper.isEmpty() || upper == u"WHITE" || upper == u"WINDOW" || upper == u"VBWINDOWBACKGROUND";
}

FirstPen FirstPenFor(const QString& boardName)
{
    if (BoardIsLight(boardName))
        return {QStringLiteral("Black"), QStringLiteral("Black"), kBoardDarkInk};
    return {QStringLiteral("WHITE"), QStringLiteral("vbWindowBackground"),
            SystemColors::constant(SystemColors::Window)};
}

int TextFitLength(QStringView s, double columnWidth, const TextWidth& width)
{
    const qsizetype length = s.size();
    // Empty or one-character text returns 1 without calling the width function.
    if (length <= 1)
        return 1;
    // For example a 100.5-pixel column gives 95.5, which rounds half-even to 96; a prefix fits
    // only if it is narrower than 96.
    const double limit = RoundHalfEven(columnWidth - 5);
    const auto fits = [&](qsizetype n) { return width(s.first(n)) < limit; };
    // Widen until a prefix no longer fits (or the text ends), then halve the gap.
    qsizetype low = 1, high = 2;
    // Probes prefixes of 2, 4, 8 and so on. For a length of 10 where 6 characters fit, 2 and 4 fit
    // and 8 fails, so low is 4 and high is 8; the halving then tries 6 (fits) and 7 (fails) and
    // returns 6.
    while (fits(std::min(high, length))) {
        if (high >= length)
            return int(length);
        low = high;
        high *= 2;
    }
    high = std::min(high, length);
    // Reached with low still 1 only when the 2-character probe failed; one character is returned
    // whether or not it fits.
    if (!fits(low))
        return 1;
    while (high - low > 1) {
        const qsizetype mid = low + (high - low) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return int(low);
}

QStringList TextWrapLines(const QString& text, double columnWidth, const TextWidth& width, int maxLines)
{
    QStringList lines;
    QStringView s(text);
    // The added blank lets the last word end on a blank, so it is cut the same way as the others.
    const QString padded = text + QLatin1Char(' ');
    s = QStringView(padded);
    while (!s.isEmpty() && (maxLines <= 0 || lines.size() < maxLines)) {
        QStringView line = s.first(TextFitLength(s, columnWidth, width));
        // With no blank in the fitted prefix, the word is cut where the column ends.
        const qsizetype blank = line.lastIndexOf(QLatin1Char(' '));
        if (blank >= 0)
            line = line.first(blank + 1);
        lines.append(line.toString());
        // Each pass removes at least one character, because the fit is at least 1 and a cut keeps
        // blank + 1 characters, so the loop always ends.
        s = s.sliced(line.size());
    }
    return lines;
}

}  // namespace tess
