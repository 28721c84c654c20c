/*
 * Implements the alarm clock widget: it builds the form's design table, wires the bar buttons,
 * body labels and tick, shows the time and date, and lays the window out. Control runs from load
 * or activation into ClockRefresh, which writes the captions and then calls layoutWhenChanged;
 * that calls ClockResize only when the inputs it compares differ from those stored in m_laidOut
 * after the last layout. The shown second and style in m_shownSecond and m_shownStyle let a tick
 * stop early. Form_Load clears them and m_laidOut, so the first refresh and layout after loading
 * always run. captionStates turns the widest texts into caption states, measuring them only when
 * their key changes and keeping them under that key between runs.
 */
#include "widgets/time/falc_IDX.h"

#include "core/ProgramValues.h"
#include "core/WindowBehaviour.h"
#include "core/WindowPlacement.h"
#include "dashboard/DialogSetup.h"
#include "forms/TextPlaces.h"
#include "forms/WallClock.h"
#include "platform/Twips.h"
#include "theme/BarButtonFit.h"
#include "theme/BarButtonLooks.h"
#include "theme/ThemeSetters.h"
#include "theme/ThemeSettings.h"
#include "theme/WidgetTheme.h"
#include "forms/LabelFit.h"
#include "forms/LeastSizesKept.h"
#include "widgets/time/ClockLayout.h"
#include "widgets/time/TimerFrame.h"
#include "widgets/time/falc_SET.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <functional>

using namespace tess;

namespace {

// The alarm button's click looks the editor up by this name with Form::byName.
const QString kAlarmEditor = QStringLiteral("falc_ALM");

// The body's labels, themed with the panel font and colour.
constexpr const char* kBodyTexts[] = {"lblPANECLOCK", "lblSECS", "lblSTYLE"};

// WidgetFrameDesignNested returns the frame design and the grip's entry apart, so the grip can be
// given its size and Marlett font and appended after the body labels.
DesignTable clockDesign()
{
    auto [d, grip] = WidgetFrameDesignNested(QStringLiteral("Alarm Clock"), kWidgetSizeSmall);
    grip.width = grip.height = ClockLayout::GripSize;
    grip.font = FontDesign{"Marlett", 12};
    auto& c = d.controls;
    // The interval of 55 is only the design value: Form_Load and every ClockRefresh call
    // followClock with 1000 or 60000 instead.
    c.push_back({.kind = Kind::Timer, .name = "tmrCLOCK", .interval = 55});
    // ClockResize places the date at DateLeft again on every layout and changes only its top.
    c.push_back({.kind = Kind::Label, .name = "lblBARDATE", .container = "pfrBAR", .left = ClockLayout::DateLeft,
                 .top = 60, .font = FontDesign{"Tahoma", 9.75}, .backStyle = 0, .autoSize = true});
    // The hidden bar shape is what BarHoverHide receives when the pointer moves over the date or
    // the time.
    c.push_back({.kind = Kind::Shape, .name = "shpTBBAR", .container = "pfrBAR", .backStyle = 1, .visible = false});
    // The lefts of the two bar buttons are design values only; each layout fits them to the bar's
    // height and sets their lefts from the computed layout.
    c.push_back({.kind = Kind::Label, .name = "lblALARM", .container = "pfrBAR", .left = 3590, .top = 60,
                 .width = 240, .height = 255, .caption = "J", .font = FontDesign{"Icon-Works", 12}, .backStyle = 0,
                 .alignment = 2, .toolTip = "Edit Alarms"});
    c.push_back({.kind = Kind::Label, .name = "lblSETTINGS", .container = "pfrBAR", .left = 4060, .top = 60,
                 .width = 240, .height = 255, .caption = "j", .font = FontDesign{"Icon-Works", 12}, .backStyle = 0,
                 .alignment = 2, .toolTip = "Edit Clock Settings"});
    c.push_back({.kind = Kind::Timer, .name = "tmrBAR", .container = "pfrBAR", .enabled = false, .interval = 100});
    // All three body labels start at 72 points; ClockResize gives each its own size, and the
    // seconds and designator take the time label's font name and colour.
    const FontDesign timeFont{"Trebuchet MS", 72};
    c.push_back({.kind = Kind::Label, .name = "lblPANECLOCK", .container = "pfrPANEL", .font = timeFont,
                 .backStyle = 0, .autoSize = true});
    c.push_back({.kind = Kind::Label, .name = "lblSECS", .container = "pfrPANEL", .font = timeFont, .backStyle = 0,
                 .autoSize = true});
    c.push_back({.kind = Kind::Label, .name = "lblSTYLE", .container = "pfrPANEL", .font = timeFont, .backStyle = 0,
                 .autoSize = true});
    c.push_back(grip);
    return d;
}

// Built once at static initialisation and shared by every falc_IDX.
const DesignTable kDesign = clockDesign();

// A font size below 1 point (a window shrunk to nothing) leaves the font as it was.
void fontSizeUpdate(Control* control, double points)
{
    // A null control is skipped, and an equal size is not written again, so an autosized label
    // keeps its size. For example, a 2-point time font gives seconds of 0.78 points, which leaves
    // their font unchanged.
    if (control && points >= 1 && control->FontSize() != points)
        control->setFontSize(points);
}

void placeAt(Control* control, QPointF to)
{
    // A null control or an unchanged position does nothing.
    if (control && (control->Left() != to.x() || control->Top() != to.y()))
        control->Move(to.x(), to.y());
}

// A missing label gives an empty size, so the layout inputs can still be built and compared.
QSizeF sizeOf(const Control* control) { return control ? QSizeF(control->Width(), control->Height()) : QSizeF(); }

}  // namespace

TESS_REGISTER_FORM(falc_IDX)

falc_IDX::falc_IDX() : WidgetForm(QStringLiteral("falc_IDX"), kDesign, 0) {}

void falc_IDX::connectEvents()
{
    // The base frame's events are connected before the clock's own.
    WidgetForm::connectEvents();
    BarButtonsConnect(QStringLiteral("pfrBAR"), {QStringLiteral("lblALARM"), QStringLiteral("lblSETTINGS")});
    HandCursorConnect(this, {"lblALARM", "lblSETTINGS"});
    on("lblALARM", &Control::Click, &falc_IDX::lblALARM_Click);
    on("lblSETTINGS", &Control::Click, &falc_IDX::lblSETTINGS_Click);
    on("tmrCLOCK", &Timer::Tick, &falc_IDX::ClockRefresh);

    auto* box = findControl<Shape>(QStringLiteral("shpTBBAR"));
    // Presses on the date and body labels hand only the button and this form to WidgetMouseDown.
    const auto press = [this](int button, int, double, double) { WidgetMouseDown(button, this); };
    const auto hoverHide = [box](int, int, double, double) { BarHoverHide(box); };
    for (const char* text : {"lblBARDATE", "lblPANECLOCK", "lblSECS", "lblSTYLE"})
        on(text, &Control::MouseDown, press);
    for (const char* text : {"lblBARDATE", "lblPANECLOCK"})
        on(text, &Control::MouseMove, hoverHide);
    on("lblBARDATE", &Control::DblClick, [this] { WidgetStretchToggle(this); });
    // After the body's own press (a move, or the context menu) has ended.
    on("pfrPANEL", &Control::MouseDown, [this](int, int, double x, double) { screenWidthCheck(x); });
}

void falc_IDX::Form_Load()
{
    // An invalid shown second lets the first ClockRefresh run even while the window is hidden. A
    // default m_laidOut lets the first layoutWhenChanged differ from the real inputs.
    m_shownSecond = {};
    m_laidOut = {};
    WindowPositionLoad(this, true);
    // This sets the tick to one second before the first refresh, which then picks one second or
    // one minute from the style.
    control<Timer>("tmrCLOCK")->followClock(1000);
    Form_Activate();
}

void falc_IDX::Form_Activate()
{
    ActiveWidgetName = Name();
    // The layout runs before the refresh; if the refresh writes new captions that change a label's
    // size, it lays out again.
    Form_Resize();
    ClockRefresh();
}

void falc_IDX::Form_Resize()
{
    layoutWhenChanged();
    WidgetThemeApply(this);
}

// The strip of the window's own surface and the grip resize the window, with the left button.
void falc_IDX::Form_MouseDown(int button, int, double x, double)
{
    if (button != 1)
        return;
    // Starts the resize, then pulls a window nearly as wide as the screen back onto it.
    FormResizeStart(this);
    screenWidthCheck(x);
}

void falc_IDX::GripMouseDown(int button, int shift, double x, double y) { Form_MouseDown(button, shift, x, y); }

// Each pointer move asks for a refresh, which returns at once unless the second or the style has
// changed.
void falc_IDX::Form_MouseMove(int, int, double, double) { ClockRefresh(); }

void falc_IDX::WidgetLayout() { layoutWhenChanged(); }

void falc_IDX::screenWidthCheck(double x)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The screen's width in pixels is converted to twips. For example, 1920 pixels at 15 twips
    // each is 28800; with a width of 28000 and x of 700, 28000 + 700 + 200 = 28900 exceeds it, so
    // the left becomes 800.
    const double screenWidth = screen->geometry().width() * Twips::perPixelX();
    if (Width() + x + 200 > screenWidth)
        setLeft(screenWidth - Width());
}

void falc_IDX::captionSet(const char* label, const QString& text)
{
    // A missing label is skipped, and an equal caption is not written again.
    if (auto* l = findControl<Label>(QString::fromLatin1(label)); l && l->Caption() != text)
        l->setCaption(text);
}

void falc_IDX::ClockRefresh()
{
    // A hidden window skips the tick once a second has been shown.
    if (!isVisible() && m_shownSecond.isValid())
        return;
    const ClockStyle& style = m_style.get();
    if (auto* tick = findControl<Timer>(QStringLiteral("tmrCLOCK")))
        tick->followClock(style.secondsShown ? 1000 : 60000);
    const QDateTime now = WallClockNow();
    // Drops the milliseconds, so 12:00:05.730 becomes 12:00:05.000 and further ticks within that
    // second stop at the next check.
    const QDateTime second = now.addMSecs(-now.time().msec());
    if (second == m_shownSecond && style == m_shownStyle)
        return;
    m_shownSecond = second;
    m_shownStyle = style;

    // The texts come from now; only the comparison uses the truncated second.
    const ClockTexts texts = ClockTextsGet(now, style, m_format);
    captionSet("lblPANECLOCK", texts.time);
    captionSet("lblSECS", texts.seconds);
    captionSet("lblSTYLE", texts.designator);
    captionSet("lblBARDATE", texts.date);
    if (Control* seconds = findControl(QStringLiteral("lblSECS")); seconds && seconds->Visible() != style.secondsShown)
        seconds->setVisible(style.secondsShown);
    if (Control* mark = findControl(QStringLiteral("lblSTYLE")); mark && mark->Visible() != style.designatorShown)
        mark->setVisible(style.designatorShown);
    // Autosized labels may have changed size with their new captions, and those sizes are layout
    // inputs.
    layoutWhenChanged();
}

namespace {

// The label's face is measured at one size, whatever size the window's layout gave the
// label, so that the states, and the least size found from them, do not follow the size
// the window has.
constexpr double kMeasuredPoints = 48;
// The measuring day; seven years from it hold every weekday on every date of the year.
const QDate kMeasuringDay(2026, 1, 1);
// 2562 days, a little over seven years. This count also bounds a stored dateDay.
constexpr int kSevenYears = 7 * 366;

// Pads to two digits, so 5 gives "05".
QString secondsText(int s) { return QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0')); }

}  // namespace

QString falc_IDX::WidestTexts::toString() const
{
    // The seven fields in order, separated by commas; fromString reads them back in the same
    // order.
    return QStringList{QString::number(widestSecond), QString::number(tallestSecond), QString::number(dateDay),
                       QString::number(minutes[0][0]), QString::number(minutes[0][1]),
                       QString::number(minutes[1][0]), QString::number(minutes[1][1])}
        .join(QLatin1Char(','));
}

std::optional<falc_IDX::WidestTexts> falc_IDX::WidestTexts::fromString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Any count of parts other than seven is rejected, and the caller then measures afresh.
    if (parts.size() != 7)
        return std::nullopt;
    int values[7];
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        values[i] = parts[i].toInt(&ok);
        // Indexes 0 and 1 are seconds, in 0 to 59; index 2 is a day, in 0 to 2561; indexes 3 to 6
        // are minutes of a half day, in 0 to 719. A non-number or a negative value also rejects
        // the whole text.
        if (!ok || values[i] < 0 || values[i] >= (i == 2 ? kSevenYears : i < 2 ? 60 : 12 * 60))
            return std::nullopt;
    }
    return WidestTexts{values[0], values[1], values[2], {{values[3], values[4]}, {values[5], values[6]}}};
}

QString falc_IDX::widestTextsKey()
{
    const ClockStyle& style = m_style.get();
    // The key holds both locale names, the six style values and, below, the three faces at the
    // measured size, joined by newlines; a change to any of them gives a new key and new
    // measuring.
    QStringList key{m_format.locale().name(), m_format.locale().bcp47Name(),
                    QString::number(style.modern), QString::number(style.secondsShown),
                    QString::number(style.designatorShown), QString::number(style.twentyFourHour),
                    QString::number(style.systemDate), style.customDate};
    for (const char* label : {"lblSECS", "lblPANECLOCK", "lblBARDATE"}) {
        const Control* control = findControl(QString::fromLatin1(label));
        QFont face = control ? control->font() : font();
        // The measured size, not the label's, goes into the key, so relaying out the window does
        // not change it.
        face.setPointSizeF(kMeasuredPoints);
        key.append(face.toString());
    }
    return key.join(QLatin1Char('\n'));
}

falc_IDX::WidestTexts falc_IDX::widestTextsMeasure()
{
    const ClockStyle& style = m_style.get();
    const auto faceOf = [this](const char* label) {
        const Control* control = findControl(QString::fromLatin1(label));
        QFont face = control ? control->font() : font();
        face.setPointSizeF(kMeasuredPoints);
        return face;
    };
    // Which of `count` texts prints widest in the label's face.
    const auto widest = [&](const char* label, int count, const std::function<QString(int)>& text) {
        return WidestText(faceOf(label), count, text);
    };
    const auto textsAt = [&](QDate date, QTime time) { return ClockTextsGet(QDateTime(date, time), style, m_format); };
    WidestTexts found;
    // The seconds that print widest, and those inked highest and lowest (the mark stands
    // under them), in their own label or in the time's.
    const char* secondsLabel = style.modern ? "lblSECS" : "lblPANECLOCK";
    found.widestSecond = widest(secondsLabel, 60, secondsText);
    found.tallestSecond = TallestText(faceOf(secondsLabel), 60, secondsText);
    // Each of the 2562 days is printed at noon, and the widest date's day index is kept.
    found.dateDay = widest("lblBARDATE", kSevenYears,
                           [&](int n) { return textsAt(kMeasuringDay.addDays(n), QTime(12, 0)).date; });
    for (const int half : {0, 1}) {
        // The widest time with the widest seconds, and the one whose digits ink highest and
        // lowest with the tallest seconds.
        for (const bool tallest : {false, true}) {
            const int second = tallest ? found.tallestSecond : found.widestSecond;
            const auto timeOn = [&](int minute) {
                // A minute index splits into hour and minute within the half. For example, half 1
                // and minute 605 give 22:05, with the chosen second.
                return textsAt(kMeasuringDay, QTime(12 * half + minute / 60, minute % 60, second)).time;
            };
            found.minutes[half][tallest] = tallest ? TallestText(faceOf("lblPANECLOCK"), 12 * 60, timeOn)
                                                   : widest("lblPANECLOCK", 12 * 60, timeOn);
        }
    }
    return found;
}

std::vector<Form::CaptionState> falc_IDX::captionStates()
{
    // Measured once for the faces, style and locale the clock has, and kept: beside the
    // least size from one run to the next, and here for every later show and paint.
    const QString key = widestTextsKey();
    // The kept or measured texts are reused while the key stays the same.
    if (key != m_widestFor) {
        // Nothing kept, or a text that fails to parse, leads to measuring, and the result is kept
        // under this key.
        const QString kept = FormMeasureKept(objectName(), QStringLiteral("Widest Texts"), key).value_or(QString());
        if (const std::optional<WidestTexts> taken = WidestTexts::fromString(kept)) {
            m_widest = *taken;
        } else {
            m_widest = widestTextsMeasure();
            FormMeasureKeep(objectName(), QStringLiteral("Widest Texts"), key, m_widest.toString());
        }
        m_widestFor = key;
    }
    const ClockStyle& style = m_style.get();
    const auto textsAt = [&](QDate date, QTime time) { return ClockTextsGet(QDateTime(date, time), style, m_format); };
    const QString date = textsAt(kMeasuringDay.addDays(m_widest.dateDay), QTime(12, 0)).date;
    std::vector<CaptionState> states;
    // Four states: morning widest, morning tallest, afternoon widest and afternoon tallest, each
    // paired with the widest date.
    for (const int half : {0, 1}) {
        for (const bool tallest : {false, true}) {
            const int second = tallest ? m_widest.tallestSecond : m_widest.widestSecond;
            const int minute = m_widest.minutes[half][tallest];
            const ClockTexts texts = textsAt(kMeasuringDay, QTime(12 * half + minute / 60, minute % 60, second));
            CaptionState state{{QStringLiteral("lblPANECLOCK"), texts.time}, {QStringLiteral("lblBARDATE"), date}};
            // The seconds and designator labels join a state only in modern styles where they are
            // shown.
            if (style.modern && style.secondsShown)
                state.push_back({QStringLiteral("lblSECS"), texts.seconds});
            if (style.modern && style.designatorShown)
                state.push_back({QStringLiteral("lblSTYLE"), texts.designator});
            states.push_back(state);
        }
    }
    return states;
}

falc_IDX::LayoutInputs falc_IDX::layoutInputs()
{
    // The three label sizes are inputs because autosized captions change them without any change
    // to the window.
    return {QSizeF(ScaleWidth(), ScaleHeight()),
            m_style.get(),
            ThemeSettings.PanelFont,
            ThemeSettings.BarFont,
            sizeOf(findControl(QStringLiteral("lblPANECLOCK"))),
            sizeOf(findControl(QStringLiteral("lblSECS"))),
            sizeOf(findControl(QStringLiteral("lblBARDATE")))};
}

void falc_IDX::layoutWhenChanged()
{
    if (layoutInputs() == m_laidOut)
        return;
    // The inputs are read again after the layout, because it resizes the labels; storing the
    // post-layout values means the next call relays out only for a new change.
    ClockResize();
    m_laidOut = layoutInputs();
}

void falc_IDX::ClockResize()
{
    auto* bar = findControl<PictureBox>(QStringLiteral("pfrBAR"));
    auto* body = findControl<PictureBox>(QStringLiteral("pfrPANEL"));
    auto* time = findControl<Label>(QStringLiteral("lblPANECLOCK"));
    auto* seconds = findControl<Label>(QStringLiteral("lblSECS"));
    auto* designator = findControl<Label>(QStringLiteral("lblSTYLE"));
    auto* date = findControl<Label>(QStringLiteral("lblBARDATE"));
    // Without any one of these controls no layout is done.
    if (!bar || !body || !time || !seconds || !designator || !date)
        return;
    const ClockStyle& style = m_style.get();
    const QSizeF inner(ScaleWidth(), ScaleHeight());

    // Fonts first: the labels size themselves to their texts in them.
    const ClockLayout fonts = ClockLayoutCompute(inner, style, {}, Twips::perPixelX());
    // A theme font wider than the layout counts on takes a smaller size inside the margins,
    // the room left beside the seconds at the size they take with the layout's time font
    // (the most they take), so that the fit does not follow the sizes laid out before.
    for (Label* beside : {seconds, designator}) {
        FontNameUpdate(beside, time->FontName());
        ForeColorUpdate(beside, time->ForeColor());
    }
    // The seconds first take 0.39 of the layout's time font, their largest size, so
    // ClockTimeRoom's room does not follow earlier layouts. After the fit they shrink with the
    // time. For example, 40 points gives 15.6; a fitted time of 36 gives seconds of 14.04 and a
    // designator of 12.96.
    fontSizeUpdate(seconds, fonts.timeFontSize * 0.39);
    LabelFontFit(time, fonts.timeFontSize, ClockTimeRoom(inner.width(), style, seconds->Width()));
    fontSizeUpdate(seconds, time->FontSize() * 0.39);
    fontSizeUpdate(designator, time->FontSize() * 0.36);
    fontSizeUpdate(date, fonts.dateFontSize);

    // The second pass places everything using the sizes the labels took with their new fonts.
    const ClockLayout l = ClockLayoutCompute(inner, style, {sizeOf(time), sizeOf(seconds), sizeOf(date)},
                                             Twips::perPixelX());
    SizedPlace(bar, l.bar);
    SizedPlace(body, l.body);
    placeAt(findControl(QStringLiteral("lblSTRETCH")), l.grip);
    if (auto* shadow = findControl<Line>(QStringLiteral("lneSHAD")))
        shadow->setPoints(0, l.shadowLineY, l.bar.width() + 15000, l.shadowLineY);
    if (auto* light = findControl<Line>(QStringLiteral("lneLIGHT")))
        light->setPoints(0, l.lightLineY, l.bar.width() + 15000, l.lightLineY);
    placeAt(time, l.time);
    placeAt(date, QPointF(ClockLayout::DateLeft, l.dateTop));
    auto* settings = findControl<Label>(QStringLiteral("lblSETTINGS"));
    auto* alarm = findControl<Label>(QStringLiteral("lblALARM"));
    // Each bar button is fitted to the bar's height before its left is set from the layout.
    BarButtonFit(settings, l.bar.height());
    BarButtonFit(alarm, l.bar.height());
    if (settings)
        settings->setLeft(l.settingsLeft);
    if (alarm)
        alarm->setLeft(l.alarmLeft);
    placeAt(seconds, l.seconds);
    placeAt(designator, l.designator);
}

void falc_IDX::ThemeElementsUpdate()
{
    FrameElementsUpdate();
    const ThemeValues& theme = ThemeSettings;
    // Body labels take the panel colour and font; the date and both bar buttons take the bar
    // colour; only the date takes the bar font.
    for (const char* name : kBodyTexts) {
        Control* text = findControl(QString::fromLatin1(name));
        ForeColorUpdate(text, theme.PanelColor);
        FontNameUpdate(text, theme.PanelFont);
    }
    for (const char* name : {"lblBARDATE", "lblALARM", "lblSETTINGS"})
        ForeColorUpdate(findControl(QString::fromLatin1(name)), theme.BarColor);
    FontNameUpdate(findControl(QStringLiteral("lblBARDATE")), theme.BarFont);
    // New fonts resize the labels.
    layoutWhenChanged();
}

void falc_IDX::lblALARM_Click()
{
    // The alarm editor comes with the alarms; without it nothing happens.
    if (Form* editor = Form::byName(kAlarmEditor))
        editor->Show(Modal);
}

// The settings dialog is shown modal with this form as owner, unlike the alarm editor, which is
// shown without an owner.
void falc_IDX::lblSETTINGS_Click() { form<falc_SET>()->Show(Modal, this); }
