/*
 * Runs a borderless dictionary dialog that splits a chosen word file into the program's
 * Data/Dictionary folder. The design table is built once and shared by every instance.
 * connectEvents wires the controls, Form_Load themes them, and mouse moves go to FormDragStart.
 * Browse fills the file-name box, and that box's text decides whether Scan is enabled. Scan reads
 * the box, passes the path and folder to DictionarySplitRun with a progress callback, reports the
 * outcome in the ready label, writes the marker file and shows the folder in the file list.
 */
#include "printing/mdb_PWD.h"

#include "controls/CommonDialog.h"
#include "controls/uctl_PAG.h"
#include "core/ProgramIcon.h"
#include "core/WindowBehaviour.h"
#include "core/mlib_FNT.h"
#include "dashboard/DialogSetup.h"
#include "forms/BusyPointer.h"
#include "forms/FileLists.h"
#include "forms/ProgressBar.h"
#include "platform/ProgramFolder.h"
#include "printing/DictionarySplit.h"
#include "theme/DialogTheme.h"

#include <QDir>
#include <QFile>

namespace tess {
namespace {

// The caption of the only tab; pagSETTINGS_Click compares against the same constant, so the strip
// and the check always agree.
const QString kDictionaryTab = QStringLiteral("Dictionary compress");

// Both folders sit under the program folder, as <program>/Data and <program>/Data/Dictionary; the
// split writes into the second and the marker goes into the first.
QString dataFolder() { return QDir(ProgramFolder::path()).filePath(QStringLiteral("Data")); }
QString dictionaryFolder() { return QDir(dataFolder()).filePath(QStringLiteral("Dictionary")); }

DesignTable makeDesign()
{
    DesignTable d{.window = {.caption = "", .clientWidth = 6495, .clientHeight = 5655, .captionless = true,
                             .showInTaskbar = false, .font = {"Tahoma", 8.25},
                             .cancelControl = "btnCLOSE"}};
    auto& c = d.controls;
    DialogChromeDesign(c, {.title = QStringLiteral("Dictionary Tool"), .tabs = kDictionaryTab, .strip = {6855, 4920}});
    c.push_back({.kind = Kind::Custom, .name = "dlgFILE", .visible = false, .create = CommonDialog::create});

    c.push_back({.kind = Kind::PictureBox, .name = "pfrDICT", .left = 120, .top = 570, .width = 6255,
                 .height = 4350, .borderStyle = 0});
    // Tab order follows push order: txtFILENAME 0, btnBROWSE 1, flbWORDS 2, btnSCAN 3, btnCLOSE 4.
    // Inserting another tab++ control between them shifts every later index.
    int tab = 0;
    c.push_back({.kind = Kind::Label, .name = "lblFileName", .container = "pfrDICT", .left = 240, .top = 240,
                 .width = 1095, .height = 255, .caption = "&File name:", .backStyle = 0});
    c.push_back({.kind = Kind::TextBox, .name = "txtFILENAME", .container = "pfrDICT", .left = 1320, .top = 210,
                 .width = 3255, .height = 315, .tabIndex = tab++});
    c.push_back({.kind = Kind::CommandButton, .name = "btnBROWSE", .container = "pfrDICT", .left = 4680, .top = 195,
                 .width = 1335, .height = 345, .caption = "Bro&wse...", .tabIndex = tab++, .toolTip = "Browse"});
    c.push_back({.kind = Kind::Custom, .name = "flbWORDS", .container = "pfrDICT", .left = 240, .top = 720,
                 .width = 5775, .height = 2700, .tabIndex = tab++, .create = FileListBox::create});
    c.push_back({.kind = Kind::Label, .name = "lblREADY", .container = "pfrDICT", .left = 240, .top = 3540,
                 .width = 4335, .height = 255, .caption = "Ready", .backStyle = 0});
    c.push_back({.kind = Kind::Custom, .name = "prgSTATUSSCAN", .container = "pfrDICT", .left = 240, .top = 3870,
                 .width = 4335, .height = 255, .visible = false, .create = ProgressBar::create});
    // Starts disabled; txtFILENAME_Change enables it once the box holds any text.
    c.push_back({.kind = Kind::CommandButton, .name = "btnSCAN", .container = "pfrDICT", .left = 4680, .top = 3660,
                 .width = 1335, .height = 375, .caption = " &Scan file", .enabled = false, .tabIndex = tab++,
                 .toolTip = "Start Organizing"});

    c.push_back({.kind = Kind::CommandButton, .name = "btnCLOSE", .left = 5040, .top = 5160, .width = 1335,
                 .height = 375, .caption = "Close", .tabIndex = tab++});
    return d;
}

const DesignTable& design()
{
    // Built on the first call and then shared by every mdb_PWD.
    static const DesignTable table = makeDesign();
    return table;
}

}  // namespace

TESS_REGISTER_FORM(mdb_PWD)

mdb_PWD::mdb_PWD() : Form(QStringLiteral("mdb_PWD"), design()) {}

void mdb_PWD::connectEvents()
{
    on("txtFILENAME", &TextBox::Change, &mdb_PWD::txtFILENAME_Change);
    on("btnBROWSE", &CommandButton::Click, &mdb_PWD::btnBROWSE_Click);
    on("btnSCAN", &CommandButton::Click, &mdb_PWD::btnSCAN_Click);
    on("btnCLOSE", &CommandButton::Click, [this] { Unload(); });
    on("picCLOSE", &Control::Click, [this] { Unload(); });
    on("pagSETTINGS", &uctl_PAG::Click, &mdb_PWD::pagSETTINGS_Click);
    DialogDragConnect(this);
}

void mdb_PWD::Form_Load()
{
    FormFontsApply(this);
    const qint32 panel = DialogThemeApply(this).toInt();
    if (auto* strip = findControl<uctl_PAG>(QStringLiteral("pagSETTINGS")))
        strip->setColorTabPage(panel);
    control("pfrDICT")->setBackColor(panel);
    DialogTabStripReady(this, control("btnCLOSE")->FontName(), control("btnCLOSE")->FontSize());
    control<FileListBox>("flbWORDS")->setPattern(QStringLiteral("*.*"));
    control<ProgressBar>("prgSTATUSSCAN")->setValue(0);
    control<Image>("imgICON")->setPicture(ProgramIcon().pixmap(16));
}

void mdb_PWD::Form_Resize()
{
    // Minimizing hides the window rather than leaving it minimized.
    if (windowState() & Qt::WindowMinimized)
        hide();
}

void mdb_PWD::Form_MouseMove(int button, int shift, double x, double y)
{
    Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y)
    FormDragStart(this, button);
}

void mdb_PWD::pagSETTINGS_Click(const QString& caption)
{
    // Only the dictionary tab shows the panel; any other caption does nothing, and nothing here
    // hides the panel again.
    if (caption.trimmed() == kDictionaryTab)
        control("pfrDICT")->setVisible(true);
}

void mdb_PWD::txtFILENAME_Change()
{
    // Any non-empty text enables Scan; a cancelled Browse empties the box and so disables it
    // again. The text is not checked against an existing file.
    control("btnSCAN")->setEnabled(!control<TextBox>("txtFILENAME")->Text().isEmpty());
}

void mdb_PWD::btnBROWSE_Click()
{
    auto* dialog = control<CommonDialog>("dlgFILE");
    dialog->setFileName(QString());
    dialog->setFilter(QStringLiteral("Dictionary Files (*.dct)|*.dct|All files (*.*)|*.*"));
    dialog->setFlags(0x280004);
    // A cancelled choice empties the path, as the box then shows.
    control<TextBox>("txtFILENAME")->setText(dialog->ShowOpen() ? dialog->FileName() : QString());
}

void mdb_PWD::btnSCAN_Click()
{
    // The busy pointer stays until the end of this method, which has no early return, so every
    // outcome restores it.
    BusyPointer::setBusy();
    auto* list = control<FileListBox>("flbWORDS");
    auto* ready = control<Label>("lblREADY");
    auto* progress = control<ProgressBar>("prgSTATUSSCAN");
    list->setVisible(false);
    ready->setCaption(QStringLiteral("Starting..."));
    control("btnSCAN")->setEnabled(false);
    control("txtFILENAME")->setEnabled(false);
    progress->setMax(100);
    progress->setVisible(true);

    // The path in the box, browsed or typed.
    const QString wordFile = control<TextBox>("txtFILENAME")->Text();
    const QString folder = dictionaryFolder();
    // The run is synchronous, so the callback's by-reference capture of progress and ready is only
    // used while the call lasts. Its percent is shown against the maximum of 100 set above.
    const DictionarySplitResult result = DictionarySplitRun(wordFile, folder, [&](int percent) {
        progress->setValue(percent);
        ready->setCaption(QStringLiteral("Loading...%1%").arg(percent));
        // The run holds the event loop: draw the two at once so the user sees it move.
        progress->repaint();
        ready->repaint();
    });
    // Cleared after the run so the bar starts from zero on the next scan.
    progress->setValue(0);

    switch (result.outcome) {
    case DictionarySplitResult::Outcome::FolderNotCreated:
        ready->setCaption(QStringLiteral("Cannot create ") + folder);
        break;
    case DictionarySplitResult::Outcome::FileNotRead:
        ready->setCaption(QStringLiteral("Cannot read ") + wordFile);
        break;
    case DictionarySplitResult::Outcome::Done:
        // Appends to whatever caption the last callback left. For example, "Loading...100%" with 3
        // skipped becomes "Loading...100% (3 skipped)", and with no callback it becomes
        // "Starting... (3 skipped)". A Done run with nothing skipped keeps the last progress
        // caption.
        if (result.skipped > 0)
            ready->setCaption(ready->Caption() + QStringLiteral(" (%1 skipped)").arg(result.skipped));
        break;
    }
    // The marker is created or emptied after both read failures and completed runs, and is skipped
    // only when the folder could not be made. The open result is not checked, and QFile closes the
    // file when marker leaves scope.
    if (result.outcome != DictionarySplitResult::Outcome::FolderNotCreated) {
        QFile marker(QDir(dataFolder()).filePath(QStringLiteral("New File.dct")));
        marker.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    // The list is pointed at the dictionary folder for every outcome, even when that folder could
    // not be created.
    list->setPath(folder);
    list->setVisible(true);
    BusyPointer::setDefault();
}

}  // namespace tess
