#pragma once

#include "theme/WidgetForm.h"
#include "widgets/weather/WeatherLayout.h"

// The weather widget (widget index 7): the place and country in its title bar, with a
// refresh and a settings button; the condition glyph, the temperature, the temperature
// line and the description in its body. It holds no weather of its own: the settings and
// data form fwth_SET downloads and parses the feed and writes these labels, whether the
// widget is open or not (it creates the window hidden). Its creation asks for the feed;
// refresh and the parse timer (every 9999 ms while the widget shows a feed) only parse
// the feed already held.
class fwth_IDX : public tess::WidgetForm {
    Q_OBJECT
public:
    fwth_IDX();

    // Opacity, back colour, fonts and text colours from the theme.
    Q_INVOKABLE void ThemeElementsUpdate();

    // The parse timer runs while the window is shown and a feed is held.
    void ParseTimerUpdate();

protected:
    void connectEvents() override;
    void Form_Load() override;
    void Form_MouseDown(int button, int shift, double x, double y) override;
    void WidgetLayout() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Temperatures of every length in either unit, with their lines.
    std::vector<CaptionState> captionStates() override;

private:
    void lblREFRESH_Click();
    void lblSETTINGS_Click();
    void tmrWEATHER_Timer();
    // The temperature, its line and the description at the layout's sizes, each smaller
    // where its caption would reach the condition glyph; the line and the description
    // below the temperature.
    void panelTextsPlace(const tess::WeatherLayout& l);
    // The place in the bar at the layout's size, smaller where it would reach the refresh
    // button; centred in the bar's height.
    void locationPlace(const tess::WeatherLayout& l);
    // The bar button takes half the bar's height in pixels as its font size and is
    // centred in the bar's height.
    void barButtonFit(tess::Label* button, tess::PictureBox* bar);
};
