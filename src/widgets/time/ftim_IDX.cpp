#include "widgets/time/ftim_IDX.h"

#include "core/SettingsStore.h"
#include "core/ProgramValues.h"
#include "core/WindowBehaviour.h"
#include "core/WindowPlacement.h"
#include "core/mlib_FIL.h"
#include "core/mlib_MSG.h"
#include "dashboard/DialogSetup.h"
#include "platform/BootClock.h"
#include "platform/Twips.h"
#include "theme/ThemeSetters.h"
#include "theme/ThemeSettings.h"
#include "theme/WidgetTheme.h"
#include "forms/LabelFit.h"
#include "forms/TextPlaces.h"
#include "widgets/time/CountdownLayout.h"
#include "widgets/time/TimerFrame.h"


#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

using namespace tess;

namespace {

const QString kStart = QStringLiteral("lblBTNSTART");
const QString kStop = QStringLiteral("lblBTNSTOP");
constexpr double kButtonGap = 500;
constexpr int kSecond = 1000;
// The message shown when the countdown has run out.
constexpr int kTimeEndedMessage = 4;
// Typing fills no more than two characters of a field.
constexpr int kTypedCharacters = 2;

constexpr const char* kFields[] = {"txtHRS", "txtMIN", "txtSECS"};
constexpr const char* kValues[] = {"Timer-Interval-hrs", "Timer-Interval-mins", "Timer-Interval-secs"};
constexpr const char* kDefaults[] = {"00", "02", "00"};

// The font's widest digit twice: the widest two digits a field shows.
QString widestDigits(const QFont& font)
{
    const QFontMetrics fm(font);
    QChar widest = u'0';
    for (const QChar digit : QStringView(u"0123456789"))
        if (fm.horizontalAdvance(digit) > fm.horizontalAdvance(widest))
            widest = digit;
    return QString(2, widest);
}

// Sizes a field to its font: as high as the font needs, and square unless two of the
// font's widest digits need it wider (their advance or their ink, which may reach past it,
// beside the frame and the margins the line keeps).
void fieldFit(TextBox* field)
{
    const double side = field->FittedHeight();
    field->Move(field->Left(), field->Top(), side, side);
    const QFontMetrics fm(field->font());
    const QString digits = widestDigits(field->font());
    const QRect ink = fm.tightBoundingRect(digits);
    const int drawn = std::max(fm.horizontalAdvance(digits), ink.right() + 1) - std::min(0, ink.left());
    const int frame = field->QWidget::width() - TextBoxTextRoom(field).width();
    const double wide = (drawn + frame) * Twips::perPixelX();
    if (wide > side)
        field->setWidth(wide);
}

QString detailsKey() { return RegistryBaseKey() + QStringLiteral("ftim_IDX\\Details"); }

DesignTable countdownDesign()
{
    DesignTable d = TimerFrameDesign(QStringLiteral("Timer"), kStart, kStop);
    auto& c = d.controls;
    c.push_back({.kind = Kind::Timer, .name = "tmrSTARTPLAY", .enabled = false, .interval = kSecond});
    const FontDesign panelFont{"Tahoma", 36};
    for (int i = 0; i < 3; ++i)
        c.push_back({.kind = Kind::TextBox, .name = kFields[i], .container = "pfrPANEL", .left = 600.0 + 1200 * i,
                     .top = 600, .width = 900, .height = 900, .caption = "00", .font = panelFont, .alignment = 2,
                     .borderStyle = 0, .tabIndex = i});
    for (const char* separator : {"lblSEP1", "lblSEP2"})
        c.push_back({.kind = Kind::Label, .name = separator, .container = "pfrPANEL", .caption = ":",
                     .font = panelFont, .backStyle = 0, .autoSize = true});
    return d;
}

const DesignTable kDesign = countdownDesign();

}  // namespace

TESS_REGISTER_FORM(ftim_IDX)

ftim_IDX::ftim_IDX() : WidgetForm(QStringLiteral("ftim_IDX"), kDesign, 5) {}

std::array<TextBox*, 3> ftim_IDX::fields()
{
    return {findControl<TextBox>(QString::fromLatin1(kFields[0])), findControl<TextBox>(QString::fromLatin1(kFields[1])),
            findControl<TextBox>(QString::fromLatin1(kFields[2]))};
}

void ftim_IDX::connectEvents()
{
    WidgetForm::connectEvents();
    BarButtonsConnect(QStringLiteral("pfrBAR"), {kStart, kStop}, kTimerFrameHoverRole);
    HandCursorConnect(this, {"lblBTNSTART", "lblBTNSTOP"});
    on(kStart, &Control::Click, &ftim_IDX::lblBTNSTART_Click);
    on(kStop, &Control::Click, &ftim_IDX::lblBTNSTOP_Click);
    on("tmrSTARTPLAY", &Timer::Tick, &ftim_IDX::tmrSTARTPLAY_Timer);
    if (auto* tick = findControl<Timer>(QStringLiteral("tmrSTARTPLAY")))
        tick->setPrecise(true);
    for (TextBox* field : fields()) {
        if (!field)
            continue;
        field->setTypingLimit(kTypedCharacters);
        // Entering a field selects its first two characters, so typing replaces them.
        connect(field, &Control::GotFocus, this, [field] { field->setSelection(0, kTypedCharacters); });
        connect(field, &Control::LostFocus, this, &ftim_IDX::txtSUBHRS_LostFocus);
    }
}

void ftim_IDX::Form_Load()
{
    m_run = {};
    const std::array<TextBox*, 3> boxes = fields();
    for (int i = 0; i < 3; ++i)
        if (boxes[i])
            boxes[i]->setText(RegistryValueGet(Hive::CurrentUser, detailsKey(), QString::fromLatin1(kValues[i]),
                                               QString::fromLatin1(kDefaults[i])));
    txtSUBHRS_LostFocus();
    WindowPositionLoad(this, true);
    buttonsShow();
    WidgetLayout();
    WidgetThemeApply(this);
}

void ftim_IDX::Form_Activate()
{
    ActiveWidgetName = Name();
    WidgetThemeApply(this);
}

// The window's own surface below the body and the grip resize the window with any button.
void ftim_IDX::Form_MouseDown(int, int, double, double) { FormResizeStart(this); }

// A move over that surface drags with the left button; the edge snap follows every move.
void ftim_IDX::Form_MouseMove(int button, int, double, double) { FormDragStart(this, button); }

void ftim_IDX::GripMouseDown(int button, int shift, double x, double y) { Form_MouseDown(button, shift, x, y); }

double ftim_IDX::fieldFontFit(TextBox* field, double points, double width, double height)
{
    constexpr double kStep = 0.25;
    double size = std::max(1.0, InkMatchedSize(field->font(), points, QStringLiteral("0123456789")));
    for (;; size = std::max(1.0, std::floor(size / kStep) * kStep - kStep)) {
        if (field->FontSize() != size)
            field->setFontSize(size);
        fieldFit(field);
        if (size <= 1 || (3 * field->Width() + 2 * CountdownFieldGap <= width && field->Height() <= height))
            return size;
    }
}

void ftim_IDX::separatorFontFit(Label* colon, double points)
{
    constexpr double kStep = 0.25;
    QFont font = colon->font();
    for (double size = points; size >= 1; size = std::floor(size / kStep) * kStep - kStep) {
        font.setPointSizeF(size);
        if (QFontMetrics(font).tightBoundingRect(colon->Caption()).width() * Twips::perPixelX() <= CountdownSeparatorInk
            || size - kStep < 1)
            break;
    }
    if (colon->FontSize() != font.pointSizeF())
        colon->setFontSize(font.pointSizeF());
}

std::vector<Form::CaptionState> ftim_IDX::captionStates() { return TimerFrameCaptionStates(kStart, kStop); }

void ftim_IDX::WidgetLayout()
{
    TimerFramePlace(this, kStart, kStop, kButtonGap);
    auto* body = findControl<PictureBox>(QStringLiteral("pfrPANEL"));
    auto* minutes = findControl<TextBox>(QStringLiteral("txtMIN"));
    auto* separator = findControl<Label>(QStringLiteral("lblSEP1"));
    if (!body || !minutes || !separator)
        return;
    // The fields stand clear of the window's sides and above the body's foot.
    const double points = fieldFontFit(minutes, CountdownFieldFontSize(body->Width()),
                                       ScaleWidth() - 2 * CountdownFieldsMargin, body->Height() - CountdownFieldsFoot);
    for (TextBox* field : fields()) {
        if (!field)
            continue;
        if (field->FontSize() != points)
            field->setFontSize(points);
        fieldFit(field);
    }
    // A font whose colon is wide takes a smaller size for the separators, so each stands
    // clear of the fields beside it.
    for (const char* name : {"lblSEP1", "lblSEP2"})
        if (auto* colon = findControl<Label>(QString::fromLatin1(name)))
            separatorFontFit(colon, points);
    // Where the fields' two digits and the colon are inked: the widest digits centred in a
    // field, so that the colons keep their places while the time counts.
    const double pixel = Twips::perPixelX();
    const auto* line = minutes->findChild<QLineEdit*>();
    const QRect digits = TextInked(QFontMetrics(minutes->font()), TextBoxTextRoom(minutes),
                                   (line ? line->alignment() & Qt::AlignHorizontal_Mask : Qt::AlignHCenter) | Qt::AlignVCenter,
                                   widestDigits(minutes->font()));
    const std::vector<TextPlace> colon = TextPlacesOf(separator);
    const QRect colonInk = colon.empty() ? QRect() : colon.front().inked;
    const CountdownLayout l = CountdownLayoutCompute(
        ScaleWidth(), body->Height(), QSizeF(minutes->Width(), minutes->Height()), QSizeF(separator->Width(), separator->Height()),
        {digits.left() * pixel, (digits.right() + 1) * pixel}, {colonInk.left() * pixel, (colonInk.right() + 1) * pixel});
    const std::array<TextBox*, 3> boxes = fields();
    const double lefts[] = {l.hoursLeft, l.minutesLeft, l.secondsLeft};
    for (int i = 0; i < 3; ++i)
        if (boxes[i])
            boxes[i]->Move(lefts[i], l.fieldTop);
    separator->Move(l.firstSeparatorLeft, l.separatorTop);
    if (auto* second = findControl<Label>(QStringLiteral("lblSEP2")))
        second->Move(l.secondSeparatorLeft, l.separatorTop);
}

void ftim_IDX::ThemeElementsUpdate()
{
    FrameElementsUpdate();
    const ThemeValues& theme = ThemeSettings;
    for (const QString& name : {kStart, kStop}) {
        Control* button = findControl(name);
        ForeColorUpdate(button, theme.BarColor);
        FontNameUpdate(button, theme.BarFont);
    }
    for (TextBox* field : fields()) {
        BackColorUpdate(field, BackColor());
        ForeColorUpdate(field, theme.PanelColor);
        FontNameUpdate(field, theme.PanelFont);
    }
    for (const char* separator : {"lblSEP1", "lblSEP2"}) {
        Control* label = findControl(QString::fromLatin1(separator));
        ForeColorUpdate(label, theme.PanelColor);
        FontNameUpdate(label, theme.PanelFont);
    }
    // The fields and separators measured in the new font.
    WidgetLayout();
}

CountdownTime ftim_IDX::fieldsRead()
{
    const std::array<TextBox*, 3> boxes = fields();
    const auto value = [](TextBox* box) { return box ? CountdownFieldRead(box->Text()) : 0; };
    return {value(boxes[0]), value(boxes[1]), value(boxes[2])};
}

void ftim_IDX::fieldsShow(const CountdownTime& time)
{
    const std::array<TextBox*, 3> boxes = fields();
    const qint64 values[] = {time.hours, time.minutes, time.seconds};
    for (int i = 0; i < 3; ++i) {
        const QString text = CountdownFieldText(values[i]);
        if (boxes[i] && boxes[i]->Text() != text)
            boxes[i]->setText(text);
    }
}

void ftim_IDX::durationShow()
{
    fieldsShow({CountdownFieldRead(m_duration[0]), CountdownFieldRead(m_duration[1]), CountdownFieldRead(m_duration[2])});
}

void ftim_IDX::txtSUBHRS_LostFocus()
{
    const std::array<TextBox*, 3> boxes = fields();
    for (int i = 0; i < 3; ++i)
        if (boxes[i])
            m_duration[size_t(i)] = boxes[i]->Text();
    durationShow();
    for (int i = 0; i < 3; ++i)
        RegistryValueSet(Hive::CurrentUser, detailsKey(), QString::fromLatin1(kValues[i]), m_duration[size_t(i)]);
}

void ftim_IDX::buttonsShow()
{
    if (auto* start = findControl<Label>(kStart))
        start->setCaption(m_run.startCaption());
    if (auto* stop = findControl<Label>(kStop))
        stop->setCaption(m_run.stopCaption());
    tickPace();
}

void ftim_IDX::tickPace()
{
    auto* tick = findControl<Timer>(QStringLiteral("tmrSTARTPLAY"));
    if (!tick)
        return;
    const bool running = m_run.state() == CountdownRun::State::Running;
    if (!running || isVisible()) {
        tick->setInterval(kSecond);
        tick->setEnabled(running);
        return;
    }
    // Hidden: nothing shows, so the one wake due is the end, a second after 0:0:0.
    constexpr qint64 kLongestWait = 24LL * 3600 * kSecond;
    const qint64 wait = std::min(kLongestWait, (fieldsRead().totalSeconds() + 1) * kSecond);
    tick->setInterval(int(wait));
    tick->setEnabled(true);
}

void ftim_IDX::showEvent(QShowEvent* event)
{
    WidgetForm::showEvent(event);
    tmrSTARTPLAY_Timer();
    tickPace();
}

void ftim_IDX::hideEvent(QHideEvent* event)
{
    WidgetForm::hideEvent(event);
    tickPace();
}

void ftim_IDX::lblBTNSTART_Click()
{
    // A field being edited is stored first: the focus goes to the bar's button, which
    // shows it.
    for (TextBox* field : fields())
        if (field && field->hasFocus())
            if (Control* start = findControl(kStart))
                start->setFocus(Qt::OtherFocusReason);
    switch (m_run.state()) {
    case CountdownRun::State::Ready:
    case CountdownRun::State::Paused:
        if (fieldsRead().isZero())
            return;
        m_run.run(BootClockMs());
        break;
    case CountdownRun::State::Running:
        m_run.pause();
        break;
    case CountdownRun::State::Ending:
        return;
    }
    buttonsShow();
}

void ftim_IDX::lblBTNSTOP_Click()
{
    switch (m_run.state()) {
    case CountdownRun::State::Running:
        m_run.pause();
        break;
    case CountdownRun::State::Ready:
    case CountdownRun::State::Paused:
        m_run.ready();
        durationShow();
        break;
    case CountdownRun::State::Ending:
        return;
    }
    buttonsShow();
}

void ftim_IDX::tmrSTARTPLAY_Timer()
{
    const qint64 steps = m_run.stepsDue(BootClockMs());
    if (steps == 0)
        return;
    const CountdownAdvance advance = CountdownAdvanceBy(fieldsRead(), steps);
    fieldsShow(advance.time);
    if (advance.finished)
        countdownEnd();
    else if (!isVisible())
        tickPace();
}

void ftim_IDX::countdownEnd()
{
    // The tick stops first, so no second bell or message piles up behind these.
    m_run.end();
    buttonsShow();
    BellPlay(QStringLiteral("BELL"));
    // A widget closed (or opened anew) meanwhile gets nothing more.
    if (!isLoaded() || m_run.state() != CountdownRun::State::Ending)
        return;
    // The end is told without taking the keys from the window the user may be typing in.
    MessageShowUnasked(kTimeEndedMessage, QString(), this);
    if (!isLoaded() || m_run.state() != CountdownRun::State::Ending)
        return;
    m_run.ready();
    durationShow();
    buttonsShow();
}
