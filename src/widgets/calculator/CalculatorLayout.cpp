/*
 * Works out the calculator window's rectangles from the size it asked for and the sizes its
 * controls actually got. The 25 keys sit on a grid of five rows and six columns. The measures a,
 * b, c and r come from the realised panel, rounded half to even. Each key gets its place from
 * kGrid through columnLeft, and then "=" is widened. The two-argument overload uses the requested
 * sizes as the realised ones.
 */
#include "CalculatorLayout.h"

#include "core/Numbers.h"

#include <algorithm>
#include <iterator>

namespace tess {
namespace {

struct GridPlace {
    CalculatorKey key;
    int row;
    int column;
};

// Column by column, top to bottom; "=" spans from column 2 to the right edge of "+".
constexpr GridPlace kGrid[] = {
    {CalculatorKey::MemoryClear, 0, 0}, {CalculatorKey::MemoryRecall, 1, 0}, {CalculatorKey::MemorySet, 2, 0},
    {CalculatorKey::MemoryAdd, 3, 0}, {CalculatorKey::MemorySubtract, 4, 0},
    {CalculatorKey::Clear, 0, 1}, {CalculatorKey::ClearEntry, 1, 1}, {CalculatorKey::Delete, 2, 1},
    {CalculatorKey::Digit7, 0, 2}, {CalculatorKey::Digit4, 1, 2}, {CalculatorKey::Digit1, 2, 2},
    {CalculatorKey::Digit0, 3, 2}, {CalculatorKey::Equals, 4, 2},
    {CalculatorKey::Digit8, 0, 3}, {CalculatorKey::Digit5, 1, 3}, {CalculatorKey::Digit2, 2, 3},
    {CalculatorKey::Point, 3, 3},
    {CalculatorKey::Digit9, 0, 4}, {CalculatorKey::Digit6, 1, 4}, {CalculatorKey::Digit3, 2, 4},
    {CalculatorKey::PlusMinus, 3, 4},
    {CalculatorKey::Multiply, 0, 5}, {CalculatorKey::Divide, 1, 5}, {CalculatorKey::Subtract, 2, 5},
    {CalculatorKey::Add, 3, 5},
};
// This keeps the grid's length equal to the number of keys.
static_assert(std::size(kGrid) == CalculatorKeyCount);

}  // namespace

CalculatorLayout CalculatorLayoutCompute(double width, double height, const CalculatorRealisedSizes& realised)
{
    CalculatorLayout layout;
    layout.band = QRectF(0, 0, width, height / 5);
    layout.panel = QRectF(0, realised.bandHeight, width, height - realised.bandHeight - 30);

    const double w = realised.panelWidth;
    // With a panel width of 4500: a = 144, c = 189 and b = round(725.8 - 72 - 20) = 634. With a
    // panel height of 2000, r = round(370.4 - 36) = 334.
    layout.a = RoundHalfEven(w / 1000 * 32);
    layout.c = RoundHalfEven(w / 1000 * 42);
    layout.b = RoundHalfEven(w / 6.2 - layout.a * 0.5 - 20);
    layout.r = RoundHalfEven(realised.panelHeight / 5.4 - layout.a / 4);

    layout.keyFontSize = width * 0.0025;
    layout.displayFontSize = width * 0.5 * 0.008;

    layout.displayRight = realised.bandWidth - 200;
    layout.grip = QPointF(realised.panelInnerWidth - CalculatorLayout::GripSize + 45,
                          realised.panelInnerHeight - CalculatorLayout::GripSize + 45);
    layout.shadowLineY = realised.bandHeight - 15;
    layout.lightLineY = realised.bandHeight + 775;

    const double a = layout.a;
    const double b = layout.b;
    const double keyWidth = 3 * layout.c;
    const double keyHeight = 2 * a;
    // Columns from 2 on get an extra gap of a after column 1. With a = 144 and b = 634, columns 0,
    // 1 and 2 start at 288, 922 and 1700.
    const auto columnLeft = [&](int column) {
        return column == 0 ? 2 * a : column == 1 ? 2 * a + b : 3 * a + column * b;
    };
    for (const GridPlace& place : kGrid)
        layout.keys[std::size_t(place.key)] =
            QRectF(columnLeft(place.column), a + place.row * layout.r, keyWidth, keyHeight);

    QRectF& equals = layout.keys[std::size_t(CalculatorKey::Equals)];
    const QRectF& add = layout.key(CalculatorKey::Add);
    // "=" sits in row 4, column 2, and is stretched until its right edge meets the right edge of
    // "+" in column 5.
    equals.setWidth(add.left() + add.width() - equals.left());
    return layout;
}

double CalculatorLayout::displayFontSizeFitting(double fontSize, double textWidth, double besideWidth) const
{
    // A text beside the display takes its own width plus one more TextLeft gap.
    const double room = displayRight - TextLeft - (besideWidth > 0 ? besideWidth + TextLeft : 0);
    if (textWidth <= room || textWidth <= 0)
        return fontSize;
    // The font shrinks in proportion; when there is no room at all it becomes 0.
    return fontSize * std::max(0.0, room) / textWidth;
}

double CalculatorLayout::functionTop(double textHeight) const
{
    // The label sits no lower than FunctionTop, stays above the shadow line by its own height, and
    // never goes above 0.
    return std::max(0.0, std::min(FunctionTop, shadowLineY - textHeight));
}

CalculatorLayout CalculatorLayoutCompute(double width, double height)
{
    const double band = height / 5;
    const double panel = height - band - 30;
    // Uses the same band and panel formulas as the layout above, filled with the requested sizes.
    return CalculatorLayoutCompute(width, height, {width, band, width, panel, width, panel});
}

}  // namespace tess
