// The webcam page: a 1920 x 1080 camera picture through what the page does with it on
// arrival, beside QImage::fromData plus a BMP save of the same bytes. The part that blocks
// the window: decode in memory, the picture shown, its files handed to the page's worker.
// The whole way: until the worker wrote them (the camera's reply and the bitmap, each
// atomically with its sync to disk), and on until a fake desktop command took the bitmap.
// And the idle CPU of the whole program over 60 s with the page hidden and its live stream
// running, beside the page never opened.
#include "LocalHttpServer.h"
#include "ProgramBench.h"
#include "core/SettingsStore.h"
#include "platform/SerialWorker.h"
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

// What the page does when a picture arrived, on the window's thread: decoded, shown, its
// files handed to the worker, which then hands the bitmap to the setter.
void pageArrival(const QByteArray& bytes, SerialWorker& files, WallpaperSetter& setter, bool& failed)
{
    const std::optional<QImage> picture = WebcamPictureDecode(bytes);
    if (!picture) {
        failed = true;
        return;
    }
    const QPixmap shown = QPixmap::fromImage(*picture);
    benchmark::DoNotOptimize(shown);
    const QString jpg = scratch() + QStringLiteral("/tessarine.jpg");
    const QString bmp = scratch() + QStringLiteral("/tessarine.bmp");
    files.run<bool>([bytes, image = *picture, jpg, bmp] { return WebcamFilesWrite(bytes, jpg, image, bmp); },
                    &setter, [&setter, &failed, bmp](const bool& saved) {
                        if (saved)
                            setter.set(bmp, WallpaperSetter::Stretched);
                        else
                            failed = true;
                    });
}

// Until the setter ended (the desktop took the picture or not).
bool setterEnds(WallpaperSetter& setter)
{
    bool ok = false;
    QEventLoop loop;
    QObject::connect(&setter, &WallpaperSetter::Finished, &loop, [&](bool done, const QString&, const QString&) {
        ok = done;
        loop.quit();
    });
    loop.exec();
    return ok;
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

// 0: the time the window is blocked on arrival; 1: until both files are written whole.
// What follows is let end outside the timing.
void BM_PagePicture(benchmark::State& state)
{
    const bool untilWritten = state.range(0) != 0;
    SerialWorker files;
    WallpaperSetter setter;
    bool failed = false;
    for (auto _ : state) {
        pageArrival(cameraJpeg(), files, setter, failed);
        if (untilWritten)
            files.wait();
        state.PauseTiming();
        files.wait();
        QCoreApplication::processEvents();
        if (failed || !setterEnds(setter))
            state.SkipWithError("picture steps failed");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PagePicture)->Arg(0)->Arg(1)->ArgNames({"until_written"})->Unit(benchmark::kMillisecond);

// Until the desktop took the wallpaper (the fake command's three runs).
void BM_PagePictureToWallpaper(benchmark::State& state)
{
    SerialWorker files;
    WallpaperSetter setter;
    bool failed = false;
    for (auto _ : state) {
        pageArrival(cameraJpeg(), files, setter, failed);
        if (!setterEnds(setter) || failed)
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
