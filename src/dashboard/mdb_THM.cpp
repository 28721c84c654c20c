/*
 * Builds the Theme Settings dialog from a static design table and keeps ThemeSettings in step with
 * its controls and preset files. A change to a bar, font list or colour is written straight into
 * ThemeSettings and then passed to ThemePreviewApply, which re-colours the dialog and, while it is
 * visible, the dashboard. Loading a preset or filling the controls sets m_loading, so
 * ThemePreviewApply does nothing until one re-theme at the end. Form_Load's order matters: the
 * folder list must exist before the preview list picks a folder, and the font lists must be filled
 * before ControlsFromTheme matches names in them. Form_Unload writes ThemeSettings, not the
 * controls, to the current user's registry section.
 */
#include "dashboard/mdb_THM.h"

#include "controls/uctl_BTN.h"
#include "controls/uctl_PAG.h"
#include "core/ListFunctions.h"
#include "core/ProgramIcon.h"
#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "core/WindowPlacement.h"
#include "core/mlib_FIL.h"
#include "core/mlib_FNT.h"
#include "forms/Frame.h"
#include "forms/ListView.h"
#include "forms/MessageBoxWidth.h"
#include "platform/ProgramFolder.h"
#include "platform/SystemColors.h"
#include "platform/TextFaces.h"
#include "theme/ColorBlend.h"
#include "theme/DialogTheme.h"
#include "theme/ThemePresetFile.h"
#include "theme/ThemePresetList.h"
#include "theme/ThemeSetters.h"
#include "theme/ThemeSettings.h"

#include <QColorDialog>
#include <QSignalBlocker>

#include <cmath>

namespace tess {
namespace {

constexpr qint32 kWindowBackground = qint32(0x80000005);
constexpr qint32 kButtonFace = qint32(0x8000000F);

// One row of the "Customize a Preset" page: a frame holding a panel with the colour
// swatch, its caption and colour button, a font list (or the opacity bar) and an angle
// (or contrast) bar, each bar framed by a rectangle.
struct ValueRow {
    const char* frame;
    const char* frameCaption;
    // The frame's top in twips inside pfrCUSTOM; the three rows stack at 120, 1800 and 3480.
    double top;
    const char* panel;
    const char* swatch;
    const char* colorLabel;
    const char* colorLabelCaption;
    const char* colorButton;
    const char* colorButtonCaption;
    const char* middleLabel;
    const char* middleCaption;
    const char* middle;  // the font list, or the opacity bar
    const char* rightLabel;
    const char* rightCaption;
    const char* right;   // the angle or contrast bar
    // The right bar's range and its value in the design, before ControlsFromTheme sets it.
    int rightMin, rightMax, rightDesign;
};

// The row with border 0 in design() is the only one whose middle control becomes the opacity bar;
// the other rows get a font ComboBox named by middle.
constexpr ValueRow kRows[] = {
    {"fraTHEME", " Theme Properties ", 120, "pfrTHEMECUST", "picTHEMECOL", "lblTHEMECOLOR", "The&me color:", "btnCOLOR",
     "Co&lor...", "lblOPACITY", "T&heme Opacity:", "hsbOPACITY", "lblCONTRAST", "Theme Co&ntrast:", "hsbCONTRAST",
     kThemeContrastMin, kThemeContrastMax, 60},
    {"fraBAR", " Bar Properties ", 1800, "pfrBAR", "picCOLORBAR", "lblBARCOLOR", "Ba&r color:", "btnCOLORBAR",
     "&Color...", "lblBARFONT", "Bar Fon&t:", "cboBAR", "lblBARANGLE", "&Bar angle:", "hsbBARANGLE", kThemeAngleMin,
     kThemeAngleMax, 90},
    {"fraPANEL", " Panel Properties ", 3480, "pfrTEXT", "picCOLORPANEL", "lblPANELCOLOR", "P&anel color:",
     "btnCOLORPANEL", "C&olor...", "lblPANELFONT", "Panel &Font:", "cboPANEL", "lblPANELANGLE", "&Panel angle:",
     "hsbPANELANGLE", kThemeAngleMin, kThemeAngleMax, 90},
};

// Columns of a row, in twips inside its panel.
constexpr double kColorColumn = 1320, kColorWidth = 1095;
// The colour captions take the column's whole width, up to the next column.
constexpr double kColorLabelWidth = 1260;
constexpr double kMiddleColumn = 2640, kMiddleWidth = 2415;
constexpr double kRightColumn = 5280, kRightWidth = 1875;
// Lists, bars and colour buttons sit at 480, below captions that start at 0 and are 255 high.
constexpr double kListTop = 480, kListHeight = 315;
// A bar sits inside its framing rectangle.
constexpr double kBarInsetX = 30, kBarInsetY = 30;

// A bar framed by shpBORDER(index).
void barAdd(std::vector<ControlDesign>& controls, const char* panel, const char* name, int index, double left,
            double width, int min, int max, int value)
{
    // The shape is added before its bar. Example: the right column gives a frame 1875 by 315 at
    // top 480 and a bar 1815 by 255 at left 5310, top 510.
    controls.push_back({.kind = Kind::Shape, .name = "shpBORDER", .index = index, .container = panel, .left = left,
                        .top = kListTop, .width = width, .height = kListHeight, .borderColor = qint32(0x80000010)});
    controls.push_back({.kind = Kind::ScrollBar, .name = name, .container = panel, .left = left + kBarInsetX,
                        .top = kListTop + kBarInsetY, .width = width - 2 * kBarInsetX,
                        .height = kListHeight - 2 * kBarInsetY, .backColor = kButtonFace, .value = value,
                        .min = min, .max = max, .smallChange = 10, .largeChange = 100});
}

// Runs once, when kDesign is initialised.
DesignTable design()
{
    std::vector<ControlDesign> c{
        {.kind = Kind::Shape, .name = "shpSIDE", .left = 0, .top = 0, .width = 8535, .height = 135, .backStyle = 1,
         .borderStyle = 0},
        {.kind = Kind::Custom, .name = "pagSETTINGS", .left = 0, .top = 120, .width = 8535, .height = 5895,
         .caption = "Tessarine Presets,Customize a Preset", .value = 1, .create = uctl_PAG::create},
        {.kind = Kind::Image, .name = "imgICON", .left = 120, .top = 180, .width = 255, .height = 255, .stretch = true},
        {.kind = Kind::Label, .name = "lttTITLE", .left = -3600, .top = -240, .width = 2175, .height = 375,
         .caption = "Theme Settings", .font = FontDesign{"Trebuchet MS", 9.75, true}},
        // The preset files of the chosen folder, in the order of the previews; never shown.
        {.kind = Kind::ListBox, .name = "flbLIST", .left = 0, .top = 7200, .width = 1335, .height = 375,
         .visible = false},

        // Page 1
        {.kind = Kind::PictureBox, .name = "pfrTHEME", .left = 120, .top = 600, .width = 8175, .height = 5295,
         .borderStyle = 0},
        {.kind = Kind::ListBox, .name = "lstFOLDERS", .container = "pfrTHEME", .left = 120, .top = 240,
         .width = 1335, .height = 4335, .tabIndex = 0},
        {.kind = Kind::Custom, .name = "lvwTHEMES", .container = "pfrTHEME", .left = 1680, .top = 240,
         .width = 6375, .height = 4335, .tabIndex = 1, .create = ListView::create},
        {.kind = Kind::Label, .name = "lblNAME", .container = "pfrTHEME", .left = 120, .top = 4860, .width = 795,
         .height = 255, .caption = "Na&me:", .backStyle = 0},
        {.kind = Kind::TextBox, .name = "txtPRESETNEW", .container = "pfrTHEME", .left = 960, .top = 4800,
         .width = 2655, .height = 375, .tabIndex = 2},
        {.kind = Kind::CommandButton, .name = "btnNEW", .container = "pfrTHEME", .left = 3840, .top = 4800,
         .width = 1335, .height = 375, .caption = "Add/&Update", .tabIndex = 3},
        {.kind = Kind::CommandButton, .name = "btnDELETE", .container = "pfrTHEME", .left = 5280, .top = 4800,
         .width = 1335, .height = 375, .caption = "&Delete", .tabIndex = 4},
        {.kind = Kind::CommandButton, .name = "btnDELETEALL", .container = "pfrTHEME", .left = 6720, .top = 4800,
         .width = 1335, .height = 375, .caption = "Delete &All", .tabIndex = 5},

        // Page 2
        {.kind = Kind::PictureBox, .name = "pfrCUSTOM", .left = 120, .top = 720, .width = 8295, .height = 5055,
         .borderStyle = 0, .visible = false},
    };
    // Counts framing rectangles and so gives each shpBORDER its index: row one takes 0 (opacity)
    // and 1 (contrast), row two takes 2, row three takes 3.
    int border = 0;
    for (const ValueRow& row : kRows) {
        c.push_back({.kind = Kind::Custom, .name = row.frame, .container = "pfrCUSTOM", .left = 240, .top = row.top,
                     .width = 7695, .height = 1455, .caption = row.frameCaption, .create = Frame::create});
        c.push_back({.kind = Kind::PictureBox, .name = row.panel, .container = row.frame, .left = 240, .top = 360,
                     .width = 7215, .height = 975, .borderStyle = 0});
        c.push_back({.kind = Kind::PictureBox, .name = row.swatch, .container = row.panel, .left = 0, .top = 0,
                     .width = 1155, .height = 855, .backColor = kWindowBackground, .borderStyle = 1});
        c.push_back({.kind = Kind::Label, .name = row.colorLabel, .container = row.panel, .left = kColorColumn,
                     .top = 0, .width = kColorLabelWidth, .height = 255, .caption = row.colorLabelCaption,
                     .backStyle = 0});
        c.push_back({.kind = Kind::CommandButton, .name = row.colorButton, .container = row.panel,
                     .left = kColorColumn, .top = kListTop, .width = kColorWidth, .height = 375,
                     .caption = row.colorButtonCaption});
        c.push_back({.kind = Kind::Label, .name = row.middleLabel, .container = row.panel, .left = kMiddleColumn,
                     .top = 0, .width = kMiddleWidth, .height = 255, .caption = row.middleCaption, .backStyle = 0});
        // Only true for the first row, because border is already 2 when row two starts.
        if (border == 0)
            barAdd(c, row.panel, row.middle, border++, kMiddleColumn, kMiddleWidth, kThemeOpacityMin,
                   kThemeOpacityMax, kThemeOpacityMin);
        else
            c.push_back({.kind = Kind::ComboBox, .name = row.middle, .container = row.panel, .left = kMiddleColumn,
                         .top = kListTop, .width = kMiddleWidth, .height = kListHeight, .style = 2});
        c.push_back({.kind = Kind::Label, .name = row.rightLabel, .container = row.panel, .left = kRightColumn,
                     .top = 0, .width = kRightWidth, .height = 255, .caption = row.rightCaption, .backStyle = 0});
        barAdd(c, row.panel, row.right, border++, kRightColumn, kRightWidth, row.rightMin, row.rightMax,
               row.rightDesign);
    }
    // The window's Close button and close glyph come after the pages' controls, last in Tab order.
    c.push_back({.kind = Kind::CommandButton, .name = "btnCLOSEDLG", .left = 6720, .top = 6360, .width = 1455,
                 .height = 375, .caption = "Close"});
    c.push_back({.kind = Kind::Custom, .name = "picCLOSE", .width = 645, .height = 255, .create = uctl_BTN::create});
    // Enter and Esc both reach btnCLOSEDLG, because it is both the default control and the cancel
    // control.
    return DesignTable{
        .window = {.caption = "Theme Settings", .clientWidth = 8475, .clientHeight = 6975, .captionless = true,
                   .font = {"Tahoma", 8.25}, .defaultControl = "btnCLOSEDLG",
                   .cancelControl = "btnCLOSEDLG"},
        .controls = std::move(c)};
}

const DesignTable kDesign = design();

// The controls that lie on the page and take the dialog panel colour.
constexpr const char* kPanelColored[] = {"pfrTHEME", "pfrTHEMECUST", "btnDELETE",  "btnDELETEALL", "pfrCUSTOM",
                                         "btnNEW",   "pfrTEXT",      "btnCOLOR",   "btnCOLORBAR",  "btnCOLORPANEL",
                                         "pfrBAR",   "fraTHEME",     "fraPANEL",   "fraBAR"};

// Sets a bar to a value within its range; a value outside it leaves the bar as it is.
void barValueSet(ScrollBar* bar, qint64 value)
{
    // A null bar is ignored. The range check is inclusive, so the int cast is exact. A stored
    // value outside the range leaves the bar where it was, while ThemeSettings keeps the stored
    // value.
    if (bar && value >= bar->Min() && value <= bar->Max())
        bar->setValue(int(value));
}

// Gives a swatch a colour; a value that is no colour leaves it as it is.
void swatchColorSet(Control* swatch, qint32 colour)
{
    // ColorTranslate returning -1 marks a value that is not a colour.
    if (swatch && ColorTranslate(colour) != -1)
        swatch->setBackColor(colour);
}

// The dashboard re-themes itself, the open widgets and the webcam page. A dashboard
// that is not loaded (the program is ending) is left alone rather than loaded again.
void DashboardThemeRefresh()
{
    // Looked up and called by name. The isLoaded test stops a dashboard that is already gone from
    // being loaded again.
    if (Form* dashboard = Form::byName(QStringLiteral("mdb_IDX")); dashboard && dashboard->isLoaded())
        callByName(dashboard, "ThemeRefresh");
}

void themeValueStore(const char* name, const QString& text)
{
    // The registry value name is the Latin-1 text of name, under the base key plus the theme
    // section.
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + ThemeSettingsSection(), QString::fromLatin1(name), text);
}

}  // namespace

TESS_REGISTER_FORM(mdb_THM)

mdb_THM::mdb_THM() : Form(QStringLiteral("mdb_THM"), kDesign) {}

// Each bar takes both Scroll and Change through one handler, so the theme follows while the thumb
// is dragged as well as when the bar settles.
void mdb_THM::connectEvents()
{
    on("hsbOPACITY", &ScrollBar::Change, &mdb_THM::hsbOPACITY_Change);
    on("hsbOPACITY", &ScrollBar::Scroll, &mdb_THM::hsbOPACITY_Change);
    on("hsbCONTRAST", &ScrollBar::Change, &mdb_THM::hsbCONTRAST_Change);
    on("hsbCONTRAST", &ScrollBar::Scroll, &mdb_THM::hsbCONTRAST_Change);
    on("hsbBARANGLE", &ScrollBar::Change, &mdb_THM::hsbBARANGLE_Change);
    on("hsbBARANGLE", &ScrollBar::Scroll, &mdb_THM::hsbBARANGLE_Change);
    on("hsbPANELANGLE", &ScrollBar::Change, &mdb_THM::hsbPANELANGLE_Change);
    on("hsbPANELANGLE", &ScrollBar::Scroll, &mdb_THM::hsbPANELANGLE_Change);
    on("cboBAR", &Control::Click, &mdb_THM::cboBAR_Click);
    on("cboPANEL", &Control::Click, &mdb_THM::cboPANEL_Click);
    on("btnCOLOR", &Control::Click, &mdb_THM::btnCOLOR_Click);
    on("btnCOLORBAR", &Control::Click, &mdb_THM::btnCOLORBAR_Click);
    on("btnCOLORPANEL", &Control::Click, &mdb_THM::btnCOLORPANEL_Click);
    // A click on a swatch acts like its Color button.
    on("picTHEMECOL", &Control::Click, &mdb_THM::btnCOLOR_Click);
    on("picCOLORBAR", &Control::Click, &mdb_THM::btnCOLORBAR_Click);
    on("picCOLORPANEL", &Control::Click, &mdb_THM::btnCOLORPANEL_Click);

    on("pagSETTINGS", &uctl_PAG::Click, &mdb_THM::pagSETTINGS_Click);
    // Moving the mouse over the tab strip or the title starts a window drag, since the window has
    // no caption bar.
    on("pagSETTINGS", &Control::MouseMove, &mdb_THM::DragMouseMove);
    on("lttTITLE", &Control::MouseMove, &mdb_THM::DragMouseMove);
    on("lstFOLDERS", &Control::Click, &mdb_THM::lstFOLDERS_Click);
    on("lvwTHEMES", &ListView::ItemClick, &mdb_THM::lvwTHEMES_ItemClick);
    on("lvwTHEMES", &Control::DblClick, &mdb_THM::lvwTHEMES_DblClick);
    on("flbLIST", &Control::Click, &mdb_THM::flbLIST_Click);
    on("btnNEW", &Control::Click, &mdb_THM::btnNEW_Click);
    on("btnDELETE", &Control::Click, &mdb_THM::btnDELETE_Click);
    on("btnDELETEALL", &Control::Click, &mdb_THM::btnDELETEALL_Click);
    on("btnCLOSEDLG", &Control::Click, &mdb_THM::btnCLOSEDLG_Click);
    on("picCLOSE", &Control::Click, &mdb_THM::btnCLOSEDLG_Click);
}

// ---------------------------------------------------------------- lifecycle

void mdb_THM::Form_Load()
{
    // The order below matters; see the notes on the later calls.
    FormFontsApply(this);
    DialogColorsApply();
    // Must come before pagSETTINGS_Click, because PresetListBuild picks its folder from this list.
    ThemeFoldersList();

    auto* strip = control<uctl_PAG>(QStringLiteral("pagSETTINGS"));
    // Tab 1 makes the pagSETTINGS_Click below show the presets page.
    strip->setActiveTab(1);
    // Must come before ControlsFromTheme, so that FontNameShown can find the theme's fonts in
    // filled lists.
    FontsLoad();
    WindowPositionLoad(this, false);

    Control* reference = control(QStringLiteral("btnCLOSEDLG"));
    strip->setTabFontName(reference->FontName());
    // The strip takes a whole font size: 8.25 rounds to 8.
    strip->setTabFontSize(int(std::lround(reference->FontSize())));
    // Puts the strip beneath the page panels that are placed over it.
    strip->lower();
    // Shows the presets page and builds its preview list.
    pagSETTINGS_Click(QString());
    strip->Refresh();

    // Runs with m_loading set, so filling the controls re-themes nothing.
    ControlsFromTheme();
    control<Image>(QStringLiteral("imgICON"))->setPicture(ProgramIcon().pixmap(17));
}

// The panel colours are applied again on each activation.
void mdb_THM::Form_Activate() { DialogColorsApply(); }

void mdb_THM::Form_Unload(bool& cancel)
{
    // The unload is never cancelled.
    Q_UNUSED(cancel)
    // ThemeSettings has followed every accepted change, and holds the loaded values the
    // controls could not show.
    const ThemeValues& t = ThemeSettings;
    // Numbers are stored as decimal text and fonts as names. Each value comes from ThemeSettings,
    // so a value that a control could not show is written back unchanged.
    themeValueStore("Theme Main-Opacity", QString::number(t.MainOpacity));
    themeValueStore("Theme Main-Contrast", QString::number(t.MainContrast));
    themeValueStore("Theme Main-Color", QString::number(t.MainColor));
    themeValueStore("Theme Bar-Font", t.BarFont);
    themeValueStore("Theme Bar-Angle", QString::number(t.BarAngle));
    themeValueStore("Theme Bar-Color", QString::number(t.BarColor));
    themeValueStore("Theme Panel-Font", t.PanelFont);
    themeValueStore("Theme Panel-Angle", QString::number(t.PanelAngle));
    themeValueStore("Theme Panel-Color", QString::number(t.PanelColor));
    StartupLaunchSet();
    WindowPositionSave(this, false);
}

void mdb_THM::Form_MouseMove(int button, int shift, double x, double y) { DragMouseMove(button, shift, x, y); }

void mdb_THM::DragMouseMove(int button, int shift, double x, double y)
{
    // Only the button matters for starting the drag.
    Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y)
    FormDragStart(this, button);
}

void mdb_THM::btnCLOSEDLG_Click() { Unload(); }

void mdb_THM::DialogColorsApply()
{
    // The panel colour comes from DialogThemeApply's result as an int, and is then given to the
    // tab page and to each control in kPanelColored.
    const qint32 panel = DialogThemeApply(this).toInt();
    // The tab page colour is set only when it differs from the current one.
    if (auto* strip = findControl<uctl_PAG>(QStringLiteral("pagSETTINGS")); strip && strip->ColorTabPage() != panel)
        strip->setColorTabPage(panel);
    for (const char* name : kPanelColored)
        BackColorUpdate(findControl(QString::fromLatin1(name)), panel);
}

// ---------------------------------------------------------------- the values

void mdb_THM::ThemePreviewApply()
{
    // Set while the controls are filled or a preset is loaded; the caller re-themes once
    // afterwards where needed.
    if (m_loading)
        return;
    DialogColorsApply();
    // Only a visible editor moves the other windows: filling it while it opens does not.
    if (isVisible())
        DashboardThemeRefresh();
}

void mdb_THM::hsbOPACITY_Change()
{
    // The quint8 cast keeps the low 8 bits, which hold the bar's value only while its range stays
    // within 0 to 255.
    ThemeSettings.MainOpacity = quint8(control<ScrollBar>(QStringLiteral("hsbOPACITY"))->Value());
    ThemePreviewApply();
}

void mdb_THM::hsbCONTRAST_Change()
{
    // The bar handlers still write ThemeSettings while m_loading is set; only the re-theme is
    // skipped.
    ThemeSettings.MainContrast = control<ScrollBar>(QStringLiteral("hsbCONTRAST"))->Value();
    ThemePreviewApply();
}

void mdb_THM::hsbBARANGLE_Change()
{
    ThemeSettings.BarAngle = control<ScrollBar>(QStringLiteral("hsbBARANGLE"))->Value();
    ThemePreviewApply();
}

void mdb_THM::hsbPANELANGLE_Change()
{
    ThemeSettings.PanelAngle = control<ScrollBar>(QStringLiteral("hsbPANELANGLE"))->Value();
    ThemePreviewApply();
}

void mdb_THM::cboBAR_Click()
{
    // Showing the theme's font (the family drawn in its place, when it is not installed)
    // is no choice of the user's.
    if (m_loading)
        return;
    // Text is the family name shown in the list.
    ThemeSettings.BarFont = control<ComboBox>(QStringLiteral("cboBAR"))->Text();
    ThemePreviewApply();
}

void mdb_THM::cboPANEL_Click()
{
    // Showing the theme's font (the family drawn in its place, when it is not installed)
    // is no choice of the user's.
    if (m_loading)
        return;
    ThemeSettings.PanelFont = control<ComboBox>(QStringLiteral("cboPANEL"))->Text();
    ThemePreviewApply();
}

// The field is passed by reference, so ColorChoose writes into the ThemeSettings member that
// belongs to this swatch.
void mdb_THM::btnCOLOR_Click() { ColorChoose(QStringLiteral("picTHEMECOL"), ThemeSettings.MainColor); }
void mdb_THM::btnCOLORBAR_Click() { ColorChoose(QStringLiteral("picCOLORBAR"), ThemeSettings.BarColor); }
void mdb_THM::btnCOLORPANEL_Click() { ColorChoose(QStringLiteral("picCOLORPANEL"), ThemeSettings.PanelColor); }

void mdb_THM::ColorChoose(const QString& swatchName, qint32& themeValue)
{
    Control* swatch = control(swatchName);
    // The dialog starts from the swatch's current colour, not from the ThemeSettings value.
    QColorDialog dialog(SystemColors::toQColor(swatch->BackColor()), this);
    // exec runs a nested event loop, and the form can be unloaded meanwhile; then nothing is
    // written.
    if (dialog.exec() != QDialog::Accepted || !isLoaded())
        return;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid())
        return;
    // Converted back to the program's own colour number before it is stored, so the swatch and
    // ThemeSettings hold the same value.
    const qint32 colour = ColorRgb(chosen.red(), chosen.green(), chosen.blue());
    swatch->setBackColor(colour);
    themeValue = colour;
    ThemePreviewApply();
}

void mdb_THM::FontsLoad()
{
    // Each list is hidden while it is filled and pruned, and shown again afterwards.
    for (const char* name : {"cboBAR", "cboPANEL"}) {
        auto* list = control<ComboBox>(QString::fromLatin1(name));
        list->hide();
        FontNamesComboFill(list);
        // The theme's fonts print every text of the widgets and the dashboard: a face of
        // symbols, which prints pictures for the letters and digits, is not offered.
        for (int i = list->ListCount() - 1; i >= 0; --i)
            if (!TextFaceDrawsLetters(list->List(i)))
                list->RemoveItem(i);
        list->show();
    }
}

void mdb_THM::ControlsFromTheme()
{
    // The caller's flag is kept, so that when flbLIST_Click calls this with m_loading already set,
    // the flag stays set afterwards.
    const bool wasLoading = std::exchange(m_loading, true);
    // A copy is taken because setting a bar fires its handler, which writes into ThemeSettings.
    // Every later line then reads the values as they were before filling began.
    const ThemeValues t = ThemeSettings;
    barValueSet(control<ScrollBar>(QStringLiteral("hsbOPACITY")), t.MainOpacity);
    barValueSet(control<ScrollBar>(QStringLiteral("hsbCONTRAST")), t.MainContrast);
    swatchColorSet(control(QStringLiteral("picTHEMECOL")), t.MainColor);
    auto* panelFont = control<ComboBox>(QStringLiteral("cboPANEL"));
    // FontNameShown chooses the text the list shows for the stored font; ThemeSettings keeps the
    // stored name.
    panelFont->setText(FontNameShown(panelFont, t.PanelFont));
    barValueSet(control<ScrollBar>(QStringLiteral("hsbPANELANGLE")), t.PanelAngle);
    swatchColorSet(control(QStringLiteral("picCOLORPANEL")), t.PanelColor);
    auto* barFont = control<ComboBox>(QStringLiteral("cboBAR"));
    barFont->setText(FontNameShown(barFont, t.BarFont));
    barValueSet(control<ScrollBar>(QStringLiteral("hsbBARANGLE")), t.BarAngle);
    swatchColorSet(control(QStringLiteral("picCOLORBAR")), t.BarColor);
    m_loading = wasLoading;
}

// ---------------------------------------------------------------- pages and presets

void mdb_THM::pagSETTINGS_Click(const QString& caption)
{
    Q_UNUSED(caption)
    const int tab = control<uctl_PAG>(QStringLiteral("pagSETTINGS"))->ActiveTab();
    // Only tabs 1 and 2 have pages; any other value changes nothing.
    if (tab != 1 && tab != 2)
        return;
    control(QStringLiteral("pfrTHEME"))->setVisible(tab == 1);
    control(QStringLiteral("pfrCUSTOM"))->setVisible(tab == 2);
    // Presets copied into the folder meanwhile show up.
    if (tab == 1)
        ListsRefresh();
}

void mdb_THM::ThemeFoldersList()
{
    auto* folders = control<ListBox>(QStringLiteral("lstFOLDERS"));
    // Signals from the list are blocked while it is cleared and refilled.
    const QSignalBlocker quiet(folders);
    folders->Clear();
    // Folder names come from the themes directory inside the program folder.
    for (const QString& name : tess::ThemeFoldersList(PathSlashAdd(ProgramFolder::path()) + QStringLiteral("themes")))
        folders->AddItem(name);
}

QString mdb_THM::PresetFolderPath()
{
    // The list's Text is the selected folder's name; it is empty while none is selected.
    const QString folder = control<ListBox>(QStringLiteral("lstFOLDERS"))->Text();
    if (folder.isEmpty())
        return QString();
    // For example, the folder "default" gives the program folder, then themes/default.
    return PathSlashAdd(ProgramFolder::path()) + QStringLiteral("themes/") + folder;
}

// The hidden file list is built with the previews, so refreshing the page is rebuilding
// its preview list.
void mdb_THM::ListsRefresh() { PresetListBuild(); }

void mdb_THM::PresetListBuild()
{
    auto* previews = control<ListView>(QStringLiteral("lvwTHEMES"));
    auto* files = control<ListBox>(QStringLiteral("flbLIST"));
    auto* folders = control<ListBox>(QStringLiteral("lstFOLDERS"));
    // The preview list is hidden while it is cleared and rebuilt.
    previews->hide();
    previews->ListItemsClear();
    {
        // The blocker covers only the clearing, in its own scope.
        const QSignalBlocker quiet(files);
        files->Clear();
    }
    // With no folder chosen yet, "default" when there is one, else the first folder, so a
    // fresh profile (whose folders are the presets that come with the program) shows them.
    if (folders->ListIndex() < 0 && folders->ListCount() > 0) {
        const QSignalBlocker quiet(folders);
        folders->setListIndex(0);
        for (int i = 0; i < folders->ListCount(); ++i) {
            if (folders->List(i) == QLatin1String("default"))
                folders->setListIndex(i);
        }
    }

    const QString folderPath = PresetFolderPath();
    if (!folderPath.isEmpty()) {
        // Previews use UiFontName when it is set, and otherwise this form's font family.
        QString fontFamily = UiFontName.isEmpty() ? font().family() : UiFontName;
        const std::vector<ThemePresetPreview> built =
            ThemePresetPreviewsBuild(folderPath, folders->Text(), fontFamily);
        const QSignalBlocker quiet(files);
        // Keys are 1-based: the third preview gets key "3K" and number 3, and its file is at
        // flbLIST index 2. lvwTHEMES_ItemClick relies on this mapping.
        int key = 0;
        for (const ThemePresetPreview& preview : built) {
            files->AddItem(preview.fileName);
            previews->ListItemAdd(QString::number(++key) + QLatin1Char('K'), preview.itemText, preview.picture);
            previews->setListItemPictureTexts(key, preview.texts);
        }
    }
    previews->show();
    // The delete buttons are enabled only when the chosen folder has at least one preset file.
    const bool any = files->ListCount() > 0;
    control(QStringLiteral("btnDELETE"))->setEnabled(any);
    control(QStringLiteral("btnDELETEALL"))->setEnabled(any);
}

void mdb_THM::lstFOLDERS_Click() { PresetListBuild(); }

void mdb_THM::lvwTHEMES_ItemClick(int index)
{
    // Selecting the file loads it (flbLIST_Click), also when it was selected already.
    control<ListBox>(QStringLiteral("flbLIST"))->setListIndex(index - 1);
}

void mdb_THM::lvwTHEMES_DblClick()
{
    // An index of 0 or less means no preview is selected. The editor then closes without loading
    // anything.
    const int index = control<ListView>(QStringLiteral("lvwTHEMES"))->SelectedIndex();
    if (index > 0)
        lvwTHEMES_ItemClick(index);
    // The editor closes whether or not a preset was loaded.
    btnCLOSEDLG_Click();
}

void mdb_THM::flbLIST_Click()
{
    const QString fileName = control<ListBox>(QStringLiteral("flbLIST"))->Text();
    const QString folderPath = PresetFolderPath();
    if (fileName.isEmpty() || folderPath.isEmpty())
        return;
    // The flag stays set through the load and the control fill, so the theme changes once at the
    // end rather than once per control.
    m_loading = true;
    // Both fonts are matched against cboBAR's list, which FontsLoad fills in the same way as
    // cboPANEL.
    ThemePresetLoad(PathSlashAdd(folderPath) + fileName, ThemeSettings, [this](const QString& name) {
        return FontNameShown(control<ComboBox>(QStringLiteral("cboBAR")), name);
    });
    ControlsFromTheme();
    // The name box takes the preset's name, so Add/Update overwrites that same preset by default.
    control<TextBox>(QStringLiteral("txtPRESETNEW"))->setText(ThemePresetItemText(fileName));
    m_loading = false;

    DialogColorsApply();
    // After a preset load the dashboard is re-themed even when the editor is not visible.
    DashboardThemeRefresh();
    // Brings the editor back to the front after the dashboard has been re-themed.
    activateWindow();
}

void mdb_THM::btnNEW_Click()
{
    auto* name = control<TextBox>(QStringLiteral("txtPRESETNEW"));
    const QString folderPath = PresetFolderPath();
    // With no folder chosen there is nowhere to save.
    if (!folderPath.isEmpty()) {
        QString reason;
        // reason receives any extra text for the failure message.
        const ThemePresetSaveResult result = ThemePresetSave(folderPath, name->Text(), ThemeSettings, &reason);
        if (result != ThemePresetSaveResult::Saved) {
            MessageBoxShow(QMessageBox::Warning,
                           ThemePresetSaveMessage(result, ThemePresetPath(folderPath, name->Text()), reason), this);
            // The message box runs modally, and the form may have been unloaded while it was open.
            if (!isLoaded())
                return;
            // After a write failure the name is not at fault, so focus stays where it is.
            if (result != ThemePresetSaveResult::WriteFailed)
                name->setFocus();
        }
    }
    // The list is rebuilt whether or not the save succeeded.
    ListsRefresh();
}

void mdb_THM::btnDELETE_Click()
{
    const QString fileName = control<ListBox>(QStringLiteral("flbLIST"))->Text();
    const QString folderPath = PresetFolderPath();
    // No preset selected: nothing to delete.
    if (fileName.isEmpty() || folderPath.isEmpty())
        return;
    // FileDeleteAsk asks the user first, so the file may still be there afterwards.
    FileDeleteAsk(PathSlashAdd(folderPath) + fileName, this);
    // The question is modal, so the form may be gone by the time it returns.
    if (isLoaded())
        ListsRefresh();
}

void mdb_THM::btnDELETEALL_Click()
{
    auto* files = control<ListBox>(QStringLiteral("flbLIST"));
    const QString folderPath = PathSlashAdd(PresetFolderPath());
    if (folderPath.isEmpty())
        return;
    // The names are copied before any question is asked, so the whole list is worked through in
    // its order.
    QStringList names;
    for (int i = 0; i < files->ListCount(); ++i)
        names.append(files->List(i));
    for (const QString& fileName : names) {
        // A preset that went meanwhile is not asked about.
        if (FileExists(folderPath + fileName))
            FileDeleteAsk(folderPath + fileName, this);
        // If the form is unloaded during a question, the rest are skipped and so is the refresh.
        if (!isLoaded())
            return;
    }
    ListsRefresh();
}

}  // namespace tess
