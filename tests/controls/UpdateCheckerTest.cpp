/*
 * Drives UpdateChecker from start to finish against a local server. Message boxes are replaced by
 * Boxes, which records each call as "show n" or "ask n" and gives a chosen answer; https links go
 * to LinkCatcher instead of a browser. The version file and update page addresses are globals set
 * before each start. Each case waits until the download control is no longer busy, then checks the
 * boxes, the links opened and that the busy pointer is off.
 */
#include "controls/UpdateChecker.h"
#include "controls/uctl_WEB.h"
#include "core/MessageTable.h"
#include "core/ProgramValues.h"
#include "core/mlib_MSG.h"
#include "forms/BusyPointer.h"
#include "support/QtPrinters.h"

#include "LocalHttpServer.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tess;
using tess::test::LocalHttpServer;

namespace {

// Takes the links the program hands to the browser.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    // Every link received, in order; cleared before each case.
    QStringList opened;
public slots:
    // Must be a slot: setUrlHandler calls it by the name "open".
    void open(const QUrl& url) { opened.append(url.toString()); }
};

// Stands in for the message box: writes down what was shown or asked and gives the
// answer the case wants.
struct Boxes {
    QStringList calls;
    int answer = kAnswerNo;
    MessageBoxCalls replaced;

    // MessageBoxInstall returns the calls it replaces and the destructor installs them again, so
    // each case's Boxes undoes its own replacement.
    Boxes()
    {
        replaced = MessageBoxInstall({.show = [this](int n, const QString&, QWidget*) { calls << QStringLiteral("show %1").arg(n); },
                           .ask = [this](int n, QWidget*, const QString&, const QString&) {
                               calls << QStringLiteral("ask %1").arg(n);
                               // `answer` is read when asked, so it can be set after construction.
                               return answer;
                           }});
    }
    ~Boxes() { MessageBoxInstall(replaced); }
};

}  // namespace

TEST(UpdateChecker, TheStoreFormsCheckAgainstALocalServer)
{
    LocalHttpServer server;
    server.route("/newer/tsvers.txt", {.body = "1.23\r\n"});
    server.route("/same/tsvers.txt", {.body = "1.22\r\n"});
    LinkCatcher catcher;
    // Only https links are caught; the handler is removed at the end.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    ProgramVersion = 1.22;
    UpdatePageAddress = "https://tessarine.example/update/1412-122.html";

    struct Case { QString versionFile; bool report; int answer; QStringList calls; bool pageOpened; };
    // For a newer version, question 1 is asked and only Yes opens the update page. An equal
    // version shows notice 3 only when asked for; a failed fetch shows 13 only then.
    const Case cases[] = {
        {server.url("/newer/tsvers.txt"), false, kAnswerYes, {"ask 1"}, true},
        {server.url("/newer/tsvers.txt"), true, kAnswerNo, {"ask 1"}, false},
        {server.url("/newer/tsvers.txt"), false, kAnswerCancel, {"ask 1"}, false},
        {server.url("/same/tsvers.txt"), false, kAnswerYes, {}, false},
        {server.url("/same/tsvers.txt"), true, kAnswerYes, {"show 3"}, false},
        // The version file could not be fetched: said so only when the user asked.
        {server.url("/missing/tsvers.txt"), false, kAnswerYes, {}, false},
        {server.url("/missing/tsvers.txt"), true, kAnswerYes, {"show 13"}, false},
        {LocalHttpServer::refusedUrl(), true, kAnswerYes, {"show 13"}, false},
    };
    // One checker serves every case, so each check starts after the previous one has finished.
    UpdateChecker checker;
    for (const Case& c : cases) {
        const std::string what = c.versionFile.toStdString() + (c.report ? " asked" : " silent");
        Boxes boxes;
        boxes.answer = c.answer;
        catcher.opened.clear();
        VersionFileAddress = c.versionFile;
        checker.UpdateCheckStart(c.report);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !checker.downloadControl()->StatusBusy(); }, 10'000)) << what;
        EXPECT_EQ(boxes.calls, c.calls) << what;
        EXPECT_EQ(catcher.opened, c.pageOpened ? QStringList{UpdatePageAddress} : QStringList{}) << what;
        EXPECT_FALSE(BusyPointer::isBusy()) << what;
    }
    QDesktopServices::unsetUrlHandler("https");
}

TEST(UpdateChecker, ASecondCheckReplacesTheFirst)
{
    LocalHttpServer server;
    server.route("/slow/tsvers.txt", {.body = "1.23", .delayMs = 300});
    server.route("/same/tsvers.txt", {.body = "1.22"});
    ProgramVersion = 1.22;
    Boxes boxes;
    UpdateChecker checker;
    VersionFileAddress = server.url("/slow/tsvers.txt");
    checker.UpdateCheckStart(false);
    VersionFileAddress = server.url("/same/tsvers.txt");
    checker.UpdateCheckStart(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !checker.downloadControl()->StatusBusy(); }, 10'000));
    // The slow check is no longer on its way: no second box can come.
    EXPECT_FALSE(checker.downloadControl()->TransferRunning());
    EXPECT_EQ(boxes.calls, QStringList{"show 3"});
}

#include "UpdateCheckerTest.moc"
#include "support/QtPrinters.h"
