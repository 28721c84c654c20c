#include "widgets/time/fstw_IDX.h"

#include "core/Numbers.h"
#include "core/ProgramValues.h"
#include "core/WindowBehaviour.h"
#include "core/WindowPlacement.h"
#include "dashboard/DialogSetup.h"
#include "platform/BootClock.h"
#include "platform/SystemColors.h"
#include "platform/Twips.h"
#include "theme/ThemeSetters.h"
#include "theme/ThemeSettings.h"
#include "theme/WidgetTheme.h"
#include "widgets/time/TimerFrame.h"

#include <QFontMetrics>
#include <QPainter>

using namespace tess;

namespace {

const QString kStart = QStringLiteral("lblSTART");
const QString kStop = QStringLiteral("lblSTOP");
constexpr double kButtonGap = 600;
// The text the printed time is centred by, whatever it shows.
const QString kMeasure = QStringLiteral("00:00:00");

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
    BarButtonsConnect(QStringLiteral("pfrBAR"), {kStart, kStop});
    HandCursorConnect(this, {"lblSTART", "lblSTOP"});
    on(kStart, &Control::Click, &fstw_IDX::lblSTART_Click);
    on(kStop, &Control::Click, &fstw_IDX::lblSTOP_Click);
    on("tmrSTOPWATCH", &Timer::Tick, &fstw_IDX::tmrSTOPWATCH_Timer);
    if (auto* tick = findControl<Timer>(QStringLiteral("tmrSTOPWATCH")))
        tick->setPrecise(true);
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
    // Theming has just painted the gradient; the time is printed over a copy of it.
    m_gradient = body->image().copy();
    m_textRect = {};
    m_shown.clear();
    textPrint(StopwatchText(m_count.elapsed(BootClockMs())));
}

void fstw_IDX::textPrint(const QString& text)
{
    auto* body = findControl<PictureBox>(QStringLiteral("pfrPANEL"));
    if (!body || text == m_shown)
        return;
    QImage& image = body->image();
    if (m_gradient.size() != image.size())
        m_gradient = image.copy();
    const QFontMetrics metrics(body->font());
    // Centred by the measure, in pixels of the body.
    const QSize measure(metrics.horizontalAdvance(kMeasure), metrics.height());
    const QPoint at((image.width() - measure.width()) / 2, (image.height() - measure.height()) / 2);
    const QRect textRect = QRect(at, QSize(metrics.horizontalAdvance(text), measure.height())).adjusted(-2, 0, 2, 0);

    QPainter p(&image);
    const QRect old = m_textRect.intersected(image.rect());
    if (!old.isEmpty())
        p.drawImage(old, m_gradient, old);
    p.setFont(body->font());
    p.setPen(SystemColors::toQColor(body->ForeColor()));
    p.drawText(at.x(), at.y() + metrics.ascent(), text);
    p.end();
    body->update(old.united(textRect));
    m_textRect = textRect;
    m_shown = text;
}

void fstw_IDX::tmrSTOPWATCH_Timer()
{
    if (!isVisible())
        return;
    textPrint(StopwatchText(m_count.elapsed(BootClockMs())));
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
    tmrSTOPWATCH_Timer();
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
    textPrint(StopwatchText(m_count.elapsed(BootClockMs())));
}

void fstw_IDX::lblSTOP_Click()
{
    m_count.stopPress();
    buttonsShow();
    textPrint(StopwatchText(m_count.elapsed(BootClockMs())));
}
