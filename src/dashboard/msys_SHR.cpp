/*
 * Builds the captionless share dialog from a design table made once, then adapts it at load. After
 * fonts and the theme are applied, StepsPlace reflows the five step labels to their wrapped
 * heights. It pushes the Facebook box, its caption and the Close button down, growing the panels
 * and the window as needed. The box and its caption both open the same page through
 * lablFBCLICK_Click.
 */
#include "dashboard/msys_SHR.h"

#include "controls/uctl_BTN.h"
#include "controls/uctl_PAG.h"
#include "core/ProgramIcon.h"
#include "core/WindowBehaviour.h"
#include "core/mlib_FIL.h"
#include "core/mlib_FNT.h"
#include "dashboard/DialogSetup.h"
#include "dashboard/SocialPages.h"
#include "platform/SystemColors.h"
#include "theme/DialogTheme.h"

#include <algorithm>

namespace tess {
namespace {

constexpr qint32 kFacebookBoxColor = 15450019;  // red 163, green 191, blue 235
// The steps' column inside pfrMAIN: first top, distance between one-line steps, and the
// least space left above the Facebook box.
constexpr double kStepsTop = 3360;
constexpr double kStepPitch = 240;
constexpr double kStepsGap = 120;
constexpr double kFacebookBoxTop = 4920;
// Space below the Close button.
constexpr double kBottomMargin = 90;

const QString kNotes = QStringLiteral(
    "It would be great if we share our themes. Its a good inspiration to others to see how we all use them. "
    "Thank you for sharing yours!");

// Five steps, one per lblHOWSHARE label; the loop in makeDesign reads exactly five.
constexpr const char* kSteps[] = {
    "1. Press the 'Print Screen' button on your keyboard.",
    "2. Open your Image Editing Software (e.g. MS Paint, PhotoShop, etc.)",
    "3. Paste into a new image. Save as jpg.",
    "4. Login to Facebook  and open my page (link is above for my page).",
    "5. Insert image into new post. Thank you.",
};

DesignTable makeDesign()
{
    const FontDesign text{"Tahoma", 8.25};
    const FontDesign bold{"Tahoma", 8.25, true};
    DesignTable d{.window = {.caption = "", .clientWidth = 6015, .clientHeight = 6855, .captionless = true,
                             .showInTaskbar = false, .backColor = SystemColors::constant(SystemColors::Window),
                             .font = text, .defaultControl = "btnCLOSE", .cancelControl = "btnCLOSE"}};
    auto& c = d.controls;
    c.push_back({.kind = Kind::Shape, .name = "shpSIDE", .left = 0, .top = 0, .width = 9615, .height = 135,
                 .backStyle = 1, .borderStyle = 0});
    // Placed above the client area, at -1080 twips.
    c.push_back({.kind = Kind::Label, .name = "lttTITLE", .left = 360, .top = -1080, .width = 3975, .height = 375,
                 .caption = "Share Your Desktop On Facebook!", .font = FontDesign{"Trebuchet MS", 9.75, true},
                 .backStyle = 0});
    c.push_back({.kind = Kind::Custom, .name = "pagSETTINGS", .left = 0, .top = 120, .width = 6375, .height = 6150,
                 .caption = "Share Your Tessarine Desktop", .create = uctl_PAG::create});
    // Index 1 of imgSOCIAL, which is loaded with the 16-pixel program icon at load.
    c.push_back({.kind = Kind::Image, .name = "imgSOCIAL", .index = 1, .left = 120, .top = 120, .width = 195,
                 .height = 195, .toolTip = "Read my Facebook Page", .stretch = true});
    c.push_back({.kind = Kind::Custom, .name = "picCLOSE", .width = 645, .height = 255, .create = uctl_BTN::create});

    c.push_back({.kind = Kind::PictureBox, .name = "pfrMAIN", .left = 120, .top = 450, .width = 5775, .height = 5790,
                 .borderStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lablNOTES", .container = "pfrMAIN", .left = 600, .top = 240,
                 .width = 4395, .height = 1020, .caption = kNotes, .font = bold, .backStyle = 0, .alignment = 2,
                 .wordWrap = true});
    c.push_back({.kind = Kind::Image, .name = "imgPREV", .container = "pfrMAIN", .left = 1200, .top = 1260,
                 .width = 3315, .height = 1635, .stretch = true, .picture = ":/pictures/desktop.jpg"});
    c.push_back({.kind = Kind::Label, .name = "lablHOW", .container = "pfrMAIN", .left = 2160, .top = 3000,
                 .width = 1695, .height = 255, .caption = "How to share:", .font = bold, .backStyle = 0});
    // Design tops run 3360, 3600 and so on to 4320, 240 apart, though each label is 495 tall;
    // StepsPlace sets the final tops.
    for (int i = 0; i < 5; ++i)
        c.push_back({.kind = Kind::Label, .name = "lblHOWSHARE", .index = i, .container = "pfrMAIN", .left = 300,
                     .top = kStepsTop + i * kStepPitch, .width = 5295, .height = 495, .caption = kSteps[i], .font = text,
                     .backStyle = 0});
    c.push_back({.kind = Kind::Label, .name = "lablFBCLICK", .container = "pfrMAIN", .left = 1680, .top = kFacebookBoxTop,
                 .width = 2475, .height = 855, .backColor = kFacebookBoxColor, .backStyle = 1, .borderStyle = 1,
                 .tabStop = true});
    // Its top, 5160, lies inside the box's span from 4920 to 5775, and StepsPlace moves both by
    // the same shift.
    c.push_back({.kind = Kind::Label, .name = "lblFB", .container = "pfrMAIN", .left = 1920, .top = 5160,
                 .width = 1875, .height = 675, .caption = "Click to view my Facebook Page", .font = text,
                 .backStyle = 0, .alignment = 2, .wordWrap = true});

    c.push_back({.kind = Kind::CommandButton, .name = "btnCLOSE", .left = 4560, .top = 6390, .width = 1335,
                 .height = 375, .caption = "&Close", .tabIndex = 0});
    return d;
}

const DesignTable& design()
{
    static const DesignTable table = makeDesign();
    return table;
}

}  // namespace

TESS_REGISTER_FORM(msys_SHR)

msys_SHR::msys_SHR() : Form(QStringLiteral("msys_SHR"), design()) {}

void msys_SHR::connectEvents()
{
    on("btnCLOSE", &CommandButton::Click, &msys_SHR::btnCLOSE_Click);
    on("picCLOSE", &Control::Click, &msys_SHR::picCLOSE_Click);
    on("lablFBCLICK", &Label::Click, &msys_SHR::lablFBCLICK_Click);
    on("lblFB", &Label::Click, &msys_SHR::lblFB_Click);
    DialogDragConnect(this);
    HandCursorConnect(this, {"lablFBCLICK", "lblFB"});
}

void msys_SHR::Form_Load()
{
    control<Label>("lablNOTES")->setCaption(kNotes);
    FormFontsApply(this);
    control<Image>("imgSOCIAL", 1)->setPicture(ProgramIcon().pixmap(16));
    const qint32 panel = DialogThemeApply(this).toInt();
    if (auto* strip = findControl<uctl_PAG>(QStringLiteral("pagSETTINGS")))
        strip->setColorTabPage(panel);
    control("pfrMAIN")->setBackColor(panel);
    // Runs after FormFontsApply, because the wrapped heights depend on the UI font, and before
    // DialogTabStripReady.
    StepsPlace();
    Control* caption = control("lblFB");
    DialogTabStripReady(this, caption->FontName(), caption->FontSize());
}

void msys_SHR::StepsPlace()
{
    // A step too long for one line in the UI font wraps, and what lies below moves down,
    // the window growing to hold it, so no step and no button is cut off.
    double top = kStepsTop;
    for (Label* step : controls<Label>("lblHOWSHARE")) {
        step->setWordWrap(true);
        // Each label wraps at its fixed width and autosizes to its text, so its height follows the
        // number of lines it takes.
        step->setAutoSize(true);
        step->setTop(top);
        // One-line steps keep the 240 pitch, while a taller step pushes the next one down by its
        // own height. Five one-line steps end at 3360 + 5 * 240 = 4560.
        top += std::max(kStepPitch, step->Height());
    }
    // With the 4560 above, 4560 + 120 - 4920 is negative and nothing moves. If two steps take 480
    // each, the steps end at 5040, giving a shift of 240.
    const double shift = std::max(0.0, top + kStepsGap - kFacebookBoxTop);
    if (shift > 0) {
        for (const char* name : {"lablFBCLICK", "lblFB", "btnCLOSE"}) {
            Control* c = control(name);
            c->setTop(c->Top() + shift);
        }
        // The panel and the tab page grow by the same shift, so the moved controls stay inside
        // them.
        for (const char* name : {"pfrMAIN", "pagSETTINGS"}) {
            Control* c = control(name);
            c->setHeight(c->Height() + shift);
        }
    }
    // A large UI font also makes the Close button taller.
    const Control* button = control("btnCLOSE");
    // How far the Close button and its margin reach past the client height. After a 240 shift the
    // button's top is 6630, and 6630 + 375 + 90 - 6855 = 240 twips are missing.
    const double missing = button->Top() + button->Height() + kBottomMargin - ScaleHeight();
    if (missing > 0)
        setHeight(Height() + missing);
}

void msys_SHR::lablFBCLICK_Click()
{
    // The page opened is chosen by SocialPage::Facebook, not by any caption shown.
    WebLinkOpen(QString::number(winId()), QString(), SocialPageAddress(SocialPage::Facebook));
}

void msys_SHR::Form_MouseMove(int button, int shift, double x, double y)
{
    // Any mouse move over the form body is passed to FormDragStart with its button state.
    Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y)
    FormDragStart(this, button);
}

}  // namespace tess
