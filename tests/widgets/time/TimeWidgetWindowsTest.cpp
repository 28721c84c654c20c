/*
 * Runs the shared window checks from WidgetStandInChecks over the three time windows: the frame,
 * theming with activation, and opening and closing by the dashboard. Each window is one row of
 * kTimeWidgets.
 */
#include "../WidgetStandInChecks.h"

#include "widgets/time/falc_IDX.h"
#include "widgets/time/fstw_IDX.h"
#include "widgets/time/ftim_IDX.h"

using namespace tess;
using namespace tess::test;

namespace {

// Each row goes whole to every shared check, so covering another time window takes only a new row
// here and in SetUp.
const WidgetExpectation kTimeWidgets[] = {
    {"falc_IDX", 0, kWidgetSizeSmall, true},
    {"fstw_IDX", 4, kWidgetSizeSmall, true},
    {"ftim_IDX", 5, kWidgetSizeSmall, true},
};

class TimeWidgetWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window classes live in a library; naming them links them in.
        form<falc_IDX>();
        form<fstw_IDX>();
        form<ftim_IDX>();
    }
    void TearDown() override { unloadEverything(); }
};

}  // namespace

TEST_F(TimeWidgetWindowsTest, CarryTheWidgetFrame)
{
    for (const WidgetExpectation& e : kTimeWidgets)
        expectWidgetFrame(e);
}

TEST_F(TimeWidgetWindowsTest, AreThemedAndRecordTheirActivation)
{
    for (const WidgetExpectation& e : kTimeWidgets)
        expectThemedAndActivated(e);
}

TEST_F(TimeWidgetWindowsTest, AreOpenedAndClosedByTheDashboard)
{
    for (const WidgetExpectation& e : kTimeWidgets)
        expectOpenedAndClosedByTheDashboard(e);
}
