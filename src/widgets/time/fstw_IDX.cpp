#include "widgets/time/fstw_IDX.h"

#include "core/Numbers.h"
#include "core/ProgramValues.h"
#include "core/WindowBehaviour.h"
#include "core/WindowPlacement.h"
#include "dashboard/DialogSetup.h"
#include "forms/TextContrast.h"
#include "forms/TextPlaces.h"
#include "platform/BootClock.h"
#include "platform/SystemColors.h"
#include "platform/Twips.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSetters.h"
#include "theme/ThemeSettings.h"
#include "theme/WidgetTheme.h"
#include "widgets/time/TimerFrame.h"

#include <QPainter>
#include <QtMath>

using namespace tess;

namespace {

const QString kStart = QStringLiteral("lblSTART");
const QString kStop = QStringLiteral("lblSTOP");
constexpr double kButtonGap = 600;
// The printed time: two digits, a colon, two digits, a point and two digits.
constexpr QStringView kDigits = u"0123456789";
constexpr QStringView kMarks = u":.";
// Pixels a glyph may reach past its advance on either side.
constexpr int kOverhang = 2;

DesignTable stopwatchDesign()
{
    DesignTable d = TimerFrameDesign(QStringLiteral("Stopwatch"), kStart, kStop);
    d.controls.push_back({.kind = Kind::Timer, .name = "tmrSTOPWATCH", .enabled = false, .interval = 100});
    return d;
}

const DesignTable kDesign = stopwatchDesign();

}  // namespace

TESS_REGISTER_FORM(fstw_IDX)

fstw_IDX::fstw_IDX() : WidgetForm(QStringLiteral("fstw_IDX"), kDesign, 4) {}

void fstw_IDX::connectEvents()
{
    WidgetForm::connectEvents();
    BarButtonsConnect(QStringLiteral("pfrBAR"), {kStart, kStop}, kTimerFrameHoverRole);
    HandCursorConnect(this, {"lblSTART", "lblSTOP"});
    on(kStart, &Control::Click, &fstw_IDX::lblSTART_Click);
    on(kStop, &Control::Click, &fstw_IDX::lblSTOP_Click);
    on("tmrSTOPWATCH", &Timer::Tick, &fstw_IDX::tmrSTOPWATCH_Timer);
    if (auto* tick = findControl<Timer>(QStringLiteral("tmrSTOPWATCH")))
        tick->setPrecise(true);
    // The body always shows its opaque gradient, so a tick paints nothing beneath it.
    if (auto* body = findControl<PictureBox>(QStringLiteral("pfrPANEL")))
        body->setAttribute(Qt::WA_OpaquePaintEvent);
}

void fstw_IDX::Form_Load()
{
    // A new window starts Ready at 0.
    m_count = {};
    m_shown.clear();
    m_gradient = {};
    WidgetLayout();
    WindowPositionLoad(this, true);
    buttonsShow();
    WidgetThemeApply(this);
}

void fstw_IDX::Form_Activate()
{
    ActiveWidgetName = Name();
    WidgetThemeApply(this);
}

// The strip of the window's own surface below the body resizes the window, like the grip.
void fstw_IDX::Form_MouseDown(int button, int, double, double)
{
    if (button == 1)
        FormResizeStart(this);
}

void fstw_IDX::Form_MouseMove(int button, int, double, double)
{
    if (button == 1)
        FormResizeStart(this);
}

void fstw_IDX::GripMouseDown(int button, int shift, double x, double y) { Form_MouseDown(button, shift, x, y); }

void fstw_IDX::WidgetLayout() { TimerFramePlace(this, kStart, kStop, kButtonGap); }

std::vector<Form::CaptionState> fstw_IDX::captionStates() { return TimerFrameCaptionStates(kStart, kStop); }

void fstw_IDX::ThemeElementsUpdate()
{
    FrameElementsUpdate();
    const ThemeValues& theme = ThemeSettings;
    auto* body = findControl<PictureBox>(QStringLiteral("pfrPANEL"));
    ForeColorUpdate(body, theme.PanelColor);
    for (const QString& name : {kStart, kStop}) {
        Control* button = findControl(name);
        ForeColorUpdate(button, theme.BarColor);
        FontNameUpdate(button, theme.BarFont);
    }
    // The font first, so a new theme's font shows at once.
    FontNameUpdate(body, theme.PanelFont);
    StopwatchDraw();
}

void fstw_IDX::StopwatchDraw()
{
    auto* body = findControl<PictureBox>(QStringLiteral("pfrPANEL"));
    if (!body)
        return;
    const double points = RoundHalfEven(body->Width() / 95);
    if (points >= 1 && body->FontSize() != points)
        body->setFontSize(points);
    // A font of wider or taller letters prints smaller, so every time shows whole.
    if (const double fitted = timeFontFit(body); fitted != body->FontSize())
        body->setFontSize(fitted);
    gradientKeep(body);
    textShow(StopwatchText(m_count.elapsed(BootClockMs())));
}

void fstw_IDX::gradientKeep(PictureBox* body)
{
    // Painted anew unless theming has just painted it and nothing was drawn since: a time
    // printed before (a second drawing after a stretch, say) never becomes part of it.
    const WidgetGradientColors colours = WidgetGradientColorsGet(ThemeSettings);
    PictureGradientFill(body, ThemeSettings.PanelAngle, colours.body1, colours.body2);
    m_gradient = body->image().copy();
    m_textRect = {};
    m_shown.clear();
}

qreal fstw_IDX::timeWidth()
{
    return 6 * m_glyphs.widest(kDigits) + 2 * m_glyphs.widest(kMarks);
}

double fstw_IDX::timeFontFit(PictureBox* body)
{
    QFont font = body->font();
    // The widest time keeps a twentieth of the body clear on either side, as it stands in
    // the design's face, and never less than a glyph may reach past its advance.
    const int margin = std::max(kOverhang, body->image().width() / 20);
    const QRect room = body->image().rect().adjusted(margin, 0, -margin, 0);
    constexpr double kStep = 0.25;
    for (;;) {
        m_glyphs.setFont(font, &body->image());
        if (font.pointSizeF() <= 1 || (timeWidth() <= room.width() && m_glyphs.height() <= room.height()))
            return font.pointSizeF();
        font.setPointSizeF(std::max(1.0, std::floor(font.pointSizeF() / kStep) * kStep - kStep));
    }
}

QRect fstw_IDX::textPrint(const QString& text)
{
    auto* body = findControl<PictureBox>(QStringLiteral("pfrPANEL"));
    if (!body || text == m_shown)
        return {};
    // Resized since the last drawing: the body is drawn whole.
    if (m_gradient.size() != body->image().size())
        gradientKeep(body);
    QImage& image = body->image();
    m_glyphs.setFont(body->font(), &image);
    // Centred by the widest time the font prints, in pixels of the body.
    const int height = qCeil(m_glyphs.height());
    const QPoint at((image.width() - qCeil(timeWidth())) / 2, (image.height() - height) / 2);
    // The characters before the first that changed stay as printed. The one before it is
    // printed again where the cleared strip overlaps it, as a glyph may reach past its advance.
    qsizetype same = 0;
    while (same < text.size() && same < m_shown.size() && text[same] == m_shown[same])
        ++same;
    const int left = at.x() + qFloor(m_glyphs.offset(text, same)) - kOverhang;
    const int right = at.x() + qCeil(m_glyphs.offset(text, text.size())) + kOverhang;
    QRect dirty(left, at.y(), right - left, height);
    if (!m_textRect.isEmpty() && m_textRect.right() >= left)
        dirty |= QRect(QPoint(left, m_textRect.top()), m_textRect.bottomRight());
    dirty &= image.rect();

    QPainter p(&image);
    p.drawImage(dirty, m_gradient, dirty);
    p.setClipRect(dirty);
    // The time reads on the gradient wherever its widest form reaches, in one colour for
    // every time.
    const QRect reach(at, QSize(qCeil(timeWidth()), height));
    p.setPen(ReadableTextColor(SystemColors::toQColor(body->ForeColor()),
                               StretchColours(m_gradient, reach, qCeil(m_glyphs.widest(kDigits)))));
    m_glyphs.print(p, at, text, std::max<qsizetype>(0, same - 1));
    p.end();
    m_textRect = QRect(at.x() - kOverhang, at.y(), right - at.x() + kOverhang, height);
    m_shown = text;
    TextDrawn(body, QStringLiteral("time"), {text, m_glyphs.inked(text).translated(at).toAlignedRect(), image.rect()});
    return dirty;
}

void fstw_IDX::textShow(const QString& text)
{
    if (auto* body = findControl<PictureBox>(QStringLiteral("pfrPANEL")))
        body->update(textPrint(text));
}

void fstw_IDX::tmrSTOPWATCH_Timer()
{
    if (!isVisible())
        return;
    // Painted at once, not at the next pass of the event loop: one wake-up a tick.
    const QRect dirty = textPrint(StopwatchText(m_count.elapsed(BootClockMs())));
    if (!dirty.isEmpty())
        findControl<PictureBox>(QStringLiteral("pfrPANEL"))->repaint(dirty);
}

void fstw_IDX::buttonsShow()
{
    if (auto* start = findControl<Label>(kStart))
        start->setCaption(m_count.startCaption());
    if (auto* stop = findControl<Label>(kStop)) {
        stop->setCaption(m_count.stopCaption());
        stop->setVisible(m_count.stopVisible());
    }
    if (auto* tick = findControl<Timer>(QStringLiteral("tmrSTOPWATCH")))
        tick->setEnabled(m_count.state() == StopwatchCount::State::Running && isVisible());
}

void fstw_IDX::showEvent(QShowEvent* event)
{
    WidgetForm::showEvent(event);
    buttonsShow();
    textShow(StopwatchText(m_count.elapsed(BootClockMs())));
}

void fstw_IDX::hideEvent(QHideEvent* event)
{
    WidgetForm::hideEvent(event);
    buttonsShow();
}

void fstw_IDX::lblSTART_Click()
{
    m_count.startPress(BootClockMs());
    buttonsShow();
    textShow(StopwatchText(m_count.elapsed(BootClockMs())));
}

void fstw_IDX::lblSTOP_Click()
{
    m_count.stopPress();
    buttonsShow();
    textShow(StopwatchText(m_count.elapsed(BootClockMs())));
}
