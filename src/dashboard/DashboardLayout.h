#pragma once

#include "theme/ThemeSettings.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtGlobal>

#include <array>
#include <optional>

namespace tess {

// Geometry and colours of the dashboard window mdb_IDX. The window has no layout manager:
// its panes sit at design places, and ThemeRefresh re-places the ones that follow the
// client size and recolours everything from the theme. This file holds the design places
// and computes the rest; the window only applies the result. All positions and sizes are
// twips; colours are program colour values.

namespace DashboardDesign {

inline constexpr double ClientWidth = 9345;
inline constexpr double ClientHeight = 6225;
inline constexpr double OuterHeight = 6885;   // the window's outer height once loaded

// Panes, relative to the client area.
inline constexpr QRectF Top{0, 0, 9345, 930};          // pfrTOP, the toolbar strip
inline constexpr QRectF Side{0, 930, 2220, 5295};      // pfrSIDE, the side list
inline constexpr QRectF Stats{2220, 960, 6960, 1095};  // pfrSTATS, head of the information pane
inline constexpr QRectF Header{2220, 2040, 6915, 4215};  // pfrHEADER, body of the information pane
inline constexpr QRectF Home{2220, 960, 6915, 4935};   // pfrHOME, the Home pane
// The weather line lblNUMBERDESC in the Home pane: its left edge, and the least room it
// leaves at the pane's right edge when a longer text moves it left.
inline constexpr double WeatherLineLeft = 3780;
inline constexpr double WeatherLineRightMargin = 120;
inline constexpr double WeatherLinePoints = 18;
// The clock in the Home pane: the time lblPANECLOCK's left edge and font size at design,
// and the room between it and the seconds lblSECS and the AM/PM mark lblSTYLE beside it.
inline constexpr double ClockLeft = 360;
inline constexpr double ClockPoints = 36;
inline constexpr double ClockMarksGap = 105;
// The temperature lblNUMBER in the Home pane: its left edge and font size at design, and
// the least room it keeps from the condition glyph lblWEATHER on its left.
inline constexpr double TemperatureLeft = 5580;
inline constexpr double TemperaturePoints = 36;
inline constexpr double TemperatureGlyphGap = 90;

// The information pane's button column (btnOPENW, btnCLOSEW, btnWIDGETSETUP, btnBONUSSETUP)
// and its notes text lblNOTES, relative to pfrHEADER.
inline constexpr double ButtonWidth = 1932;
inline constexpr double ButtonHeight = 375;
inline constexpr double OpenButtonTop = 360;
inline constexpr double CloseButtonTop = 840;
inline constexpr double WidgetSetupButtonTop = 1680;
inline constexpr double BonusSetupButtonTop = 2160;
inline constexpr double ButtonRightMargin = 380;   // from the column's right edge to the pane's
inline constexpr double NotesLeft = 360;          // in line with the pane's links
inline constexpr double NotesWidth = 3720;
inline constexpr double NotesHeight = 2595;
inline constexpr double NotesToButtons = 640;      // gap between the notes text and the buttons

// One toolbar item: box label laabBOX(i), icon imgBTN(i) and, for some, caption lblTBAR(i).
// The index is the action number WidgetSel takes.
struct ToolbarItem {
    int index;
    QRectF box;
    QSizeF icon;              // the icon's size; its place follows the box
    bool smallIcon;           // the half-height items: icon at the box's left, caption shown
    std::optional<QPointF> caption;   // design place of lblTBAR(i); none for item 6
};
inline const std::array<ToolbarItem, 6> Toolbar{{
    {0, {120, 60, 660, 810}, {540, 540}, false, QPointF(315, 1365)},
    {1, {900, 480, 1965, 375}, {180, 225}, true, QPointF(1260, 570)},
    {2, {900, 60, 1965, 375}, {180, 225}, true, QPointF(1260, 150)},
    {3, {8355, 60, 660, 810}, {570, 585}, false, QPointF(8610, 1785)},
    {5, {3000, 60, 660, 810}, {555, 585}, false, QPointF(3375, -525)},
    {6, {3945, 60, 660, 810}, {585, 585}, false, std::nullopt},
}};
inline constexpr double SmallIconInset = 90;   // icon of a half-height item from the box's left
inline constexpr QRectF HoverFrame{5055, 0, 750, 645};   // shpBORDER at design

// Side-list rows picAPP(0..8), relative to pfrSIDE: row 8 (Home) on top, then the widgets.
inline constexpr double RowWidth = 2220;
inline constexpr double RowHeight = 435;
inline constexpr std::array<double, 9> RowTop{645, 1080, 1515, 1950, 2385, 2820, 3255, 3675, 0};
inline constexpr double RowCaptionLeft = 500;                 // lblWIDGET(i)
inline constexpr QRectF RowIcon{135, 45, 360, 360};           // imgICONSMALL(i), rows 0-7, in the row
inline constexpr QRectF RowOpenMark{1845, 135, 180, 225};     // imgSEL(i), rows 0-7, in the row
inline constexpr QPointF SideLineStart{105, 525};             // lneSIDE, under the Home row
inline constexpr QPointF SideLineEnd{1995, 525};

}  // namespace DashboardDesign

// A row caption's Top for its height: centred in the row, 15 twips low.
double DashboardRowCaptionTop(double captionHeight);

// A gradient of GradientFill: colour 1 opposite the angle, colour 2 toward it.
struct DashboardGradient {
    int angle = 0;
    qint32 color1 = 0;
    qint32 color2 = 0;
    bool operator==(const DashboardGradient&) const = default;
};

// The links' colour, whatever the theme: red 30, green 95, blue 190, a blue that reads on
// the light panes they stand on under every theme.
inline constexpr qint32 kDashboardLinkColor = 12476190;

// Every colour the dashboard takes from the theme. C = MainColor, P = PanelColor,
// D = the dark grey 2565927, W = the system window colour, blend = ColorBlend.
struct DashboardColors {
    // Window and panes
    qint32 windowBack = 0;        // the window: blend(blend(C, D, 190), W, 50)
    qint32 sideBack = 0;          // pfrSIDE, and the plain look of a row: blend(C, W, 2)
    qint32 statsBack = 0;         // pfrSTATS: blend(blend(C, D, 140), W, 220)
    DashboardGradient topGradient;     // pfrTOP
    DashboardGradient headerGradient;  // pfrHEADER
    DashboardGradient homeGradient;    // pfrHOME

    // Lines
    qint32 shadowLine = 0;        // lneSHADOW: blend(blend(C, D, 170), W, 94)
    qint32 separatorLine = 0;     // lneHDER, lneHOMESEP01, lneHOMESEP02, lnePAGSEP, lneSIDE: as windowBack

    // Toolbar
    qint32 toolbarBoxBack = 0;    // laabBOX(i), shown while a box is opaque: blend(blend(C, D, 250), W, 80)
    qint32 toolbarCaption = 0;    // lblTBAR(i): P
    qint32 hoverFrameBorder = 0;  // shpBORDER: blend(blend(C, D, 220), W, 20)
    qint32 hoverFrameBack = 0;    // shpBORDER: blend(blend(C, D, 220), W, 100)

    // Side-list rows
    qint32 rowSelectedBack = 0;   // picAPP(IndxSel): blend(C, D, 220)
    qint32 rowSelectedText = 0;   // lblWIDGET(IndxSel): P
    qint32 rowHoverBack = 0;      // a hovered unselected row: blend(blend(C, D, 110), W, 55)
    qint32 rowPlainText = 0;      // an unselected row's caption: the system window-text colour

    // Information pane
    qint32 openCloseButtons = 0;  // btnOPENW, btnCLOSEW: blend(C, W, 30)
    qint32 setupButtons = 0;      // btnWIDGETSETUP, btnBONUSSETUP: blend(C, W, 44)
    qint32 links = 0;             // lbhUPDATES, lbhTHEMEEDIT, lbhEDITPROG, lblUPDATE, lblTHEME, lblEDITP: kDashboardLinkColor

    // Home pane texts
    qint32 titleAndClockMarks = 0;  // lttTITLE, lblSECS, lblSTYLE: blend(C, D, 240)
    qint32 titleRest = 0;           // lttTITLE2: blend(C, D, 10)
    qint32 clock = 0;               // lblPANECLOCK, lblNUMBERDESC: blend(C, D, 140)
    qint32 date = 0;                // lblBARDATE: blend(C, D, 40)
    qint32 weatherText = 0;         // lblDESC, lblLOCATION: blend(C, D, 200)
    qint32 temperature = 0;         // lblNUMBER: blend(C, D, 20)
    qint32 weatherGlyph = 0;        // lblWEATHER: blend(C, D, 120)
    qint32 weatherSettingsGlyph = 0;  // lablSETTINGS(1): P

    // Decorative ovals: shp1 and shp2 on pfrHOME, shp3 on pfrHEADER
    qint32 oval1 = 0;   // blend(blend(C, D, 240), W, 26)
    qint32 oval2 = 0;   // blend(blend(C, D, 240), W, 15)
    qint32 oval3 = 0;   // blend(blend(C, D, 240), W, 28)

    bool operator==(const DashboardColors&) const = default;
};

// What the window measures and ThemeRefresh needs: the client size and the width the
// toolbar caption lblTBAR(0) has taken for its text.
struct DashboardMeasures {
    double scaleWidth = DashboardDesign::ClientWidth;
    double scaleHeight = DashboardDesign::ClientHeight;
    double themeCaptionWidth = 0;
};

struct DashboardToolbarPlace {
    int index = 0;
    QRectF box;
    QRectF icon;
    std::optional<QPointF> caption;
    bool operator==(const DashboardToolbarPlace&) const = default;
};

struct DashboardRowPlace {
    QRectF box;                  // picAPP(i), in pfrSIDE
    std::optional<QRectF> icon;  // imgICONSMALL(i), in the row; none for Home
    std::optional<QRectF> openMark;  // imgSEL(i), in the row; none for Home
    bool operator==(const DashboardRowPlace&) const = default;
};

// Places and colours of the dashboard for one client size and theme. Sizes are returned as
// computed: for a client area smaller than the side list and toolbar some come out
// negative, and the window leaves such a size as it was.
struct DashboardLayout {
    QRectF top, side, stats, header, home;   // panes
    std::array<DashboardToolbarPlace, 6> toolbar;   // in DashboardDesign::Toolbar order
    std::array<DashboardRowPlace, 9> rows;          // by row number, 8 = Home
    // In pfrHEADER: the button column, and the width of the notes text at NotesLeft.
    QRectF openButton, closeButton, widgetSetupButton, bonusSetupButton;
    double notesWidth = 0;
    DashboardColors colors;
    bool operator==(const DashboardLayout&) const = default;
};

DashboardColors DashboardColorsGet(const ThemeValues& theme);
DashboardLayout DashboardLayoutCompute(const DashboardMeasures& measures, const ThemeValues& theme);

}  // namespace tess
