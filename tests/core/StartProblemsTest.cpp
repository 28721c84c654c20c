// Problems with the program's files and folders, told in the program as well as on the
// error output.
#include "core/MessageTable.h"
#include "core/StartProblemsShow.h"
#include "core/mlib_MSG.h"
#include "platform/StartProblems.h"

#include <QCoreApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tess;

TEST(StartProblems, ShownOnceInTheNumberedBoxAfterTheStartAndLaterAsTheyCome)
{
    QList<std::pair<int, QString>> shown;
    // MessageBoxInstall returns the hooks it replaced, so the last line can put them back for
    // later tests.
    const MessageBoxCalls previous =
        MessageBoxInstall({[&](int n, const QString& detail, QWidget*) { shown.append({n, detail}); }, {}});
    // Drains any problems reported before this test, so only the two below reach the box.
    StartProblemsTake();
    StartProblemReport("the settings file /c/t.ini was damaged; it was kept as /c/t.ini.damaged");
    StartProblemReport("the program folder /ro/home cannot be used (it cannot be created); using /tmp/T instead");
    StartProblemsShowWatch();
    // Nothing while the start runs: the box comes once the event loop runs.
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 10000));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].first, kInformationStartProblems);
    // Each report gets a capital first letter and a closing full stop, and all pending reports
    // share one box, joined by CR LF.
    EXPECT_EQ(shown[0].second, "The settings file /c/t.ini was damaged; it was kept as /c/t.ini.damaged.\r\n"
                               "The program folder /ro/home cannot be used (it cannot be created); using /tmp/T instead.");

    // Once watching has begun, each new report comes in a box of its own.
    StartProblemReport("the settings could not be saved in /c/t.ini: disk full");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == 2; }, 10000));
    EXPECT_EQ(shown[1].second, "The settings could not be saved in /c/t.ini: disk full.");
    // Running the event loop again must not bring up the earlier box a second time.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), 2);

    // An empty listener stops further reports from opening boxes after this test.
    StartProblemsListen({});
    MessageBoxInstall(previous);
}
