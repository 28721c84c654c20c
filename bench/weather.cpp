// The weather: the feed's preparation and parse (a typical reply and one of 16 MiB)
// against one QXmlStreamReader pass over the same bytes; the first read of the location
// tables; the place list of the largest country (Italy) filled into the dialog's sorted
// combo box against QComboBox::addItems of the same names; and the CPU the idle program
// takes over 60 s with the weather widget open (its parse timer running on a held feed)
// against a widget window that carries only the frame.
#include "ProgramBench.h"
#include "forms/Inputs.h"
#include "widgets/weather/WeatherFeed.h"
#include "widgets/weather/WeatherLocations.h"
#include "widgets/weather/fwth_IDX.h"
#include "widgets/weather/fwth_SET.h"

#include <QComboBox>
#include <QFile>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>

using namespace tess;

namespace {

QByteArray feed(int padding)
{
    QByteArray items;
    // Further items of a long channel, after the current conditions.
    while (items.size() < padding)
        items += "<item><title>Forecast, tomorrow</title><description>Rain, later clearing, 12 mph winds."
                 "</description></item>\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>\n"
           "<title>Local weather</title>\n<item>\n"
           "<title><![CDATA[Current Weather Conditions In London, United Kingdom]]></title>\n"
           "<link>http://weather.example/local</link>\n"
           "<description><![CDATA[<img src=\"http://weather.example/icons/26.gif?size=52\" alt=\"\" />"
           "Cloudy, and 45 F. For more details?]]></description>\n</item>\n" +
           items + "</channel></rss>\n";
}

void BM_FeedParse(benchmark::State& state)
{
    const QByteArray bytes = feed(int(state.range(0)));
    for (auto _ : state) {
        auto report = WeatherFeedParse(WeatherFeedPrepare(WeatherFeedDecode(bytes)), false);
        benchmark::DoNotOptimize(report);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_FeedParse)->Arg(0)->Arg(16 * 1024 * 1024 - 4096)->ArgName("padding")->Unit(benchmark::kMicrosecond);

void BM_XmlStreamReaderPass(benchmark::State& state)
{
    const QByteArray bytes = feed(int(state.range(0)));
    for (auto _ : state) {
        QXmlStreamReader xml(bytes);
        int tokens = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_XmlStreamReaderPass)->Arg(0)->Arg(16 * 1024 * 1024 - 4096)->ArgName("padding")->Unit(benchmark::kMicrosecond);

// What the first use of the world tables costs: the resource read and the index.
void BM_TablesFirstRead(benchmark::State& state)
{
    for (auto _ : state) {
        QFile list(":/weather/COUNTRIES"), places(":/weather/INTERNATIONAL");
        list.open(QIODevice::ReadOnly);
        places.open(QIODevice::ReadOnly);
        LocationTable table(list.readAll(), places.readAll());
        benchmark::DoNotOptimize(table.placeCount());
    }
}
BENCHMARK(BM_TablesFirstRead)->Unit(benchmark::kMillisecond);

void BM_PlaceListFill(benchmark::State& state)
{
    const LocationPlaces italy = LocationTablesGet(LocationTables::World).places(QStringLiteral("Italy"));
    QWidget parent;
    ComboBox box(&parent, 2);
    box.applyDesign({.kind = Kind::ComboBox, .name = "cboCOUNTRYAREA", .sorted = true, .style = 2});
    for (auto _ : state) {
        box.Clear();
        box.AddItems(italy.names, italy.codes);
    }
    state.counters["places"] = double(italy.names.size());
}
BENCHMARK(BM_PlaceListFill)->Unit(benchmark::kMillisecond);

void BM_QComboBoxAddItems(benchmark::State& state)
{
    const LocationPlaces italy = LocationTablesGet(LocationTables::World).places(QStringLiteral("Italy"));
    QComboBox box;
    for (auto _ : state) {
        box.clear();
        box.addItems(italy.names);
    }
    state.counters["places"] = double(italy.names.size());
}
BENCHMARK(BM_QComboBoxAddItems)->Unit(benchmark::kMillisecond);

// Percent of one core over 60 s of idle event loop: 1 the weather widget shown with a
// feed held, 0 a widget window with the frame alone.
void BM_IdleCpu(benchmark::State& state)
{
    static const DesignTable frameOnly = WidgetFrameDesign(QStringLiteral("Frame"), kWidgetSizeSmall, true);
    WidgetForm* frame = nullptr;
    if (state.range(0)) {
        form<fwth_SET>()->FeedTake(feed(0));
        form<fwth_IDX>()->Show();
    } else {
        frame = new WidgetForm(QStringLiteral("frm_FRAME"), frameOnly, 7);
        frame->Show();
    }
    for (auto _ : state)
        state.counters["cpu_percent"] = bench::idleCpuPercent(int(state.range(1)));
    if (frame) {
        frame->Unload();
        delete frame;
    } else {
        form<fwth_IDX>()->Unload();
    }
}
BENCHMARK(BM_IdleCpu)->Args({1, 60})->Args({0, 60})->ArgNames({"weather", "seconds"})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    // No feed host: a refused local port, so no download leaves the machine.
    return tess::bench::programBenchMain(argc, argv, [] { WeatherFeedHost = QStringLiteral("http://127.0.0.1:9"); });
}
