// The webcam page: a 1920 x 1080 camera picture through what the page does with it on
// arrival (decode in memory, the picture file written, shown, the bitmap saved) and on to
// the wallpaper setter with a fake desktop command, beside QImage::fromData plus a BMP save
// of the same bytes; the part of it that blocks the window (everything up to the setter's
// commands, which run in the background); and the idle CPU of the whole program over 60 s
// with the page hidden and its live stream running, beside the page never opened.
#include "LocalHttpServer.h"
#include "ProgramBench.h"
#include "core/SettingsStore.h"
#include "platform/WallpaperSetter.h"
#include "widgets/weather/WebcamCameras.h"
#include "widgets/weather/WebcamPicture.h"
#include "widgets/weather/mdb_WCM.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>

using namespace tess;
using tess::bench::idleCpuPercent;

namespace {

QString scratch() { return QDir::tempPath() + QStringLiteral("/tessarine-bench-webcam"); }

// A camera-like picture: gradients and noise, so the JPEG is as large as a real one.
const QByteArray& cameraJpeg()
{
    static const QByteArray bytes = [] {
        QImage image(1920, 1080, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient sky(0, 0, 0, 1080);
        sky.setColorAt(0, QColor(70, 120, 200));
        sky.setColorAt(1, QColor(200, 190, 150));
        p.fillRect(image.rect(), sky);
        p.end();
        QRandomGenerator random(7);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int n = int(random.bounded(40)) - 20;
                const QRgb c = line[x];
                line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
            }
        }
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 85);
        return out;
    }();
    return bytes;
}

// A fake gsettings first on PATH, and GNOME as the desktop: the setter runs real processes
// that do nothing.
void fakeDesktop()
{
    const QString fakes = scratch() + QStringLiteral("/fakes");
    QDir().mkpath(fakes);
    const QString gsettings = fakes + QStringLiteral("/gsettings");
    QFile file(gsettings);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write("#!/bin/sh\nexit 0\n");
    file.close();
    QFile::setPermissions(gsettings, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", fakes.toUtf8() + ':' + qgetenv("PATH"));
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qunsetenv("DISPLAY");
}

// What the page does when a picture arrived, up to handing the bitmap to the setter.
bool pageSteps(const QByteArray& bytes, const QString& jpg, const QString& bmp)
{
    const std::optional<QImage> picture = WebcamPictureDecode(bytes);
    if (!picture)
        return false;
    const QPixmap shown = QPixmap::fromImage(*picture);
    benchmark::DoNotOptimize(shown);
    return WebcamFileWrite(jpg, bytes) && WebcamBitmapSave(*picture, bmp);
}

// The peer: Qt's own decode and a BMP save.
void BM_PeerFromDataBmpSave(benchmark::State& state)
{
    const QByteArray& bytes = cameraJpeg();
    const QString bmp = scratch() + QStringLiteral("/peer.bmp");
    for (auto _ : state) {
        const QImage image = QImage::fromData(bytes);
        if (!image.save(bmp, "BMP"))
            state.SkipWithError("BMP save failed");
    }
    state.counters["jpeg_kb"] = double(bytes.size()) / 1024.0;
}
BENCHMARK(BM_PeerFromDataBmpSave)->Unit(benchmark::kMillisecond);

// The page's steps without the setter: the time the window is blocked on arrival.
void BM_PagePictureBlocked(benchmark::State& state)
{
    const QByteArray& bytes = cameraJpeg();
    const QString jpg = scratch() + QStringLiteral("/tessarine.jpg");
    const QString bmp = scratch() + QStringLiteral("/tessarine.bmp");
    WallpaperSetter setter;
    for (auto _ : state) {
        if (!pageSteps(bytes, jpg, bmp))
            state.SkipWithError("picture steps failed");
        setter.set(bmp, WallpaperSetter::Stretched);
    }
    // The last setting runs on in the background: let it end before the next benchmark.
    QEventLoop loop;
    QObject::connect(&setter, &WallpaperSetter::Finished, &loop, &QEventLoop::quit);
    if (setter.busy())
        loop.exec();
}
BENCHMARK(BM_PagePictureBlocked)->Unit(benchmark::kMillisecond);

// The same, waiting until the desktop took the wallpaper (the fake command's three runs).
void BM_PagePictureToWallpaper(benchmark::State& state)
{
    const QByteArray& bytes = cameraJpeg();
    const QString jpg = scratch() + QStringLiteral("/tessarine.jpg");
    const QString bmp = scratch() + QStringLiteral("/tessarine.bmp");
    WallpaperSetter setter;
    bool ok = false;
    QEventLoop loop;
    QObject::connect(&setter, &WallpaperSetter::Finished, &loop, [&](bool done, const QString&, const QString&) {
        ok = done;
        loop.quit();
    });
    for (auto _ : state) {
        if (!pageSteps(bytes, jpg, bmp))
            state.SkipWithError("picture steps failed");
        setter.set(bmp, WallpaperSetter::Stretched);
        loop.exec();
        if (!ok)
            state.SkipWithError("the fake desktop refused the wallpaper");
    }
}
BENCHMARK(BM_PagePictureToWallpaper)->Unit(benchmark::kMillisecond);

// Percent of one core over 60 s: 0 the page never opened, 1 the page hidden with its live
// stream running (every period a picture from a local server, made the wallpaper).
void BM_IdleCpu(benchmark::State& state)
{
    test::LocalHttpServer server;
    const QString name = QString::fromLatin1(WebcamDefaultCamera().name);
    server.route(QStringLiteral("/") + WebcamPicturePath(name), {.body = cameraJpeg()});
    WebcamBase = server.url(QString());
    if (!WebcamBase.endsWith(u'/'))
        WebcamBase += u'/';
    mdb_WCM* page = nullptr;
    if (state.range(0)) {
        RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + QStringLiteral("mdb_WCM\\Details"),
                         QStringLiteral("Play-Last"), QStringLiteral("1"));
        page = form<mdb_WCM>();
        page->Load();
    }
    for (auto _ : state) {
        const int before = server.requests(QStringLiteral("/") + WebcamPicturePath(name));
        state.counters["cpu_percent"] = idleCpuPercent(60);
        state.counters["downloads"] = server.requests(QStringLiteral("/") + WebcamPicturePath(name)) - before;
    }
    if (page) {
        page->StreamStop();
        page->hide();
    }
}
BENCHMARK(BM_IdleCpu)->Arg(0)->Arg(1)->ArgNames({"streaming"})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    return tess::bench::programBenchMain(argc, argv, [] {
        QDir(scratch()).removeRecursively();
        QDir().mkpath(scratch());
        fakeDesktop();
    });
}
