/*
 * Runs uctl_WEB downloads against a LocalHttpServer whose routes set the body, status, delay,
 * declared length or a stall. Download pairs a control with spies on its two ending signals, and
 * most tests start a download and wait until one of them fires. The tests cover bytes and duration
 * on success, error codes that keep earlier data, the timeout and size cap, cancelling,
 * restarting, an empty address, and starting a new download from inside the completion handler.
 */
#include "controls/uctl_WEB.h"

#include "LocalHttpServer.h"
#include "forms/BusyPointer.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tess;
using tess::test::LocalHttpServer;
using tess::test::patternBytes;

namespace {

// qWaitFor returns as soon as its predicate holds, so this long bound only costs time when
// something never arrives.
constexpr int kWait = 10'000;  // upper bound for anything to arrive; tests end as soon as it does

// The spies are declared after web, and members initialise in declaration order, so web exists
// before they connect to it.
struct Download {
    uctl_WEB web;
    // DownloadComplete carries the byte count as argument 0; DownloadFailed carries the error code
    // as argument 0 and a message as argument 1.
    QSignalSpy complete{&web, &uctl_WEB::DownloadComplete};
    QSignalSpy failed{&web, &uctl_WEB::DownloadFailed};

    // Waits until one of the two events has arrived.
    bool waitForEnd() { return QTest::qWaitFor([this] { return complete.size() + failed.size() > 0; }, kWait); }
};

}  // namespace

TEST(uctl_WEB, CompleteDeliversTheBytesAndTheDuration)
{
    LocalHttpServer server;
    // The 150 ms delay gives Duration a lower bound that can be checked once the download ends.
    server.route("/file", {.body = patternBytes(1000), .delayMs = 150});
    Download d;

    d.web.DownloadStart(server.url("/file"));
    // Straight after the start nothing has arrived yet: the control is busy and Duration stays 0
    // until the download ends.
    EXPECT_TRUE(d.web.StatusBusy());
    EXPECT_EQ(d.web.Duration(), 0);
    EXPECT_FALSE(BusyPointer::isBusy());  // the hourglass lasts only while the start runs

    ASSERT_TRUE(d.waitForEnd());
    ASSERT_EQ(d.complete.size(), 1);
    EXPECT_EQ(d.failed.size(), 0);
    EXPECT_EQ(d.complete.at(0).at(0).toInt(), 1000);
    EXPECT_EQ(d.web.DataBytes(), patternBytes(1000));
    EXPECT_FALSE(d.web.StatusBusy());
    EXPECT_GE(d.web.Duration(), 150);  // the server waited that long before answering
}

TEST(uctl_WEB, EmptyBodyCompletesWithNoBytes)
{
    LocalHttpServer server;
    server.route("/empty", {.body = QByteArray()});
    Download d;
    d.web.DownloadStart(server.url("/empty"));
    ASSERT_TRUE(d.waitForEnd());
    ASSERT_EQ(d.complete.size(), 1);
    EXPECT_EQ(d.complete.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(d.web.DataBytes().isEmpty());
}

TEST(uctl_WEB, FailuresReportTheErrorAndKeepThePreviousData)
{
    LocalHttpServer server;
    server.route("/file", {.body = "previous"});
    struct Case { const char* name; QString url; qint32 error; };
    const Case cases[] = {
        {"not found", server.url("/missing"), QNetworkReply::ContentNotFoundError},
        {"server error", server.url("/broken"), QNetworkReply::InternalServerError},
        {"refused", LocalHttpServer::refusedUrl(), QNetworkReply::ConnectionRefusedError},
    };
    // The cases only hold addresses, so adding this route after building them still comes before
    // any request; a 500 status maps to InternalServerError, while the unrouted "/missing" gives
    // ContentNotFoundError.
    server.route("/broken", {.status = 500, .body = "oops"});
    for (const Case& c : cases) {
        Download d;
        // A completed download of "previous" comes first, so the failure below can be shown to
        // leave DataBytes unchanged.
        d.web.DownloadStart(server.url("/file"));
        ASSERT_TRUE(d.waitForEnd()) << c.name;
        ASSERT_EQ(d.complete.size(), 1) << c.name;

        d.web.DownloadStart(c.url);
        // This waits on failed alone, because complete already holds one entry and waitForEnd
        // would return at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.failed.size() > 0; }, kWait)) << c.name;
        EXPECT_EQ(d.complete.size(), 1) << c.name;
        ASSERT_EQ(d.failed.size(), 1) << c.name;
        EXPECT_EQ(d.failed.at(0).at(0).toInt(), c.error) << c.name;
        EXPECT_FALSE(d.failed.at(0).at(1).toString().isEmpty()) << c.name;
        EXPECT_EQ(d.web.DataBytes(), QByteArray("previous")) << c.name;
        EXPECT_FALSE(d.web.StatusBusy()) << c.name;
    }
}

TEST(uctl_WEB, ASlowServerTimesOutAndTheConnectionIsDropped)
{
    LocalHttpServer server;
    // A stalled route never answers, so only the 200 ms timeout can end the download.
    server.route("/stall", {.stall = true});
    Download d;
    d.web.setTimeout(200);

    d.web.DownloadStart(server.url("/stall"));
    ASSERT_TRUE(d.waitForEnd());
    EXPECT_EQ(d.complete.size(), 0);
    ASSERT_EQ(d.failed.size(), 1);
    EXPECT_EQ(d.failed.at(0).at(0).toInt(), uctl_WEB::kErrorTimedOut);
    EXPECT_FALSE(d.web.StatusBusy());
    EXPECT_GE(d.web.Duration(), 200);
    // After the timeout the control must also close its connection, or the server would still
    // count it as open.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, kWait));
}

TEST(uctl_WEB, TheDefaultBoundsAreThirtySecondsAndSixteenMebibytes)
{
    uctl_WEB web;
    EXPECT_EQ(web.timeout(), 30'000);
    // 16 * 1024 * 1024 is 16,777,216 bytes.
    EXPECT_EQ(web.sizeCap(), 16 * 1024 * 1024);
}

TEST(uctl_WEB, DataBeyondTheSizeCapFails)
{
    struct Case { const char* name; int size; bool declared; bool fails; };
    const Case cases[] = {
        {"declared length over the cap", 5000, true, true},
        {"undeclared length over the cap", 5000, false, true},
        {"large undeclared body", 400'000, false, true},
        {"exactly the cap", 1000, true, false},
        {"exactly the cap, undeclared", 1000, false, false},
    };
    for (const Case& c : cases) {
        LocalHttpServer server;
        // Without a declared length, the cap can only be enforced on the bytes as they arrive; the
        // 1000-byte cases show that a body exactly at the cap passes.
        server.route("/big", {.body = patternBytes(c.size), .declareLength = c.declared});
        Download d;
        d.web.setSizeCap(1000);
        d.web.DownloadStart(server.url("/big"));
        ASSERT_TRUE(d.waitForEnd()) << c.name;
        if (c.fails) {
            EXPECT_EQ(d.complete.size(), 0) << c.name;
            ASSERT_EQ(d.failed.size(), 1) << c.name;
            EXPECT_EQ(d.failed.at(0).at(0).toInt(), uctl_WEB::kErrorTooLarge) << c.name;
            EXPECT_TRUE(d.web.DataBytes().isEmpty()) << c.name;
        } else {
            ASSERT_EQ(d.complete.size(), 1) << c.name;
            EXPECT_EQ(d.web.DataBytes(), patternBytes(c.size)) << c.name;
        }
    }
}

TEST(uctl_WEB, CancelStopsTheTransferWithoutAnEvent)
{
    LocalHttpServer server;
    server.route("/late", {.body = "late", .delayMs = 300});
    Download d;

    d.web.DownloadStart(server.url("/late"));
    // Cancelling only after the server has seen the request makes it stop a transfer that is
    // really in flight.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests("/late") == 1; }, kWait));
    d.web.DownloadCancel();
    // Nothing is on its way that could still raise an event.
    EXPECT_FALSE(d.web.TransferRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, kWait));
    EXPECT_EQ(d.complete.size(), 0);
    EXPECT_EQ(d.failed.size(), 0);
    EXPECT_TRUE(d.web.DataBytes().isEmpty());
    // The busy state stays until a download ends.
    EXPECT_TRUE(d.web.StatusBusy());
    EXPECT_EQ(d.web.Duration(), 0);
}

TEST(uctl_WEB, ASecondStartCancelsTheFirst)
{
    LocalHttpServer server;
    server.route("/first", {.body = "first"});
    server.route("/second", {.body = patternBytes(1000), .delayMs = 200});
    Download d;

    d.web.DownloadStart(server.url("/first"));
    // The second start comes before the first can answer, so only one completion arrives, carrying
    // the 1000 bytes of "/second".
    d.web.DownloadStart(server.url("/second"));
    ASSERT_TRUE(d.waitForEnd());
    // Nothing of the first download is on its way any more.
    EXPECT_FALSE(d.web.TransferRunning());
    ASSERT_EQ(d.complete.size(), 1);
    EXPECT_EQ(d.failed.size(), 0);
    EXPECT_EQ(d.complete.at(0).at(0).toInt(), 1000);
    EXPECT_EQ(d.web.DataBytes(), patternBytes(1000));
}

TEST(uctl_WEB, AnEmptyAddressStartsNothingAndCancelsNothing)
{
    LocalHttpServer server;
    server.route("/file", {.body = "data", .delayMs = 100});
    Download d;

    // An empty address while idle starts nothing, so the control never becomes busy.
    d.web.DownloadStart(QString());
    EXPECT_FALSE(d.web.StatusBusy());

    d.web.DownloadStart(server.url("/file"));
    // During a download an empty address is ignored rather than treated as a restart, so "data"
    // still arrives.
    d.web.DownloadStart(QString());
    ASSERT_TRUE(d.waitForEnd());
    ASSERT_EQ(d.complete.size(), 1);
    EXPECT_EQ(d.web.DataBytes(), QByteArray("data"));
}

TEST(uctl_WEB, AHostMayStartTheNextDownloadFromTheCompletion)
{
    LocalHttpServer server;
    server.route("/one", {.body = "one"});
    server.route("/two", {.body = "two!"});
    Download d;
    // The handler is tied to d.web and only restarts on the 3-byte body, so the 4-byte second
    // download ends the chain instead of looping.
    QObject::connect(&d.web, &uctl_WEB::DownloadComplete, &d.web, [&](qint32 bytes) {
        if (bytes == 3)
            d.web.DownloadStart(server.url("/two"));
    });

    d.web.DownloadStart(server.url("/one"));
    // The test waits for two completions, which proves that a start made from inside the
    // completion handler runs to its end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.complete.size() == 2; }, kWait));
    EXPECT_EQ(d.complete.at(1).at(0).toInt(), 4);
    EXPECT_EQ(d.web.DataBytes(), QByteArray("two!"));
    EXPECT_FALSE(d.web.StatusBusy());
}
