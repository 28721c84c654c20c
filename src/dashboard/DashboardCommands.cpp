// The dashboard's command surface: the toolbar (its hover, press and click) and the menu
// bar's commands.
#include "dashboard/mdb_IDX.h"

#include "core/ProgramValues.h"
#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "core/mlib_FIL.h"
#include "dashboard/WidgetTable.h"
#include "dashboard/WidgetUsedLast.h"
#include "dashboard/mdb_STR.h"
#include "forms/BusyPointer.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSettings.h"

#include <QFileInfo>

using namespace tess;

namespace {

constexpr int kLastToolbarItem = 6;

void showOrHideWrite(const char* text)
{
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + StartLoadSection(), QStringLiteral("Start-Show or Hide"),
                     QString::fromLatin1(text));
}

// The dialogs and pages the menus open, by the menu item that opens them.
struct CommandWindow {
    const char* item;
    const char* window;
};
constexpr CommandWindow kCommandWindows[] = {
    {"mnuFILEWEBCAM", "mdb_WCM"}, {"mnuFILESHARE", "msys_SHR"},   {"mnuFILETHEME", "mdb_THM"},
    {"mnuHELPWIZARD", "msg_WIZ"}, {"mnuFILESETTINGS", "mdb_SET"}, {"mnuHELPABOUT", "msys_ABT"},
    {"mnuHELPTB", "mdb_PWD"},
};

// A program started from its build tree has the build's CMakeCache.txt beside it.
bool runningFromBuildTree()
{
    return QFileInfo::exists(ProgramFolder::executableFolder() + QStringLiteral("/CMakeCache.txt"));
}

}  // namespace

// ---------------------------------------------------------------- toolbar actions

void mdb_IDX::WidgetSel(int index)
{
    switch (index) {
    case 0: mnuFILETHEME_Click(); break;
    case 1:
        showOrHideWrite("Hidden");
        WidgetsVisibleSet(false);
        break;
    case 2:
        WidgetsVisibleSet(true);
        showOrHideWrite("Show");
        break;
    case 3: mnuFILESETTINGS_Click(); break;
    case 5: mnuFILEWEBCAM_Click(); break;
    case 6: mnuFILESHARE_Click(); break;
    default: break;
    }
}

// Hides or shows every open widget, in index order. Hiding keeps the window loaded and the
// open-widget record as it is; showing brings an already visible window forward.
void mdb_IDX::WidgetsVisibleSet(bool visible)
{
    for (int i = 0; i < kWidgetCount; ++i) {
        if (!widgetChecked(i))
            continue;
        Form* widget = Form::byName(WidgetTable()[size_t(i)].window);
        if (!widget)
            continue;
        if (visible)
            widget->Show();
        else
            widget->hide();
    }
}

// ---------------------------------------------------------------- toolbar looks

void mdb_IDX::laabBOX_MouseMove(int index, int, int, double, double)
{
    auto* timer = control<Timer>("tmrBOX");
    timer->setEnabled(false);
    Label* hovered = nullptr;
    for (Label* box : controls<Label>("laabBOX")) {
        box->setBackStyle(box->Index() == index ? 1 : 0);
        if (box->Index() == index)
            hovered = box;
    }
    if (auto* frame = control<Shape>("shpBORDER"); frame && hovered) {
        const double p = Twips::perPixelX();
        const QRectF wanted(hovered->Left() - 2 * p, hovered->Top() - 2 * p, hovered->Width() + 4 * p,
                            hovered->Height() + 4 * p);
        if (frame->Left() != wanted.left())
            frame->setLeft(wanted.left());
        if (frame->Top() != wanted.top())
            frame->setTop(wanted.top());
        if (frame->Width() != wanted.width())
            frame->setWidth(wanted.width());
        if (frame->Height() != wanted.height())
            frame->setHeight(wanted.height());
        if (!frame->Visible())
            frame->show();
    }
    timer->setEnabled(true);
}

void mdb_IDX::laabBOX_MouseDown(int index, int, int, double, double)
{
    if (auto* box = control<Label>("laabBOX", index)) {
        box->setBackStyle(0);
        box->setBorderStyle(0);
    }
}

void mdb_IDX::tmrBOX_Timer()
{
    if (!MouseOverWindow(control("pfrTOP")))
        DashboardBoxesReset();
}

void mdb_IDX::pfrTOP_MouseDown(int button, int, double, double) { FormDragStart(this, button); }

void mdb_IDX::pfrTOP_MouseMove(int, int, double, double) { DashboardBoxesReset(); }

// The toolbar at rest: every box transparent and borderless, the hover frame hidden. The
// hover timer has nothing more to watch.
void mdb_IDX::DashboardBoxesReset()
{
    if (auto* timer = findControl<Timer>(QStringLiteral("tmrBOX")))
        timer->setEnabled(false);
    const qint32 back = DashboardBoxColor(ThemeSettings);
    for (int i = 0; i <= kLastToolbarItem; ++i)
        if (auto* box = findControl<Label>(QStringLiteral("laabBOX"), i)) {
            box->setBorderStyle(0);
            box->setBackStyle(0);
            box->setBackColor(back);
        }
    if (Control* frame = control("shpBORDER"))
        frame->hide();
}

// ---------------------------------------------------------------- menu commands

void mdb_IDX::CommandsAvailableSet()
{
    const QStringList known = FormRegistry::names();
    for (const CommandWindow& c : kCommandWindows)
        control<Menu>(QString::fromLatin1(c.item))->setEnabled(known.contains(QString::fromLatin1(c.window)));
    const bool updates = known.contains(QStringLiteral("mdb_STR"))
                         && form<mdb_STR>()->metaObject()->indexOfMethod("UpdateCheckStart(bool)") >= 0;
    control<Menu>("mnuHELPUPDATES")->setEnabled(updates);
    // The developer's dictionary tool is offered only to a program run from its build tree.
    control<Menu>("mnuHELPTB")->setVisible(runningFromBuildTree());
    for (const char* link : {"lbhUPDATES", "lblUPDATE"})
        control(link)->setEnabled(updates);
}

void mdb_IDX::mnuFILEWEBCAM_Click()
{
    control<Menu>("mnuFILEWEBCAM")->setChecked(true);
    if (Form* page = Form::byName(QStringLiteral("mdb_WCM")))
        page->Show();
}

void mdb_IDX::mnuFILESHARE_Click()
{
    if (Form* dialog = Form::byName(QStringLiteral("msys_SHR")))
        dialog->Show(Modeless, this);
}

void mdb_IDX::mnuVIEWCLOSESELWIDG_Click() { WidgetUsedLastToggle(); }

void mdb_IDX::mnuVIEWRESET_Click() { WidgetUsedLastSizeReset(); }

void mdb_IDX::mnuFILETHEME_Click()
{
    BusyPointer::setBusy();
    // The theme editor belongs to the dashboard: kept above it and above widgets on top.
    if (Form* editor = Form::byName(QStringLiteral("mdb_THM")))
        editor->Show(Modeless, this);
    BusyPointer::setDefault();
}

void mdb_IDX::mnuHELPWIZARD_Click()
{
    if (Form* wizard = Form::byName(QStringLiteral("msg_WIZ")))
        wizard->Show(Modal, this);
}

void mdb_IDX::mnuFILESETTINGS_Click()
{
    if (Form* dialog = Form::byName(QStringLiteral("mdb_SET")))
        dialog->Show(Modal, this);
}

void mdb_IDX::mnuHELPWEBSITE_Click() { WebLinkOpen(QString::number(winId()), QString(), SiteAddress); }

void mdb_IDX::mnuHELPSUPPORT_Click() { WebLinkOpen(QString::number(winId()), QString(), SupportAddress); }

void mdb_IDX::mnuHELPUPDATES_Click() { callByName(form<mdb_STR>(), "UpdateCheckStart", {true}); }

void mdb_IDX::mnuHELPTB_Click()
{
    if (Form* tool = Form::byName(QStringLiteral("mdb_PWD")))
        tool->Show(Modeless, this);
}

void mdb_IDX::mnuHELPABOUT_Click()
{
    if (Form* dialog = Form::byName(QStringLiteral("msys_ABT")))
        dialog->Show(Modal, this);
}
