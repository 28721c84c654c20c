/*
 * Builds the design table of the frame that every widget window carries, and the base window class
 * that ties that frame to dragging, resizing, the stretch toggle and the theme. Each widget design
 * starts from WidgetFrameDesign or WidgetFrameDesignNested. Loading and resizing run WidgetLayout
 * before WidgetThemeApply, so the gradients are painted into boxes that already have their final
 * size. Activation only records the window's name and applies the theme again. Every call finds
 * the frame's controls by name, and WidgetLayout skips any that the design lacks.
 */
#include "theme/WidgetForm.h"

#include "core/ProgramValues.h"
#include "core/WindowBehaviour.h"
#include "core/WindowPlacement.h"
#include "platform/Twips.h"
#include "theme/BarButtonLooks.h"
#include "theme/ColorBlend.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSetters.h"
#include "theme/WidgetFrameLayout.h"
#include "theme/WidgetTheme.h"

#include <QCursor>

namespace tess {
namespace {

// The dashboard, a higher layer, is reached by name.
const QString kDashboard = QStringLiteral("mdb_IDX");
// The dashboard's menu control array; the item at m_widgetIndex carries this widget's check mark.
const QString kWidgetsMenu = QStringLiteral("mnuWIDGETS");
// So is the store form.
const QString kStoreForm = QStringLiteral("mdb_STR");

// The side of the square size grip, used for its width, its height and its offset from the right
// and bottom edges.
constexpr double kGripSize = 255;
// How far the grip's colour leans from the bar's back colour to the dark grey.
constexpr int kGripWeight = 210;

}  // namespace

DesignTable WidgetFrameDesign(const QString& caption, WidgetSize size, bool edgeLines)
{
    // The client size given here also becomes m_defaultSize in the WidgetForm constructor.
    DesignTable d{.window = {.caption = caption, .clientWidth = size.width, .clientHeight = size.height,
                             .captionless = true, .userSized = true, .showInTaskbar = false, .keepsTextsWhole = true}};
    // For kWidgetSizeSmall (4500 by 2500) the bar covers 0 to 360 and the body starts at 360 with
    // height 2140.
    const double w = size.width, h = size.height, bar = kWidgetBarHeight;
    const qint32 themeColor = 13855252;
    auto& c = d.controls;
    c.push_back({.kind = Kind::PictureBox, .name = "pfrBAR", .left = 0, .top = 0, .width = w, .height = bar,
                 .backColor = themeColor, .borderStyle = 0});
    c.push_back({.kind = Kind::PictureBox, .name = "pfrPANEL", .left = 0, .top = bar, .width = w, .height = h - bar,
                 .backColor = themeColor, .borderStyle = 0});
    if (edgeLines) {
        c.push_back({.kind = Kind::Line, .name = "lneSHAD", .x1 = 0, .y1 = bar - 15, .x2 = w, .y2 = bar - 15});
        c.push_back({.kind = Kind::Line, .name = "lneLIGHT", .x1 = 0, .y1 = bar, .x2 = w, .y2 = bar});
    }
    // The grip is pushed after the bar and the body so that it lies above them. With the small
    // size its top-left corner is at 4245, 2245.
    c.push_back({.kind = Kind::Label, .name = "lblSTRETCH", .left = w - kGripSize, .top = h - kGripSize,
                 .width = kGripSize, .height = kGripSize, .caption = "p", .font = FontDesign{"Marlett", 9.75},
                 .backStyle = 0, .alignment = 1, .overhangs = true});
    return d;
}

NestedWidgetFrame WidgetFrameDesignNested(const QString& caption, WidgetSize size)
{
    // Edge lines are always requested, so the loop below always finds two Line controls to move
    // into the bar.
    DesignTable frame = WidgetFrameDesign(caption, size, true);
    // Only the window part is copied here; the controls are rebuilt one by one in the loop.
    NestedWidgetFrame nested{.design = {.window = frame.window}};
    for (ControlDesign& c : frame.controls) {
        // The grip is kept out of the design and handed back with the body as its container, so
        // the caller can add it after its own controls.
        if (c.name == u"lblSTRETCH") {
            nested.grip = c;
            nested.grip.container = QStringLiteral("pfrPANEL");
            continue;
        }
        if (c.kind == Kind::Line)
            c.container = QStringLiteral("pfrBAR");
        nested.design.controls.push_back(c);
    }
    return nested;
}

// The default size is read from the design, so DefaultSize matches what WidgetFrameDesign was
// given.
WidgetForm::WidgetForm(const QString& name, const DesignTable& design, int widgetIndex)
    : Form(name, design), m_widgetIndex(widgetIndex), m_defaultSize{design.window.clientWidth, design.window.clientHeight}
{
}

void WidgetForm::connectEvents()
{
    // Both boxes go through the virtual handlers, so a subclass can override them. The position
    // arguments are dropped.
    for (const char* frame : {"pfrBAR", "pfrPANEL"}) {
        on(frame, &Control::MouseDown, [this](int button, int, double, double) { FrameMouseDown(button); });
        on(frame, &Control::MouseMove, [this](int button, int, double, double) { FrameMouseMove(button); });
    }
    on("pfrBAR", &Control::DblClick, [this] { WidgetStretchToggle(this); });
    on("lblSTRETCH", &Control::MouseDown,
       [this](int button, int shift, double x, double y) { GripMouseDown(button, shift, x, y); });
    if (auto* grip = findControl<Label>(QStringLiteral("lblSTRETCH"))) {
        grip->setMouseIcon(QCursor(Qt::SizeFDiagCursor));
        grip->setMousePointer(99);
    }
}

// The restored size comes first, so the layout reads the final client size and the theme then
// paints boxes that are already in place.
void WidgetForm::Form_Load()
{
    WindowPositionLoad(this, true);
    WidgetLayout();
    WidgetThemeApply(this);
}

void WidgetForm::Form_Activate()
{
    ActiveWidgetName = Name();
    WidgetThemeApply(this);
}

void WidgetForm::Form_Resize()
{
    WidgetLayout();
    WidgetThemeApply(this);
}

void WidgetForm::Form_Unload(bool& cancel)
{
    // The cancel flag is never set, so unloading always goes on.
    Q_UNUSED(cancel)
    WidgetMarkClear();
    WindowPositionSave(this, true);
}

void WidgetForm::WidgetLayout()
{
    auto* bar = findControl<PictureBox>(QStringLiteral("pfrBAR"));
    auto* body = findControl<PictureBox>(QStringLiteral("pfrPANEL"));
    auto* grip = findControl<Label>(QStringLiteral("lblSTRETCH"));
    // The bar height comes from the control itself; a missing bar gives 0, and then the body fills
    // the client. Example: client 4500 by 2500, bar 360, grip 255 and a pixel of 15 place the grip
    // at 4245, 2245 and the shadow line at y 345.
    const WidgetFrameRects r = WidgetFrameLayout(QSizeF(ScaleWidth(), ScaleHeight()), bar ? bar->Height() : 0,
                                                 grip ? QSizeF(grip->Width(), grip->Height()) : QSizeF(),
                                                 Twips::perPixelY());
    const auto place = [](Control* c, const QRectF& to) {
        if (c)
            c->Move(to.left(), to.top(), to.width(), to.height());
    };
    place(bar, r.bar);
    place(body, r.body);
    place(grip, r.grip);
    const auto placeLine = [](Line* line, const QLineF& to) {
        // setPoints runs only when the line has moved, so a resize that leaves the bar's edge
        // where it was does not touch either line.
        if (line && QLineF(line->X1(), line->Y1(), line->X2(), line->Y2()) != to)
            line->setPoints(to.x1(), to.y1(), to.x2(), to.y2());
    };
    placeLine(findControl<Line>(QStringLiteral("lneSHAD")), r.shadowEdge);
    placeLine(findControl<Line>(QStringLiteral("lneLIGHT")), r.lightEdge);
}

void WidgetForm::FrameMouseDown(int button) { WidgetMouseDown(button, this); }

void WidgetForm::FrameMouseMove(int button) { Q_UNUSED(button) }

void WidgetForm::GripMouseDown(int button, int shift, double x, double y)
{
    Q_UNUSED(button) Q_UNUSED(shift) Q_UNUSED(x) Q_UNUSED(y)
    FormResizeStart(this);
}

// WidgetThemeApply sets the bar's back colour before it calls ThemeElementsUpdate, so the grip's
// blend starts from the theme colour. Without a body and without windowBack, the window's back
// colour stays as it is.
void WidgetForm::FrameElementsUpdate(std::optional<qint32> windowBack)
{
    FormOpacitySet(this, ThemeSettings.MainOpacity);
    if (auto* body = findControl<PictureBox>(QStringLiteral("pfrPANEL")); body && !windowBack)
        windowBack = body->BackColor();
    if (windowBack && BackColor() != *windowBack)
        setBackColor(*windowBack);
    if (auto* bar = findControl<PictureBox>(QStringLiteral("pfrBAR")))
        ForeColorUpdate(findControl<Control>(QStringLiteral("lblSTRETCH")),
                        ColorBlend(bar->BackColor(), kThemeDarkGrey, kGripWeight));
}

void WidgetForm::WidgetMarkClear()
{
    Form* dashboard = Form::byName(kDashboard);
    // With no dashboard form, or no menu item at this index, nothing is cleared.
    if (Menu* mark = dashboard ? dashboard->findControl<Menu>(kWidgetsMenu, m_widgetIndex) : nullptr)
        mark->setChecked(false);
}

void WidgetForm::StoreScratchClear()
{
    // ScratchClear is called only when the registry already holds the store form and it is loaded.
    Form* store = FormRegistry::existing(kStoreForm);
    if (store && store->isLoaded())
        callByName(store, "ScratchClear");
}

void WidgetForm::BarButtonsConnect(const QString& strip, const QStringList& buttons, const QString& hoverRole)
{
    // mid(3) drops the first three characters of the strip's name, whatever they are.
    const QString role = hoverRole.isEmpty() ? strip.mid(3) : hoverRole;
    auto* box = findControl<Shape>(QStringLiteral("shpTB") + role);
    auto* timer = findControl<Timer>(QStringLiteral("tmr") + role);
    auto* stripBox = findControl<Control>(strip);
    for (const QString& name : buttons) {
        // Every control of a control array with this name is wired, not just the first one.
        for (Label* button : controls<Label>(name)) {
            connect(button, &Control::MouseMove, button, [=](int pressed, int, double, double) {
                // The hover look shows only while no mouse button is held.
                if (pressed == 0)
                    BarButtonHover(button, box, timer);
            });
            connect(button, &Control::MouseDown, button, [=](int, int, double, double) { BarButtonPress(box); });
            connect(button, &Control::MouseUp, button, [=](int, int, double, double) { BarButtonRelease(box, button); });
        }
    }
    if (stripBox)
        connect(stripBox, &Control::MouseMove, stripBox, [=](int, int, double, double) { BarHoverHide(box); });
    if (timer)
        connect(timer, &Timer::Tick, timer, [=] { BarHoverCheck(stripBox, box); });
}

}  // namespace tess
