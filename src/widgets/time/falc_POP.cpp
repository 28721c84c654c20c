#include "widgets/time/falc_POP.h"

#include "controls/uctl_BTN.h"
#include "core/ProgramIcon.h"
#include "core/WindowBehaviour.h"
#include "dashboard/DialogSetup.h"
#include "forms/ModalReturn.h"
#include "forms/WindowPlace.h"
#include "theme/ColorBlend.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSettings.h"
#include "theme/ThemeSetters.h"
#include "theme/WidgetTheme.h"

using namespace tess;

namespace {

DesignTable makeDesign()
{
    DesignTable d{.window = {.caption = "", .clientWidth = 6510, .clientHeight = 3285, .captionless = true,
                             .showInTaskbar = true, .font = {"Tahoma", 8.25},
                             .defaultControl = "btnEDIT", .cancelControl = "btnDISMISS"}};
    auto& c = d.controls;
    const QString box = QStringLiteral("pfrBOX");
    c.push_back({.kind = Kind::PictureBox, .name = box, .left = 1, .top = 15, .width = 6495, .height = 3255,
                 .borderStyle = 0});
    c.push_back({.kind = Kind::Shape, .name = "shpSIDE", .container = box, .left = -135, .top = -45, .width = 1635,
                 .height = 4155, .borderStyle = 1, .fillStyle = 0});
    c.push_back({.kind = Kind::Image, .name = "imgICON", .container = box, .left = 360, .top = 300, .width = 720,
                 .height = 720, .stretch = true});
    c.push_back({.kind = Kind::Label, .name = "lablALARMC", .container = box, .left = 1680, .top = 180,
                 .width = 1005, .height = 270, .caption = "Alarm Call!", .font = FontDesign{"Tahoma", 11.25},
                 .backStyle = 0, .autoSize = true});
    c.push_back({.kind = Kind::Label, .name = "lttTITLE", .container = box, .left = 1665, .top = 540, .width = 1500,
                 .height = 435, .font = FontDesign{"Tahoma", 18, true}, .backStyle = 0, .autoSize = true});
    c.push_back({.kind = Kind::Line, .name = "lneSEP01", .container = box, .x1 = 1620, .y1 = 1080, .x2 = 6120,
                 .y2 = 1080});
    c.push_back({.kind = Kind::Label, .name = "lablMESSAGE", .container = box, .left = 1665, .top = 1260,
                 .width = 4605, .height = 1320, .font = FontDesign{"Tahoma", 13}, .backStyle = 0, .wordWrap = true});
    c.push_back({.kind = Kind::CommandButton, .name = "btnEDIT", .container = box, .left = 1710, .top = 2700,
                 .width = 1320, .height = 375, .caption = "&Edit Alarm...", .tabIndex = 0});
    c.push_back({.kind = Kind::CommandButton, .name = "btnDISMISS", .container = box, .left = 3240, .top = 2700,
                 .width = 1725, .height = 375, .caption = "&Close", .tabIndex = 1});
    c.push_back({.kind = Kind::Custom, .name = "picCLOSE", .container = box, .left = 6030, .top = 0, .width = 645,
                 .height = 255, .create = uctl_BTN::create});
    return d;
}

const DesignTable& design()
{
    static const DesignTable table = makeDesign();
    return table;
}

// What the pop-up takes from the clock: its back colour and the font name and text colour
// of its face. An open clock is read by name; a closed one is not loaded for it, since it
// would show the theme's colours, which are taken directly instead.
struct ClockLooks {
    qint32 back;
    QString font;
    qint32 text;
};

ClockLooks clockLooks()
{
    ClockLooks looks{ThemeSettings.MainColor, ThemeSettings.PanelFont, ThemeSettings.PanelColor};
    Form* clock = FormRegistry::existing(QStringLiteral("falc_IDX"));
    if (!clock || !clock->isLoaded())
        return looks;
    looks.back = clock->BackColor();
    if (Control* face = clock->findControl(QStringLiteral("lblPANECLOCK"))) {
        looks.font = face->FontName();
        looks.text = face->ForeColor();
    }
    return looks;
}

}  // namespace

TESS_REGISTER_FORM(falc_POP)

falc_POP::falc_POP() : Form(QStringLiteral("falc_POP"), design()) {}

void falc_POP::connectEvents()
{
    on("btnEDIT", &CommandButton::Click, &falc_POP::btnEDIT_Click);
    on("btnDISMISS", &CommandButton::Click, &falc_POP::btnDISMISS_Click);
    on("picCLOSE", &Control::Click, &falc_POP::picCLOSE_Click);
    for (const char* name : {"lablMESSAGE", "lttTITLE", "pfrBOX"})
        on(QString::fromLatin1(name), &Control::MouseMove, &falc_POP::dragMouseMove);
}

void falc_POP::AlarmShow(const QString& time, const QString& message)
{
    control<Label>("lablMESSAGE")->setCaption(message);
    control<Label>("lttTITLE")->setCaption(time);
    // The pop-up comes over the window the user is at and belongs to it: closed, it gives
    // that window the keys back (over a modal dialog, the pop-up is that dialog's).
    if (auto* opener = qobject_cast<Form*>(ModalOpener()); opener != this)
        m_owner = opener;
    // The keys the user is typing in another window of ours stay there: the pop-up comes
    // on top unasked, on the taskbar and asking for attention; a click on it, the taskbar or
    // the window manager's switch key activates it. Its looks follow the clock's now, as it
    // may not be activated.
    popupThemeApply();
    // Each time it comes it stands in the middle of the screen, whatever window the user is
    // at; shown already (and maybe moved by the user), a later alarm leaves it in place.
    if (!isVisible())
        WindowPlaceOnScreen(this, m_owner);
    ShowUnasked(m_owner);
    FormOnTopSet(this, true);
}

void falc_POP::Form_Load() { popupThemeApply(); }

void falc_POP::Form_Activate() { popupThemeApply(); }

void falc_POP::popupThemeApply()
{
    const ClockLooks clock = clockLooks();
    const qint32 window = kThemeWindowBack;
    FormOpacitySet(this, ThemeSettings.MainOpacity);
    const qint32 back = ColorBlend(kThemeDarkGrey, clock.back, 20);
    if (BackColor() != back)
        setBackColor(back);
    auto* side = control<Shape>("shpSIDE");
    if (side->FillColor() != clock.back)
        side->setFillColor(clock.back);
    BorderColorUpdate(side, back);
    BorderColorUpdate(control<Line>("lneSEP01"), back);
    for (const char* name : {"lttTITLE", "lablMESSAGE"})
        if (control(name)->FontName() != clock.font)
            control(name)->setFontName(clock.font);
    for (const char* name : {"lttTITLE", "lablALARMC", "lablMESSAGE"})
        ForeColorUpdate(control(name), clock.text);
    control("lttTITLE")->setFontSize(18);
    control("lablMESSAGE")->setFontSize(13);
    control<Image>("imgICON")->setPicture(ProgramIcon().pixmap(48));
    PictureGradientFill(control<PictureBox>("pfrBOX"), 45, ColorBlend(window, clock.back, 30),
                        ColorBlend(window, clock.back, 240));
    BackColorUpdate(control("btnEDIT"), ColorBlend(window, clock.back, 100));
    BackColorUpdate(control("btnDISMISS"), ColorBlend(window, clock.back, 160));
    FormOnTopSet(this, true);
}

void falc_POP::btnEDIT_Click()
{
    // The editor stands where the pop-up stood: above the window it came over, also when
    // that is a modal dialog or a widget kept on top.
    if (Form* editor = Form::byName(QStringLiteral("falc_ALM")))
        editor->Show(Modeless, m_owner);
    Unload();
}

void falc_POP::Form_MouseDown(int button, int shift, double x, double y) { dragMouseMove(button, shift, x, y); }

void falc_POP::dragMouseMove(int button, int shift, double x, double y)
{
    Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y)
    FormDragStart(this, button);
}
