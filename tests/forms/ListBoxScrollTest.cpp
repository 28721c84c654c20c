// The list box's Scroll event.

#include "forms/Inputs.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tess;

namespace {

struct ScrollingList {
    QWidget parent;
    ListBox* list = new ListBox(&parent);
    QListWidget* view = list->findChild<QListWidget*>();
    int scrolls = 0;
    int clicks = 0;

    ScrollingList()
    {
        list->setGeometry(0, 0, 150, 100);
        for (int i = 0; i < 40; ++i)
            list->AddItem(QStringLiteral("entry %1").arg(i));
        parent.show();
        QCoreApplication::processEvents();
        QObject::connect(list, &ListBox::Scroll, [this] { ++scrolls; });
        QObject::connect(list, &ListBox::Click, [this] { ++clicks; });
    }
    bool shows(int index) const
    {
        return view->viewport()->rect().contains(view->visualItemRect(view->item(index)));
    }
};

}  // namespace

TEST(ListBoxScroll, ScrollIsRaisedWhenTheEntriesShownMove)
{
    ScrollingList s;
    QScrollBar* bar = s.view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);   // the user's step
    EXPECT_EQ(s.scrolls, 1);
    s.list->setListIndex(39);                                   // code selecting out of view
    EXPECT_EQ(s.scrolls, 2);
    EXPECT_TRUE(s.shows(39));
    // No move, no event: the same entry again, a step past the end, a selection in view.
    s.list->setListIndex(39);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    s.list->setListIndex(38);
    EXPECT_EQ(s.scrolls, 2);
    EXPECT_EQ(s.clicks, 3);
}
