#include "widgets/weather/fwth_IDX.h"

#include "core/ProgramValues.h"
#include "core/WindowBehaviour.h"
#include "core/WindowPlacement.h"
#include "dashboard/WeatherGlyphs.h"
#include "forms/BusyPointer.h"
#include "forms/EventLoop.h"
#include "forms/LabelFit.h"
#include "forms/MessageBoxWidth.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "theme/ThemeSetters.h"
#include "theme/ThemeSettings.h"
#include "theme/WidgetTheme.h"
#include "widgets/weather/WeatherFeed.h"
#include "widgets/weather/WeatherLayout.h"
#include "widgets/weather/fwth_SET.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetricsF>

#include <cmath>

using namespace tess;

namespace {

constexpr int kParseIntervalMs = 9999;
constexpr int kClearSky = 32;  // the condition code of a clear sky
// The temperature line and the description until the first feed is parsed.
constexpr const char* kWaitingLine = "Accessing Weather";
constexpr const char* kWaitingDescription = "Please wait...";
// The temperature's top at its full size: its letters' leading reaches above the body.
constexpr double kNumberTop = -120;

// Every character a temperature prints.
const QString kTemperatureSample = QStringLiteral("-0123456789.CF");

// Where a label's caption is inked, in twips from the label's top-left, with a pixel of
// smoothing above the letters.
QRectF inkOf(const Label* label, const QString& text)
{
    const QFontMetricsF fm(label->font());
    const QRectF ink = fm.tightBoundingRect(text);
    if (ink.isEmpty())
        return {};
    return QRectF(ink.left() * Twips::perPixelX(), (fm.ascent() + ink.top() - 1) * Twips::perPixelY(),
                  (ink.width() + 1) * Twips::perPixelX(), (ink.height() + 2) * Twips::perPixelY());
}

QRectF inkOf(const Label* label) { return inkOf(label, label->Caption().trimmed()); }

// Where any temperature is inked in the caption's font: every reading keeps one
// baseline, and a reading of letters as wide as the one before (a monospace face) that
// reaches a pixel higher ("8" over "F") needs no new place. None while no reading shows.
QRectF temperatureInkOf(const Label* number)
{
    return number->Caption().trimmed().isEmpty() ? QRectF() : inkOf(number, kTemperatureSample);
}

DesignTable weatherDesign()
{
    auto [d, grip] = WidgetFrameDesignNested(QStringLiteral("Weather"), kWidgetSizeSmall);
    const WeatherLayout l = WeatherLayoutCompute(kWidgetSizeSmall.width, kWidgetSizeSmall.height);
    auto& c = d.controls;
    const auto text = [&](const char* name, const char* container, double left, double top, const char* caption,
                          FontDesign font) {
        c.push_back({.kind = Kind::Label, .name = name, .container = container, .left = left, .top = top,
                     .caption = caption, .font = font, .backStyle = 0, .autoSize = true});
    };
    text("lblLOCATION", "pfrBAR", 60, 0, "    ", {"Tahoma", l.locationFont});
    text("lblCOUNTRY", "pfrBAR", -1860, 0, "", {"Tahoma", 8.25});
    for (const auto& [name, caption, tip] : {std::tuple{"lblREFRESH", "1", "Refresh the Weather"},
                                             std::tuple{"lblSETTINGS", "j", "Edit Weather Settings"}})
        c.push_back({.kind = Kind::Label, .name = name, .container = "pfrBAR", .caption = caption,
                     .font = FontDesign{"Icon-Works", 12}, .backStyle = 0, .alignment = 2, .autoSize = true,
                     .toolTip = tip});
    c.push_back({.kind = Kind::Shape, .name = "shpTBBAR", .container = "pfrBAR", .width = 300, .height = 300,
                 .visible = false});
    c.push_back({.kind = Kind::Timer, .name = "tmrBAR", .container = "pfrBAR", .enabled = false, .interval = 100});
    text("lblWEATHER", "pfrPANEL", l.glyphLeft, 0, "  ", {"Icon-Works", l.glyphFont});
    text("lblNUMBER", "pfrPANEL", 180, kNumberTop, "   ", {"Tahoma", l.numberFont});
    text("lblNUMBERDESC", "pfrPANEL", 300, 0, kWaitingLine, {"Tahoma", l.lineFont});
    text("lblDESC", "pfrPANEL", 300, 0, kWaitingDescription, {"Tahoma", l.descFont});
    grip.width = grip.height = 375;
    c.push_back(grip);
    c.push_back({.kind = Kind::Timer, .name = "tmrWEATHER", .enabled = false, .interval = kParseIntervalMs});
    return d;
}

const DesignTable& design()
{
    static const DesignTable table = weatherDesign();
    return table;
}

void fontSizeSet(Control* control, double points)
{
    if (control && control->FontSize() != points)
        control->setFontSize(points);
}

void fontNameSet(Control* control, const QString& family)
{
    if (control && control->FontName() != family)
        control->setFontName(family);
}

}  // namespace

TESS_REGISTER_FORM(fwth_IDX)

fwth_IDX::fwth_IDX() : WidgetForm(QStringLiteral("fwth_IDX"), design(), 7) {}

void fwth_IDX::connectEvents()
{
    WidgetForm::connectEvents();
    BarButtonsConnect(QStringLiteral("pfrBAR"), {QStringLiteral("lblREFRESH"), QStringLiteral("lblSETTINGS")});
    for (const char* button : {"lblREFRESH", "lblSETTINGS"})
        on(button, &Control::MouseMove, [](int, int, double, double) { HandCursorSet(); });
    on("lblREFRESH", &Label::Click, &fwth_IDX::lblREFRESH_Click);
    on("lblSETTINGS", &Label::Click, &fwth_IDX::lblSETTINGS_Click);
    on("tmrWEATHER", &Timer::Tick, &fwth_IDX::tmrWEATHER_Timer);
    for (const char* text : {"lblLOCATION", "lblWEATHER", "lblNUMBER", "lblNUMBERDESC", "lblDESC"})
        on(text, &Control::MouseDown, [this](int button, int, double, double) { WidgetMouseDown(button, this); });
    if (auto* grip = findControl<Label>(QStringLiteral("lblSTRETCH"))) {
        grip->setMouseIcon(QCursor(Qt::SizeFDiagCursor));
        grip->setMousePointer(99);
    }
    for (const char* text : {"lblLOCATION", "lblNUMBER", "lblNUMBERDESC", "lblDESC"})
        if (Control* label = findControl(QString::fromLatin1(text)))
            label->installEventFilter(this);
}

void fwth_IDX::Form_Load()
{
    fwth_SET* data = form<fwth_SET>();
    data->GetWeatherData();
    WidgetForm::Form_Load();
    // A feed already held shows at once rather than after the download.
    data->DataCurrent();
}

void fwth_IDX::Form_MouseDown(int button, int, double, double)
{
    if (button == 1)
        FormResizeStart(this);
    else
        WidgetMouseDown(button, this);
}

void fwth_IDX::WidgetLayout()
{
    auto* bar = findControl<PictureBox>(QStringLiteral("pfrBAR"));
    auto* panel = findControl<PictureBox>(QStringLiteral("pfrPANEL"));
    if (!bar || !panel)
        return;
    const double width = ScaleWidth();
    const WeatherLayout l = WeatherLayoutCompute(width, ScaleHeight());
    // The body starts on the pixel row after the bar's last: a bar height between two
    // pixels would otherwise draw the bar over the body's first row, and over the
    // temperature's top.
    const double barHeight = std::round(l.barHeight / Twips::perPixelY()) * Twips::perPixelY();
    bar->Move(0, 0, width, barHeight);
    panel->Move(0, barHeight, width, std::max(0.0, l.panelHeight + l.panelTop - barHeight));

    if (auto* glyph = findControl<Label>(QStringLiteral("lblWEATHER"))) {
        glyph->setLeft(l.glyphLeft);
        fontSizeSet(glyph, l.glyphFont);
    }
    panelTextsPlace(l);

    auto* refresh = findControl<Label>(QStringLiteral("lblREFRESH"));
    auto* settings = findControl<Label>(QStringLiteral("lblSETTINGS"));
    if (refresh && settings) {
        barButtonFit(refresh, bar);
        barButtonFit(settings, bar);
        settings->setLeft(WeatherSettingsLeft(panel->Width(), settings->Width()));
        refresh->setLeft(WeatherRefreshLeft(settings->Left(), refresh->Width()));
    }
    locationPlace(l);
    if (auto* grip = findControl<Label>(QStringLiteral("lblSTRETCH")))
        grip->Move(panel->ScaleWidth() - grip->Width() + 45, panel->ScaleHeight() - grip->Height() + 45);
    if (auto* shadow = findControl<Line>(QStringLiteral("lneSHAD")))
        shadow->setPoints(0, l.shadowY, width, l.shadowY);
    if (auto* light = findControl<Line>(QStringLiteral("lneLIGHT")))
        light->setPoints(0, l.lightY, width, l.lightY);
}

void fwth_IDX::panelTextsPlace(const WeatherLayout& l)
{
    auto* number = findControl<Label>(QStringLiteral("lblNUMBER"));
    auto* line = findControl<Label>(QStringLiteral("lblNUMBERDESC"));
    auto* desc = findControl<Label>(QStringLiteral("lblDESC"));
    if (number) {
        LabelFontFit(number, l.numberFont, WeatherRoomBeforeGlyph(number->Left(), l.glyphLeft));
        // A smaller font keeps the baseline of the full one, so the digits do not rise past
        // the body's top; nor does a font whose digits reach up to its ascent.
        QFont full = number->font();
        full.setPointSizeF(l.numberFont);
        const double rise = (QFontMetricsF(full).ascent() - QFontMetricsF(number->font()).ascent()) * Twips::perPixelY();
        const QRectF ink = temperatureInkOf(number);
        // In whole pixels, rounded down the body: a label placed between two pixels may
        // be drawn on the higher one.
        const double top = std::ceil(std::max(kNumberTop + std::max(0.0, rise), ink.isEmpty() ? kNumberTop : -ink.top())
                                     / Twips::perPixelY())
                           * Twips::perPixelY();
        if (number->Top() != top)
            number->setTop(top);
    }
    // The line and the description stand beside the glyph too: a long text ("Weather not
    // available", a long condition) takes a smaller font rather than run into it.
    if (line)
        LabelFontFit(line, l.lineFont, WeatherRoomBeforeGlyph(line->Left(), l.glyphLeft));
    if (desc)
        LabelFontFit(desc, l.descFont, WeatherRoomBeforeGlyph(desc->Left(), l.glyphLeft));
    if (!number || !line)
        return;
    // The line's letters stand below where any temperature's letters reach, whatever the
    // font's letters reach, and the lines keep one place whether or not a reading and a
    // description show: "Weather not available" alone stands where the line stands under a
    // reading (a face of tall lines would otherwise drop it to the widget's foot).
    const QRectF numberInk = inkOf(number, kTemperatureSample);
    const QRectF lineInk = inkOf(line);
    const double clear = number->Top() + numberInk.bottom() - (lineInk.isEmpty() ? 0.0 : lineInk.top());
    double lineTop = std::max(WeatherLineTop(number->Top(), number->Height()), clear);
    if (auto* panel = findControl<PictureBox>(QStringLiteral("pfrPANEL")); panel && desc) {
        // Where the font's lines are taller than the body has room for, the two lines rise
        // into the room the temperature's font keeps below its digits, up to their ink.
        const QRectF descInk = desc->Caption().trimmed().isEmpty() ? inkOf(desc, QStringLiteral("Ag")) : inkOf(desc);
        const double over = WeatherDescTop(lineTop, line->Height()) + descInk.bottom() - panel->ScaleHeight();
        lineTop = std::max(lineTop - std::max(0.0, over), clear);
    }
    line->setTop(lineTop);
    if (desc)
        desc->setTop(WeatherDescTop(line->Top(), line->Height()));
}

void fwth_IDX::locationPlace(const WeatherLayout& l)
{
    auto* location = findControl<Label>(QStringLiteral("lblLOCATION"));
    auto* bar = findControl<PictureBox>(QStringLiteral("pfrBAR"));
    Control* refresh = findControl(QStringLiteral("lblREFRESH"));
    if (!location || !bar || !refresh)
        return;
    LabelFontFit(location, l.locationFont, WeatherPlaceRoom(location->Left(), refresh->Left()));
    const double top = (bar->Height() - location->Height()) * 0.5;
    if (location->Top() != top)
        location->setTop(top);
}

bool fwth_IDX::eventFilter(QObject* watched, QEvent* event)
{
    // A new temperature, text or font: the texts of the body fit their room again, the
    // lines follow the temperature and keep inside the body; a new place fits the bar.
    if (event->type() == QEvent::Resize
        && (watched == findControl(QStringLiteral("lblNUMBER")) || watched == findControl(QStringLiteral("lblNUMBERDESC"))
            || watched == findControl(QStringLiteral("lblDESC"))))
        panelTextsPlace(WeatherLayoutCompute(ScaleWidth(), ScaleHeight()));
    else if (event->type() == QEvent::Resize && watched == findControl(QStringLiteral("lblLOCATION")))
        locationPlace(WeatherLayoutCompute(ScaleWidth(), ScaleHeight()));
    return WidgetForm::eventFilter(watched, event);
}

void fwth_IDX::barButtonFit(Label* button, PictureBox* bar)
{
    fontSizeSet(button, std::max(1.0, Twips::toPixelsY(bar->Height()) * 0.5));
    button->setTop((bar->Height() - button->Height()) * 0.5);
}

std::vector<Form::CaptionState> fwth_IDX::captionStates()
{
    // The place and the description the feed gave, or, before one came, texts of capitals
    // and letters below the line.
    const auto shownOr = [this](const char* label, const QString& sample) {
        const auto* shown = findControl<Label>(QString::fromLatin1(label));
        return shown && !shown->Caption().trimmed().isEmpty() ? shown->Caption() : sample;
    };
    const QString place = shownOr("lblLOCATION", QStringLiteral("Anchorage, Alaska"));
    // A short description keeps the label's full font (a long one takes a smaller one);
    // the one a feed gave, while a temperature shows.
    QStringList descriptions{QStringLiteral("Sunny")};
    if (const QString shown = shownOr("lblDESC", QString());
        !shown.isEmpty() && !descriptions.contains(shown) && !shownOr("lblNUMBER", QString()).isEmpty())
        descriptions.append(shown);
    // A reading comes with its condition's glyph beside the texts: a clear sky's.
    const QString glyph = Fonts::symbolText(WeatherGlyphCharacter(kClearSky).value_or(32));
    const auto weather = [&place, &glyph](double fahrenheit, bool inFahrenheit, const QString& description) {
        const WeatherTemperatureTexts texts = WeatherTemperatureTextsOf(fahrenheit, inFahrenheit);
        return CaptionState{{QStringLiteral("lblWEATHER"), glyph},
                            {QStringLiteral("lblLOCATION"), place},
                            {QStringLiteral("lblNUMBER"), texts.caption},
                            {QStringLiteral("lblNUMBERDESC"), texts.line},
                            {QStringLiteral("lblDESC"), description}};
    };
    // No temperature yet: waiting for the first download, and after it failed. (Whichever
    // shows, the least size is the same.)
    const auto noWeather = [](const QString& line, const QString& description) {
        return CaptionState{{QStringLiteral("lblNUMBER"), QStringLiteral("   ")},
                            {QStringLiteral("lblNUMBERDESC"), line},
                            {QStringLiteral("lblDESC"), description}};
    };
    std::vector<CaptionState> states{noWeather(QString::fromLatin1(kWaitingLine), QString::fromLatin1(kWaitingDescription)),
                                     noWeather(fwth_SET::NotAvailableText(), QString())};
    // Readings of one to three digits, below and above zero, whole and with a decimal in
    // Celsius.
    for (const double fahrenheit : {-40.0, -5.0, 0.0, 5.0, 45.0, 99.0, 100.0, 120.0})
        for (const bool inFahrenheit : {false, true})
            for (const QString& description : descriptions)
                states.push_back(weather(fahrenheit, inFahrenheit, description));
    // A long condition, which takes a smaller font beside the glyph, under the widest
    // temperature and under one in the full font.
    for (const auto& [fahrenheit, inFahrenheit] : {std::pair{-40.0, true}, std::pair{5.0, false}})
        states.push_back(weather(fahrenheit, inFahrenheit, QStringLiteral("Light Rain with Thunder")));
    return states;
}

void fwth_IDX::ThemeElementsUpdate()
{
    FrameElementsUpdate();
    const ThemeValues& theme = ThemeSettings;
    ForeColorUpdate(findControl<Control>(QStringLiteral("lblWEATHER")), theme.PanelColor);
    for (const char* name : {"lblNUMBER", "lblCOUNTRY", "lblDESC", "lblNUMBERDESC"}) {
        auto* label = findControl<Control>(QString::fromLatin1(name));
        fontNameSet(label, theme.PanelFont);
        ForeColorUpdate(label, theme.PanelColor);
    }
    auto* location = findControl<Control>(QStringLiteral("lblLOCATION"));
    fontNameSet(location, theme.BarFont);
    for (const char* name : {"lblLOCATION", "lblSETTINGS", "lblREFRESH"})
        ForeColorUpdate(findControl<Control>(QString::fromLatin1(name)), theme.BarColor);
}

void fwth_IDX::showEvent(QShowEvent* event)
{
    WidgetForm::showEvent(event);
    ParseTimerUpdate();
}

void fwth_IDX::hideEvent(QHideEvent* event)
{
    WidgetForm::hideEvent(event);
    ParseTimerUpdate();
}

void fwth_IDX::ParseTimerUpdate()
{
    if (!isLoaded())
        return;
    auto* timer = findControl<Timer>(QStringLiteral("tmrWEATHER"));
    const bool needed = isVisible() && !form<fwth_SET>()->FeedText().isEmpty();
    if (timer && timer->Enabled() != needed)
        timer->setEnabled(needed);
}

void fwth_IDX::tmrWEATHER_Timer() { form<fwth_SET>()->DataCurrent(); }

void fwth_IDX::lblREFRESH_Click()
{
    BusyPointer::setBusy();
    const bool shown = form<fwth_SET>()->DataCurrent();
    BusyPointer::setDefault();
    // Says what the click did: with no weather arrived to show, nothing was updated.
    MessageBoxShow(QMessageBox::NoIcon, shown ? QStringLiteral("Updated") : fwth_SET::NotAvailableText(), this);
}

void fwth_IDX::lblSETTINGS_Click() { form<fwth_SET>()->Show(Modal, this); }
