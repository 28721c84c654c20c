/*
 * Builds the captionless About dialog from a design table made once, then fills in at load what
 * depends on the run: the version in the user's locale, the rights line, the site address, theme
 * colours and icons. The one table kSocialImages drives both where the social images are placed
 * and which pictures they load. Every link click ends in LinkOpen. Fonts are applied first in
 * Form_Load and the title sizes, colours and tab strip setup follow, so these are not overridden.
 */
#include "dashboard/msys_ABT.h"

#include "controls/uctl_BTN.h"
#include "controls/uctl_PAG.h"
#include "core/ProgramIcon.h"
#include "core/ProgramValues.h"
#include "core/WindowBehaviour.h"
#include "core/mlib_FIL.h"
#include "core/mlib_FNT.h"
#include "dashboard/DialogSetup.h"
#include "dashboard/SocialPages.h"
#include "platform/SystemColors.h"
#include "theme/DialogTheme.h"

#include <QLocale>

namespace tess {
namespace {

// The title's sizes, used both in the design and again after FormFontsApply at load.
constexpr double kTitleBigSize = 36;
constexpr double kTitleSmallSize = 24;
constexpr qint32 kHighlight = SystemColors::constant(SystemColors::Highlight);

// The social images, by index, with their tooltips.
constexpr std::pair<int, const char*> kSocialImages[] = {
    {0, "Read my Facebook Page"}, {2, "View my LinkedIn Profile"}, {3, "View my comments on Twitter"}};

DesignTable makeDesign()
{
    const FontDesign text{"Tahoma", 8.25};
    const FontDesign link{"Tahoma", 8.25, false, false, true};
    DesignTable d{.window = {.caption = "", .clientWidth = 6495, .clientHeight = 5655, .captionless = true,
                             .showInTaskbar = false, .font = text, .defaultControl = "btnCLOSE",
                             .cancelControl = "btnCLOSE"}};
    auto& c = d.controls;
    c.push_back({.kind = Kind::Shape, .name = "shpSIDE", .left = 0, .top = 0, .width = 9615, .height = 135,
                 .backStyle = 1, .borderStyle = 0});
    // Starts left of the client area, at -2400 twips; its caption is set at load.
    c.push_back({.kind = Kind::Label, .name = "lttTITLE", .left = -2400, .top = 120, .width = 2175, .height = 375,
                 .font = FontDesign{"Trebuchet MS", 9.75, true}, .backStyle = 0});
    c.push_back({.kind = Kind::Custom, .name = "pagSETTINGS", .left = 0, .top = 120, .width = 6855, .height = 4920,
                 .caption = "About Tessarine", .create = uctl_PAG::create});
    c.push_back({.kind = Kind::Image, .name = "imgICON", .left = 120, .top = 120, .width = 195, .height = 195,
                 .stretch = true});
    c.push_back({.kind = Kind::Custom, .name = "picCLOSE", .width = 645, .height = 255, .create = uctl_BTN::create});

    c.push_back({.kind = Kind::PictureBox, .name = "picDETAILS", .left = 120, .top = 570, .width = 6255,
                 .height = 4350, .borderStyle = 0});
    c.push_back({.kind = Kind::Image, .name = "imgICONMAIN", .container = "picDETAILS", .left = 240, .top = 300,
                 .width = 720, .height = 720, .stretch = true});
    c.push_back({.kind = Kind::Label, .name = "lttllTITLE1", .container = "picDETAILS", .left = 1020, .top = 135,
                 .width = 1860, .height = 870, .caption = "Tess", .font = FontDesign{"Trebuchet MS", kTitleBigSize, true},
                 .backStyle = 0, .alignment = 1});
    c.push_back({.kind = Kind::Label, .name = "lttllTITLE2", .container = "picDETAILS", .left = 2880, .top = 375,
                 .width = 3135, .height = 600, .caption = "arine",
                 .font = FontDesign{"Trebuchet MS", kTitleSmallSize, true}, .backStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lblVERSION", .container = "picDETAILS", .left = 1140, .top = 1035,
                 .width = 4815, .height = 255, .font = text, .backStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lblCOPYRIGHT", .container = "picDETAILS", .left = 1140, .top = 1290,
                 .width = 4815, .height = 255, .font = text, .backStyle = 0});
    c.push_back({.kind = Kind::Line, .name = "lneSEP", .container = "picDETAILS", .x1 = 240, .y1 = 1740, .x2 = 6015,
                 .y2 = 1740, .borderColor = SystemColors::constant(SystemColors::ButtonShadow)});
    c.push_back({.kind = Kind::Label, .name = "lblCREATED", .container = "picDETAILS", .left = 240, .top = 1935,
                 .width = 5775, .height = 255, .caption = AuthorLine(), .font = text, .backStyle = 0,
                 .alignment = 2});
    c.push_back({.kind = Kind::Label, .name = "lablCREDIT", .container = "picDETAILS", .left = 240, .top = 2355,
                 .width = 5775, .height = 255, .caption = "Credit:", .font = FontDesign{"Tahoma", 8.25, true},
                 .backStyle = 0, .alignment = 2});
    // QStringList::value gives an empty caption for any index past the list's end, so fewer than
    // three addresses leave blank links.
    const QStringList suppliers = IconSupplierAddresses();
    for (int i = 0; i < 3; ++i)
        c.push_back({.kind = Kind::Label, .name = "lbhLINK", .index = i, .container = "picDETAILS", .left = 1080,
                     .top = 2640.0 + i * 255, .width = 4095, .height = 255, .caption = suppliers.value(i),
                     .font = link, .foreColor = kHighlight, .backStyle = 0, .alignment = 2,
                     .toolTip = "Get great free icons"});
    c.push_back({.kind = Kind::Label, .name = "lbhWEBSITE", .container = "picDETAILS", .left = 1080, .top = 3480,
                 .width = 4095, .height = 255, .font = link, .foreColor = kHighlight, .backStyle = 0,
                 .alignment = 2, .toolTip = "View the Tessarine Website"});
    // Each image starts 720 twips after the last, so the three 480-wide images sit at 2160, 2880
    // and 3600 with 240 between them.
    double left = 2160;
    for (const auto& [index, tip] : kSocialImages) {
        c.push_back({.kind = Kind::Image, .name = "imgSOCIAL", .index = index, .container = "picDETAILS",
                     .left = left, .top = 3780, .width = 480, .height = 480, .toolTip = tip, .stretch = true});
        left += 720;
    }

    c.push_back({.kind = Kind::CommandButton, .name = "btnCLOSE", .left = 4920, .top = 5160, .width = 1335,
                 .height = 375, .caption = "&Close", .tabIndex = 0});
    return d;
}

const DesignTable& design()
{
    static const DesignTable table = makeDesign();
    return table;
}

}  // namespace

TESS_REGISTER_FORM(msys_ABT)

msys_ABT::msys_ABT() : Form(QStringLiteral("msys_ABT"), design()) {}

void msys_ABT::connectEvents()
{
    on("btnCLOSE", &CommandButton::Click, &msys_ABT::btnCLOSE_Click);
    on("picCLOSE", &Control::Click, &msys_ABT::picCLOSE_Click);
    onArray("lbhLINK", &Label::Click, &msys_ABT::lbhLINK_Click);
    on("lbhWEBSITE", &Label::Click, &msys_ABT::lbhWEBSITE_Click);
    onArray("imgSOCIAL", &Image::Click, &msys_ABT::imgSOCIAL_Click);
    DialogDragConnect(this);
    HandCursorConnect(this, {"lbhLINK", "lbhWEBSITE", "imgSOCIAL"});
}

void msys_ABT::Form_Load()
{
    FormFontsApply(this);
    // The theme's panel colour, shared by the tab page and the details panel.
    const qint32 panel = DialogThemeApply(this).toInt();
    if (auto* strip = findControl<uctl_PAG>(QStringLiteral("pagSETTINGS")))
        strip->setColorTabPage(panel);

    control<Label>("lbhWEBSITE")->setCaption(SiteAddress);
    control<Label>("lblCOPYRIGHT")->setCaption(RightsLine);
    // The version in the user's number format (a decimal comma where the locale has one).
    QLocale locale;
    // Without group separators, a version of 1000 or more is not split into groups; 'g' with 15
    // digits drops trailing zeros, so 2.10 shows as 2.1.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    control<Label>("lblVERSION")->setCaption(QStringLiteral("Version: ") + locale.toString(ProgramVersion, 'g', 15));
    control("picDETAILS")->setBackColor(panel);

    // The title keeps its large letters whatever the UI font; its first part takes the
    // side bar's colour.
    control("lttllTITLE1")->setFontSize(kTitleBigSize);
    control("lttllTITLE2")->setFontSize(kTitleSmallSize);
    // Read after the theme is applied, so the first part of the title takes the side bar's colour
    // at that moment; without shpSIDE it keeps its own colour.
    if (Control* side = findControl(QStringLiteral("shpSIDE")))
        control("lttllTITLE1")->setForeColor(side->BackColor());

    const QIcon icon = ProgramIcon();
    // 48- and 16-pixel images from the program icon, stretched into the 720- and 195-twip boxes.
    control<Image>("imgICONMAIN")->setPicture(icon.pixmap(48));
    control<Image>("imgICON")->setPicture(icon.pixmap(16));
    for (const auto& [index, tip] : kSocialImages) {
        Q_UNUSED(tip)
        control<Image>("imgSOCIAL", index)->setPicture(SocialPicture(*SocialPageOfImage(index)));
    }
    control<Label>("lttTITLE")->setCaption(QStringLiteral("About Tessarine"));

    Control* version = control("lblVERSION");
    // Called last, with the version label's font as it stands after FormFontsApply.
    DialogTabStripReady(this, version->FontName(), version->FontSize());
}

// Every link goes through here, passing the dialog's window id as decimal text.
void msys_ABT::LinkOpen(const QString& address) { WebLinkOpen(QString::number(winId()), QString(), address); }

// The address opened is the label's own caption, so it is exactly what the user sees.
void msys_ABT::lbhLINK_Click(int index) { LinkOpen(control<Label>("lbhLINK", index)->Caption()); }

void msys_ABT::lbhWEBSITE_Click() { LinkOpen(SiteAddress); }

void msys_ABT::imgSOCIAL_Click(int index)
{
    // An index with no page opens nothing.
    if (const std::optional<SocialPage> page = SocialPageOfImage(index))
        LinkOpen(SocialPageAddress(*page));
}

void msys_ABT::Form_MouseMove(int button, int shift, double x, double y)
{
    // Any mouse move over the form body is passed to FormDragStart with its button state.
    Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y)
    FormDragStart(this, button);
}

}  // namespace tess
