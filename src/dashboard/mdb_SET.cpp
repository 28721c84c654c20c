/*
 * Builds the program settings dialog from a design table, fills it from stored values when it
 * loads, and writes everything back when "&Save" is pressed. kOptions ties each of the five check
 * boxes to its caption, its place on the general page, its stored value name and its default.
 * Form_Load reads those values and the webcam's interval and play-last values. btnOK_Click writes
 * them back in kSaveOrder, updates the live webcam interval, runs StartupLaunchSet and unloads. A
 * tab click shows either the general page or the webcam page, by comparing the clicked caption
 * with kGeneralTab.
 */
#include "dashboard/mdb_SET.h"

#include "core/Numbers.h"
#include "core/ProgramIcon.h"
#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "core/mlib_FNT.h"
#include "dashboard/DialogSetup.h"
#include "dashboard/WebcamRefresh.h"

namespace tess {
namespace {

// The caption of the strip's only tab. pagSETTINGS_Click compares a clicked caption with it, so
// any other caption shows the webcam page instead.
const QString kGeneralTab = QStringLiteral("Program Settings");

// The five options: check box, caption, place on the general page, stored value and its
// default.
struct Option {
    const char* box;
    const char* caption;
    // The check box's top on picGEN. The section labels sit at 480, 1200 and 2880, and each
    // option's top lines it up with or under one of them.
    double top;
    const char* valueName;
    const char* defaultText;
};

// Design order: makeDesign gives these boxes tab indices 0 to 4 in this order. Save uses
// kSaveOrder instead.
constexpr Option kOptions[] = {
    {"chkSTARTUP", "Sta&rt running of the program when Windows Startup", 480, "Program Launch", "1"},
    {"chkMINSTART", "When pr&ogram is started", 1200, "Program Minimize on Start", "0"},
    {"chkMINCLOSE", "When &closing of dashboard window", 1680, "Program Minimize on Close", "1"},
    {"chkMINWIN", "When &minimizing the window", 2160, "Window Minimize", "0"},
    {"chkONTOP", "Apps al&ways stay on top", 2880, "On-Top", "0"},
};

// The order "&Save" writes them in.
constexpr const char* kSaveOrder[] = {"chkMINCLOSE", "chkMINSTART", "chkMINWIN", "chkSTARTUP", "chkONTOP"};

// Both keys are built on every call from RegistryBaseKey, so they follow whatever base key it
// returns at that moment.
QString optionsKey() { return RegistryBaseKey() + QStringLiteral("mdb_SET\\Details"); }
QString webcamKey() { return RegistryBaseKey() + QStringLiteral("mdb_WCM\\Details"); }

// A linear search by box name. An unknown name falls back to the first option; every name in
// kSaveOrder appears in kOptions, so Save never reaches the fallback.
const Option& optionOf(const char* box)
{
    for (const Option& o : kOptions)
        if (qstrcmp(o.box, box) == 0)
            return o;
    return kOptions[0];
}

// A check box's state from stored text: ticked for 1, unticked for anything else (0, or
// text that is no whole number).
int checkValue(const QString& text) { return LongRead(text).value_or(0) == 1 ? 1 : 0; }

// Adds the chrome, the general page with three bold section labels and five check boxes, the
// hidden webcam page, and the two buttons.
DesignTable makeDesign()
{
    // A captionless window that is not in the taskbar; it names btnOK and btnCANCEL as the default
    // and cancel controls.
    DesignTable d{.window = {.caption = "", .clientWidth = 7245, .clientHeight = 5430, .captionless = true,
                             .showInTaskbar = false, .font = {"Tahoma", 8.25},
                             .defaultControl = "btnOK", .cancelControl = "btnCANCEL"}};
    auto& c = d.controls;
    DialogChromeDesign(c, {.title = QStringLiteral("General Settings"), .tabs = kGeneralTab, .strip = {7575, 4335},
                           .closeLeft = 6480});

    c.push_back({.kind = Kind::PictureBox, .name = "picGEN", .left = 0, .top = 480, .width = 7245, .height = 3495,
                 .borderStyle = 0});
    const FontDesign bold{"Tahoma", 8.25, true};
    c.push_back({.kind = Kind::Label, .name = "labSTART", .container = "picGEN", .left = 360, .top = 480,
                 .width = 1575, .height = 255, .caption = "Start", .font = bold, .backStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "labCLOSE", .container = "picGEN", .left = 360, .top = 1200,
                 .width = 1575, .height = 255, .caption = "Close to Tray", .font = bold, .backStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "labSTYLE", .container = "picGEN", .left = 360, .top = 2880,
                 .width = 1575, .height = 255, .caption = "Apps Style", .font = bold, .backStyle = 0});
    // One counter is shared across the design, so the check boxes take tab indices 0 to 4, "&Save"
    // takes 5 and "Cancel" takes 6.
    int tab = 0;
    for (const Option& o : kOptions)
        c.push_back({.kind = Kind::CheckBox, .name = o.box, .container = "picGEN", .left = 2040, .top = o.top,
                     .width = 5055, .height = 255, .caption = o.caption, .tabIndex = tab++});

    // The webcam page overlaps picGEN and starts hidden. Only pagSETTINGS_Click, given a caption
    // other than kGeneralTab, makes it visible.
    c.push_back({.kind = Kind::PictureBox, .name = "pfrWEBCAM", .left = 240, .top = 1080, .width = 6855,
                 .height = 3255, .borderStyle = 0, .visible = false});
    c.push_back({.kind = Kind::CheckBox, .name = "chkPLAYLAST", .container = "pfrWEBCAM", .left = 0, .top = 0,
                 .width = 4425, .height = 435, .caption = "Star&t playing the last webcam on startup"});
    c.push_back({.kind = Kind::Label, .name = "lblINT", .container = "pfrWEBCAM", .left = 0, .top = 735,
                 .width = 855, .height = 255, .caption = "&Interval:", .backStyle = 0});
    c.push_back({.kind = Kind::ComboBox, .name = "cboINTERVAL", .container = "pfrWEBCAM", .left = 945, .top = 735,
                 .width = 3270, .height = 315});
    c.push_back({.kind = Kind::Label, .name = "lblNOTE", .container = "pfrWEBCAM", .left = 945, .top = 1260,
                 .width = 3480, .height = 1170,
                 .caption = "Note: Some webcams will not refresh at short intervals (e.g.15 or 30 seconds). Some can "
                            "be from 1 minute and above.",
                 .backStyle = 0, .wordWrap = true});

    c.push_back({.kind = Kind::CommandButton, .name = "btnOK", .left = 3600, .top = 4800, .width = 1815,
                 .height = 375, .caption = "&Save", .tabIndex = tab++});
    c.push_back({.kind = Kind::CommandButton, .name = "btnCANCEL", .left = 5640, .top = 4800, .width = 1335,
                 .height = 375, .caption = "Cancel", .tabIndex = tab++});
    return d;
}

// A function-local static: the table is built on the first call and shared by every later mdb_SET
// instance.
const DesignTable& design()
{
    static const DesignTable table = makeDesign();
    return table;
}

}  // namespace

TESS_REGISTER_FORM(mdb_SET)

mdb_SET::mdb_SET() : Form(QStringLiteral("mdb_SET"), design()) {}

// "&Save" is bound to btnOK_Click, and each tab click passes its caption to pagSETTINGS_Click.
void mdb_SET::connectEvents()
{
    DialogButtonsConnect(
        this, QStringLiteral("btnOK"), [this] { btnOK_Click(); },
        [this](const QString& caption) { pagSETTINGS_Click(caption); });
}

void mdb_SET::Form_Load()
{
    FormFontsApply(this);

    // A missing value takes its default text. For example, an unset "Program Minimize on Close"
    // reads "1" and shows ticked, while a stored "yes" is no whole number and shows unticked.
    for (const Option& o : kOptions)
        control<CheckBox>(o.box)->setValue(
            checkValue(RegistryValueGet(Hive::CurrentUser, optionsKey(), o.valueName, o.defaultText)));

    // DialogPanelApply returns the panel colour it used. The option boxes are not in its list, so
    // they take that colour separately below.
    const qint32 panel = DialogPanelApply(this, {"picGEN", "pfrWEBCAM", "chkPLAYLAST"});
    for (const Option& o : kOptions)
        control(o.box)->setBackColor(panel);

    auto* interval = control<ComboBox>("cboINTERVAL");
    // Cleared first, so that an item list already present is not added to a second time.
    interval->Clear();
    for (const QString& item : WebcamIntervals())
        interval->AddItem(item);
    // The stored text is set as it stands, with "1 Minute" when none is stored.
    interval->setText(RegistryValueGet(Hive::CurrentUser, webcamKey(), "Timer-Interval", "1 Minute"));
    control<CheckBox>("chkPLAYLAST")->setValue(
        checkValue(RegistryValueGet(Hive::CurrentUser, webcamKey(), "Play-Last", "0")));

    // Runs after FormFontsApply, so the strip takes the font name and size the controls have at
    // that point.
    DialogTabStripReady(this, control("chkMINSTART")->FontName(), control("btnCANCEL")->FontSize());
    control<Image>("imgICON")->setPicture(ProgramIcon().pixmap(16));
}

void mdb_SET::btnOK_Click()
{
    // Each box is written as "0" or "1" from its Value, under the value name optionOf finds for
    // it.
    for (const char* box : kSaveOrder)
        RegistryValueSet(Hive::CurrentUser, optionsKey(), optionOf(box).valueName,
                         QString::number(control<CheckBox>(box)->Value()));

    // The interval text is stored even when WebcamIntervalSeconds cannot parse it; in that case
    // WebcamRefreshSeconds keeps its current value.
    const QString interval = control<ComboBox>("cboINTERVAL")->Text();
    RegistryValueSet(Hive::CurrentUser, webcamKey(), "Timer-Interval", interval);
    RegistryValueSet(Hive::CurrentUser, webcamKey(), "Play-Last",
                     QString::number(control<CheckBox>("chkPLAYLAST")->Value()));
    if (const std::optional<int> seconds = WebcamIntervalSeconds(interval))
        WebcamRefreshSeconds = *seconds;

    // Comes after all the writes, so the autostart entry is set or cleared with the "Program
    // Launch" value that was just stored.
    StartupLaunchSet();
    // Unloads last; the next opening reloads every control from the stored values.
    Unload();
}

void mdb_SET::pagSETTINGS_Click(const QString& caption)
{
    const bool general = caption == kGeneralTab;
    control("picGEN")->setVisible(general);
    control("pfrWEBCAM")->setVisible(!general);
}

// A move with a button held starts dragging the captionless window; which button counts is left to
// FormDragStart.
void mdb_SET::Form_MouseMove(int button, int shift, double x, double y)
{
    Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y)
    FormDragStart(this, button);
}

}  // namespace tess
