// The list box's Scroll event and its selection that scrolls at the next turn of the
// event loop.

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

TEST(ListBoxScroll, SelectingWithScrollLaterScrollsOnceAtTheNextTurn)
{
    ScrollingList s;
    for (int index : {30, 35, 39})
        s.list->setListIndexScrollLater(index);
    // Selected at once, Click raised each time, nothing moved yet.
    EXPECT_EQ(s.list->ListIndex(), 39);
    EXPECT_EQ(s.clicks, 3);
    EXPECT_EQ(s.scrolls, 0);
    EXPECT_FALSE(s.shows(39));
    QCoreApplication::processEvents();
    EXPECT_TRUE(s.shows(39));
    EXPECT_EQ(s.scrolls, 1);
    // A list emptied before the turn comes has nothing to scroll to.
    s.list->setListIndexScrollLater(0);
    s.list->Clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.list->ListCount(), 0);
}
