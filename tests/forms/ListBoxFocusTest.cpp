// A list box taking the focus chooses nothing: no entry becomes current, no Click; the
// arrow keys then choose from the first entry.

#include "forms/Inputs.h"

#include <QApplication>
#include <QListWidget>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace tess;

TEST(ListBoxFocus, TakingTheFocusChoosesNoEntry)
{
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::OtherFocusReason}) {
        SCOPED_TRACE(reason);
        QWidget window;
        auto* list = new ListBox(&window);
        list->setGeometry(0, 0, 150, 100);
        for (const char* entry : {"Austria", "Belgium", "Chile"})
            list->AddItem(QString::fromLatin1(entry));
        int clicks = 0;
        QObject::connect(list, &ListBox::Click, [&] { ++clicks; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto* view = list->findChild<QListWidget*>();
        view->setFocus(reason);
        QApplication::processEvents();
        ASSERT_TRUE(view->hasFocus());
        EXPECT_EQ(list->ListIndex(), -1);
        EXPECT_EQ(clicks, 0);

        QTest::keyClick(view, Qt::Key_Down);
        EXPECT_EQ(list->Text(), "Austria");
        EXPECT_EQ(clicks, 1);
    }
}
