#pragma once

#include <QPointF>

#include <array>
#include <optional>

namespace tess {

// The calendar window's fixed measures in twips.
struct CalendarMeasures {
    static constexpr double BarHeight = 495;
    static constexpr double PanelHeight = 585;
    static constexpr double StripHeight = 30;
    static constexpr double BandHeight = 375;       // the weekday band shpBOX
    static constexpr double DayTop = 60;            // weekday labels inside the band
    static constexpr double DayHeight = 315;
    static constexpr double CaptionTop = 60;
    static constexpr double GripSize = 375;
    static constexpr double GripOverhang = 75;
    static constexpr double YearRightGap = 380;     // year caption to the bar's right edge
    static constexpr double MonthYearGap = 180;     // month caption to the year caption, after a resize
    static constexpr double MonthYearStepGap = 200; // the same after a change of month
};

// Where the month grid sits at one window size. The canvas height is in twips; everything
// inside the canvas is in canvas pixels with fractions kept, except the Sunday edge, which
// is the canvas width made whole.
struct CalendarGridLayout {
    double canvasHeight = 0;               // twips
    std::array<double, 8> columnEdge{};    // x(0) = 0 … x(7) = the canvas's right edge
    std::array<double, 7> cellLeft{};      // left edge of each column's day cells
    std::array<double, 7> rowLine{};       // y of the band's lower edge, then below rows 0 … 5
    std::array<double, 6> cellTop{};       // top of the day cells of rows 0 … 5
    double band = 0;                       // height of the weekday band

    double dayLeft(int column) const { return columnEdge[std::size_t(column)]; }
    double dayWidth(int column) const { return columnEdge[std::size_t(column) + 1] - columnEdge[std::size_t(column)]; }
    // Cell 1 … 37: its column is (cell − 1) mod 7, its row (cell − 1) div 7.
    QPointF cellPosition(int cell) const
    {
        return {cellLeft[std::size_t((cell - 1) % 7)], cellTop[std::size_t((cell - 1) / 7)]};
    }
};

// The grid for a window of width x height twips at tx, ty twips per pixel. A window lower
// than the bar and the panel together leaves the canvas at previousCanvasHeight.
CalendarGridLayout CalendarGridLayoutCompute(double width, double height, double tx, double ty,
                                             double previousCanvasHeight);

// The month and year captions on the bar: the year ends YearRightGap before the bar's right
// edge, the month MonthYearGap before the year. Lefts in twips.
struct CalendarCaptionPlaces {
    double monthLeft = 0;
    double yearLeft = 0;
};
CalendarCaptionPlaces CalendarCaptionsPlace(double barWidth, double monthWidth, double yearWidth);

// The size grip's top-left inside the panel: overhanging its right and bottom edges.
QPointF CalendarGripPlace(double panelWidth, double panelHeight);

}  // namespace tess
