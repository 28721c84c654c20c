/*
 * Builds the dashboard window's design once: every control as a design record (kind, name, index,
 * container, place in twips, colours, fonts, captions, tips) plus the menu bar. makeDesign pushes
 * the top strip and then lets toolbar, sideList, informationPane and homePane each append to the
 * same control vector in that order, which puts each pane ahead of the controls placed in it.
 * Places come from DashboardDesign, widget rows and menu items from WidgetTable.
 * DashboardDesignTable keeps the result in a function-local static, so every caller shares the one
 * table built on the first call.
 */
#include "dashboard/DashboardDesignTable.h"

#include "dashboard/DashboardLayout.h"
#include "dashboard/WidgetTable.h"
#include "platform/SystemColors.h"

namespace tess {
namespace {

namespace DD = DashboardDesign;

constexpr qint32 kWindowColor = SystemColors::constant(SystemColors::Window);
constexpr qint32 kWindowText = SystemColors::constant(SystemColors::WindowText);
constexpr qint32 kButtonFace = SystemColors::constant(SystemColors::ButtonFace);
// Used only for the settings glyph's shadow label; kActiveBorder is the background of the
// information strip pfrSTATS.
constexpr qint32 kButtonShadow = SystemColors::constant(16);
constexpr qint32 kActiveBorder = SystemColors::constant(10);
// The caption colour of the toolbar captions, the strip's title texts and the clock's seconds
// label.
constexpr qint32 kWhite = 16777215;
// Also passed to DashboardRowCaptionTop, which gives the caption's offset inside its row from this
// height.
constexpr double kCaptionHeight = 255;   // lblWIDGET(i)
// lblDESC takes its height from this value, 4080 − 3480 = 600 twips, so moving the images also
// moves where the description ends.
constexpr double kHomeSocialTop = 4080;  // the Home pane's social images imgSOCIAL

// These three tips are shared by the toolbar boxes and the pane links that open the same commands.
const char* const kThemeLinkTip = "Click to use a new them or create your own";
const char* const kSettingsLinkTip = "Edit the general program settings";
const char* const kUpdatesLinkTip = "Click here to see if any new updates are available";

// Home and a separator, then one item per widget, all named mnuWIDGETS with the widget's table
// position as index, so the menu array and the widget table share positions; with no widgets only
// the first two items remain.
std::vector<MenuDesign> widgetsMenu()
{
    std::vector<MenuDesign> items{
        {.name = "mnuWIDGETSHOME", .caption = "Ho&me", .shortcut = "Ctrl+H"},
        {.name = "mnuWIDETSSEP01", .caption = "-"},
    };
    for (int i = 0; i < kWidgetCount; ++i) {
        const WidgetInfo& w = WidgetTable()[size_t(i)];
        items.push_back({.name = "mnuWIDGETS", .index = i, .caption = w.menuCaption, .shortcut = w.menuShortcut});
    }
    return items;
}

// Four top menus; a "-" caption makes a separator. The dictionary tool item starts hidden, and
// mdb_IDX::CommandsAvailableSet shows it only when CMakeCache.txt lies beside the executable.
std::vector<MenuDesign> menuBar()
{
    return {
        {.name = "mnuFILETOP", .caption = "&File",
         .items = {{.name = "mnuFILEWEBCAM", .caption = "&Webcam Wallpaper...", .shortcut = "Ctrl+P"},
                   {.name = "mnuFILESHARE", .caption = "&Share Theme..."},
                   {.name = "mnuFILESEP1", .caption = "-"},
                   {.name = "mnuFILEHIDE", .caption = "&Hide Dashboard", .shortcut = "F3"},
                   {.name = "mnuFILEEXIT", .caption = "E&xit Program"}}},
        {.name = "mnuVIEWTOP", .caption = "&View",
         .items = {{.name = "mnuWIDGETSTOP", .caption = "&Widgets", .items = widgetsMenu()},
                   {.name = "mnuTOOLSSEP01", .caption = "-"},
                   {.name = "mnuTOOLSSHOWALL", .caption = "&Show All Opened Widgets"},
                   {.name = "mnuTOOLSHIDEALL", .caption = "&Hide All Opened Widgets"},
                   {.name = "mnuTOOLSSEP03", .caption = "-"},
                   {.name = "mnuVIEWSETTINGS", .caption = "S&elected Widget Settings..."},
                   {.name = "mnuVIEWCLOSESELWIDG", .caption = "&Close Selected Widget"},
                   {.name = "mnuVIEWRESET", .caption = "Reset Selected Widgets Si&ze"}}},
        {.name = "mnuTOOLSTOP", .caption = "&Tools",
         .items = {{.name = "mnuFILETHEME", .caption = "Edit Theme &Settings...", .shortcut = "Ctrl+E"},
                   {.name = "mnuTOOLSSEP02", .caption = "-"},
                   {.name = "mnuHELPWIZARD", .caption = "Wi&zard Setup..."},
                   {.name = "mnuFILESETTINGS", .caption = "&Program Settings..."}}},
        {.name = "mnuHELPTOP", .caption = "&Help",
         .items = {{.name = "mnuHELPWEBSITE", .caption = "View Our &Website"},
                   {.name = "mnuHELPSUPPORT", .caption = "&Get Online Support"},
                   {.name = "mnuHELPUPDATES", .caption = "&Check for Updates"},
                   {.name = "mnuHELPTB", .caption = "&Dictionary Tool...", .visible = false},
                   {.name = "mnuHELPSEP2", .caption = "-"},
                   {.name = "mnuHELPABOUT", .caption = "&About Quillfen Tessarine"}}},
    };
}

// A picture box from a rectangle; used for the five panes, which set no container.
ControlDesign box(const char* name, const QRectF& r, qint32 back)
{
    return {.kind = Kind::PictureBox, .name = name, .left = r.left(), .top = r.top(), .width = r.width(),
            .height = r.height(), .backColor = back};
}

// A transparent label of the Home or information pane.
ControlDesign paneLabel(const char* name, int index, const char* container, QRectF r, const char* caption,
                        FontDesign font, bool autoSize, int alignment = 0)
{
    // wordWrap is always the inverse of autoSize: each pane label either sizes itself or wraps
    // inside its fixed rectangle. Index −1 marks a label that is not part of a control array.
    return {.kind = Kind::Label, .name = name, .index = index, .container = container, .left = r.left(),
            .top = r.top(), .width = r.width(), .height = r.height(), .caption = caption, .font = font,
            .backStyle = 0, .alignment = alignment, .wordWrap = !autoSize, .autoSize = autoSize};
}

// The end points are in the container's coordinates, not a rectangle.
ControlDesign line(const char* name, const char* container, double x1, double y1, double x2, double y2)
{
    return {.kind = Kind::Line, .name = name, .container = container, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
}

// Filled and borderless; the rectangles may start at negative places and run past the pane, as
// shp2 does at (−3960, −3600).
ControlDesign oval(const char* name, const char* container, QRectF r)
{
    return {.kind = Kind::Shape, .name = name, .container = container, .left = r.left(), .top = r.top(),
            .width = r.width(), .height = r.height(), .backStyle = 1, .borderStyle = 0, .style = 2};
}

// The three links: theme editor, program settings, update check.
void links(std::vector<ControlDesign>& c, const char* container, const char* theme, const char* settings,
           const char* updates, double top)
{
    const FontDesign font{"Tahoma", 8.25, false, false, true};
    // Each link is an auto-sized label 195 twips high at `top`, with its own tip, a tab stop and
    // the shared link colour.
    auto link = [&](const char* name, double left, double width, const char* caption, const char* tip, int align) {
        ControlDesign d = paneLabel(name, -1, container, {left, top, width, 195}, caption, font, true, align);
        d.toolTip = tip;
        d.tabStop = true;
        d.foreColor = kDashboardLinkColor;
        c.push_back(d);
    };
    // The alignments differ per link (0, 2, 1); the settings link, for one, spans 2880 to 4455
    // twips.
    link(theme, 360, 1635, "Choose / Edit a Theme", kThemeLinkTip, 0);
    link(settings, 2880, 1575, "Edit Program Settings", kSettingsLinkTip, 2);
    link(updates, 5220, 1395, "Check for Updates", kUpdatesLinkTip, 1);
}

// Three social images of imgSOCIAL: the pages of the first, second and third index.
void socialImages(std::vector<ControlDesign>& c, const char* container, std::array<int, 3> indexes, double top)
{
    // Tips and places go by position k, while `indexes` picks the imgSOCIAL array element; the
    // Home pane takes 0, 2, 3 and the header 1, 4, 5, and imgSOCIAL_Click maps that index to a
    // page through SocialPageOfImage.
    const char* tips[] = {"Read my Facebook Page", "View my LinkedIn Profile", "View my comments on Twitter"};
    // Each image is 375 wide and the lefts are 480 apart, leaving 105 twips between images.
    const double lefts[] = {5400, 5880, 6360};
    for (size_t k = 0; k < 3; ++k)
        c.push_back({.kind = Kind::Image, .name = "imgSOCIAL", .index = indexes[k], .container = container,
                     .left = lefts[k], .top = top, .width = 375, .height = 375, .toolTip = tips[k],
                     .stretch = true, .tabStop = true});
}

// The tips, captions and pictures arrays are indexed by item.index, so every toolbar item's index
// must lie in 0–6; index 4 has empty entries.
void toolbar(std::vector<ControlDesign>& c)
{
    const char* tips[] = {kThemeLinkTip, "Hide Opened Widgets", "Show all Hidden Widgets", kSettingsLinkTip,
                          "", "Set the Wallpaper", "Share Theme"};
    const char* captions[] = {"Theme Editor", "Hide Opened", "Show Opened", "Settings", "", "Wallpaper", ""};
    const char* pictures[] = {":/icons/toolbar/theme.png", ":/icons/toolbar/hide.png", ":/icons/toolbar/show.png",
                              ":/icons/toolbar/settings.png", "", ":/icons/toolbar/wallpaper.png",
                              ":/icons/toolbar/share.png"};

    // The hover frame lies under the boxes, the icons and captions over them, so an
    // opaque box never covers its own icon.
    c.push_back({.kind = Kind::Shape, .name = "shpBORDER", .container = "pfrTOP", .left = DD::HoverFrame.left(),
                 .top = DD::HoverFrame.top(), .width = DD::HoverFrame.width(), .height = DD::HoverFrame.height(),
                 .backStyle = 1, .visible = false});
    // Boxes start transparent and borderless; laabBOX_MouseMove gives the hovered one back style 1
    // and DashboardBoxesReset returns all of them to 0.
    for (const DD::ToolbarItem& item : DD::Toolbar)
        c.push_back({.kind = Kind::Label, .name = "laabBOX", .index = item.index, .container = "pfrTOP",
                     .left = item.box.left(), .top = item.box.top(), .width = item.box.width(),
                     .height = item.box.height(), .backStyle = 0, .borderStyle = 0,
                     .toolTip = tips[item.index], .tabStop = true});
    // Each icon shares its box's top-left corner but takes the icon's own size.
    for (const DD::ToolbarItem& item : DD::Toolbar)
        c.push_back({.kind = Kind::Image, .name = "imgBTN", .index = item.index, .container = "pfrTOP",
                     .left = item.box.left(), .top = item.box.top(), .width = item.icon.width(),
                     .height = item.icon.height(), .toolTip = tips[item.index], .stretch = true,
                     .picture = pictures[item.index]});
    // Only the half-height items show their captions; the square items' captions lie off
    // the strip and stay hidden.
    for (const DD::ToolbarItem& item : DD::Toolbar) {
        // An item without a caption place gets no lblTBAR label, so that array has gaps.
        if (!item.caption)
            continue;
        // The captions of small-icon items are left-aligned and visible; the rest are created
        // right-aligned and hidden.
        c.push_back({.kind = Kind::Label, .name = "lblTBAR", .index = item.index, .container = "pfrTOP",
                     .left = item.caption->x(), .top = item.caption->y(), .width = 900, .height = 195,
                     .caption = captions[item.index], .foreColor = kWhite, .backStyle = 0,
                     .alignment = item.smallIcon ? 0 : 2, .autoSize = true, .visible = item.smallIcon,
                     .toolTip = tips[item.index]});
    }
    // Starts disabled; laabBOX_MouseMove enables it, and every 100 ms tmrBOX_Timer resets the
    // boxes once the pointer is off pfrTOP.
    c.push_back({.kind = Kind::Timer, .name = "tmrBOX", .enabled = false, .interval = 100});
}

// Rows 0 to kHomeRow each get a picture box and a caption; a row for which WidgetAt gives no
// widget shows HomeRowCaption and gets no icon and no open mark.
void sideList(std::vector<ControlDesign>& c)
{
    // The list is one stop; Up, Down and Enter are the window's keys (mdb_IDX::Form_KeyDown).
    ControlDesign side = box("pfrSIDE", DD::Side, kWindowColor);
    side.tabStop = true;
    c.push_back(side);
    for (int row = 0; row <= kHomeRow; ++row)
        c.push_back({.kind = Kind::PictureBox, .name = "picAPP", .index = row, .container = "pfrSIDE", .left = 0,
                     .top = DD::RowTop[size_t(row)], .width = DD::RowWidth, .height = DD::RowHeight,
                     .backColor = kWindowColor, .borderStyle = 0});
    for (int row = 0; row <= kHomeRow; ++row) {
        const double top = DD::RowTop[size_t(row)];
        const WidgetInfo* w = WidgetAt(row);
        // The caption's top is the row top plus the offset DashboardRowCaptionTop derives from
        // kCaptionHeight.
        c.push_back({.kind = Kind::Label, .name = "lblWIDGET", .index = row, .container = "pfrSIDE",
                     .left = DD::RowCaptionLeft, .top = top + DashboardRowCaptionTop(kCaptionHeight), .width = 1300,
                     .height = kCaptionHeight, .caption = w ? w->rowCaption : HomeRowCaption(),
                     .foreColor = kWindowText, .backStyle = 0, .autoSize = true});
        if (!w)
            continue;
        c.push_back({.kind = Kind::Image, .name = "imgICONSMALL", .index = row, .container = "pfrSIDE",
                     .left = DD::RowIcon.left(), .top = top + DD::RowIcon.top(), .width = DD::RowIcon.width(),
                     .height = DD::RowIcon.height(), .stretch = true});
        // The open mark starts hidden; the same row index ties it to its widget.
        c.push_back({.kind = Kind::Image, .name = "imgSEL", .index = row, .container = "pfrSIDE",
                     .left = DD::RowOpenMark.left(), .top = top + DD::RowOpenMark.top(),
                     .width = DD::RowOpenMark.width(), .height = DD::RowOpenMark.height(), .visible = false,
                     .picture = ":/icons/open-mark.png"});
    }
    c.push_back(line("lneSIDE", "pfrSIDE", DD::SideLineStart.x(), DD::SideLineStart.y(), DD::SideLineEnd.x(),
                     DD::SideLineEnd.y()));
    // Created disabled with a 100 ms interval; this table does not enable it.
    c.push_back({.kind = Kind::Timer, .name = "tmrCHECKSIDE", .enabled = false, .interval = 100});
}

// Two panes: the pfrSTATS strip with icon, title, subtitle and a shadow line at 1080, and
// pfrHEADER below with the notes, the four buttons, social images, a separator and the links.
void informationPane(std::vector<ControlDesign>& c)
{
    c.push_back(box("pfrSTATS", DD::Stats, kActiveBorder));
    c.push_back({.kind = Kind::Image, .name = "imgICON", .container = "pfrSTATS", .left = 240, .top = 180,
                 .width = 720, .height = 720});
    c.push_back({.kind = Kind::Label, .name = "lttAPP", .container = "pfrSTATS", .left = 1200, .top = 150,
                 .width = 5400, .height = 450, .font = FontDesign{"Tahoma", 12, true}, .foreColor = kWhite,
                 .backStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lblTITLED", .container = "pfrSTATS", .left = 1200, .top = 660,
                 .width = 5400, .height = 255, .foreColor = kWhite, .backStyle = 0});
    c.push_back(line("lneSHADOW", "pfrSTATS", 0, 1080, DD::Stats.width(), 1080));

    c.push_back(box("pfrHEADER", DD::Header, kWindowColor));
    c.push_back(oval("shp3", "pfrHEADER", {-3060, -450, 7845, 9735}));
    c.push_back({.kind = Kind::Label, .name = "lablABOUT", .container = "pfrHEADER", .left = DD::NotesLeft,
                 .top = 300, .width = DD::NotesWidth, .height = 330, .caption = "Information:",
                 .font = FontDesign{"Tahoma", 12, true}, .backStyle = 0});
    c.push_back(line("lneHDER", "pfrHEADER", DD::NotesLeft, 660, DD::NotesLeft + DD::NotesWidth, 660));
    c.push_back({.kind = Kind::Label, .name = "lblNOTES", .container = "pfrHEADER", .left = DD::NotesLeft,
                 .top = 780, .width = DD::NotesWidth, .height = DD::NotesHeight, .font = FontDesign{"Tahoma", 10},
                 .backStyle = 0, .wordWrap = true});
    // The buttons line up at the header's right edge: width minus right margin minus button width.
    const double buttonLeft = DD::Header.width() - DD::ButtonRightMargin - DD::ButtonWidth;
    const auto button = [&](const char* name, const char* caption, double top, bool visible) {
        c.push_back({.kind = Kind::CommandButton, .name = name, .container = "pfrHEADER", .left = buttonLeft,
                     .top = top, .width = DD::ButtonWidth, .height = DD::ButtonHeight, .caption = caption,
                     .visible = visible});
    };
    button("btnOPENW", "&Open Widget", DD::OpenButtonTop, true);
    button("btnCLOSEW", "&Close Widget", DD::CloseButtonTop, true);
    button("btnWIDGETSETUP", "Widget &Setup...", DD::WidgetSetupButtonTop, true);
    // The alarm setup button is created hidden, unlike the other three.
    button("btnBONUSSETUP", "&Alarm Setup...", DD::BonusSetupButtonTop, false);
    // Images at 3000, separator at 3540 and links at 3660 stack top to bottom in that order.
    socialImages(c, "pfrHEADER", {1, 4, 5}, 3000);
    c.push_back(line("lnePAGSEP", "pfrHEADER", 0, 3540, 18000, 3540));
    links(c, "pfrHEADER", "lblTHEME", "lblEDITP", "lblUPDATE", 3660);
}

void homePane(std::vector<ControlDesign>& c)
{
    const char* pane = "pfrHOME";
    c.push_back(box(pane, DD::Home, kButtonFace));
    c.push_back(oval("shp1", pane, {3810, 900, 8115, 9555}));
    c.push_back(oval("shp2", pane, {-3960, -3600, 7845, 7215}));
    c.push_back(paneLabel("lttTITLE", -1, pane, {720, 360, 1050, 375}, "Tessa", {"Tahoma", 8.25, true}, true, 1));
    c.push_back(paneLabel("lttTITLE2", -1, pane, {1890, 270, 990, 285}, "rine", {"Tahoma", 8.25, true}, true));
    c.push_back(line("lneHOMESEP01", pane, 0, 1095, 18000, 1095));
    c.push_back(paneLabel("lblLOCATION", -1, pane, {420, 1260, 930, 435}, "Home", {"Tahoma", 18}, true));
    // The shadow and the glyph share one rectangle and index 1; the shadow is pushed first so the
    // glyph lies over it, and lablSETTINGS_Click opens the weather settings for index 1.
    ControlDesign shadow = paneLabel("lablSETTINGSshdw", 1, pane, {6360, 1245, 375, 375}, "j", {"Icon-Works", 18},
                                     true, 2);
    shadow.foreColor = kButtonShadow;
    shadow.shadow = true;
    c.push_back(shadow);
    ControlDesign glyph = paneLabel("lablSETTINGS", 1, pane, {6360, 1245, 375, 375}, "j", {"Icon-Works", 18}, true, 2);
    glyph.toolTip = "Edit Weather Settings";
    glyph.tabStop = true;
    c.push_back(glyph);
    // The date's lines end where the weather glyph's place begins.
    c.push_back(paneLabel("lblBARDATE", -1, pane, {420, 1740, 2685, 1125}, "sunday 12 september", {"Tahoma", 12},
                          false));
    // Starts as spaces; TemperaturePlace keeps the temperature clear of this glyph's right edge.
    c.push_back(paneLabel("lblWEATHER", -1, pane, {3105, 1500, 2895, 1470}, "    ", {"Icon-Works", 72}, true, 2));
    // TemperatureLeft is only the design place; TemperaturePlace moves and refits this label at
    // run time.
    c.push_back(paneLabel("lblNUMBER", -1, pane, {DD::TemperatureLeft, 2100, 900, 870}, "    ",
                          {"Tahoma", DD::TemperaturePoints}, true));
    // WeatherLinePlace refits and moves this line at run time, between the clock and the pane's
    // right margin.
    c.push_back(paneLabel("lblNUMBERDESC", -1, pane, {DD::WeatherLineLeft, 3000, 2610, 435}, "Weather loading", {"Tahoma", 18},
                          true));
    // The description's lines end where the social images begin below them.
    c.push_back(paneLabel("lblDESC", -1, pane, {3780, 3480, 3330, kHomeSocialTop - 3480}, "     ", {"Tahoma", 14.25},
                          false));
    c.push_back(paneLabel("lblPANECLOCK", -1, pane, {360, 3120, 1815, 870}, "12:00", {"Tahoma", 36}, true));
    ControlDesign seconds = paneLabel("lblSECS", -1, pane, {2280, 3060, 390, 360}, "am", {"Trebuchet MS", 14.25},
                                      true);
    seconds.foreColor = kWhite;
    c.push_back(seconds);
    c.push_back(paneLabel("lblSTYLE", -1, pane, {2280, 3480, 645, 585}, "PM", {"Tahoma", 24}, true));
    socialImages(c, pane, {0, 2, 3}, kHomeSocialTop);
    c.push_back(line("lneHOMESEP02", pane, 0, 4620, 18000, 4620));
    links(c, pane, "lbhTHEMEEDIT", "lbhEDITPROG", "lbhUPDATES", 4740);
    // The 55 ms interval is only the first wait; tmrWIDGETS_Timer then sets the timer to follow
    // the wall clock.
    c.push_back({.kind = Kind::Timer, .name = "tmrWIDGETS", .interval = 55});
}

// keyPreview lets the window take Up, Down and Enter before the focused control, which the side
// list relies on.
DesignTable makeDesign()
{
    DesignTable d{.window = {.caption = "Tessarine - Dashboard", .clientWidth = DD::ClientWidth,
                             .clientHeight = DD::ClientHeight, .keyPreview = true, .keepsTextsWhole = true,
                             .panelsInTurn = {{"pfrHOME"}, {"pfrSTATS", "pfrHEADER"}}}};
    auto& c = d.controls;
    c.push_back(box("pfrTOP", DD::Top, 13855252));
    toolbar(c);
    sideList(c);
    informationPane(c);
    homePane(c);
    // The menus come after all controls are built.
    d.menus = menuBar();
    return d;
}

}  // namespace

const DesignTable& DashboardDesignTable()
{
    // A function-local static is built once on first use, and C++ makes that first initialisation
    // thread-safe.
    static const DesignTable table = makeDesign();
    return table;
}

}  // namespace tess
