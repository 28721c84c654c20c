// The icon list view: tags, order by text, lookup by key, items changed in place, hit test,
// and the mouse and key releases reported from the list itself.

#include "forms/ListView.h"
#include "support/RealInput.h"
#include "support/TestEnvironment.h"

#include <QImage>
#include <QListView>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

using namespace tess;

namespace {

QImage square(Qt::GlobalColor colour)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

QStringList texts(const ListView& view)
{
    QStringList all;
    for (int i = 1; i <= view.ListItemsCount(); ++i)
        all << view.ListItemText(i);
    return all;
}

}  // namespace

TEST(ListView, SortedListPlacesEveryItemAndChangesItemsInPlace)
{
    ListView view(nullptr);
    view.ListItemAdd("M1", "pic_b", square(Qt::red), "/boards/pic_b");
    view.ListItemAdd("M2", "pic_a", square(Qt::red), "/boards/pic_a");
    view.setSortOrder(ListView::Sort::Descending);
    EXPECT_EQ(texts(view), (QStringList{"pic_b", "pic_a"}));
    // Added later, it still goes to its place.
    view.ListItemAdd("M3", "pic_c", square(Qt::red), "/boards/pic_c");
    EXPECT_EQ(texts(view), (QStringList{"pic_c", "pic_b", "pic_a"}));
    const int c = view.ListItemIndex("M3");
    EXPECT_EQ(c, 1);
    EXPECT_EQ(view.ListItemTag(c), "/boards/pic_c");
    EXPECT_EQ(view.ListItemTag(view.ListItemIndex("M2")), "/boards/pic_a");
    EXPECT_EQ(view.ListItemIndex("M9"), 0);
    EXPECT_EQ(view.ListItemTag(9), QString());
    view.setSortOrder(ListView::Sort::Ascending);
    EXPECT_EQ(texts(view), (QStringList{"pic_a", "pic_b", "pic_c"}));

    // Changed in place: the item keeps its place and text; the others stay as they were.
    view.setListItemKey(2, "M7");
    view.setListItemPicture(2, square(Qt::blue));
    EXPECT_EQ(view.ListItemIndex("M7"), 2);
    EXPECT_EQ(view.ListItemText(2), "pic_b");
    EXPECT_EQ(view.ListItemPicture(2).pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(view.ListItemPicture(1).pixelColor(1, 1), QColor(Qt::red));
    view.ListItemRemove(1);
    view.ListItemRemove(9);
    EXPECT_EQ(texts(view), (QStringList{"pic_b", "pic_c"}));
    EXPECT_EQ(view.ListItemKey(1), "M7");
}

TEST(ListView, ReleasesOverItemsAndEmptySpaceAndKeyUps)
{
    ListView view(nullptr);
    view.resize(120, 200);
    for (int i = 1; i <= 30; ++i)
        view.ListItemAdd(QStringLiteral("M%1").arg(i), QStringLiteral("item %1").arg(i), square(Qt::blue));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();  // the items' delayed layout
    auto* list = view.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);

    QList<int> released;  // the item under each left release, 0 for none
    QObject::connect(&view, &Control::MouseUp, [&](int button, int, double x, double y) {
        if (button == 1)
            released << view.HitTest(x, y);
    });
    const QPoint onFirst = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onFirst);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(list->viewport()->width() - 3, 3));
    EXPECT_EQ(released, (QList<int>{1, 0}));

    // The last item lies below the visible part until it is scrolled into view.
    const QRect viewport = list->viewport()->rect();
    ASSERT_FALSE(list->visualItemRect(list->item(29)).isEmpty());
    EXPECT_FALSE(viewport.intersects(list->visualItemRect(list->item(29))));
    view.EnsureVisible(30);
    EXPECT_TRUE(viewport.intersects(list->visualItemRect(list->item(29))));

    QList<std::pair<int, int>> ups;
    QObject::connect(&view, &Control::KeyUp, [&](int key, int shift) { ups.append({key, shift}); });
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClick(list, Qt::Key_Space, Qt::ShiftModifier);
    QTest::keyEvent(QTest::Release, list, Qt::Key_A, Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(list, &repeat);
    // Each release once; Shift's own release comes with the Space (the repeat is left out).
    EXPECT_EQ(ups, (QList<std::pair<int, int>>{{13, 0}, {32, 1}, {16, 0}, {'A', 0}}));
}

// The focused list marks its current entry, selected or not, so that the mark shows: its
// dots stand out from what lies beneath them (the desktop's colours: white list, white text
// on the highlight). Entries with pictures, whose caption alone is highlighted, and plain
// rows, highlighted whole.
TEST(ListView, TheFocusedListMarksItsCurrentEntryVisibly)
{
    ListView view(nullptr);
    view.resize(300, 200);
    view.ListItemAdd("M1", "pic_a", square(Qt::red), "/boards/pic_a");
    view.ListItemAdd("M2", "pic_b", square(Qt::red), "/boards/pic_b");
    auto* list = view.findChild<QListWidget*>();
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Highlight, QColor(0, 0, 120));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    list->setPalette(colours);
    view.show();
    ASSERT_TRUE(test::activate(&view));

    // The pixels of the entry the mark changes into a colour far from the one beneath.
    const auto marked = [&] {
        const QRect entry = list->visualRect(list->currentIndex());
        list->clearFocus();
        const QImage without = list->viewport()->grab(entry).toImage();
        list->setFocus(Qt::TabFocusReason);
        const QImage with = list->viewport()->grab(entry).toImage();
        int shown = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                shown += std::abs(with.pixelColor(x, y).lightness() - without.pixelColor(x, y).lightness()) > 100;
        return std::pair{shown, entry.width() + entry.height()};
    };
    for (const QListView::ViewMode mode : {QListView::IconMode, QListView::ListMode}) {
        list->setViewMode(mode);
        for (const bool selected : {true, false}) {
            SCOPED_TRACE(std::string(mode == QListView::IconMode ? "pictures, " : "rows, ")
                         + (selected ? "selected" : "not selected"));
            list->setCurrentRow(1, selected ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Clear);
            // A dotted rectangle round the entry: one pixel in two of its outline.
            const auto [shown, halfOutline] = marked();
            EXPECT_GE(shown, halfOutline * 3 / 4);
        }
    }
}

// The list's item texts stay readable on its back whatever colours a window gives both (the
// whiteboard's file list takes the board's colour): a colour that reads is kept, one that
// does not becomes black or white.
TEST(ListView, ItemTextsReadOnTheListsBack)
{
    struct Case {
        qint32 back, fore;
        QColor shown;
    };
    const Case cases[] = {
        {0x000000, 0x000000, Qt::white},         // black on a black board
        {0x402010, 0x000000, Qt::white},         // black on a dark blue board
        {0xFFFFFF, 0x000000, Qt::black},         // black on white, as it is
        {0x000000, 0x0000FF, QColor(255, 0, 0)}, // red on black reads
        {0xF0F0F0, 0xFFFFFF, Qt::black},         // white on a light grey board
        {0x3E3E5C, 0x272727, Qt::white},         // dark ink on the brown board: 1.6, too faint
        {0xC0C0C0, 0x0000FF, Qt::black},         // red on silver: 2.2, too faint
    };
    for (const Case& c : cases) {
        ListView view(nullptr);
        view.setBackColor(c.back);
        view.setForeColor(c.fore);
        const QColor text = view.findChild<QListWidget*>()->palette().color(QPalette::Active, QPalette::Text);
        EXPECT_EQ(text.rgb(), c.shown.rgb()) << std::hex << c.back << " " << c.fore;
    }
}
