#include "WeatherTestSupport.h"
#include "support/RealInput.h"

#include <QFontDatabase>
#include <QFontMetrics>

using namespace tess;
using namespace tess::test;

namespace {

class WeatherDownload : public WeatherTest {
protected:
    fwth_SET* data() { return form<fwth_SET>(); }
    void download()
    {
        data()->GetWeatherData();
        downloadsEnd();
    }
};

struct Failure {
    const char* name;
    LocalHttpServer::Response response;
};

// Every way a download can fail to give a usable feed.
std::vector<Failure> failures()
{
    const QByteArray good = LondonFeed();
    return {
        {"not found", {.status = 404, .body = "<html>gone</html>"}},
        {"server error", {.status = 500, .body = good}},
        {"stalled past the time-out", {.stall = true}},
        {"over the size cap", {.body = QByteArray(4096, 'x') + good}},
        {"garbage", {.body = patternBytes(3000)}},
        {"html page", {.body = "<html><body>Service unavailable</body></html>"}},
        {"truncated", {.body = good.left(good.indexOf("For more"))}},
        {"empty", {.body = {}}},
    };
}

void boundsShorten(fwth_SET* data)
{
    data->downloader().setTimeout(200);
    data->downloader().setSizeCap(4000);
}

// The usual bounds again, for a good feed after a failure: a busy machine may take longer
// than the short time-out to serve it.
void boundsRestore(fwth_SET* data)
{
    data->downloader().setTimeout(uctl_WEB::kDefaultTimeoutMs);
    data->downloader().setSizeCap(uctl_WEB::kDefaultSizeCap);
}

}  // namespace

TEST_F(WeatherDownload, AGoodFeedFillsTheWidgetAndTheDashboard)
{
    serve("GBXX2521", {.body = LondonFeed()});
    mdb_IDX* dashboard = form<mdb_IDX>();
    dashboard->Load();  // its load asks for the feed
    downloadsEnd();
    downloadsEnd();  // the widget created hidden asks once more
    EXPECT_EQ(server.requests(feedPath("GBXX2521")), 2);
    fwth_IDX* widget = form<fwth_IDX>();
    EXPECT_TRUE(widget->isLoaded());
    EXPECT_FALSE(widget->isVisible());
    EXPECT_FALSE(dashboard->control<Menu>("mnuWIDGETS", 7)->Checked());

    const struct {
        Form* window;
        const char* label;
        QString text;
    } shown[] = {
        {widget, "lblLOCATION", "London, United Kingdom"},
        {widget, "lblCOUNTRY", "United Kingdom"},
        {widget, "lblWEATHER", Fonts::symbolText(232)},
        {widget, "lblNUMBER", "7C"},
        {widget, "lblNUMBERDESC", "45F 7.2C"},
        {widget, "lblDESC", "Cloudy"},
        {dashboard, "lblLOCATION", "London"},
        {dashboard, "lblWEATHER", Fonts::symbolText(232)},
        {dashboard, "lblNUMBER", "7C"},
        {dashboard, "lblNUMBERDESC", "45F 7.2C"},
        {dashboard, "lblDESC", "Cloudy"},
    };
    for (const auto& s : shown)
        EXPECT_EQ(caption(s.window, s.label), s.text) << qPrintable(s.window->Name()) << " " << s.label;
    EXPECT_EQ(dashboard->control("lblWEATHER")->FontName(), "Icon-Works");
    EXPECT_EQ(dashboard->control("lblWEATHER")->FontSize(), 72);
}

TEST_F(WeatherDownload, FailuresBeforeTheFirstFeedSayTheWeatherIsNotAvailable)
{
    std::vector<Failure> cases = failures();
    cases.push_back({"refused", {}});
    for (const Failure& f : cases) {
        SCOPED_TRACE(f.name);
        if (QByteArray(f.name) != "refused")
            serve("GBXX2521", f.response);
        fwth_IDX* widget = form<fwth_IDX>();
        boundsShorten(data());
        widget->Load();  // its load asks for the feed
        downloadsEnd();
        EXPECT_TRUE(data()->FeedText().isEmpty());
        EXPECT_EQ(caption(widget, "lblNUMBERDESC"), "Weather not available");
        EXPECT_EQ(caption(widget, "lblDESC"), "");  // no "Please wait..." under it
        EXPECT_EQ(caption(widget, "lblNUMBER"), "   ");
        TearDown();
        SetUp();
    }
}

TEST_F(WeatherDownload, FailuresAfterAFeedKeepItAndNameTheFailure)
{
    for (const Failure& f : failures()) {
        SCOPED_TRACE(f.name);
        serve("GBXX2521", {.body = LondonFeed()});
        fwth_IDX* widget = form<fwth_IDX>();
        widget->Load();
        downloadsEnd();
        ASSERT_EQ(caption(widget, "lblNUMBERDESC"), "45F 7.2C");
        const QString held = data()->FeedText();

        serve("GBXX2521", f.response);
        boundsShorten(data());
        download();
        EXPECT_EQ(data()->FeedText(), held);
        EXPECT_EQ(caption(widget, "lblNUMBERDESC"), "45F 7.2C");
        EXPECT_EQ(caption(widget, "lblLOCATION"), "London, United Kingdom");
        EXPECT_TRUE(widget->control("lblNUMBERDESC")->toolTip().startsWith("Not updated at ")) << qPrintable(
            widget->control("lblNUMBERDESC")->toolTip());

        // The next good feed clears the note.
        boundsRestore(data());
        serve("GBXX2521", {.body = WeatherFeedFixture("London, United Kingdom", "32.gif", "Sunny, and 50 F.")});
        download();
        EXPECT_EQ(caption(widget, "lblNUMBERDESC"), "50F 10C");
        EXPECT_EQ(widget->control("lblNUMBERDESC")->toolTip(), "");
        TearDown();
        SetUp();
    }
}

// The parse timer and the refresh button parse the feed held and ask for nothing; the
// refresh says "Updated" and takes a changed unit.
TEST_F(WeatherDownload, TimerAndRefreshParseWithoutDownloading)
{
    serve("GBXX2521", {.body = LondonFeed()});
    fwth_IDX* widget = form<fwth_IDX>();
    widget->Show();
    downloadsEnd();
    const int requests = server.requests(feedPath("GBXX2521"));
    ASSERT_EQ(requests, 1);
    auto* timer = widget->control<Timer>("tmrWEATHER");
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(timer->Interval(), 9999);

    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "fwth_SET\\Details", "Temp-Selected", "1");
    emit timer->Tick();
    EXPECT_EQ(caption(widget, "lblNUMBER"), "45F ");
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "fwth_SET\\Details", "Temp-Selected", "0");
    {
        MessageBoxCloser closer;
        clickOn(widget->control("lblREFRESH"));
        EXPECT_EQ(closer.texts, QStringList{"Updated"});
        // Wide enough for a title bar to show the program's name whole in a bold title font
        // beside its icon and three buttons.
        QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        title.setBold(true);
        const QFontMetrics fm(title);
        ASSERT_EQ(closer.widths.size(), 1);
        EXPECT_GE(closer.widths.front(), fm.horizontalAdvance(QCoreApplication::applicationName()) + 4 * fm.height());
    }
    EXPECT_EQ(caption(widget, "lblNUMBER"), "7C");
    // No second request: none reached the server, and none is under way or waits to start
    // (a download is busy from its start until it ends).
    QCoreApplication::processEvents();
    EXPECT_FALSE(data()->downloader().StatusBusy());
    EXPECT_EQ(server.requests(feedPath("GBXX2521")), requests);

    // Hidden, the timer rests.
    widget->Hide();
    EXPECT_FALSE(timer->Enabled());
}

// With no weather arrived, the refresh shows nothing new and says so: no "Updated".
TEST_F(WeatherDownload, RefreshWithoutAFeedChangesNothingAndSaysNoWeatherIsThere)
{
    serve("GBXX2521", {.stall = true});
    fwth_IDX* widget = form<fwth_IDX>();
    widget->Show();
    EXPECT_FALSE(widget->control<Timer>("tmrWEATHER")->Enabled());
    MessageBoxCloser closer;
    clickOn(widget->control("lblREFRESH"));
    EXPECT_EQ(closer.texts, QStringList{"Weather not available"});
    EXPECT_EQ(caption(widget, "lblNUMBERDESC"), "Accessing Weather");
    EXPECT_EQ(caption(widget, "lblDESC"), "Please wait...");
}
