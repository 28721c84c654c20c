#pragma once

// What the benchmarks of the whole program share: its set-up in the benchmark's own
// process, and the idle-CPU measure of IdleCpu.h.
#include "IdleCpu.h"
#include "dashboard/mdb_STR.h"
#include "forms/FormRegistry.h"
#include "platform/Fonts.h"
#include "platform/PictureRead.h"
#include "platform/StylePalettes.h"
#include "printing/fnte_PRN.h"
#include "theme/ThemeSettings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <functional>

namespace tess::bench {

// main() of a benchmark of the whole program: fresh settings and program folders, the
// application with the program's fonts and theme, what `prepare` sets up for the
// benchmark (folders, hosts, locale), the loaded store form, then the benchmarks.
inline int programBenchMain(int argc, char** argv, const std::function<void()>& prepare = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    QTemporaryDir home;
    qputenv("TESSARINE_CONFIG", config.path().toUtf8());
    qputenv("TESSARINE_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Fonts::registerApplicationFonts();
    PictureReadLimitSet();
    StylePalettesShare();
    ThemeSettingsLoad();
    if (prepare)
        prepare();
    form<mdb_STR>()->Load();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FormRegistry::destroyAll();
    return 0;
}

// The print window is modal: whatever shows it returns only once it has closed. Made
// before that, this runs `then` with the window once it shows; `meanwhile` runs until then
// on every look (every few milliseconds, whenever the program lets events run).
class PrintWindowWait {
public:
    explicit PrintWindowWait(std::function<void(fnte_PRN&)> then, std::function<void()> meanwhile = {})
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, then = std::move(then), meanwhile = std::move(meanwhile)] {
            fnte_PRN* w = form<fnte_PRN>();
            if (!w->isLoaded() || !w->isVisible()) {
                if (meanwhile)
                    meanwhile();
                return;
            }
            m_poll.stop();
            then(*w);
        });
        m_poll.start(5);
    }

private:
    QTimer m_poll;
};

}  // namespace tess::bench
