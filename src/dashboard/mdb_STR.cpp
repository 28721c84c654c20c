/*
 * Builds the store form's design: scratch pictures, a reference combo box and text box, the
 * weather glyph labels, the widget icons, six hidden alarm rows with their timer, a common dialog,
 * a scratch rich-text box, and the hidden context menu whose widget items come from WidgetTable.
 * connectEvents binds each menu item to a handler. Most handlers forward to the dashboard mdb_IDX
 * or to the WidgetUsedLast functions, and the widget items forward with their index. AlarmRefresh
 * copies the rows into m_alarmPresets and restarts m_alarmDue; each tmrALARM tick runs AlarmCheck,
 * which asks m_alarmDue which presets are due and rings them in turn. ScratchClear reapplies the
 * design rows of the scratch controls while keeping the pen colour.
 */
#include "dashboard/mdb_STR.h"

#include "core/ProgramEnd.h"
#include "dashboard/AlarmPresets.h"
#include "dashboard/WeatherGlyphs.h"
#include "dashboard/WidgetTable.h"
#include "dashboard/WidgetUsedLast.h"
#include "dashboard/mdb_IDX.h"
#include "forms/EventLoop.h"
#include "platform/Fonts.h"
#include "theme/PenCursors.h"

#include <QDateTime>

using namespace tess;

namespace {

constexpr qint32 kButtonFace = qint32(0x8000000F);

// The scratch controls: what ScratchClear puts back to its design state.
const QStringList kScratchControls{"picSTORE", "picFOREGROUND", "picPICLOAD", "picMAINDEF"};

// The widget items follow WidgetTable order, so entry i's contextItem is the item that
// connectEvents binds to widgetItemClick(i).
std::vector<MenuDesign> contextMenuItems()
{
    std::vector<MenuDesign> widgets;
    for (const WidgetInfo& w : WidgetTable())
        widgets.push_back({.name = w.contextItem, .caption = w.contextCaption});
    return {
        {.name = "mnuKWMANAGER", .caption = "Show &Dashboard"},
        {.name = "mnuKWMANAGERHIDE", .caption = "&Hide Dashboard"},
        {.name = "mnuKWSEP0112", .caption = "-"},
        {.name = "mnuKWGENSET", .caption = "&Program Settings..."},
        {.name = "mnuRCWIZARD", .caption = "Wi&zard Setup..."},
        {.name = "mnuKWSEP011", .caption = "-"},
        {.name = "mnuKWSETTINGS", .caption = "Edit &Theme Settings..."},
        {.name = "mnuKWSEP01", .caption = "-"},
        {.name = "mnuKWWEBCAM", .caption = "W&ebcam Wallpaper..."},
        {.name = "mnuKWSHARE", .caption = "Sha&re Theme..."},
        {.name = "mnuKWSEP00", .caption = "-"},
        {.name = "mnuWIDGETSSUB", .caption = "&Widgets", .items = widgets},
        {.name = "mnuKWSEP02", .caption = "-"},
        {.name = "mnuKWSHOWALL", .caption = "&Show All Opened Widgets"},
        {.name = "mnuKWHIDEALL", .caption = "&Hide All Opened Widgets"},
        {.name = "mnuKWSEP04", .caption = "-"},
        {.name = "mnuWIDGRESET", .caption = "Widget Reset S&ize"},
        {.name = "mnuRCWIDGETSET", .caption = "Widg&et Settings..."},
        {.name = "mnuKWCLOSE", .caption = "&Close Selected Widget"},
        {.name = "mnuKWSEP03", .caption = "-"},
        {.name = "mnuKWEXIT", .caption = "E&xit program"},
    };
}

DesignTable makeDesign()
{
    DesignTable d{.window = {.caption = "", .clientWidth = 9345, .clientHeight = 6000, .captionless = true,
                             .showInTaskbar = false}};
    auto& c = d.controls;

    // Scratch pictures and the pictures that carry a mouse icon, along the top.
    const char* pictures[] = {"picSTORE", "picFOREGROUND", "picPICLOAD", "picWHITE", "picCALENDERCOLOR", "picMAINDEF"};
    // The pictures step 1335 to the right (width 1215 plus a gap of 120): lefts of 120, 1455, 2790
    // and so on, with the sixth at 6795.
    double left = 120;
    for (const char* name : pictures) {
        c.push_back({.kind = Kind::PictureBox, .name = name, .left = left, .top = 120, .width = 1215, .height = 855,
                     .backColor = kButtonFace});
        left += 1335;
    }
    c.push_back({.kind = Kind::ComboBox, .name = "cboDEFAULT", .left = 120, .top = 1095, .width = 1455,
                 .height = 315, .caption = "Combo"});
    c.push_back({.kind = Kind::TextBox, .name = "txtWEBLINK", .left = 1695, .top = 1095, .width = 3015, .height = 315});

    // Weather glyphs, ten to a row.
    int n = 0;
    // n only counts placements. For example, the 14th glyph (n = 13) lands at left 120 + 3 * 720 =
    // 2280 and top 1530 + 780 = 2310. The control index comes from WeatherGlyphs itself, not from
    // n.
    for (const auto& [index, code] : WeatherGlyphs()) {
        c.push_back({.kind = Kind::Label, .name = "lblWEATHERICON", .index = index, .left = 120.0 + (n % 10) * 720,
                     .top = 1530.0 + (n / 10) * 780, .width = 720, .height = 720,
                     .caption = Fonts::symbolText(code), .font = FontDesign{"Icon-Works", 27.75}, .backStyle = 0});
        ++n;
    }

    // Widget icons, 48 x 48 pixels, by widget index.
    for (int i = 0; i < kWidgetCount; ++i)
        c.push_back({.kind = Kind::Image, .name = "imgAPPS", .index = i, .left = 120.0 + i * 840, .top = 3150,
                     .width = 720, .height = 720, .picture = QStringLiteral(":/icons/apps/%1.png").arg(i)});

    // The six hidden alarm rows and their timer.
    for (int i = 0; i < 6; ++i) {
        // The rows are 315 apart, starting at 4020; the check box, time combo and message box of
        // row i share this top.
        const double top = 4020.0 + i * 315;
        c.push_back({.kind = Kind::CheckBox, .name = "chkSET", .index = i, .left = 120, .top = top, .width = 255,
                     .height = 255});
        c.push_back({.kind = Kind::ComboBox, .name = "cboTIME", .index = i, .left = 480, .top = top, .width = 1335,
                     .height = 315, .items = AlarmTimeTexts(), .style = 2});
        c.push_back({.kind = Kind::TextBox, .name = "txtMESSAGE", .index = i, .left = 1935, .top = top,
                     .width = 3015, .height = 315});
    }
    // Disabled in the design; only AlarmRefresh enables it, and only when some preset is on.
    c.push_back({.kind = Kind::Timer, .name = "tmrALARM", .enabled = false, .interval = 100});

    // Created through its own factory and kept hidden.
    c.push_back({.kind = Kind::Custom, .name = "dlgFILE", .left = 5160, .top = 4020, .width = 480, .height = 480,
                 .visible = false, .create = CommonDialog::create});
    c.push_back({.kind = Kind::Custom, .name = "rtbTEMPSTORE", .left = 5760, .top = 4020, .width = 3015,
                 .height = 1215, .visible = false, .create = RichTextBox::create});

    // The menu bar item is hidden; its items are shown only as the shared context menu.
    d.menus = {{.name = "mnuKWTOP", .caption = "&RC Menu", .visible = false, .items = contextMenuItems()}};
    return d;
}

// Built once. ScratchClear reads the same table back to restore the scratch controls.
const DesignTable& design()
{
    static const DesignTable table = makeDesign();
    return table;
}

}  // namespace

TESS_REGISTER_FORM(mdb_STR)

mdb_STR::mdb_STR() : Form("mdb_STR", design()) {}

void mdb_STR::connectEvents()
{
    on("mnuKWMANAGER", &Menu::Click, &mdb_STR::mnuKWMANAGER_Click);
    on("mnuKWMANAGERHIDE", &Menu::Click, &mdb_STR::mnuKWMANAGERHIDE_Click);
    on("mnuKWGENSET", &Menu::Click, &mdb_STR::mnuKWGENSET_Click);
    on("mnuRCWIZARD", &Menu::Click, &mdb_STR::mnuRCWIZARD_Click);
    on("mnuKWSETTINGS", &Menu::Click, &mdb_STR::mnuKWSETTINGS_Click);
    on("mnuKWWEBCAM", &Menu::Click, &mdb_STR::mnuKWWEBCAM_Click);
    on("mnuKWSHARE", &Menu::Click, &mdb_STR::mnuKWSHARE_Click);
    on("mnuKWSHOWALL", &Menu::Click, &mdb_STR::mnuKWSHOWALL_Click);
    on("mnuKWHIDEALL", &Menu::Click, &mdb_STR::mnuKWHIDEALL_Click);
    on("mnuWIDGRESET", &Menu::Click, &mdb_STR::mnuWIDGRESET_Click);
    on("mnuRCWIDGETSET", &Menu::Click, &mdb_STR::mnuRCWIDGETSET_Click);
    on("mnuKWCLOSE", &Menu::Click, &mdb_STR::mnuKWCLOSE_Click);
    on("mnuKWEXIT", &Menu::Click, &mdb_STR::mnuKWEXIT_Click);
    on("tmrALARM", &Timer::Tick, &mdb_STR::AlarmCheck);
    // A widget item that findControl cannot find is skipped; each connected lambda captures its
    // own index i.
    for (int i = 0; i < kWidgetCount; ++i)
        if (Menu* item = findControl<Menu>(WidgetTable()[size_t(i)].contextItem))
            connect(item, &Menu::Click, this, [this, i] { widgetItemClick(i); });
}

void mdb_STR::Form_Load()
{
    // The drawing boards' default pointers.
    for (const auto& [box, pointer] : {std::pair{"picCALENDERCOLOR", "CALENDARPEN"}, std::pair{"picWHITE", "BOARDPEN"}})
        if (Control* c = findControl(QString::fromLatin1(box)))
            if (const std::optional<QCursor> cursor = PenCursor(QString::fromLatin1(pointer))) {
                c->setMouseIcon(*cursor);
                c->setMousePointer(99);
            }
    PendingEventsRun();
    // The menu's items are enabled here, once at load, according to the window names known at that
    // time.
    contextItemsAvailableSet();
    AlarmRefresh();
}

// ---------------------------------------------------------------- context menu

void mdb_STR::contextItemsAvailableSet()
{
    const std::pair<const char*, const char*> windows[] = {
        {"mnuKWGENSET", "mdb_SET"}, {"mnuRCWIZARD", "msg_WIZ"},   {"mnuKWSETTINGS", "mdb_THM"},
        {"mnuKWWEBCAM", "mdb_WCM"}, {"mnuKWSHARE", "msys_SHR"},
    };
    // The registry's names are read once, and each of the five items is enabled only if its
    // window's name is among them.
    const QStringList known = FormRegistry::names();
    for (const auto& [item, window] : windows)
        if (Menu* m = findControl<Menu>(QString::fromLatin1(item)))
            m->setEnabled(known.contains(QString::fromLatin1(window)));
}

void mdb_STR::windowShow(const char* name)
{
    // Does nothing when byName finds no window; otherwise it shows the window with no mode and no
    // owner.
    if (Form* window = Form::byName(QString::fromLatin1(name)))
        window->Show();
}

void mdb_STR::mnuKWMANAGER_Click()
{
    mdb_IDX* dashboard = form<mdb_IDX>();
    // The window state is set before Show, and ThemeRefresh follows, which the dashboard allows
    // while hidden.
    dashboard->setWindowState(0);
    dashboard->Show();
    dashboard->ThemeRefresh();
}

void mdb_STR::mnuKWMANAGERHIDE_Click()
{
    mdb_IDX* dashboard = form<mdb_IDX>();
    // The hide path also runs ThemeRefresh after hiding.
    dashboard->setWindowState(1);
    dashboard->Hide();
    dashboard->ThemeRefresh();
}

void mdb_STR::mnuKWWEBCAM_Click() { form<mdb_IDX>()->mnuFILEWEBCAM_Click(); }
void mdb_STR::mnuKWSHARE_Click() { form<mdb_IDX>()->mnuFILESHARE_Click(); }
void mdb_STR::mnuKWSHOWALL_Click() { form<mdb_IDX>()->WidgetSel(2); }
void mdb_STR::mnuKWHIDEALL_Click() { form<mdb_IDX>()->WidgetSel(1); }
void mdb_STR::widgetItemClick(int index) { form<mdb_IDX>()->mnuWIDGETS_Click(index); }
void mdb_STR::mnuWIDGRESET_Click() { WidgetUsedLastSizeReset(); }
void mdb_STR::mnuRCWIDGETSET_Click() { WidgetUsedLastSettingsShow(); }
void mdb_STR::mnuKWCLOSE_Click() { WidgetUsedLastToggle(); }
void mdb_STR::mnuKWEXIT_Click() { ProgramExit(ByCode); }

// ---------------------------------------------------------------- alarm check

qint64 mdb_STR::alarmNow() const
{
    // An injected clock takes precedence; an empty std::function falls back to the system clock in
    // milliseconds.
    return m_alarmClock ? m_alarmClock() : QDateTime::currentMSecsSinceEpoch();
}

void mdb_STR::AlarmRefresh()
{
    bool anyOn = false;
    // kAlarmPresetCount rows, each read back from its controls right after AlarmRowLoad fills
    // them.
    for (int i = 0; i < kAlarmPresetCount; ++i) {
        auto* time = control<ComboBox>("cboTIME", i);
        AlarmRowLoad(i, control<CheckBox>("chkSET", i), time, control<TextBox>("txtMESSAGE", i));
        const bool on = control<CheckBox>("chkSET", i)->Value() == 1;
        // A ListIndex of -1 (no time selected) is clamped to 0, so such a row takes the first time
        // in the list.
        m_alarmPresets[size_t(i)] = {on, AlarmTimeSecond(std::max(0, time->ListIndex()))};
        anyOn = anyOn || on;
    }
    // Restarts the due check at the current time, so times already passed before this moment do
    // not fire again.
    m_alarmDue.restart(alarmNow());
    // With no preset on, the timer stops and AlarmCheck is never called.
    control<Timer>("tmrALARM")->setEnabled(anyOn);
}

void mdb_STR::AlarmCheck()
{
    // A tick that arrives while an earlier pass is waiting in PendingEventsRun finds the guard
    // taken and returns.
    ReentryGuard guard(m_alarmChecking);
    if (!guard.entered())
        return;  // the bell of this pass is still playing
    const std::vector<int> due = m_alarmDue.pass(m_alarmPresets, alarmNow());
    if (due.empty())
        return;

    struct Firing {
        QString time, message;
    };
    std::vector<Firing> firings;
    // The times and messages are captured before any bell rings, so edits made to the rows during
    // the pass do not change it.
    for (int i : due)
        firings.push_back({AlarmTimeTexts().at(AlarmTimeIndexOf(m_alarmPresets[size_t(i)].second)),
                           control<TextBox>("txtMESSAGE", i)->Text()});
    // Each preset rings; the pop-up keeps the messages of the presets before it in this
    // pass, in preset order, so that none is replaced before it was seen.
    QStringList messages;
    // For example, if presets 1 and 4 are due with messages "A" and "B", the first pop-up shows
    // "A" and the second "A\nB". If 4's message were empty, the second would show just "A".
    for (const Firing& f : firings) {
        PendingEventsRun();
        // Events may unload this form during the wait; a pass that finds it unloaded stops at
        // once.
        if (!isLoaded())
            return;  // the program is ending
        AlarmSoundPlay(AlarmSoundRead());
        PendingEventsRun();
        if (!isLoaded())
            return;
        if (!f.message.isEmpty())
            messages << f.message;
        // The pop-up is reached by name each time, so a falc_POP that is not loaded is left to
        // callByName and Form::byName.
        callByName(Form::byName(QStringLiteral("falc_POP")), "AlarmShow", {f.time, messages.join(u'\n')});
    }
}

void mdb_STR::ScratchClear()
{
    if (!isLoaded())
        return;
    // The pen colour is the program's, not the scratch space's: it survives.
    auto* pen = findControl<PictureBox>(QStringLiteral("picSTORE"));
    // The colour is taken before the design is reapplied; with no picSTORE, 0 is kept but never
    // written back.
    const qint32 penColour = pen ? pen->BackColor() : 0;
    // Every design row whose name is in kScratchControls is reapplied to the existing control of
    // that name and index; the other controls are untouched.
    for (const ControlDesign& row : design().controls)
        if (kScratchControls.contains(row.name))
            if (Control* c = findControl(row.name, row.index))
                c->applyDesign(row);
    if (pen)
        pen->setBackColor(penColour);
}
