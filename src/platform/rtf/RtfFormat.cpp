/*
 * Converts line spacing and raised or lowered text between RTF's twips values and Qt's block and
 * character formats. The RTF values are stored in RtfProperty slots beside Qt's own settings. A
 * format read from RTF therefore gives back its exact \sl, \slmult and offset. A format that Qt
 * made gets the nearest values, taken from its line height and baseline offset.
 */
#include "RtfFormat.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <cmath>
#include <cstdlib>

namespace tess {

RtfLineSpacing RtfLineSpacing::fromRule(int rule, int value)
{
    switch (rule) {
    // 360 with \slmult1 is 360/240 = 1.5 lines.
    case OneAndHalf: return {360, 1};
    case Double: return {480, 1};
    case AtLeast: return value > 0 ? RtfLineSpacing{value, 0} : RtfLineSpacing{};
    // Exactly is written as a negative \sl, whatever sign the value had.
    case Exactly: return value != 0 ? RtfLineSpacing{-std::abs(value), 0} : RtfLineSpacing{};
    // A value of 23 (1.15 lines, counted in twentieths) gives \sl276, and 276/240 = 1.15.
    case Multiple: return value > 0 ? RtfLineSpacing{value * 12, 1} : RtfLineSpacing{};
    default: return {};
    }
}

int RtfLineSpacing::rule() const
{
    if (sl == 0)
        return Single;
    if (sl < 0)
        return Exactly;
    if (slmult == 0)
        return AtLeast;
    // 240 with \slmult1 is one line; 360 falls through to Multiple, whose value is then 30.
    if (sl == 240)
        return Single;
    if (sl == 480)
        return Double;
    return Multiple;
}

int RtfLineSpacing::value() const
{
    switch (rule()) {
    case Single: return 20;
    case Double: return 40;
    case Exactly: return -sl;
    case AtLeast: return sl;
    // Multiple turns 240ths of a line into twentieths: 276/12 = 23.
    default: return int(std::lround(sl / 12.0));
    }
}

RtfLineSpacing RtfLineSpacing::of(const QTextBlockFormat& format)
{
    if (format.hasProperty(RtfProperty::LineSpacing))
        return {format.intProperty(RtfProperty::LineSpacing), format.intProperty(RtfProperty::LineSpacingMultiple)};
    const double h = format.lineHeight();
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // A proportional height of 115 gives \sl276 \slmult1, while 100 (within 0.01) is plain
        // single spacing.
        if (h > 0 && std::abs(h - 100.0) > 0.01)
            return {int(std::lround(240.0 * h / 100.0)), 1};
        return {};
    case QTextBlockFormat::FixedHeight:
        // A fixed height of 16 units is 240 twips, written as \sl-240.
        return h > 0 ? RtfLineSpacing{-int(std::lround(h * kTwipsPerDocumentUnit)), 0} : RtfLineSpacing{};
    case QTextBlockFormat::MinimumHeight:
        return h > 0 ? RtfLineSpacing{int(std::lround(h * kTwipsPerDocumentUnit)), 0} : RtfLineSpacing{};
    default:
        return {};
    }
}

void RtfLineSpacing::applyTo(QTextBlockFormat& format) const
{
    // Single spacing clears both stored values, so the format reads back with no \sl at all.
    if (sl == 0) {
        format.clearProperty(RtfProperty::LineSpacing);
        format.clearProperty(RtfProperty::LineSpacingMultiple);
        format.setLineHeight(0, QTextBlockFormat::SingleHeight);
        return;
    }
    format.setProperty(RtfProperty::LineSpacing, sl);
    format.setProperty(RtfProperty::LineSpacingMultiple, slmult);
    // \sl-240 shows as a fixed 16 units, and \sl276 \slmult1 as 115 percent.
    if (sl < 0)
        format.setLineHeight(-sl / kTwipsPerDocumentUnit, QTextBlockFormat::FixedHeight);
    else if (slmult == 0)
        format.setLineHeight(sl / kTwipsPerDocumentUnit, QTextBlockFormat::MinimumHeight);
    else
        format.setLineHeight(100.0 * sl / 240.0, QTextBlockFormat::ProportionalHeight);
}

int rtfCharOffsetTwips(const QTextCharFormat& format, double pointSize)
{
    if (format.hasProperty(RtfProperty::CharOffset))
        return format.intProperty(RtfProperty::CharOffset);
    const double percent = format.baselineOffset();
    if (percent == 0 || pointSize <= 0)
        return 0;
    // 50 percent of 12 points gives 0.5 * 12 * 20 = 120 twips.
    return int(std::lround(percent / 100.0 * pointSize * 20.0));
}

void rtfSetCharOffset(QTextCharFormat& format, int twips, double pointSize)
{
    if (twips == 0) {
        format.clearProperty(RtfProperty::CharOffset);
        format.clearProperty(QTextFormat::TextBaselineOffset);
        return;
    }
    format.setProperty(RtfProperty::CharOffset, twips);
    // With no point size only the twips are stored and Qt's offset is left as it was; 120 twips at
    // 12 points gives 120 / 20 / 12 * 100 = 50 percent.
    if (pointSize > 0)
        format.setBaselineOffset(twips / 20.0 / pointSize * 100.0);
}

}  // namespace tess
