/*
 * Starts the program for a desktop test and waits until its windows settle. Placements and the
 * start list are written to the profile first, then the program is started. Then every widget is
 * awaited as mapped, then the dashboard as active and the program as caught up, and, unless
 * widgets stay on top, the stacking order. The first failing AssertionResult is returned as it is,
 * so the caller's assertion reports which wait failed.
 */
#include "ProgramStart.h"

#include "ProgramProfile.h"

#include <algorithm>

namespace tess::test {

::testing::AssertionResult ProgramStartedWith(DesktopSession& desk, std::initializer_list<StartWidget> widgets,
                                              DashboardAtStart dashboard)
{
    QStringList startLoad;
    for (const StartWidget& widget : widgets) {
        startLoad << QString::fromLatin1(widget.startLoad);
        // A widget without topLeft keeps whatever placement the profile already holds.
        if (widget.topLeft)
            ProfileWindowPlace(QString::fromLatin1(widget.form), *widget.topLeft);
    }
    // The profile is complete before programStart below.
    ProfileStartWith(startLoad);
    if (!desk.programStart())
        return ::testing::AssertionFailure() << "the program did not start";
    for (const StartWidget& widget : widgets)
        if (::testing::AssertionResult mapped = desk.waitForMapped(QString::fromLatin1(widget.form)); !mapped)
            return mapped;
    // NotShown skips every dashboard check: only the catch-up is awaited.
    if (dashboard != DashboardAtStart::Active)
        return desk.waitForProgramCaughtUp();
    if (::testing::AssertionResult active = desk.waitForActive(QStringLiteral("mdb_IDX")); !active)
        return active;
    if (::testing::AssertionResult caughtUp = desk.waitForProgramCaughtUp(); !caughtUp)
        return caughtUp;
    // Widgets kept on top stay above every other window.
    if (ProfileValue(QStringLiteral("mdb_SET\\Details"), QStringLiteral("On-Top")) == QStringLiteral("1"))
        return ::testing::AssertionSuccess();
    // The active dashboard is the window in front: above every widget reopened with it.
    return desk.waitFor("the dashboard above every widget", [&] {
        // The stacking list is read afresh on each poll; a lower index counts as further back.
        const QList<unsigned long> order = desk.windows().stacking();
        const auto board = desk.window(QStringLiteral("mdb_IDX"));
        // Returning false keeps the wait polling until the dashboard appears.
        if (!board)
            return false;
        return std::all_of(widgets.begin(), widgets.end(), [&](const StartWidget& widget) {
            const auto window = desk.window(QString::fromLatin1(widget.form));
            // A widget window not found yet also keeps the wait polling.
            return window && order.indexOf(window->id) < order.indexOf(board->id);
        });
    });
}

}  // namespace tess::test
