/*
 * Runs the whiteboard's settings dialog. It lets the user pick a board colour from the named
 * table, with a live preview, and a folder for the boards, chosen through the drive and folder
 * lists or typed. Form_Load fills the controls from the stored settings and themes the dialog. The
 * change handlers keep the drive list, folder list, location text and Save button in step.
 * btnSAVE_Click checks or makes the folder, then writes the location, colour name and colour
 * number under one settings key and closes the dialog; Cancel and the close button leave the
 * settings as they were.
 */
#include "widgets/drawing/fwbd_SET.h"

#include "controls/uctl_BTN.h"
#include "controls/uctl_PAG.h"
#include "core/ProgramIcon.h"
#include "core/SettingsStore.h"
#include "core/mlib_FNT.h"
#include "core/MessageTable.h"
#include "core/mlib_FIL.h"
#include "core/mlib_MSG.h"
#include "dashboard/DialogSetup.h"
#include "forms/FileLists.h"
#include "platform/ProgramFolder.h"
#include "theme/DialogTheme.h"
#include "widgets/drawing/BoardColors.h"

#include <QDir>
#include <QFileInfo>

using namespace tess;

// Form_Load falls back to this when no location is stored, and btnSAVE_Click sets it along with
// the stored value.
QString fwbd_SET::BoardFolderLocation;

namespace {

const QString kTab = QStringLiteral("WhiteBoard Settings");

// All three settings, the folder location, the colour name and the colour number, live under this
// one key for the current user.
QString settingsKey() { return RegistryBaseKey() + QStringLiteral("fwbd_SET\\Details"); }

DesignTable makeDesign()
{
    // Controls naming picGEN as container are placed inside that picture box, so their left and
    // top are measured from its corner and not from the window's.
    DesignTable d{.window = {.caption = "", .clientWidth = 7245, .clientHeight = 6810, .captionless = true,
                             .showInTaskbar = false, .font = {"Tahoma", 8.25},
                             .defaultControl = "btnSAVE", .cancelControl = "btnCANCEL"}};
    auto& c = d.controls;
    c.push_back({.kind = Kind::Shape, .name = "shpSIDE", .width = 9615, .height = 135, .backStyle = 1, .borderStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lttTITLE", .left = -2400, .top = 120, .width = 1695, .height = 375,
                 .caption = "Whiteboard Settings", .font = FontDesign{"Trebuchet MS", 9.75, true}, .backStyle = 0});
    c.push_back({.kind = Kind::Custom, .name = "pagSETTINGS", .top = 120, .width = 7575, .height = 5640, .caption = kTab,
                 .create = uctl_PAG::create});
    c.push_back({.kind = Kind::Image, .name = "imgICON", .left = 120, .top = 120, .width = 195, .height = 195,
                 .stretch = true});
    c.push_back({.kind = Kind::Custom, .name = "picCLOSE", .left = 6480, .width = 645, .height = 255,
                 .create = uctl_BTN::create});
    c.push_back({.kind = Kind::PictureBox, .name = "picGEN", .top = 480, .width = 7245, .height = 5400, .borderStyle = 0});
    const FontDesign bold{"Tahoma", 8.25, true};
    c.push_back({.kind = Kind::Shape, .name = "shpBACK", .container = "picGEN", .left = 240, .top = 120, .width = 6765,
                 .height = 2415, .backStyle = 1});
    c.push_back({.kind = Kind::Label, .name = "lablSTYLES", .container = "picGEN", .left = 360, .top = 240,
                 .width = 1575, .height = 255, .caption = "Boards", .font = bold, .backStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lblBOARDCOLOR", .container = "picGEN", .left = 2040, .top = 240,
                 .width = 2895, .height = 255, .caption = "Whiteboard &background color:", .backStyle = 0});
    c.push_back({.kind = Kind::ListBox, .name = "lstBOARDCOLOR", .container = "picGEN", .left = 2040, .top = 540,
                 .width = 2295, .height = 1455, .tabIndex = 0});
    c.push_back({.kind = Kind::PictureBox, .name = "picBOARDCOLOR", .container = "picGEN", .left = 4500, .top = 540,
                 .width = 2295, .height = 1455});
    c.push_back({.kind = Kind::Label, .name = "lblNOTES", .container = "picGEN", .left = 2040, .top = 2040,
                 .width = 4815, .height = 450,
                 .caption = "* When you make a new board, the color will then change accordingly.", .backStyle = 0,
                 .wordWrap = true});
    c.push_back({.kind = Kind::Label, .name = "lablFILES", .container = "picGEN", .left = 360, .top = 2760,
                 .width = 1575, .height = 255, .caption = "Files", .font = bold, .backStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lblCHOOSE", .container = "picGEN", .left = 2040, .top = 2760,
                 .width = 2895, .height = 255, .caption = "Whiteboard &folder location:", .backStyle = 0});
    c.push_back({.kind = Kind::Custom, .name = "drvFOLDERS", .container = "picGEN", .left = 2040, .top = 3060,
                 .width = 2295, .height = 315, .tabIndex = 1, .create = DriveListBox::create});
    c.push_back({.kind = Kind::Custom, .name = "dirFOLDERS", .container = "picGEN", .left = 2040, .top = 3435,
                 .width = 4755, .height = 1335, .tabIndex = 2, .create = DirListBox::create});
    c.push_back({.kind = Kind::TextBox, .name = "txtLOCATION", .container = "picGEN", .left = 2040, .top = 4845,
                 .width = 4755, .height = 315, .tabIndex = 3});
    c.push_back({.kind = Kind::CommandButton, .name = "btnSAVE", .left = 3600, .top = 6180, .width = 1815,
                 .height = 375, .caption = "Save", .tabIndex = 4});
    c.push_back({.kind = Kind::CommandButton, .name = "btnCANCEL", .left = 5640, .top = 6180, .width = 1335,
                 .height = 375, .caption = "Cancel", .tabIndex = 5});
    return d;
}

const DesignTable& design()
{
    // Built once on first use and shared by every instance of the dialog.
    static const DesignTable table = makeDesign();
    return table;
}

}  // namespace

TESS_REGISTER_FORM(fwbd_SET)

fwbd_SET::fwbd_SET() : Form(QStringLiteral("fwbd_SET"), design()) {}

void fwbd_SET::connectEvents()
{
    on("btnSAVE", &CommandButton::Click, &fwbd_SET::btnSAVE_Click);
    // Closing by Cancel or by the close button unloads without writing anything, so the stored
    // settings stay as they were.
    on("btnCANCEL", &CommandButton::Click, [this] { Unload(); });
    on("picCLOSE", &Control::Click, [this] { Unload(); });
    on("lstBOARDCOLOR", &Control::Click, &fwbd_SET::lstBOARDCOLOR_Click);
    // A double-click on a colour saves and closes, just as the Save button does.
    on("lstBOARDCOLOR", &Control::DblClick, &fwbd_SET::btnSAVE_Click);
    on("txtLOCATION", &TextBox::Change, &fwbd_SET::txtLOCATION_Change);
    on("drvFOLDERS", &DriveListBox::Change, &fwbd_SET::drvFOLDERS_Change);
    on("dirFOLDERS", &DirListBox::Change, &fwbd_SET::dirFOLDERS_Change);
    DialogDragConnect(this);
}

void fwbd_SET::Form_Load()
{
    FormFontsApply(this);
    // The folder list starts in the program folder; a stored location that is no folder
    // leaves it there.
    auto* folders = control<DirListBox>("dirFOLDERS");
    // With no stored location, the default is the location saved earlier in this run, which is
    // empty at start.
    if (!folders->setPath(RegistryValueGet(Hive::CurrentUser, settingsKey(), QStringLiteral("Board Folder Location"),
                                           BoardFolderLocation)))
        folders->setPath(ProgramFolder::path());
    // The drive list follows the folder list, so the two agree even after the fallback to the
    // program folder.
    control<DriveListBox>("drvFOLDERS")->setDrive(folders->Path());
    QString location = folders->Path();
    if (!location.endsWith(QLatin1Char('/')))
        location += QLatin1Char('/');
    // A location saved as ".../wboard/wboard" reads as ".../wboard/wboard/" once the slash is
    // added, and this folds it to ".../wboard". A plain "/x" folder shows as "/x/".
    location.replace(QLatin1String("wboard/wboard/"), QLatin1String("wboard"));
    control<TextBox>("txtLOCATION")->setText(location);

    auto* colours = control<ListBox>("lstBOARDCOLOR");
    colours->Clear();
    const QStringList names = BoardColorNames();
    for (const QString& name : names)
        colours->AddItem(name);
    const QString stored = RegistryValueGet(Hive::CurrentUser, settingsKey(), QStringLiteral("board-Color-name"),
                                            QStringLiteral("Window"));
    // A name the table lacks (the first start's "vbWindowBackground") selects "Window".
    const qsizetype at = names.indexOf(stored);
    // The index falls back to the table's last name whenever the stored name is not found.
    colours->setListIndex(int(at >= 0 ? at : names.size() - 1));
    // Called by hand so that the preview shows the colour selected at load.
    lstBOARDCOLOR_Click();

    // The theme's panel colour colours both the page strip and the picGEN panel.
    const qint32 panel = DialogThemeApply(this).toInt();
    if (auto* strip = findControl<uctl_PAG>(QStringLiteral("pagSETTINGS")))
        strip->setColorTabPage(panel);
    control("picGEN")->setBackColor(panel);
    // The back shape copies the side shape's colour for its fill and its border, so this must run
    // after the theme has coloured the side shape.
    if (auto* side = findControl<Shape>(QStringLiteral("shpSIDE")))
        if (auto* back = findControl<Shape>(QStringLiteral("shpBACK"))) {
            back->setBackColor(side->BackColor());
            back->setBorderColor(side->BackColor());
        }
    // The tab strip takes the Save button's font name and size.
    DialogTabStripReady(this, control("btnSAVE")->FontName(), control("btnSAVE")->FontSize());
    control<Image>("imgICON")->setPicture(ProgramIcon().pixmap(16));
}

void fwbd_SET::lstBOARDCOLOR_Click()
{
    // The preview shows the colour number that BoardColorNumber gives for the selected name;
    // btnSAVE_Click stores that same number.
    control("picBOARDCOLOR")->setBackColor(BoardColorNumber(control<ListBox>("lstBOARDCOLOR")->Text()));
}

void fwbd_SET::drvFOLDERS_Change()
{
    // A file system that cannot be read leaves the folder list where it was.
    if (!control<DirListBox>("dirFOLDERS")->setPath(control<DriveListBox>("drvFOLDERS")->Drive()))
        control<DriveListBox>("drvFOLDERS")->setDrive(control<DirListBox>("dirFOLDERS")->Path());
}

void fwbd_SET::dirFOLDERS_Change()
{
    QString path = control<DirListBox>("dirFOLDERS")->Path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // Every folder chosen in the list proposes a "wboard" folder inside it: "/home/u" gives
    // "/home/u/wboard".
    control<TextBox>("txtLOCATION")->setText(path + QStringLiteral("wboard"));
}

void fwbd_SET::txtLOCATION_Change()
{
    // Save stays disabled while the location text is empty.
    control("btnSAVE")->setEnabled(!control<TextBox>("txtLOCATION")->Text().isEmpty());
}

void fwbd_SET::btnSAVE_Click()
{
    const QString location = control<TextBox>("txtLOCATION")->Text();
    // An empty location skips the folder step but still stores the colour.
    if (!location.isEmpty()) {
        // A location that is no folder and cannot be made one is reported and nothing is
        // stored: the dialog stays open for another choice.
        const QFileInfo folder(location);
        // QDir::mkdir makes only the last level of the path, so the save fails when a parent
        // folder is missing. An existing path that is not a folder fails at once.
        if (!folder.isDir() && (folder.exists() || !QDir().mkdir(location))) {
            MessageShow(kInformationFileWriteFailed,
                        FileProblemDetail(location, folder.exists() ? QStringLiteral("a file of that name is in the way")
                                                                    : QStringLiteral("the folder cannot be made there")),
                        this);
            return;
        }
        // The location is kept in memory for the rest of the run as well as stored.
        BoardFolderLocation = location;
        RegistryValueSet(Hive::CurrentUser, settingsKey(), QStringLiteral("Board Folder Location"), location);
    }
    // The name is what selects the list item at the next load.
    RegistryValueSet(Hive::CurrentUser, settingsKey(), QStringLiteral("board-Color-name"),
                     control<ListBox>("lstBOARDCOLOR")->Text());
    // The number is the preview's back colour, stored as decimal text.
    RegistryValueSet(Hive::CurrentUser, settingsKey(), QStringLiteral("board-Color-value"),
                     QString::number(control("picBOARDCOLOR")->BackColor()));
    // The dialog closes only after every value has been written.
    Unload();
}
