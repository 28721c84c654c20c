/*
 * Builds and runs an icon-picking dialog. A design table, built once, lays out a seven-tab strip
 * above a list view. At each load, each tab's image list is read from its resource folder in
 * Categories() order, so tab n (1-based) matches m_lists[n-1]. A tab click refills the list from
 * the matching image list. Insert or a double click takes the selected item of the active tab,
 * sets the calendar form's strTOOL to "ICON", puts the picture into the store form's
 * picFOREGROUND, calls CalMergeFloat on the calendar and unloads.
 */
#include "widgets/drawing/fcln_INS.h"

#include "controls/uctl_BTN.h"
#include "controls/uctl_PAG.h"
#include "core/ListFunctions.h"
#include "core/WindowBehaviour.h"
#include "core/mlib_FNT.h"
#include "dashboard/DialogSetup.h"
#include "forms/ListView.h"
#include "platform/SystemColors.h"
#include "theme/DialogTheme.h"

using namespace tess;

namespace {

// The window has no caption and closes through picCLOSE; btnSAVE and btnCANCEL are named as its
// default and cancel controls.
DesignTable makeDesign()
{
    // 765 twips wider than first drawn: in the desktop's UI fonts (up to 10 points) the
    // seven tabs reach past where the close button stood, over the top of "Work".
    DesignTable d{.window = {.caption = "", .clientWidth = 8700, .clientHeight = 5115, .captionless = true,
                             .showInTaskbar = false, .backColor = SystemColors::constant(SystemColors::Window),
                             .font = {"Tahoma", 8.25}, .defaultControl = "btnSAVE", .cancelControl = "btnCANCEL"}};
    auto& c = d.controls;
    c.push_back({.kind = Kind::Shape, .name = "shpSIDE", .left = 0, .top = 0, .width = 9615, .height = 135,
                 .backStyle = 1, .borderStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lttTITLE", .left = -2400, .top = 120, .width = 1695, .height = 375,
                 .caption = "Insert Icon", .font = FontDesign{"Trebuchet MS", 9.75, true}, .backStyle = 0});
    // The captions are in the same order as Categories(): btnSAVE_Click turns the active tab into
    // an index into m_lists, so the two orders must stay equal.
    c.push_back({.kind = Kind::Custom, .name = "pagSETTINGS", .left = 0, .top = 120, .width = 9060, .height = 4335,
                 .caption = "Family,Food,Hobbies,Places,Status,Weather,Work", .create = uctl_PAG::create});
    c.push_back({.kind = Kind::Image, .name = "imgICON", .left = 120, .top = 120, .width = 195, .height = 195,
                 .stretch = true});
    c.push_back({.kind = Kind::Custom, .name = "picCLOSE", .left = 7965, .top = 0, .width = 645, .height = 255,
                 .create = uctl_BTN::create});

    c.push_back({.kind = Kind::PictureBox, .name = "picGEN", .left = 0, .top = 480, .width = 8700, .height = 3855,
                 .borderStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lablDATEPRE", .container = "picGEN", .left = 360, .top = 240,
                 .width = 1575, .height = 255, .caption = "Icons", .font = FontDesign{"Tahoma", 8.25, true},
                 .backStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lablAREA", .container = "picGEN", .left = 600, .top = 600,
                 .width = 1575, .height = 255, .caption = "I&cons List:", .backStyle = 0});
    // Tab index 0 makes the list the first focus stop, ahead of Insert (1) and Cancel (2).
    c.push_back({.kind = Kind::Custom, .name = "lvwICONS", .container = "picGEN", .left = 600, .top = 900,
                 .width = 7740, .height = 2775, .tabIndex = 0, .create = ListView::create});

    c.push_back({.kind = Kind::CommandButton, .name = "btnSAVE", .left = 5325, .top = 4560, .width = 1455,
                 .height = 375, .caption = "&Insert", .tabIndex = 1});
    c.push_back({.kind = Kind::CommandButton, .name = "btnCANCEL", .left = 7005, .top = 4560, .width = 1335,
                 .height = 375, .caption = "Cancel", .tabIndex = 2});
    return d;
}

const DesignTable& design()
{
    // The table is built on the first call and shared by every instance of the dialog.
    static const DesignTable table = makeDesign();
    return table;
}

}  // namespace

TESS_REGISTER_FORM(fcln_INS)

fcln_INS::fcln_INS() : Form(QStringLiteral("fcln_INS"), design()) {}

const std::array<const char*, 7>& fcln_INS::Categories()
{
    // Position is the tab number minus one, for this array and m_lists alike.
    static const std::array<const char*, 7> names{"Family", "Food", "Hobbies", "Places", "Status", "Weather", "Work"};
    return names;
}

// The category name is appended unchanged, e.g. "Food" gives ":/icons/calendar/Food".
QString fcln_INS::CategoryFolder(const QString& category) { return QStringLiteral(":/icons/calendar/") + category; }

ListView* fcln_INS::iconList() { return control<ListView>(QStringLiteral("lvwICONS")); }

void fcln_INS::connectEvents()
{
    on("pagSETTINGS", &uctl_PAG::Click, &fcln_INS::pagSETTINGS_Click);
    on("btnSAVE", &CommandButton::Click, &fcln_INS::btnSAVE_Click);
    // A double click runs the same handler as Insert, so it passes the same guard when nothing is
    // selected.
    on("lvwICONS", &ListView::DblClick, &fcln_INS::btnSAVE_Click);
    on("lvwICONS", &ListView::SelectionChange, &fcln_INS::insertEnable);
    on("btnCANCEL", &CommandButton::Click, [this] { Unload(); });
    on("picCLOSE", &Control::Click, [this] { Unload(); });
    // A press on the tab strip drags the dialog, as a move over its title does.
    on("pagSETTINGS", &uctl_PAG::MouseDown,
       [this](int button, int, double, double, const QString&) { FormDragStart(this, button); });
    on("lttTITLE", &Control::MouseMove, [this](int button, int, double, double) { FormDragStart(this, button); });
}

void fcln_INS::Form_Load()
{
    FormFontsApply(this);
    // The theme's panel colour goes to the tab pages and to picGEN alike, so the page and the
    // panel on it match.
    const qint32 panel = DialogThemeApply(this).toInt();
    if (auto* strip = findControl<uctl_PAG>(QStringLiteral("pagSETTINGS")))
        strip->setColorTabPage(panel);
    control("picGEN")->setBackColor(panel);
    const Control* cancel = control("btnCANCEL");
    DialogTabStripReady(this, cancel->FontName(), cancel->FontSize());
    // Without the calendar form, imgICON stays empty.
    if (Form* calendar = Form::byName(QStringLiteral("fcln_IDX")))
        control<Image>("imgICON")->setPicture(calendar->windowIcon().pixmap(16));
    // The lists are read again at every load.
    for (std::size_t tab = 0; tab < m_lists.size(); ++tab)
        m_lists[tab] = ImageListLoad(CategoryFolder(QString::fromLatin1(Categories()[tab])));
    // Fills the list with the Family icons at every load.
    pagSETTINGS_Click(QStringLiteral("Family"));
}

void fcln_INS::pagSETTINGS_Click(const QString& caption)
{
    ListView* list = iconList();
    // The list is cleared first; the captions differ, so at most one category fills it. An unknown
    // caption leaves it empty, and insertEnable then disables Insert.
    list->ListItemsClear();
    for (std::size_t tab = 0; tab < m_lists.size(); ++tab)
        if (caption == QLatin1String(Categories()[tab]))
            IconListFill(m_lists[tab], list);
    insertEnable();
}

// SelectedIndex counts from 1 and gives 0 for no selection, so Insert is enabled only with an item
// selected.
void fcln_INS::insertEnable() { control("btnSAVE")->setEnabled(iconList()->SelectedIndex() > 0); }

void fcln_INS::btnSAVE_Click()
{
    const int item = iconList()->SelectedIndex();
    const int tab = control<uctl_PAG>("pagSETTINGS")->ActiveTab();
    // Both indices are 1-based. For example, tab 2 (Food) holding 12 icons accepts items 1 to 12
    // and takes m_lists[1][item - 1]. No selection, a tab outside 1 to 7 or an item past the list
    // returns with nothing changed.
    if (item <= 0 || tab < 1 || tab > int(m_lists.size()) || item > m_lists[std::size_t(tab - 1)].size())
        return;
    Form* calendar = Form::byName(QStringLiteral("fcln_IDX"));
    if (calendar)
        calendar->setProperty("strTOOL", QStringLiteral("ICON"));
    Form* store = Form::byName(QStringLiteral("mdb_STR"));
    if (auto* foreground = store ? store->findControl<PictureBox>(QStringLiteral("picFOREGROUND")) : nullptr)
        foreground->setPicture(m_lists[std::size_t(tab - 1)][item - 1].picture);
    callByName(calendar, "CalMergeFloat");
    // The dialog closes once the icon has been handed over.
    Unload();
}

void fcln_INS::Form_MouseDown(int button, int shift, double x, double y)
{
    // A press on the form's own background also drags the dialog; only the button is used.
    Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y)
    FormDragStart(this, button);
}
