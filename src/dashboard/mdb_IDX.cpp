#include "dashboard/mdb_IDX.h"

#include "core/ClockText.h"
#include "core/FormsUnload.h"
#include "core/Numbers.h"
#include "core/ProgramStart.h"
#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "core/WindowPlacement.h"
#include "dashboard/DashboardLayout.h"
#include "dashboard/WidgetTable.h"
#include "dashboard/mdb_STR.h"
#include "forms/BusyPointer.h"
#include "forms/EventLoop.h"
#include "platform/SystemColors.h"
#include "theme/BarButtonLooks.h"
#include "theme/ThemeSettings.h"

using namespace tess;
namespace DD = tess::DashboardDesign;

namespace {

constexpr qint32 kWindowColor = SystemColors::constant(SystemColors::Window);
constexpr qint32 kWindowText = SystemColors::constant(SystemColors::WindowText);
constexpr qint32 kButtonFace = SystemColors::constant(SystemColors::ButtonFace);
constexpr qint32 kActiveBorder = SystemColors::constant(10);
constexpr qint32 kWhite = 16777215;
constexpr int kNoRow = 99;                  // a hover on no row
constexpr double kCaptionHeight = 255;      // lblWIDGET(i)
constexpr double kDashboardOuterHeight = 6885;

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

ControlDesign box(const char* name, const QRectF& r, qint32 back)
{
    return {.kind = Kind::PictureBox, .name = name, .left = r.left(), .top = r.top(), .width = r.width(),
            .height = r.height(), .backColor = back};
}

DesignTable makeDesign()
{
    DesignTable d{.window = {.caption = "Tessarine - Dashboard", .clientWidth = DD::ClientWidth,
                             .clientHeight = DD::ClientHeight}};
    auto& c = d.controls;

    c.push_back(box("pfrTOP", DD::Top, 13855252));

    // Side list: the rows, then their captions, icon areas and open marks on top of them.
    c.push_back(box("pfrSIDE", DD::Side, kWindowColor));
    for (int row = 0; row <= kHomeRow; ++row)
        c.push_back({.kind = Kind::PictureBox, .name = "picAPP", .index = row, .container = "pfrSIDE", .left = 0,
                     .top = DD::RowTop[size_t(row)], .width = DD::RowWidth, .height = DD::RowHeight,
                     .backColor = kWindowColor, .borderStyle = 0});
    for (int row = 0; row <= kHomeRow; ++row) {
        const double top = DD::RowTop[size_t(row)];
        const WidgetInfo* w = WidgetAt(row);
        c.push_back({.kind = Kind::Label, .name = "lblWIDGET", .index = row, .container = "pfrSIDE",
                     .left = DD::RowCaptionLeft, .top = top + DashboardRowCaptionTop(kCaptionHeight), .width = 1300,
                     .height = kCaptionHeight, .caption = w ? w->rowCaption : HomeRowCaption(),
                     .foreColor = kWindowText, .backStyle = 0});
        if (!w)
            continue;
        c.push_back({.kind = Kind::Image, .name = "imgICONSMALL", .index = row, .container = "pfrSIDE",
                     .left = DD::RowIcon.left(), .top = top + DD::RowIcon.top(), .width = DD::RowIcon.width(),
                     .height = DD::RowIcon.height(), .stretch = true});
        c.push_back({.kind = Kind::Image, .name = "imgSEL", .index = row, .container = "pfrSIDE",
                     .left = DD::RowOpenMark.left(), .top = top + DD::RowOpenMark.top(),
                     .width = DD::RowOpenMark.width(), .height = DD::RowOpenMark.height(), .visible = false,
                     .picture = ":/icons/open-mark.png"});
    }
    c.push_back({.kind = Kind::Line, .name = "lneSIDE", .container = "pfrSIDE", .x1 = DD::SideLineStart.x(),
                 .y1 = DD::SideLineStart.y(), .x2 = DD::SideLineEnd.x(), .y2 = DD::SideLineEnd.y()});

    // Information pane: head strip and body.
    c.push_back(box("pfrSTATS", DD::Stats, kActiveBorder));
    c.push_back({.kind = Kind::Image, .name = "imgICON", .container = "pfrSTATS", .left = 240, .top = 180,
                 .width = 720, .height = 720});
    c.push_back({.kind = Kind::Label, .name = "lttAPP", .container = "pfrSTATS", .left = 1200, .top = 150,
                 .width = 5400, .height = 450, .font = FontDesign{"Tahoma", 12, true}, .foreColor = kWhite,
                 .backStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lblTITLED", .container = "pfrSTATS", .left = 1200, .top = 660,
                 .width = 5400, .height = 255, .foreColor = kWhite, .backStyle = 0});
    c.push_back({.kind = Kind::Line, .name = "lneSHADOW", .container = "pfrSTATS", .x1 = 0, .y1 = 1080,
                 .x2 = DD::Stats.width(), .y2 = 1080});

    c.push_back(box("pfrHEADER", DD::Header, kWindowColor));
    c.push_back({.kind = Kind::Label, .name = "lablABOUT", .container = "pfrHEADER", .left = DD::NotesLeft,
                 .top = 300, .width = DD::NotesWidth, .height = 330, .caption = "Information:",
                 .font = FontDesign{"Tahoma", 12, true}, .backStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lblNOTES", .container = "pfrHEADER", .left = DD::NotesLeft,
                 .top = 780, .width = DD::NotesWidth, .height = DD::NotesHeight, .font = FontDesign{"Tahoma", 10},
                 .backStyle = 0, .wordWrap = true});
    const double buttonLeft = DD::Header.width() - DD::ButtonRightMargin - DD::ButtonWidth;
    const auto button = [&](const char* name, const char* caption, double top, bool visible) {
        c.push_back({.kind = Kind::CommandButton, .name = name, .container = "pfrHEADER", .left = buttonLeft,
                     .top = top, .width = DD::ButtonWidth, .height = DD::ButtonHeight, .caption = caption,
                     .visible = visible});
    };
    button("btnOPENW", "&Open Widget", DD::OpenButtonTop, true);
    button("btnCLOSEW", "&Close Widget", DD::CloseButtonTop, true);
    button("btnWIDGETSETUP", "Widget &Setup...", DD::WidgetSetupButtonTop, true);
    button("btnBONUSSETUP", "&Alarm Setup...", DD::BonusSetupButtonTop, false);

    c.push_back(box("pfrHOME", DD::Home, kButtonFace));
    c.push_back({.kind = Kind::Timer, .name = "tmrCHECKSIDE", .enabled = false, .interval = 100});

    d.menus = {{.name = "mnuVIEWTOP", .caption = "&View",
                .items = {{.name = "mnuWIDGETSTOP", .caption = "&Widgets", .items = widgetsMenu()}}}};
    return d;
}

const DesignTable& design()
{
    static const DesignTable table = makeDesign();
    return table;
}

// The program's options and the start-load values.
QString settingsKey() { return RegistryBaseKey() + StartLoadSection(); }

}  // namespace

TESS_REGISTER_FORM(mdb_IDX)

mdb_IDX::mdb_IDX() : Form("mdb_IDX", design()) {}

void mdb_IDX::connectEvents()
{
    on("btnOPENW", &CommandButton::Click, &mdb_IDX::btnOPENW_Click);
    on("btnCLOSEW", &CommandButton::Click, &mdb_IDX::btnCLOSEW_Click);
    onArray("mnuWIDGETS", &Menu::Click, &mdb_IDX::mnuWIDGETS_Click);
    on("mnuWIDGETSHOME", &Menu::Click, &mdb_IDX::mnuWIDGETSHOME_Click);
    onArray("picAPP", &PictureBox::MouseDown, &mdb_IDX::picAPP_MouseDown);
    onArray("picAPP", &PictureBox::MouseMove, &mdb_IDX::picAPP_MouseMove);
    onArray("picAPP", &PictureBox::DblClick, &mdb_IDX::WidgetOpenClose);
    onArray("lblWIDGET", &Label::Click, &mdb_IDX::picAPP_Click);
    onArray("lblWIDGET", &Label::DblClick, &mdb_IDX::WidgetOpenClose);
    onArray("imgICONSMALL", &Image::Click, &mdb_IDX::picAPP_Click);
    on("pfrSIDE", &PictureBox::MouseMove, &mdb_IDX::pfrSIDE_MouseMove);
    on("tmrCHECKSIDE", &Timer::Tick, &mdb_IDX::tmrCHECKSIDE_Timer);
}

// ---------------------------------------------------------------- load and unload

void mdb_IDX::Form_Load()
{
    BusyPointer::setBusy();
    WindowPositionLoad(this, false);
    callByName(Form::byName(QStringLiteral("fwth_SET")), "GetWeatherData");
    hide();

    // Used through the dashboard: the widgets open at the last exit come back, in index
    // order. Each opening selects its row.
    if (ProgramChoiceRead() == 8) {
        const std::optional<double> minimize = NumberRead(RegistryValueGet(
            Hive::CurrentUser, settingsKey(), QStringLiteral("Program Minimize on Start"), QStringLiteral("0")));
        if (minimize && *minimize == 1)
            setWindowState(1);
        for (int i = 0; i < kWidgetCount; ++i) {
            const QString value = RegistryValueGet(Hive::CurrentUser, settingsKey(),
                                                   WidgetTable()[size_t(i)].startLoadValue, QStringLiteral("False"));
            if (ClockFlagRead(value))
                mnuWIDGETS_Click(i);
        }
    }

    control("lttAPP")->setFontSize(14);
    picAPP_Click(m_indxSel);

    BusyPointer::setBusy();
    control("pfrHOME")->raise();
    BusyPointer::setDefault();
    setHeight(kDashboardOuterHeight);
}

void mdb_IDX::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel)
    WindowPositionSave(this, false);
    FormsUnload(WindowsClosingOrder());
}

// ---------------------------------------------------------------- open-widget record

bool mdb_IDX::widgetChecked(int index)
{
    const Menu* item = WidgetAt(index) ? control<Menu>("mnuWIDGETS", index) : nullptr;
    return item && item->Checked();
}

void mdb_IDX::contextMarksCopy()
{
    for (int i = 0; i < kWidgetCount; ++i)
        contextMarkCopy(i);
}

void mdb_IDX::contextMarkCopy(int index)
{
    const WidgetInfo* w = WidgetAt(index);
    if (!w)
        return;
    if (Menu* item = form<mdb_STR>()->control<Menu>(w->contextItem))
        item->setChecked(widgetChecked(index));
}

void mdb_IDX::startLoadWrite(int index)
{
    if (const WidgetInfo* w = WidgetAt(index))
        RegistryValueSet(Hive::CurrentUser, settingsKey(), w->startLoadValue,
                         widgetChecked(index) ? QStringLiteral("True") : QStringLiteral("False"));
}

void mdb_IDX::openMarkShow(int index)
{
    if (!WidgetAt(index))
        return;
    if (Control* mark = control("imgSEL", index))
        mark->setVisible(widgetChecked(index));
}

// ---------------------------------------------------------------- open and close

void mdb_IDX::btnOPENW_Click()
{
    BusyPointer::setBusy();
    if (WidgetAt(m_indxSel))
        control<Menu>("mnuWIDGETS", m_indxSel)->setChecked(true);
    contextMarksCopy();
    PendingEventsRun();
    // The row may have changed while events ran; every step below acts on the row then.
    if (const WidgetInfo* w = WidgetAt(m_indxSel))
        if (Form* widget = Form::byName(w->window))
            widget->Show();
    control("btnCLOSEW")->setEnabled(true);
    control("btnOPENW")->setEnabled(false);
    startLoadWrite(m_indxSel);
    openMarkShow(m_indxSel);
    BusyPointer::setDefault();
}

void mdb_IDX::btnCLOSEW_Click()
{
    if (const WidgetInfo* w = WidgetAt(m_indxSel)) {
        // A window that was never created is not open.
        if (Form* widget = FormRegistry::existing(w->window)) {
            widget->Unload();
            // The widget kept its window (the user chose to keep unsaved work): it is still
            // open, and the record must go on saying so.
            if (widget->isLoaded())
                return;
        }
        control<Menu>("mnuWIDGETS", m_indxSel)->setChecked(false);
    }
    contextMarksCopy();
    control("btnCLOSEW")->setEnabled(false);
    control("btnOPENW")->setEnabled(true);
    startLoadWrite(m_indxSel);
    openMarkShow(m_indxSel);
    // The button hovered last may have belonged to the window just closed.
    LastHoveredButton = nullptr;
}

void mdb_IDX::mnuWIDGETS_Click(int index) { WidgetOpenClose(index); }

void mdb_IDX::WidgetOpenClose(int index)
{
    PendingEventsRun();
    // Home, with no menu item, takes the closing branch, which closes nothing.
    const bool open = !WidgetAt(index) || widgetChecked(index);
    picAPP_Click(index);
    if (open)
        btnCLOSEW_Click();
    else
        btnOPENW_Click();
    startLoadWrite(index);
    contextMarkCopy(index);
    openMarkShow(index);
}

// ---------------------------------------------------------------- side list

void mdb_IDX::picAPP_Click(int index)
{
    const DashboardColors colors = DashboardColorsGet(ThemeSettings);
    const qint32 sideBack = control("pfrSIDE")->BackColor();
    for (int row = 0; row <= kHomeRow; ++row) {
        Control* rowBox = control("picAPP", row);
        Control* caption = control("lblWIDGET", row);
        if (!rowBox || !caption)
            continue;
        const bool selected = row == index;
        rowBox->setBackColor(selected ? colors.rowSelectedBack : sideBack);
        caption->setForeColor(selected ? colors.rowSelectedText : colors.rowPlainText);
        caption->setTop(rowBox->Top() + DashboardRowCaptionTop(caption->Height()));
    }
    control("pfrHOME")->setVisible(index == kHomeRow);
    control("pfrHEADER")->setVisible(index != kHomeRow);
    control("pfrSTATS")->setVisible(index != kHomeRow);
    m_indxSel = index;
    ListInfoShow(index);
    if (WidgetAt(index)) {
        const bool open = widgetChecked(index);
        control("btnCLOSEW")->setEnabled(open);
        control("btnOPENW")->setEnabled(!open);
    }
}

void mdb_IDX::ListInfoShow(int index)
{
    if (WidgetAt(index)) {
        if (auto* icon = form<mdb_STR>()->control<Image>("imgAPPS", index))
            control<Image>("imgICON")->setPicture(icon->Picture());
    }
    if (index >= 0 && index <= kHomeRow)
        control<Label>("lttAPP")->setCaption(control<Label>("lblWIDGET", index)->Caption());
    auto* alarmSetup = control<CommandButton>("btnBONUSSETUP");
    auto* widgetSetup = control<CommandButton>("btnWIDGETSETUP");
    alarmSetup->hide();
    widgetSetup->hide();
    const WidgetInfo* w = WidgetAt(index);
    if (!w)
        return;
    control<Label>("lblTITLED")->setCaption(w->headline);
    control<Label>("lblNOTES")->setCaption(w->notes);
    if (w->alarmSetup) {
        alarmSetup->show();
        alarmSetup->setCaption(QStringLiteral("&Alarm Setup..."));
    }
    widgetSetup->setVisible(w->widgetSetup);
}

void mdb_IDX::picAPP_MouseDown(int index, int, int, double, double) { picAPP_Click(index); }

void mdb_IDX::picAPP_MouseMove(int index, int, int, double, double) { RowsHover(index); }

void mdb_IDX::pfrSIDE_MouseMove(int, int, double, double) { RowsHover(kNoRow); }

void mdb_IDX::tmrCHECKSIDE_Timer()
{
    if (!MouseOverWindow(control("pfrSIDE")))
        RowsHover(kNoRow);
}

// The hover look: row `index` lit, every other unselected row plain. The selected row is
// told by its colour. A row is repainted only when its colour changes.
void mdb_IDX::RowsHover(int index)
{
    auto* timer = control<Timer>("tmrCHECKSIDE");
    timer->setEnabled(false);
    const DashboardColors colors = DashboardColorsGet(ThemeSettings);
    const qint32 sideBack = control("pfrSIDE")->BackColor();
    for (int row = 0; row <= kHomeRow; ++row) {
        Control* rowBox = control("picAPP", row);
        if (!rowBox || rowBox->BackColor() == colors.rowSelectedBack)
            continue;
        const qint32 wanted = row == index ? colors.rowHoverBack : sideBack;
        if (rowBox->BackColor() != wanted)
            rowBox->setBackColor(wanted);
    }
    timer->setEnabled(true);
}
