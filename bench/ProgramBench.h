#pragma once

// What the benchmarks of the whole program share: its set-up in the benchmark's own
// process and the idle-CPU measure, from the process's own accounting.
#include "dashboard/mdb_STR.h"
#include "forms/FormRegistry.h"
#include "platform/Fonts.h"
#include "theme/ThemeSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace tess::bench {

inline double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Percent of one core the process takes while its event loop runs idle for `seconds`.
inline double idleCpuPercent(int seconds)
{
    QApplication::processEvents();
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (cpuSeconds() - before) / (double(wall.elapsed()) / 1000.0);
}

// main() of a benchmark of the whole program: fresh settings and program folders, the
// application with the program's fonts and theme and the loaded store form, then the
// benchmarks.
inline int programBenchMain(int argc, char** argv)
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
    ThemeSettingsLoad();
    form<mdb_STR>()->Load();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FormRegistry::destroyAll();
    return 0;
}

}  // namespace tess::bench
