#pragma once

#include "DesktopSession.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

namespace tess::test {

// A widget the program starts with: its start setting, its window, and, when the test
// places it, the window's top-left corner on the screen.
struct StartWidget {
    const char* startLoad;  // "Start-Load-Clock"
    const char* form;       // "falc_IDX"
    std::optional<QPoint> topLeft = std::nullopt;
};

// How the start leaves the dashboard: the active window, or not shown (started minimised).
enum class DashboardAtStart { Active, NotShown };

// The start a journey begins with: a profile past the first-run wizard with the dashboard
// and these widgets, each placed where given (settings the test wrote before stay), the
// program started, and then the wait until every widget is mapped and the dashboard is the
// active window with the program caught up, in front of every widget. The dashboard asks to be active
// once the program saw it mapped: until that is granted it could take the place of a window the
// test clicks first. Called again, it starts the program again on the same profile.
::testing::AssertionResult ProgramStartedWith(DesktopSession& desk, std::initializer_list<StartWidget> widgets,
                                              DashboardAtStart dashboard = DashboardAtStart::Active);

}  // namespace tess::test
