// Theming a widget window: WidgetThemeApply on one open widget when nothing changed (every
// activation and every resize that keeps the size ends there) and after a theme change
// (both gradients drawn again), and one step of a live resize: the window one pixel wider or
// narrower, laid out and themed for its new size.
#include "forms/Form.h"
#include "platform/Fonts.h"
#include "theme/ThemeSettings.h"
#include "theme/WidgetTheme.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>


using namespace tess;

namespace {

// The widget shown at its designed size: "falc_IDX" 4500 x 2500 twips, "fcln_IDX" 6000 x 4000.
Form* shownWidget(const char* name)
{
    Form* widget = Form::byName(QString::fromLatin1(name));
    widget->Show();
    QCoreApplication::processEvents();
    return widget;
}

void BM_WidgetThemeApplyUnchanged(benchmark::State& state, const char* name)
{
    Form* widget = shownWidget(name);
    for (auto _ : state)
        WidgetThemeApply(widget);
    widget->Hide();
}

void BM_WidgetThemeApplyNewColour(benchmark::State& state, const char* name)
{
    Form* widget = shownWidget(name);
    const qint32 colours[] = {13855252, 3166368};
    int i = 0;
    for (auto _ : state) {
        ThemeSettings.MainColor = colours[i ^= 1];
        WidgetThemeApply(widget);
    }
    ThemeSettings.MainColor = colours[0];
    WidgetThemeApply(widget);
    widget->Hide();
}

// One step of a live resize, as the window system delivers it: the new size is set and its
// resize event handled (the widget lays itself out and applies the theme).
void BM_WidgetLiveResizeStep(benchmark::State& state, const char* name)
{
    Form* widget = shownWidget(name);
    const int width = widget->QWidget::width();
    int step = 0;
    for (auto _ : state) {
        step ^= 1;
        widget->resize(width + step, widget->QWidget::height());
        QCoreApplication::processEvents();
    }
    if (widget->findControl<Control>("pfrBAR")->QWidget::width() != width + step)
        state.SkipWithError("the window was not laid out for its new size");
    widget->resize(width, widget->QWidget::height());
    QCoreApplication::processEvents();
    widget->Hide();
}

BENCHMARK_CAPTURE(BM_WidgetThemeApplyUnchanged, clock, "falc_IDX");
BENCHMARK_CAPTURE(BM_WidgetThemeApplyUnchanged, calendar, "fcln_IDX");
BENCHMARK_CAPTURE(BM_WidgetThemeApplyNewColour, clock, "falc_IDX");
BENCHMARK_CAPTURE(BM_WidgetThemeApplyNewColour, calendar, "fcln_IDX");
BENCHMARK_CAPTURE(BM_WidgetLiveResizeStep, clock, "falc_IDX");
BENCHMARK_CAPTURE(BM_WidgetLiveResizeStep, calendar, "fcln_IDX");

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings (the on-top option read on every apply) from an empty store of its own.
    QTemporaryDir config;
    qputenv("TESSARINE_CONFIG", config.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Fonts::registerApplicationFonts();
    ThemeSettingsLoad();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
