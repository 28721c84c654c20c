#include "WeatherTestSupport.h"
#include "support/FocusedControl.h"
#include "support/RealInput.h"
#include "support/TestEnvironment.h"

#include "core/mlib_FNT.h"
#include "dashboard/ProgramExiting.h"
#include "dashboard/WebcamRefresh.h"
#include "widgets/weather/WebcamCameras.h"
#include "widgets/weather/WebcamPicture.h"
#include "widgets/weather/mdb_WCM.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>

using namespace tess;
using namespace tess::test;

namespace {

QByteArray jpeg(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

QString remembered()
{
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + "mdb_WCM\\Details", "Cam Location webcam", "(none)");
}

// The page with the camera base on the test's server; no desktop takes a wallpaper unless
// a test sets one up.
class WebcamPage : public WeatherTest {
protected:
    void SetUp() override
    {
        WeatherTest::SetUp();
        WebcamBase = hostOf(server.url(QString())) + "/";
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("DISPLAY");
        WebcamRefreshSeconds = 0;
        ProgramExiting = false;
    }
    void TearDown() override
    {
        ProgramExiting = true;
        WeatherTest::TearDown();
        ProgramExiting = false;
    }
    static QString pathOf(const char* name) { return "/" + WebcamPicturePath(name); }
    mdb_WCM* page() { return form<mdb_WCM>(); }
    ListBox* list() { return page()->control<ListBox>("lstWEBCAMS"); }
    void choose(const char* name)
    {
        for (int i = 0; i < list()->ListCount(); ++i)
            if (list()->List(i) == name)
                list()->setListIndex(i);
    }
    // The download over, its files written and what they lead to begun.
    void downloadEnds()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !page()->downloader().StatusBusy(); }, 10000));
        QCoreApplication::processEvents();
        page()->FilesWait();
        QCoreApplication::processEvents();
    }
    QString status() { return caption(page(), "lblDESC"); }
    // The notice in the picture's place; empty while it is hidden.
    QString notice()
    {
        Control* label = page()->control("lblNOTICE");
        return label->isVisibleTo(page()) ? caption(page(), "lblNOTICE") : QString();
    }
    static constexpr const char* kLoading = "Image is now loading. Some cameras can take a little while to access.";
};

}  // namespace

TEST_F(WebcamPage, FiftyCamerasWithDistinctNamesAndAddresses)
{
    WebcamBase = "http://webcams.test/";
    QSet<QString> names, addresses;
    for (const WebcamCamera& camera : WebcamCameras()) {
        names.insert(camera.name);
        addresses.insert(camera.address());
        EXPECT_TRUE(camera.address().startsWith("http://webcams.test/")) << camera.name;
        EXPECT_EQ(WebcamCameraNamed(camera.name)->address(), camera.address());
    }
    EXPECT_EQ(WebcamCameras().size(), 50u);
    EXPECT_EQ(names.size(), 50);
    EXPECT_EQ(addresses.size(), 50);
    EXPECT_EQ(WebcamDefaultCamera().address(), "http://webcams.test/austria-salzburg-mtns.jpg");
    EXPECT_EQ(WebcamPicturePath("Italy - Genoa, Porto Antico (port)"), "italy-genoa-porto-antico-port.jpg");
    EXPECT_FALSE(WebcamCameraNamed("austria - salzburg (mtns)").has_value());
    // The page starts at the default camera's address, and lists the names sorted.
    EXPECT_EQ(page()->CameraAddress(), "http://webcams.test/austria-salzburg-mtns.jpg");
    ASSERT_EQ(list()->ListCount(), 50);
    for (int i = 1; i < 50; ++i)
        EXPECT_FALSE(ListSortsBefore(list()->List(i), list()->List(i - 1)));
}

TEST_F(WebcamPage, ARepliesPictureIsShownKeptAndRemembered)
{
    const QByteArray good = jpeg(64, 48, qRgb(200, 10, 10));
    const struct {
        const char* name;
        LocalHttpServer::Response response;
        const char* status;
        bool picture;
    } cases[] = {
        {"picture", {.body = good}, "Austria - Wien (city) has now been completed.", true},
        {"zero bytes", {.body = {}}, "Sometimes websites do not activate. Please try again.", false},
        {"html page", {.body = "<html>camera offline</html>"}, "Sometimes websites do not activate. Please try again.", false},
        {"cut-off jpeg", {.body = good.left(good.size() - 40)}, "Sometimes websites do not activate. Please try again.", false},
        {"not found", {.status = 404, .body = "gone"}, "Error in accessing the site.", false},
        {"stalled", {.stall = true}, "Timer has expired. Try again later, some cameras can take a while. ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A picture of another camera is there before: a failure keeps its file and name.
        server.route(pathOf("Austria - Sonnblick (mtns)"), {.body = jpeg(640, 480, qRgb(1, 2, 3))});
        choose("Austria - Sonnblick (mtns)");
        downloadEnds();
        ASSERT_EQ(remembered(), "Austria - Sonnblick (mtns)");
        // The short time-out only for the server that never answers: a busy machine may take
        // longer than it to serve the others.
        if (c.response.stall)
            page()->downloader().setTimeout(200);
        server.route(pathOf("Austria - Wien (city)"), c.response);
        // Choosing deletes the picture file (the stream stops); only a new picture brings one.
        choose("Austria - Wien (city)");
        EXPECT_EQ(notice(), kLoading);
        downloadEnds();
        EXPECT_EQ(status(), c.status);
        // The download has ended: the picture or the status line tells how, not a notice
        // that it is still loading.
        EXPECT_EQ(notice(), "");
        EXPECT_EQ(!page()->Picture().isNull(), c.picture);
        EXPECT_EQ(QFile::exists(page()->pictureFile()), c.picture);
        EXPECT_EQ(remembered(), c.picture ? "Austria - Wien (city)" : "Austria - Sonnblick (mtns)");
        if (c.picture) {
            EXPECT_EQ(readFile(page()->pictureFile()), good);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(WebcamPage, AShortPictureLeavesNoTailOfALongOne)
{
    const QString file = folders().scratch + "/webcam/tessarine.jpg";
    ASSERT_TRUE(WebcamFileWrite(file, QByteArray(100000, 'x')));
    ASSERT_TRUE(WebcamFileWrite(file, "short"));
    EXPECT_EQ(readFile(file), "short");
    EXPECT_FALSE(WebcamPictureDecode(QByteArray("\xFF\xD8\xFF\xE0", 4)).has_value());
    EXPECT_TRUE(WebcamPictureDecode(jpeg(8, 8, qRgb(0, 0, 0))).has_value());
}

// The files are written off the window's thread but in the order asked: the picture file
// removed by a stop right after a picture arrived stays removed, and the bitmap saved
// before is whole.
TEST_F(WebcamPage, FilesAreWrittenInTheOrderAsked)
{
    server.route(pathOf("Austria - Salzburg (mtns)"), {.body = jpeg(1920, 1080, qRgb(30, 60, 90))});
    page()->Load();
    downloadEnds();
    ASSERT_TRUE(QFile::exists(page()->pictureFile()));
    page()->PreviewWallpaper();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page()->downloader().StatusBusy(); }, 10000));
    page()->StreamStop();
    page()->FilesWait();
    EXPECT_FALSE(QFile::exists(page()->pictureFile()));
    EXPECT_EQ(QImage(page()->bitmapFile()).size(), QSize(1920, 1080));
}

// The live stream counts 400 ms ticks: a download after the period, 60 s on the 151st
// tick, 30 s (an unknown interval) on the 76th.
TEST_F(WebcamPage, LiveRefreshDownloadsAfterThePeriod)
{
    server.route(pathOf("Austria - Salzburg (mtns)"), {.body = jpeg(32, 32, qRgb(0, 90, 0))});
    for (const auto& [seconds, tick] : {std::pair{60, 151}, std::pair{0, 76}}) {
        SCOPED_TRACE(seconds);
        RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "mdb_WCM\\Details", "Timer-Interval",
                         seconds ? "1 Minute" : "Often");
        page()->Load();
        downloadEnds();
        const QString path = pathOf("Austria - Salzburg (mtns)");
        page()->StreamPlay();
        auto* timer = page()->control<Timer>("tmrWPAPER");
        EXPECT_TRUE(timer->Enabled());
        EXPECT_EQ(timer->Interval(), 400);
        // The test gives every tick itself: the running timer would add ticks of its own
        // while the download ends, the more the busier the machine.
        timer->setEnabled(false);
        downloadEnds();
        const int before = server.requests(path);
        for (int i = 1; i < tick; ++i)
            emit timer->Tick();
        // No request yet: none is under way or waits to start (a download is busy from its
        // start until it ends).
        QCoreApplication::processEvents();
        EXPECT_FALSE(page()->downloader().StatusBusy());
        EXPECT_EQ(server.requests(path), before);
        emit timer->Tick();
        QCoreApplication::processEvents();
        EXPECT_TRUE(page()->downloader().StatusBusy());
        downloadEnds();
        EXPECT_EQ(server.requests(path), before + 1);
        TearDown();
        SetUp();
        server.route(pathOf("Austria - Salzburg (mtns)"), {.body = jpeg(32, 32, qRgb(0, 90, 0))});
    }
}

// Wallpapers through a fake desktop command: a live picture becomes the wallpaper, also
// when the stream was stopped while it downloaded; another camera gives none, and a
// failed picture runs no command.
TEST_F(WebcamPage, OnlyFreshPicturesBecomeTheWallpaper)
{
    const QString fakes = folders().scratch + "/fakes", log = folders().scratch + "/gsettings.log";
    QDir().mkpath(fakes);
    writeFile(fakes + "/gsettings", "#!/bin/sh\nprintf '%s\\n' \"$4\" >> \"" + log.toUtf8() + "\"\n");
    QFile::setPermissions(fakes + "/gsettings", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", fakes.toUtf8() + ":" + savedPath);
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    const auto wallpapers = [&] { return QString::fromUtf8(readFile(log)).count("/webcam/tessarine-"); };
    const auto settle = [&] {
        downloadEnds();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !page()->wallpaper().busy(); }, 10000));
    };

    server.route(pathOf("Austria - Salzburg (mtns)"), {.body = jpeg(32, 32, qRgb(0, 0, 200)), .delayMs = 100});
    page()->Load();
    settle();
    EXPECT_EQ(wallpapers(), 0) << "choosing a camera sets no wallpaper";
    page()->StreamPlay();
    page()->StreamStop();  // the running download goes on
    settle();
    EXPECT_EQ(wallpapers(), 2) << "picture-uri and picture-uri-dark: " << readFile(log).constData();
    EXPECT_TRUE(QFile::exists(page()->bitmapFile()));
    // A double click on the picture shown makes it the wallpaper.
    page()->Show();
    doubleClickOn(page()->control("imgWEB"));
    settle();
    EXPECT_EQ(wallpapers(), 4);

    page()->StreamPlay();
    choose("Austria - Wien (city)");  // not served: a failed picture
    settle();
    EXPECT_FALSE(page()->Streaming());
    page()->PreviewWallpaper();
    settle();
    EXPECT_EQ(wallpapers(), 4);
    doubleClickOn(page()->control("imgWEB"));  // no picture: nothing
    settle();
    EXPECT_EQ(wallpapers(), 4);
    qputenv("PATH", savedPath);
}

TEST_F(WebcamPage, WindowRollsUpAndDownAndStepsThroughTheCameras)
{
    page()->Show();
    page()->setHeight(2000);
    doubleClickOnHeld(page()->control("lttTITLE"));
    EXPECT_NEAR(page()->Height(), 465, 15);
    EXPECT_EQ(page()->control("lblDESC")->Top(), -3000);
    doubleClickOnHeld(page()->control("lttTITLE"));
    EXPECT_NEAR(page()->Height(), 3075, 15);
    EXPECT_GT(page()->control("lblDESC")->Top(), 600);

    // Toolbar: tool tips left to right; next on the last and previous on the first stay.
    const char* tips[] = {"Preview as Wallpaper", "Stop Live Stream", "Play Live Stream", "Select Next Cam",
                          "Select Previous Cam"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(page()->control("laabBOX", i)->toolTip(), tips[i]);
    list()->setListIndex(49);
    clickOn(page()->control("lblTBAR", 3));
    EXPECT_EQ(list()->ListIndex(), 49);
    list()->setListIndex(0);
    clickOn(page()->control("laabBOX", 4));
    EXPECT_EQ(list()->ListIndex(), 0);
    clickOn(page()->control("laabBOX", 3));
    EXPECT_EQ(list()->ListIndex(), 1);

    // Closing hides; only the program's exit unloads it.
    EXPECT_FALSE(page()->Unload());
    EXPECT_FALSE(page()->isVisible());
    EXPECT_TRUE(page()->isLoaded());
}

// The dialog's UI font goes to every control; the toolbar glyphs and the grip keep their
// symbol fonts.
TEST_F(WebcamPage, ToolbarGlyphsKeepTheirSymbolFontUnderTheUiFont)
{
    UiFontName = QStringLiteral("Tahoma");
    page()->Load();
    UiFontName.clear();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(page()->control("lblTBAR", i)->FontName(), "Icon-Works") << i;
    EXPECT_EQ(page()->control("lblSTRETCH")->FontName(), "Marlett");
    EXPECT_EQ(page()->control<ListBox>("lstWEBCAMS")->FontName(), "Tahoma");
}

TEST_F(WebcamPage, StoredChoicesAtLoad)
{
    const auto put = [](const char* name, const char* value) {
        RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "mdb_WCM\\Details", name, value);
    };
    put("Cam Location webcam", "Nowhere (city)");
    put("Play-Last", "yes");
    page()->Load();
    EXPECT_EQ(list()->ListIndex(), -1);
    EXPECT_FALSE(page()->downloader().StatusBusy());
    EXPECT_FALSE(page()->Streaming());
    EXPECT_EQ(WebcamRefreshSeconds, 60);
    TearDown();
    SetUp();
    put("Cam Location webcam", "Latvia - Cesis (town)");
    put("Play-Last", "1");
    put("Timer-Interval", "5 Minutes");
    page()->Load();
    EXPECT_EQ(list()->Text(), "Latvia - Cesis (town)");
    EXPECT_TRUE(page()->Streaming());
    EXPECT_FALSE(page()->isVisible());
    EXPECT_EQ(WebcamRefreshSeconds, 300);
}

// With no camera chosen (the one remembered is not in the list) the page shown with the
// list focused downloads nothing and says what to do: no loading notice, no error.
TEST_F(WebcamPage, WithNoCameraChosenThePageSaysToChooseOne)
{
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "mdb_WCM\\Details", "Cam Location webcam", "(none)");
    page()->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page()));
    ASSERT_EQ(test::focusedControl(), list());
    QCoreApplication::processEvents();
    EXPECT_EQ(list()->ListIndex(), -1);
    EXPECT_FALSE(page()->downloader().StatusBusy());
    EXPECT_EQ(notice(), "Choose a camera from the list to see its picture.");
    EXPECT_EQ(status().trimmed(), "");
}
