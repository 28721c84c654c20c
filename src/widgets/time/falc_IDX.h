#pragma once

#include "core/ClockText.h"
#include "core/DateTimeFormat.h"
#include "core/SettingsCache.h"
#include "theme/WidgetForm.h"

#include <QDateTime>
#include <QSizeF>

#include <optional>

// The alarm clock widget (widget index 0): the time large in the body (modern: hours and
// minutes, with the seconds and the AM/PM designator in two small labels beside them;
// classic: one line), the date on the bar, and two bar buttons that open the alarm editor
// and the clock settings dialog. What it shows follows the six style values of
// "falc_SET\Details" (core/ClockText.h), worked out again only after a setting changed.
//
// The tick follows the wall clock: it wakes right after each new second (each new minute
// when no seconds are shown), at once when the window is shown and after a setting changed
// anywhere, and not at all while the window is hidden. A tick that finds the second and
// the style as last shown stops there; otherwise it writes only the captions that differ
// and lays the window out only when a layout input changed (inner size, style, theme fonts,
// a label's size).
class falc_IDX : public tess::WidgetForm {
    Q_OBJECT
public:
    falc_IDX();

    // Lays the clock out, then applies the widget theme; the settings dialog calls it after
    // each change of a time option.
    void Form_Resize() override;
    // Opacity, back colour, the grip's colour, and the theme's fonts and colours on the time,
    // seconds, designator and date labels and the bar buttons.
    Q_INVOKABLE void ThemeElementsUpdate();

    // The tick: shows the current time and date in the current style.
    void ClockRefresh();
    // The layout pass: fonts, bar, body, texts, bar buttons, grip and edge lines for the
    // window's inner size and the current style.
    void ClockResize();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_MouseDown(int button, int shift, double x, double y) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void WidgetLayout() override;
    void GripMouseDown(int button, int shift, double x, double y) override;
    // The widest texts the clock shows in each half of the day.
    std::vector<CaptionState> captionStates() override;

private:
    // What the layout depends on; the layout runs again only when one of them changed.
    struct LayoutInputs {
        QSizeF inner;
        tess::ClockStyle style;
        QString panelFont;
        QString barFont;
        QSizeF time;
        QSizeF seconds;
        QSizeF date;
        bool operator==(const LayoutInputs&) const = default;
    };
    LayoutInputs layoutInputs();
    // Lays out when an input changed since the last layout.
    void layoutWhenChanged();
    // A window nearly as wide as the screen, pressed at x twips into a control, is moved
    // back so that its right edge stays on the screen.
    void screenWidthCheck(double x);
    void captionSet(const char* label, const QString& text);
    // Which seconds, date and times print widest or ink highest and lowest in the faces of
    // the clock's labels: counted from the measuring day (a day of the seven years after
    // it, a minute of the half day at 12 or 24 hours).
    struct WidestTexts {
        int widestSecond = 0;
        int tallestSecond = 0;
        int dateDay = 0;
        int minutes[2][2] = {};   // [half of the day][widest, tallest]
        QString toString() const;
        static std::optional<WidestTexts> fromString(const QString& text);
    };
    // What the widest texts depend on: the three labels' faces at the size they are
    // measured at, the clock's style and the locale's names and separators.
    QString widestTextsKey();
    // Measured afresh: thousands of texts printed and inked.
    WidestTexts widestTextsMeasure();

    void lblALARM_Click();
    void lblSETTINGS_Click();

    tess::SettingsCache<tess::ClockStyle> m_style{tess::ClockStyleRead};
    tess::DateTimeFormat m_format;
    // The widest texts measured last, and what they were measured for (widestTextsKey).
    WidestTexts m_widest;
    QString m_widestFor;
    // The second and style last shown; none before the first tick after load.
    QDateTime m_shownSecond;
    tess::ClockStyle m_shownStyle;
    LayoutInputs m_laidOut;
};
