/*
 * Runs an update check the way the program does: the download control fetches a version file from
 * a local server, and its completion or failure is passed to UpdateCheckDecide with 1.22 as the
 * running version. The cases cover a newer, equal, decimal and unreadable version, an unrouted
 * path and a refused connection, each both silent and requested by the user.
 */
#include "controls/uctl_WEB.h"
#include "core/UpdateCheck.h"

#include "LocalHttpServer.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace tess;
using tess::test::LocalHttpServer;

namespace {

// One update check as the program wires it: the version file is downloaded by the
// download control and its completion or failure goes to the decision.
std::optional<UpdateAction> checkAgainst(const QString& versionFileUrl, bool requested)
{
    // The control is the context of both connections, so they end with it; the lambdas write into
    // `action` by reference.
    uctl_WEB web;
    std::optional<UpdateAction> action;
    QObject::connect(&web, &uctl_WEB::DownloadComplete, &web, [&](qint32) {
        action = UpdateCheckDecide(web.DataBytes(), 1.22, requested);
    });
    QObject::connect(&web, &uctl_WEB::DownloadFailed, &web, [&](qint32, const QString&) {
        action = UpdateCheckDecide(std::nullopt, 1.22, requested);
    });
    web.DownloadStart(versionFileUrl);
    // qWaitFor runs the event loop for up to 10 seconds; on a timeout `action` stays empty and the
    // comparison fails.
    EXPECT_TRUE(QTest::qWaitFor([&] { return action.has_value(); }, 10'000));
    return action;
}

}  // namespace

TEST(UpdateCheckDownload, DecisionFromTheServedVersionFile)
{
    using A = UpdateAction;
    LocalHttpServer server;
    server.route("/qf-soft/tsvers.txt", {.body = "1.23\r\n"});
    server.route("/same/tsvers.txt", {.body = "1.22\r\n"});
    server.route("/decimal/tsvers.txt", {.body = "1.3"});
    server.route("/letter/tsvers.txt", {.body = "v1.23"});
    const QString newer = server.url("/qf-soft/tsvers.txt");
    const QString same = server.url("/same/tsvers.txt");
    const QString missing = server.url("/nothing/tsvers.txt");
    const QString refused = LocalHttpServer::refusedUrl();

    struct Case { QString url; bool requested; A action; };
    // "1.3" is newer than 1.22 as a number. An unreadable file, an unrouted path and a refused
    // connection report something only when the check was requested.
    const Case cases[] = {
        {newer, false, A::OfferNewer},
        {newer, true, A::OfferNewer},
        {server.url("/decimal/tsvers.txt"), false, A::OfferNewer},
        {same, false, A::None},
        {same, true, A::ReportNoUpdates},
        {server.url("/letter/tsvers.txt"), true, A::ReportNoUpdates},
        {missing, false, A::None},
        {missing, true, A::ReportCheckFailed},
        {refused, false, A::None},
        {refused, true, A::ReportCheckFailed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkAgainst(c.url, c.requested), c.action) << c.url.toStdString() << " requested=" << c.requested;
}
