#include "widgets/drawing/CalendarLayout.h"

#include "core/Numbers.h"

namespace tess {

CalendarGridLayout CalendarGridLayoutCompute(double width, double height, double tx, double ty,
                                             double previousCanvasHeight)
{
    using M = CalendarMeasures;
    CalendarGridLayout g;
    const double canvasHeight = height - M::BarHeight - M::PanelHeight;
    g.canvasHeight = canvasHeight >= 0 ? canvasHeight : previousCanvasHeight;

    // Columns: six edges at fractions of a seventh, the last one the canvas width made whole.
    // The day cells are right-aligned 1.1 twips-per-pixel worth of pixels inside the edge.
    const double inset = 1.1 * tx;
    const double column = (width / 7) / tx;
    for (std::size_t k = 1; k <= 6; ++k)
        g.columnEdge[k] = double(k) * column;
    g.columnEdge[7] = RoundHalfEven(width / tx);
    for (std::size_t k = 0; k < 7; ++k)
        g.cellLeft[k] = g.columnEdge[k + 1] - inset;

    // Rows: six under the band sharing the height left less one pixel, so the last line lies
    // on the canvas's lowest pixel row.
    g.band = M::BandHeight / ty;
    const double rowsHeight = RoundHalfEven(g.canvasHeight - ty * g.band - ty);
    const double row = (rowsHeight / 6) / ty;
    for (std::size_t r = 0; r <= 6; ++r)
        g.rowLine[r] = g.band + double(r) * row;
    for (std::size_t r = 0; r < 6; ++r)
        g.cellTop[r] = g.rowLine[r] + 3;
    return g;
}

CalendarCaptionPlaces CalendarCaptionsPlace(double barWidth, double monthWidth, double yearWidth)
{
    using M = CalendarMeasures;
    const double yearLeft = barWidth - M::YearRightGap - yearWidth;
    return {yearLeft - M::MonthYearGap - monthWidth, yearLeft};
}

QPointF CalendarGripPlace(double panelWidth, double panelHeight)
{
    using M = CalendarMeasures;
    return {panelWidth - M::GripSize + M::GripOverhang, panelHeight - M::GripSize + M::GripOverhang};
}

}  // namespace tess
