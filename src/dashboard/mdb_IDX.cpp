#include "dashboard/mdb_IDX.h"

#include "core/ClockText.h"
#include "core/FormsUnload.h"
#include "core/mlib_FNT.h"
#include "core/Numbers.h"
#include "core/ProgramStart.h"
#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "core/WindowPlacement.h"
#include "dashboard/DashboardDesignTable.h"
#include "dashboard/DashboardLayout.h"
#include "dashboard/ProgramExiting.h"
#include "dashboard/SocialPages.h"
#include "dashboard/WidgetTable.h"
#include "dashboard/mdb_STR.h"
#include "forms/BusyPointer.h"
#include "forms/EventLoop.h"
#include "forms/FocusPart.h"
#include "dashboard/WidgetUsedLast.h"
#include "theme/BarButtonLooks.h"
#include "theme/ThemeSettings.h"

#include <QEvent>

using namespace tess;
namespace DD = tess::DashboardDesign;

namespace {

constexpr int kNoRow = 99;                  // a hover on no row
constexpr double kDashboardOuterHeight = 6885;

// The program's options and the start-load values.
QString settingsKey() { return RegistryBaseKey() + StartLoadSection(); }

QString optionRead(const char* name, const char* fallback)
{
    return RegistryValueGet(Hive::CurrentUser, settingsKey(), QString::fromLatin1(name), QString::fromLatin1(fallback));
}

// A numeric option that is on: its value reads as the number 1.
bool optionIsOne(const char* name, const char* fallback)
{
    const std::optional<double> value = NumberRead(optionRead(name, fallback));
    return value && *value == 1;
}

}  // namespace

TESS_REGISTER_FORM(mdb_IDX)

mdb_IDX::mdb_IDX() : Form("mdb_IDX", DashboardDesignTable()) {}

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
    on("btnWIDGETSETUP", &CommandButton::Click, &mdb_IDX::btnWIDGETSETUP_Click);
    on("btnBONUSSETUP", &CommandButton::Click, &mdb_IDX::btnBONUSSETUP_Click);

    // Toolbar: a caption label behaves as part of its box.
    for (const char* part : {"laabBOX", "lblTBAR"}) {
        onArray(part, &Label::Click, &mdb_IDX::laabBOX_Click);
        onArray(part, &Label::MouseDown, &mdb_IDX::laabBOX_MouseDown);
        onArray(part, &Label::MouseMove, &mdb_IDX::laabBOX_MouseMove);
    }
    on("tmrBOX", &Timer::Tick, &mdb_IDX::tmrBOX_Timer);
    on("pfrTOP", &PictureBox::MouseDown, &mdb_IDX::pfrTOP_MouseDown);
    on("pfrTOP", &PictureBox::MouseMove, &mdb_IDX::pfrTOP_MouseMove);

    on("mnuFILEWEBCAM", &Menu::Click, &mdb_IDX::mnuFILEWEBCAM_Click);
    on("mnuHELPTB", &Menu::Click, &mdb_IDX::mnuHELPTB_Click);
    on("mnuFILESHARE", &Menu::Click, &mdb_IDX::mnuFILESHARE_Click);
    on("mnuFILEHIDE", &Menu::Click, &mdb_IDX::mnuFILEHIDE_Click);
    on("mnuFILEEXIT", &Menu::Click, &mdb_IDX::mnuFILEEXIT_Click);
    on("mnuTOOLSSHOWALL", &Menu::Click, &mdb_IDX::mnuTOOLSSHOWALL_Click);
    on("mnuTOOLSHIDEALL", &Menu::Click, &mdb_IDX::mnuTOOLSHIDEALL_Click);
    on("mnuVIEWSETTINGS", &Menu::Click, &mdb_IDX::mnuVIEWSETTINGS_Click);
    on("mnuVIEWCLOSESELWIDG", &Menu::Click, &mdb_IDX::mnuVIEWCLOSESELWIDG_Click);
    on("mnuVIEWRESET", &Menu::Click, &mdb_IDX::mnuVIEWRESET_Click);
    on("mnuFILETHEME", &Menu::Click, &mdb_IDX::mnuFILETHEME_Click);
    on("mnuHELPWIZARD", &Menu::Click, &mdb_IDX::mnuHELPWIZARD_Click);
    on("mnuFILESETTINGS", &Menu::Click, &mdb_IDX::mnuFILESETTINGS_Click);
    on("mnuHELPWEBSITE", &Menu::Click, &mdb_IDX::mnuHELPWEBSITE_Click);
    on("mnuHELPSUPPORT", &Menu::Click, &mdb_IDX::mnuHELPSUPPORT_Click);
    on("mnuHELPUPDATES", &Menu::Click, &mdb_IDX::mnuHELPUPDATES_Click);
    on("mnuHELPABOUT", &Menu::Click, &mdb_IDX::mnuHELPABOUT_Click);

    // Home pane and the links the information pane repeats.
    on("tmrWIDGETS", &Timer::Tick, &mdb_IDX::tmrWIDGETS_Timer);
    onArray("lablSETTINGS", &Label::Click, &mdb_IDX::lablSETTINGS_Click);
    onArray("imgSOCIAL", &Image::Click, &mdb_IDX::imgSOCIAL_Click);
    for (const char* name : {"lbhEDITPROG", "lblEDITP"})
        on(name, &Label::Click, &mdb_IDX::mnuFILESETTINGS_Click);
    for (const char* name : {"lbhTHEMEEDIT", "lblTHEME"})
        on(name, &Label::Click, &mdb_IDX::mnuFILETHEME_Click);
    for (const char* name : {"lbhUPDATES", "lblUPDATE"})
        on(name, &Label::Click, &mdb_IDX::mnuHELPUPDATES_Click);
    for (const char* name : {"lablSETTINGS", "lbhEDITPROG", "lblEDITP", "lbhTHEMEEDIT", "lblTHEME", "lbhUPDATES",
                             "lblUPDATE"})
        on(name, &Label::MouseMove, &mdb_IDX::HandOver);
    on("imgSOCIAL", &Image::MouseMove, &mdb_IDX::HandOver);
}

// ---------------------------------------------------------------- load and unload

void mdb_IDX::Form_Load()
{
    BusyPointer::setBusy();
    control<Timer>("tmrWIDGETS")->followClock(1000);
    FormFontsApply(this);
    WindowPositionLoad(this, false);
    callByName(Form::byName(QStringLiteral("fwth_SET")), "GetWeatherData");
    BusyPointer::setBusy();

    // The weather-settings glyph over its shadow, 11 twips down and right.
    for (const char* name : {"lablSETTINGS", "lablSETTINGSshdw"})
        if (Control* glyph = control(name, 1)) {
            glyph->setFontName(QStringLiteral("Icon-Works"));
            glyph->setFontSize(24);
        }
    if (Control* glyph = control("lablSETTINGS", 1)) {
        control("lablSETTINGSshdw", 1)->Move(glyph->Left() + 11, glyph->Top() + 11);
        glyph->setForeColor(ThemeSettings.PanelColor);
    }
    for (const char* name : {"lablABOUT", "lblBARDATE", "lblDESC", "lblLOCATION", "lblNUMBERDESC", "lblNOTES"})
        control(name)->setFontName(ThemeSettings.PanelFont);
    control("lblNUMBERDESC")->installEventFilter(this);
    for (const char* name : {"lblPANECLOCK", "lblSECS", "lblSTYLE"})
        control(name)->installEventFilter(this);
    ClockPlace();
    for (const char* name : {"lblNUMBER", "lblWEATHER"})
        control(name)->installEventFilter(this);
    for (const char* name : {"lblPANECLOCK", "lblSTYLE", "lblNUMBER"})
        control(name)->setFontName(ThemeSettings.BarFont);
    for (Image* image : controls<Image>("imgSOCIAL"))
        if (const std::optional<SocialPage> page = SocialPageOfImage(image->Index()))
            image->setPicture(SocialPicture(*page));
    // The toolbar icons let the mouse through to their boxes.
    for (Control* icon : controls("imgBTN"))
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    CommandsAvailableSet();
    ThemeRefresh();

    BusyPointer::setBusy();
    hide();
    if (ClockFlagRead(RegistryValueGet(Hive::CurrentUser, settingsKey(), QStringLiteral("Start-Webcam"),
                                       QStringLiteral("False"))))
        mnuFILEWEBCAM_Click();

    // Used through the dashboard: the widgets open at the last exit come back, in index
    // order. Each opening selects its row. They are not activated one by one: the
    // dashboard, shown after them, is the window that ends up active.
    if (ProgramChoiceRead() == 8) {
        if (optionIsOne("Program Minimize on Start", "0"))
            setWindowState(1);
        const ShowsWithoutActivating reopening;
        for (int i = 0; i < kWidgetCount; ++i) {
            const QString value = RegistryValueGet(Hive::CurrentUser, settingsKey(),
                                                   WidgetTable()[size_t(i)].startLoadValue, QStringLiteral("False"));
            if (ClockFlagRead(value))
                mnuWIDGETS_Click(i);
        }
    }

    control("lttAPP")->setFontSize(14);
    picAPP_Click(m_indxSel);
    // The window opens with the keys on the side list, its mark on the selected row.
    control("pfrSIDE")->setFocus(Qt::OtherFocusReason);
    laabBOX_Click(optionRead("Start-Show or Hide", "Show") == QLatin1String("Hidden") ? 1 : 2);

    BusyPointer::setBusy();
    control("pfrHOME")->raise();
    BusyPointer::setDefault();
    setHeight(kDashboardOuterHeight);
}

void mdb_IDX::Form_QueryUnload(bool& cancel, int mode)
{
    // The window's own close command only hides it when the user wants the program to go
    // on in the tray.
    if (mode == ByUser && optionIsOne("Program Minimize on Close", "1")) {
        cancel = true;
        hide();
    }
}

void mdb_IDX::Form_Resize()
{
    ReentryGuard guard(m_resizing);
    if (!guard.entered())
        return;
    // At a size the least-size search tries, only the places the texts take count.
    if (sizeTrial()) {
        PanesPlace();
        return;
    }
    PendingEventsRun();
    if (WindowState() == 1 && optionIsOne("Window Minimize", "0"))
        hide();
    LookApply();
}

void mdb_IDX::changeEvent(QEvent* event)
{
    Form::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isLoaded())
        Form_Resize();
}

void mdb_IDX::setVisible(bool visible)
{
    if (visible && isLoaded() && WindowState() == 1 && optionIsOne("Window Minimize", "0"))
        return;
    Form::setVisible(visible);
}

void mdb_IDX::Form_KeyDown(int& keyCode, int)
{
    // The keys move among the widget rows only, wrapping around; the keys are used up.
    switch (keyCode) {
    case 13:
        if (control("btnOPENW")->Enabled())
            btnOPENW_Click();
        else
            btnCLOSEW_Click();
        break;
    case 38:
        picAPP_Click(m_indxSel != 0 ? m_indxSel - 1 : 7);
        break;
    case 40:
        picAPP_Click(m_indxSel >= 7 ? 0 : m_indxSel + 1);
        break;
    default:
        return;
    }
    keyCode = 0;
}

void mdb_IDX::Form_Unload(bool& cancel)
{
    RegistryValueSet(Hive::CurrentUser, settingsKey(), QStringLiteral("Start-Webcam"),
                     control<Menu>("mnuFILEWEBCAM")->Checked() ? QStringLiteral("True") : QStringLiteral("False"));
    WindowPositionSave(this, false);
    ProgramExiting = true;
    // A window that refuses (work kept open) keeps the dashboard too: the program runs on.
    if (!FormsUnload(WindowsClosingOrder())) {
        ProgramExiting = false;
        cancel = true;
    }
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

void mdb_IDX::btnWIDGETSETUP_Click()
{
    const QString dialogName = WidgetSettingsDialog(m_indxSel);
    if (!dialogName.isEmpty())
        if (Form* dialog = Form::byName(dialogName))
            dialog->Show(Modal, this);
}

void mdb_IDX::btnBONUSSETUP_Click()
{
    // Owned by the dashboard: it comes above it, and above the widgets kept on top.
    if (m_indxSel == 0)
        if (Form* editor = Form::byName(QStringLiteral("falc_ALM")))
            editor->Show(Modeless, this);
}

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
    // The list shows its focus mark on the selected row.
    FocusPartSet(control("pfrSIDE"),
        index >= 0 && index <= kHomeRow ? findControl<PictureBox>(QStringLiteral("picAPP"), index) : nullptr);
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

std::vector<Form::CaptionState> mdb_IDX::captionStates()
{
    std::vector<CaptionState> states;
    for (const WidgetInfo& w : WidgetTable())
        states.push_back({{QStringLiteral("lttAPP"), w.rowCaption},
                          {QStringLiteral("lblTITLED"), w.headline},
                          {QStringLiteral("lblNOTES"), w.notes}});
    return states;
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
    // The timer watches for the pointer leaving while a row is lit, and stops once the
    // look is back at rest.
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
    if (index != kNoRow)
        timer->setEnabled(true);
}
