#include "ProgramStart.h"

#include "ProgramProfile.h"

namespace tess::test {

::testing::AssertionResult ProgramStartedWith(DesktopSession& desk, std::initializer_list<StartWidget> widgets,
                                              DashboardAtStart dashboard)
{
    QStringList startLoad;
    for (const StartWidget& widget : widgets) {
        startLoad << QString::fromLatin1(widget.startLoad);
        if (widget.topLeft)
            ProfileWindowPlace(QString::fromLatin1(widget.form), *widget.topLeft);
    }
    ProfileStartWith(startLoad);
    if (!desk.programStart())
        return ::testing::AssertionFailure() << "the program did not start";
    for (const StartWidget& widget : widgets)
        if (::testing::AssertionResult mapped = desk.waitForMapped(QString::fromLatin1(widget.form)); !mapped)
            return mapped;
    if (dashboard == DashboardAtStart::Active)
        if (::testing::AssertionResult active = desk.waitForActive(QStringLiteral("mdb_IDX")); !active)
            return active;
    return desk.waitForProgramCaughtUp();
}

}  // namespace tess::test
