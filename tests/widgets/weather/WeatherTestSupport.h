#pragma once

#include "../WidgetStandInChecks.h"
#include "WeatherFeedFixtures.h"
#include "controls/LocalHttpServer.h"

#include "platform/Fonts.h"
#include "widgets/weather/WeatherFeed.h"
#include "widgets/weather/fwth_IDX.h"
#include "widgets/weather/fwth_SET.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

namespace tess::test {

// Every weather test starts with fresh windows and the feed host on a port where nothing
// listens; a test that serves feeds points the host at its own server.
class WeatherTest : public ::testing::Test {
protected:
    void SetUp() override { WeatherFeedHost = hostOf(LocalHttpServer::refusedUrl()); }
    void TearDown() override
    {
        unloadEverything();
        FormRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QString hostOf(QString url) { return url.endsWith(u'/') ? url.chopped(1) : url; }
    static QString feedPath(const QString& code)
    {
        return QStringLiteral("/wxdata/weather/rss/local/%1?lngCM_ven=LWO&lngCM_cat=rss").arg(code);
    }
    // Serves the feed for the code from the test's server, which becomes the feed host.
    void serve(const QString& code, const LocalHttpServer::Response& response)
    {
        WeatherFeedHost = hostOf(server.url(QString()));
        server.route(feedPath(code), response);
    }
    // Waits until the download of fwth_SET has ended.
    static void downloadsEnd()
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return !form<fwth_SET>()->downloader().StatusBusy(); }, 10000));
        QCoreApplication::processEvents();
    }
    static QString caption(Form* window, const char* label)
    {
        auto* l = window->findControl<Label>(QString::fromLatin1(label));
        return l ? l->Caption() : QStringLiteral("(none)");
    }

    LocalHttpServer server;
};

// Closes every message box that opens while it lives (the refresh's "Updated").
class MessageBoxCloser {
public:
    MessageBoxCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    texts << box->text();
                    widths << box->width();
                    box->accept();
                }
        });
        m_timer.start(5);
    }
    QStringList texts;
    // How wide each box showed.
    QList<int> widths;

private:
    QTimer m_timer;
};

}  // namespace tess::test
