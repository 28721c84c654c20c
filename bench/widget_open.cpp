// Opening a widget: its load and first show, which lays it out at trial sizes to find the
// least size at which every text it can show fits (in each of its caption states), then
// its unload. Each of the eight widgets in the default theme. And showing a widget again
// from hidden (as its tray or menu entry does), which takes the least size found before
// while the fonts and captions it depends on are the same.
//
//   build/bench/bench_widget_open
//
// Goal: every widget opens within 100 ms, and shows again from hidden within 20 ms.
#include "ProgramBench.h"
#include "forms/Form.h"

#include <QApplication>

using namespace tess;

namespace {

const char* const kWidgets[] = {"falc_IDX", "fclc_IDX", "fcln_IDX", "fnte_IDX", "fstw_IDX", "ftim_IDX", "fwbd_IDX", "fwth_IDX"};

void BM_WidgetOpen(benchmark::State& state)
{
    const QString name = QString::fromLatin1(kWidgets[state.range(0)]);
    state.SetLabel(name.toStdString());
    for (auto _ : state) {
        Form* widget = Form::byName(name);
        widget->Show();
        QApplication::processEvents();
        state.PauseTiming();
        widget->Unload();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WidgetOpen)->DenseRange(0, 7)->ArgNames({"widget"})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WidgetShowFromHidden(benchmark::State& state)
{
    const QString name = QString::fromLatin1(kWidgets[state.range(0)]);
    state.SetLabel(name.toStdString());
    Form* widget = Form::byName(name);
    widget->Show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        widget->Hide();
        QApplication::processEvents();
        state.ResumeTiming();
        widget->Show();
        QApplication::processEvents();
    }
    widget->Unload();
    QApplication::processEvents();
}
BENCHMARK(BM_WidgetShowFromHidden)->DenseRange(0, 7)->ArgNames({"widget"})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench::programBenchMain(argc, argv); }
