/*
 * Builds the calculator window from a design table, connects each key label's click to the engine
 * and its mouse moves to the hover box, and lays everything out on load and on every resize.
 * WidgetLayout computes the layout in three passes: first from the window's inner size, then from
 * the realised band size and panel width so the panel sits below the band, and last from every
 * realised size. That last layout is kept in m_layout. displayShow copies the engine's texts into
 * the band, and displayPlace then fits the display and aligns it to the right, so nothing is
 * placed before the first layout. The memory line is read from the settings store on load and
 * written back on unload.
 */
#include "widgets/calculator/fclc_IDX.h"

#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "core/WindowPlacement.h"
#include "theme/BarButtonLooks.h"
#include "theme/ColorBlend.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSetters.h"
#include "theme/WidgetTheme.h"


#include <algorithm>
#include <optional>

using namespace tess;

namespace {

// The memory line is kept under this sub-key of RegistryBaseKey as kMemoryValue, and is read back
// as "0" when it is absent.
const QString kDetails = QStringLiteral("fclc_IDX\\Details");
const QString kMemoryValue = QStringLiteral("Memory");

// Fonts the controls are created with; theming replaces the names, the layout the sizes.
constexpr double kKeyFontSize = 11.25;
// The display's starting size only: WidgetLayout replaces it with the layout's displayFontSize,
// and displayPlace may shrink it further.
constexpr double kDisplayFontSize = 18;
constexpr double kMemoryFontSize = 9.75;
constexpr double kFunctionFontSize = 12;

// Each key's back colour leans from the window's back colour toward a second colour.
struct KeyShade {
    // The colour the window's back colour is blended toward; it is 0 for the equals and memory
    // keys.
    qint32 colour;
    // The weight handed to ColorBlend along with the window's back colour and the colour above.
    int weight;
};

// Sorts keys into clear keys, operators, equals with the memory keys, and the rest; any key not
// listed takes the default case.
KeyShade keyShade(CalculatorKey key)
{
    switch (key) {
    case CalculatorKey::Clear:
    case CalculatorKey::ClearEntry:
    case CalculatorKey::Delete:
        return {kThemeWindowBack, 130};
    case CalculatorKey::Add:
    case CalculatorKey::Subtract:
    case CalculatorKey::Multiply:
    case CalculatorKey::Divide:
        return {kThemeWindowBack, 180};
    case CalculatorKey::Equals:
    case CalculatorKey::MemoryClear:
    case CalculatorKey::MemoryRecall:
    case CalculatorKey::MemorySet:
    case CalculatorKey::MemoryAdd:
    case CalculatorKey::MemorySubtract:
        return {0, 240};
    default:   // digits, point, sign
        return {kThemeWindowBack, 220};
    }
}

// Only the five memory keys get a tool tip text; every other key gets an empty one.
QString keyToolTip(CalculatorKey key)
{
    switch (key) {
    case CalculatorKey::MemoryClear: return QStringLiteral("Clear Memory");
    case CalculatorKey::MemoryRecall: return QStringLiteral("Memory Recall");
    case CalculatorKey::MemorySet: return QStringLiteral("Memory Set");
    case CalculatorKey::MemoryAdd: return QStringLiteral("Memory Add");
    case CalculatorKey::MemorySubtract: return QStringLiteral("Memory Subtract");
    default: return {};
    }
}

// A key's control name from the engine's table; keyLabel pairs it with CalculatorKeyIndex to find
// the label.
QString keyControl(CalculatorKey key) { return QString::fromLatin1(CalculatorKeyControl(key)); }

// Appends the calculator's own controls to the nested frame design: the three band labels, the
// hover box and the key labels in pfrPANEL, the hover timer, and last the grip with its size and
// font set here.
DesignTable calculatorDesign()
{
    // The edge lines belong to the band.
    auto [d, grip] = WidgetFrameDesignNested(QStringLiteral("Calculator"), kWidgetSizeSmall);
    auto& c = d.controls;
    // The memory line is auto-sized, so displayPlace can read its width to keep the display clear
    // of it.
    c.push_back({.kind = Kind::Label, .name = "lblDISPLAYMEM", .container = "pfrBAR", .left = CalculatorLayout::TextLeft, .top = 0,
                 .font = FontDesign{"Courier New", kMemoryFontSize}, .backStyle = 0, .autoSize = true,
                 .toolTip = "Memory Store"});
    // FunctionTop is only the design position; displayPlace moves the label with functionTop once
    // a layout exists.
    c.push_back({.kind = Kind::Label, .name = "lblDISPLAYFUNC", .container = "pfrBAR", .left = CalculatorLayout::TextLeft,
                 .top = CalculatorLayout::FunctionTop, .font = FontDesign{"Tahoma", kFunctionFontSize}, .backStyle = 0,
                 .autoSize = true, .toolTip = "function"});
    // The design gives the display only its top; displayPlace sets its left to displayRight less
    // its auto-sized width.
    c.push_back({.kind = Kind::Label, .name = "lblDISPLAYNO", .container = "pfrBAR", .top = CalculatorLayout::DisplayTop,
                 .caption = "0", .font = FontDesign{"Tahoma", kDisplayFontSize}, .backStyle = 0, .alignment = 1,
                 .autoSize = true});
    // The hover box lies below the keys, so only its rim shows around the key it frames.
    c.push_back({.kind = Kind::Shape, .name = "shpTBBAR", .container = "pfrPANEL", .width = 300, .height = 300,
                 .backStyle = 1, .visible = false});
    // The 567 x 288 size given to each key holds only until WidgetLayout moves the key to its grid
    // rectangle.
    for (int k = 0; k < CalculatorKeyCount; ++k) {
        const auto key = CalculatorKey(k);
        c.push_back({.kind = Kind::Label, .name = keyControl(key), .index = CalculatorKeyIndex(key),
                     .container = "pfrPANEL", .width = 567, .height = 288, .caption = CalculatorKeyCaption(key),
                     .font = FontDesign{"Tahoma", kKeyFontSize, key == CalculatorKey::Equals}, .backStyle = 1,
                     .alignment = 2, .toolTip = keyToolTip(key)});
    }
    // Starts disabled; its 100 ms ticks run BarHoverCheck through the connection made in
    // connectEvents.
    c.push_back({.kind = Kind::Timer, .name = "tmrBAR", .container = "pfrPANEL", .enabled = false, .interval = 100});
    // The grip from the frame design is given GripSize in both directions and is pushed after
    // every other control.
    grip.width = grip.height = CalculatorLayout::GripSize;
    grip.font = FontDesign{"Marlett", 12};
    c.push_back(grip);
    return d;
}

// Built once at static initialisation and shared by every instance of the form.
const DesignTable kDesign = calculatorDesign();

}  // namespace

TESS_REGISTER_FORM(fclc_IDX)

fclc_IDX::fclc_IDX() : WidgetForm(QStringLiteral("fclc_IDX"), kDesign, 1) {}

// Returns null when no label matches the name and index; connectEvents and WidgetLayout skip such
// keys.
Label* fclc_IDX::keyLabel(CalculatorKey key)
{
    return findControl<Label>(keyControl(key), CalculatorKeyIndex(key));
}

void fclc_IDX::connectEvents()
{
    WidgetForm::connectEvents();
    auto* box = findControl<Shape>(QStringLiteral("shpTBBAR"));
    auto* timer = findControl<Timer>(QStringLiteral("tmrBAR"));
    auto* panel = findControl<PictureBox>(QStringLiteral("pfrPANEL"));
    for (int k = 0; k < CalculatorKeyCount; ++k) {
        const auto key = CalculatorKey(k);
        Label* label = keyLabel(key);
        if (!label)
            continue;
        // The key is captured by value, so each lambda runs its own key.
        connect(label, &Control::Click, this, [this, key] { keyClick(key); });
        // Any move shows the hand cursor; only a move with no button held (0) brings the hover box
        // over this label.
        connect(label, &Control::MouseMove, this, [=](int button, int, double, double) {
            HandCursorSet();
            if (button == 0)
                BarButtonHover(label, box, timer);
        });
        // Press and release go to the bar button helpers; the key itself runs from the Click
        // connection above.
        connect(label, &Control::MouseDown, this, [=](int, int, double, double) { BarButtonPress(box); });
        connect(label, &Control::MouseUp, this, [=](int, int, double, double) { BarButtonRelease(box, label); });
    }
    // A move over the panel outside the keys hides the hover box.
    on("pfrPANEL", &Control::MouseMove, [box](int, int, double, double) { BarHoverHide(box); });
    on("tmrBAR", &Timer::Tick, [panel, box] { BarHoverCheck(panel, box); });

    // Moving over the display texts with a button held drags the window or opens the
    // context menu; a press alone does nothing there.
    for (const char* text : {"lblDISPLAYNO", "lblDISPLAYFUNC", "lblDISPLAYMEM"})
        on(text, &Control::MouseMove, [this](int button, int, double, double) { WidgetMouseDown(button, this); });
    // A click on the memory line recalls memory, just as the memory recall key does.
    on("lblDISPLAYMEM", &Control::Click, [this] { keyClick(CalculatorKey::MemoryRecall); });
}

void fclc_IDX::Form_Load()
{
    WindowPositionLoad(this, true);
    // A restored size equal to the current one raises no resize.
    WidgetLayout();
    Form_Activate();
    // The engine gets the stored memory line, defaulting to "0", before the first displayShow, so
    // the band shows it at once.
    m_engine.WindowOpen(RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + kDetails, kMemoryValue,
                                         QStringLiteral("0")));
    displayShow();
    WidgetThemeApply(this);
}

void fclc_IDX::Form_Resize() { WidgetLayout(); }

void fclc_IDX::Form_Unload(bool& cancel)
{
    // A failed write leaves the stored memory as it was.
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + kDetails, kMemoryValue, m_engine.MemoryLine());
    WidgetForm::Form_Unload(cancel);
}

// The strip of the window's own surface below the key panel is a resize border.
void fclc_IDX::Form_MouseDown(int button, int, double, double)
{
    // Button 1 starts a resize from the border strip; any other button goes to WidgetMouseDown.
    if (button == 1)
        FormResizeStart(this);
    else
        WidgetMouseDown(button, this);
}

void fclc_IDX::WidgetLayout()
{
    auto* band = findControl<PictureBox>(QStringLiteral("pfrBAR"));
    auto* panel = findControl<PictureBox>(QStringLiteral("pfrPANEL"));
    auto* display = findControl<Label>(QStringLiteral("lblDISPLAYNO"));
    // Without both containers nothing is placed and m_layout keeps its previous value.
    if (!band || !panel)
        return;
    const double width = ScaleWidth(), height = ScaleHeight();

    // Band and panel first: the grid follows the sizes the window system made of them.
    const CalculatorLayout asked = CalculatorLayoutCompute(width, height);
    band->Move(0, 0, asked.band.width(), asked.band.height());
    panel->setWidth(asked.panel.width());
    // The second pass uses only the realised band size and panel width, which it needs to put the
    // panel below the band as realised.
    const CalculatorRealisedSizes bandRealised{band->Width(), band->Height(), panel->Width(), 0, 0, 0};
    const CalculatorLayout placed = CalculatorLayoutCompute(width, height, bandRealised);
    if (display)
        display->setFontSize(placed.displayFontSize);
    // A window too low for the panel leaves the panel's height as it was.
    panel->Move(0, placed.panel.top(), placed.panel.width(),
                placed.panel.height() >= 0 ? std::optional<double>(placed.panel.height()) : std::nullopt);
    // The third pass reads the sizes after theming, so any size change theming makes to the band
    // or panel is included.
    WidgetThemeApply(this);

    // The final pass includes the panel's client area, so the keys are placed on the grid the
    // panel really offers.
    const CalculatorLayout layout = CalculatorLayoutCompute(
        width, height,
        {band->Width(), band->Height(), panel->Width(), panel->Height(), panel->ScaleWidth(), panel->ScaleHeight()});
    // Stored before displayPlace, which returns early while m_layout is empty.
    m_layout = layout;
    displayPlace();
    if (auto* grip = findControl<Label>(QStringLiteral("lblSTRETCH")))
        grip->Move(layout.grip.x(), layout.grip.y());
    // Both edge lines span the band's realised width at the heights the layout gives.
    if (auto* shadow = findControl<Line>(QStringLiteral("lneSHAD")))
        shadow->setPoints(0, layout.shadowLineY, band->Width(), layout.shadowLineY);
    if (auto* light = findControl<Line>(QStringLiteral("lneLIGHT")))
        light->setPoints(0, layout.lightLineY, band->Width(), layout.lightLineY);
    for (int k = 0; k < CalculatorKeyCount; ++k) {
        Label* label = keyLabel(CalculatorKey(k));
        if (!label)
            continue;
        const QRectF& r = layout.keys[std::size_t(k)];
        label->Move(r.left(), r.top(), r.width(), r.height());
        // Every key takes the same font size from the layout.
        label->setFontSize(layout.keyFontSize);
    }
}

void fclc_IDX::ThemeElementsUpdate()
{
    // Opacity, the window's back colour from the panel's, and the grip's colour.
    FrameElementsUpdate();
    const ThemeValues& theme = ThemeSettings;
    auto* memoryLine = findControl<Label>(QStringLiteral("lblDISPLAYMEM"));
    auto* display = findControl<Label>(QStringLiteral("lblDISPLAYNO"));
    FontNameUpdate(memoryLine, theme.PanelFont);
    FontNameUpdate(display, theme.PanelFont);
    ForeColorUpdate(memoryLine, theme.BarColor);
    for (int k = 0; k < CalculatorKeyCount; ++k) {
        const auto key = CalculatorKey(k);
        Label* label = keyLabel(key);
        FontNameUpdate(label, theme.BarFont);
        ForeColorUpdate(label, theme.BarColor);
        const KeyShade shade = keyShade(key);
        // Each key's back colour is derived again from the window's current back colour, so a
        // theme change carries through to the keys.
        BackColorUpdate(label, ColorBlend(BackColor(), shade.colour, shade.weight));
    }
    ForeColorUpdate(display, theme.PanelColor);
    ForeColorUpdate(findControl<Control>(QStringLiteral("lblDISPLAYFUNC")), theme.PanelColor);
    // The display may have changed its font: keep its right edge in place.
    displayPlace();
}

void fclc_IDX::keyClick(CalculatorKey key)
{
    m_engine.KeyPress(key);
    displayShow();
}

void fclc_IDX::displayShow()
{
    if (auto* display = findControl<Label>(QStringLiteral("lblDISPLAYNO")))
        display->setCaption(m_engine.Display());
    if (auto* function = findControl<Label>(QStringLiteral("lblDISPLAYFUNC")))
        function->setCaption(m_engine.FunctionLabel());
    if (auto* memoryLine = findControl<Label>(QStringLiteral("lblDISPLAYMEM")))
        memoryLine->setCaption(m_engine.MemoryLine());
    displayPlace();
}

void fclc_IDX::displayPlace()
{
    // Before the first WidgetLayout there is no band geometry to fit the display against.
    if (!m_layout)
        return;
    auto* function = findControl<Label>(QStringLiteral("lblDISPLAYFUNC"));
    // The function label is placed first, from its own height, so it stays inside the band.
    if (function)
        function->setTop(m_layout->functionTop(function->Height()));
    if (auto* display = findControl<Label>(QStringLiteral("lblDISPLAYNO"))) {
        // Only labels with text take room: beside is the wider of the non-empty function label and
        // memory line, or 0 when both are empty.
        double beside = function && !function->Caption().isEmpty() ? function->Width() : 0;
        if (auto* memoryLine = findControl<Label>(QStringLiteral("lblDISPLAYMEM")); memoryLine && !memoryLine->Caption().isEmpty())
            beside = std::max(beside, memoryLine->Width());
        // Text widths follow the font size only roughly (whole pixels, hinting): shrink until it fits.
        double size = m_layout->displayFontSize;
        // Each call starts again from the layout's size, so a shorter number gets the full size
        // back.
        display->setFontSize(size);
        // At most three shrinks; each one sets the font and measures the auto-sized width again,
        // and the loop stops once displayFontSizeFitting no longer asks for less.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const double fitting = m_layout->displayFontSizeFitting(size, display->Width(), beside);
            if (fitting >= size)
                break;
            size = fitting;
            display->setFontSize(size);
        }
        // The left edge is set after the final font size, so the right edge stays at displayRight
        // whatever the width.
        display->setLeft(m_layout->displayRight - display->Width());
    }
}
