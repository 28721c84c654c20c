/*
 * Builds and drives the calendar's month grid on one canvas. CalendarGridDesign appends the
 * controls once, and CalendarGridPlace moves them to a CalendarGridLayout whenever the size
 * changes. CalendarDaysShow fills the day cells for a month, while CalendarTodayShow and
 * CalendarTodayCell put and read the today box. Every function looks controls up on the window by
 * name and index each time and skips any that is not found. The only state carried between calls
 * is the today box's cell number, kept in its Tag. CalendarGridTheme sets colours, fonts and edge
 * lines apart from the layout.
 */
#include "widgets/drawing/CalendarGrid.h"

#include "forms/Form.h"
#include "forms/Graphics.h"
#include "platform/SystemColors.h"
#include "theme/ColorBlend.h"
#include "theme/ThemeSetters.h"

#include <algorithm>

namespace tess {
namespace {

// kWindowText is the number colour each cell gets back when it is filled or stops being today's;
// kDark and kWindow are blended into the theme colours.
constexpr qint32 kDark = 0x272727;
constexpr qint32 kWindow = SystemColors::constant(SystemColors::Window);
constexpr qint32 kWindowText = SystemColors::constant(SystemColors::WindowText);

// The horizontal lines below day rows 0 to 5, and the vertical lines right of columns 0 to 5.
constexpr int kRowLines[6] = {2, 3, 4, 11, 12, 13};
constexpr int kColumnLines[6] = {6, 7, 8, 9, 10, 5};
// Extents of the lines, in twips: horizontal ones far past any window, vertical ones down
// through the band and the rows of any ordinary screen.
constexpr double kTopLineEnd = 133200;
constexpr double kRowLineEnd = 150000;
constexpr double kColumnLineEnd = 15000;
// The edge lines run down past any canvas (pixels).
constexpr double kEdgeLineEnd = 32000;

// Names as literals, not QString objects: the windows build their designs while the
// program's static objects are made, in no set order.
constexpr const char* kCell = "lablDAYNO";
constexpr const char* kToday = "lblDATETODAY";

ControlDesign lineRow(int index, const QString& canvas, bool visible)
{
    return {.kind = Kind::Line, .name = "lneCAL", .index = index, .container = canvas, .visible = visible};
}

// Cells start hidden; CalendarDaysShow shows only those holding a day of the month.
ControlDesign cellRow(int cell, const QString& canvas)
{
    return {.kind = Kind::Label, .name = kCell, .index = cell, .container = canvas,
            .font = FontDesign{"Trebuchet MS", 9}, .backStyle = 0, .alignment = 1, .autoSize = true,
            .visible = false};
}

// A day number keeps its right edge inside the canvas, a pixel clear of the border line
// drawn along the canvas's last pixel: a font of wide figures would otherwise run the last
// column's numbers into it.
void cellKeepInside(Control* label)
{
    // A label whose parent is not a picture box is left where it is.
    const auto* canvas = qobject_cast<const PictureBox*>(label->parentWidget());
    if (!canvas)
        return;
    // Example: a canvas 300 pixels wide at label scale 1 gives right = 298; a label at left 290
    // and 12 wide ends at 302 and moves to 286, never left of 0.
    const double right = canvas->ScaleWidth() - 2 * label->scaleX();
    if (label->Left() + label->Width() > right)
        label->setLeft(std::max(0.0, right - label->Width()));
}

}  // namespace

void CalendarGridDesign(std::vector<ControlDesign>& c, const QString& canvas)
{
    c.push_back({.kind = Kind::Label, .name = kToday, .container = canvas, .backStyle = 1, .visible = false});
    c.push_back({.kind = Kind::Shape, .name = "shpBOX", .container = canvas, .backStyle = 1, .borderStyle = 0});
    c.push_back(lineRow(0, canvas, false));
    c.push_back(lineRow(1, canvas, false));
    for (int i = 2; i <= 10; ++i)
        c.push_back(lineRow(i, canvas, true));
    for (int k = 0; k < 7; ++k)
        c.push_back({.kind = Kind::Label, .name = "lablDAY", .index = k, .container = canvas,
                     .caption = MonthWeekdayCaption(k), .font = FontDesign{"Tahoma", 8.25, true}, .backStyle = 0,
                     .alignment = 2});
    for (int cell = 1; cell <= 28; ++cell)
        c.push_back(cellRow(cell, canvas));
    c.push_back(lineRow(11, canvas, true));
    for (int cell = 29; cell <= kMonthCells; ++cell)
        c.push_back(cellRow(cell, canvas));
    c.push_back(lineRow(12, canvas, true));
    c.push_back(lineRow(13, canvas, true));
    for (const char* edge : {"lneBORDERLEFT", "lneBORDERRIGHT"})
        c.push_back({.kind = Kind::Line, .name = edge, .container = canvas});
}

void CalendarGridPlace(Form* w, const CalendarGridLayout& g, double tx, double ty)
{
    if (auto* band = w->findControl<Control>(QStringLiteral("shpBOX")))
        band->Move(0, 0, kRowLineEnd / tx, g.band);
    if (auto* top = w->findControl<Line>(QStringLiteral("lneCAL"), 0))
        top->setPoints(0, 0, kTopLineEnd / tx, 0);
    if (auto* bandLine = w->findControl<Line>(QStringLiteral("lneCAL"), 1))
        bandLine->setPoints(0, g.rowLine[0], kRowLineEnd / tx, g.rowLine[0]);
    for (std::size_t r = 0; r < 6; ++r)
        if (auto* line = w->findControl<Line>(QStringLiteral("lneCAL"), kRowLines[r]))
            line->setPoints(0, g.rowLine[r + 1], kRowLineEnd / tx, g.rowLine[r + 1]);
    // Vertical lines start at y 0 and cross the band; column edge 0 gets no lneCAL line, since
    // lneBORDERLEFT is drawn at x 0.
    for (std::size_t k = 0; k < 6; ++k)
        if (auto* line = w->findControl<Line>(QStringLiteral("lneCAL"), kColumnLines[k]))
            line->setPoints(g.columnEdge[k + 1], 0, g.columnEdge[k + 1], kColumnLineEnd / ty);
    for (int k = 0; k < 7; ++k)
        if (auto* day = w->findControl<Control>(QStringLiteral("lablDAY"), k))
            day->Move(g.dayLeft(k), CalendarMeasures::DayTop / ty, g.dayWidth(k), CalendarMeasures::DayHeight / ty);
    for (int cell = 1; cell <= kMonthCells; ++cell)
        if (auto* label = w->findControl<Control>(QString::fromLatin1(kCell), cell)) {
            // cellLeft for the last column lies 1.1·tx pixels inside the canvas edge (16.5 at 15
            // twips a pixel), so an auto-sized label wider than that crosses it and cellKeepInside
            // pulls it back.
            const QPointF at = g.cellPosition(cell);
            label->Move(at.x(), at.y());
            cellKeepInside(label);
        }
}

void CalendarDaysShow(Form* w, const MonthGrid& grid)
{
    for (int cell = 1; cell <= kMonthCells; ++cell) {
        auto* label = w->findControl<Label>(QString::fromLatin1(kCell), cell);
        if (!label)
            continue;
        // dayOf gives 0 for a cell outside the month; that cell is emptied and hidden.
        const int day = grid.dayOf(cell);
        // Every cell is reset in full, so no font, back style or colour left from an earlier today
        // mark carries over to the new month.
        label->setFontSize(9);
        label->setFontBold(false);
        label->setBackStyle(0);
        label->setCaption(day ? MonthCellCaption(day) : QString());
        label->setForeColor(kWindowText);
        label->setVisible(day != 0);
        cellKeepInside(label);
    }
    // Clearing the Tag makes CalendarTodayCell read 0 even while the box is still visible, so the
    // next CalendarTodayShow does not recolour a cell that was just reset.
    if (auto* today = w->findControl<Control>(QString::fromLatin1(kToday)))
        today->setTag(QString());
}

void CalendarTodayShow(Form* w, int cell, qint32 numberColour)
{
    auto* box = w->findControl<Label>(QString::fromLatin1(kToday));
    if (!box)
        return;
    // Read before the tag changes, so the cell the box leaves can get its plain colour back.
    const int before = CalendarTodayCell(w);
    if (before && before != cell)
        if (auto* left = w->findControl<Control>(QString::fromLatin1(kCell), before))
            left->setForeColor(kWindowText);
    // Cell 0, or a cell with no label, hides the box and clears its tag.
    auto* label = cell ? w->findControl<Label>(QString::fromLatin1(kCell), cell) : nullptr;
    if (!label) {
        box->setVisible(false);
        box->setTag(QString());
        return;
    }
    // The number's label is made transparent so the box lying behind it shows through; the box
    // then takes the label's exact rectangle.
    label->setBackStyle(0);
    box->Move(label->Left(), label->Top(), label->Width(), label->Height());
    label->setForeColor(numberColour);
    box->setTag(QString::number(cell));
    box->setVisible(true);
}

int CalendarTodayCell(Form* w)
{
    const auto* box = w->findControl<Control>(QString::fromLatin1(kToday));
    // An empty or non-numeric Tag gives 0 from toInt.
    return box && box->Visible() ? box->Tag().toInt() : 0;
}

void CalendarGridTheme(Form* w, qint32 panel, qint32 mainColor, const QString& barFont, const QString& panelFont,
                       double canvasPixels)
{
    if (auto* band = w->findControl<Shape>(QStringLiteral("shpBOX"))) {
        // The band and the today box share the inner blend of the panel colour with kDark; the
        // band's colour is blended once more with kWindow.
        const qint32 colour = ColorBlend(ColorBlend(panel, kDark, 230), kWindow, 30);
        band->setFillStyle(0);
        band->setFillColor(colour);
        band->setBackColor(colour);
    }
    const qint32 lineColour = ColorBlend(ColorBlend(panel, kDark, 200), kWindow, 20);
    for (Line* line : w->controls<Line>(QStringLiteral("lneCAL")))
        BorderColorUpdate(line, lineColour);
    for (Control* day : w->controls<Control>(QStringLiteral("lablDAY"))) {
        ForeColorUpdate(day, kWindowText);
        FontNameUpdate(day, barFont);
    }
    BackColorUpdate(w->findControl<Control>(QString::fromLatin1(kToday)), ColorBlend(panel, kDark, 230));
    for (Control* cell : w->controls<Control>(QString::fromLatin1(kCell)))
        FontNameUpdate(cell, panelFont);
    const qint32 edge = ColorBlend(mainColor, kWindow, 150);
    if (auto* left = w->findControl<Line>(QStringLiteral("lneBORDERLEFT"))) {
        BorderColorUpdate(left, edge);
        // The edge lines start at y -1, just above the canvas; the right one sits on the last
        // pixel column, canvasPixels − 1, which is 399 on a 400-pixel canvas.
        left->setPoints(0, -1, 0, kEdgeLineEnd);
    }
    if (auto* right = w->findControl<Line>(QStringLiteral("lneBORDERRIGHT"))) {
        BorderColorUpdate(right, edge);
        right->setPoints(canvasPixels - 1, -1, canvasPixels - 1, kEdgeLineEnd);
    }
}

}  // namespace tess
