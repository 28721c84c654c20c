#pragma once

// A window's menu used with the mouse, as the user does: the menu on the window's bar
// clicked open, each submenu on the way clicked open, then the item clicked.

#include "forms/Menu.h"
#include "support/RealInput.h"

#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace tess::test {

// `path` runs from the menu on the bar to the item: View, Widgets, Calculator. False, with
// a failure, when a menu on the way did not open.
inline bool menuClick(QWidget* window, const QList<Menu*>& path)
{
    auto* bar = window->findChild<QMenuBar*>();
    if (!bar || !bar->isVisible() || path.isEmpty()) {
        ADD_FAILURE() << "the window shows no menu bar";
        return false;
    }
    QWidget* shownIn = bar;
    QRect place = bar->actionGeometry(path.first()->action());
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (place.isEmpty()) {
            ADD_FAILURE() << path[i]->objectName().toStdString() << " is not in its menu";
            return false;
        }
        clickOn(shownIn, Qt::LeftButton, place.center());
        if (i + 1 == path.size())
            return true;
        QMenu* opened = path[i]->menu();
        if (!opened || !QTest::qWaitFor([&] { return opened->isVisible(); }, 10000)) {
            ADD_FAILURE() << path[i]->objectName().toStdString() << " did not open";
            return false;
        }
        shownIn = opened;
        place = opened->actionGeometry(path[i + 1]->action());
    }
    return true;
}

}  // namespace tess::test
