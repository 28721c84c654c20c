#pragma once

#include "forms/DesignTable.h"
#include "widgets/drawing/CalendarLayout.h"
#include "widgets/drawing/MonthModel.h"

#include <vector>

namespace tess {

class Form;

// The month grid on the calendar's canvas: the weekday band shpBOX, the weekday headers
// lablDAY(0..6), the grid lines lneCAL(0..13), the day cells lablDAYNO(1..37), the today box
// lblDATETODAY and the canvas's edge lines lneBORDERLEFT and lneBORDERRIGHT. Everything
// inside the canvas is measured in canvas pixels.

// Appends the grid's controls to a design, back to front: the today box lies behind the
// band, the lines and the cells, so today's number stays readable on it; whatever the window
// adds to the canvas after them (the pointer overlay) lies in front.
void CalendarGridDesign(std::vector<ControlDesign>& controls, const QString& canvas);

// Moves the grid's controls to a layout (tx, ty: twips per pixel of the screen). The caller
// hides the canvas meanwhile, so the grid is repainted once.
void CalendarGridPlace(Form* window, const CalendarGridLayout& layout, double tx, double ty);

// Fills the cells for a month: day d in cell firstCell + d, in the window text colour; the
// other cells hidden and empty.
void CalendarDaysShow(Form* window, const MonthGrid& grid);

// Puts the today box on a cell (1 to 37) with the cell's number in numberColour, or hides
// it (cell 0). The cell the box was on before, when another, gets the window text colour
// back.
void CalendarTodayShow(Form* window, int cell, qint32 numberColour);
// The cell the today box is on; 0 while it is hidden.
int CalendarTodayCell(Form* window);

// The grid's theme colours and fonts for the panel's back colour, and the edge lines for a
// canvas `canvasPixels` wide.
void CalendarGridTheme(Form* window, qint32 panelBack, qint32 mainColor, const QString& barFont,
                       const QString& panelFont, double canvasPixels);

}  // namespace tess
