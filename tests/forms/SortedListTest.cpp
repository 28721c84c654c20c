/*
 * Tests the ordering rules of ComboBox and ListBox. A sorted box places each added item by a
 * comparison that ignores case, keeps equal items in the order they were added and moves each
 * item's data with it, while an unsorted box honours the index passed to AddItem or appends.
 * itemsOf and dataOf read a box back through ListCount, List and ItemData, and one template runs
 * the same sequence on both box types. The last test checks AddItems against the same items added
 * one at a time.
 */
#include "forms/DesignTable.h"
#include "forms/Inputs.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tess;

namespace {

// Works for either box type, since it needs only ListCount and List.
template <class Box> QStringList itemsOf(const Box& box)
{
    QStringList items;
    for (int i = 0; i < box.ListCount(); ++i)
        items << box.List(i);
    return items;
}

// An item that never had data set reads back as an empty string here.
template <class Box> QStringList dataOf(const Box& box)
{
    QStringList data;
    for (int i = 0; i < box.ListCount(); ++i)
        data << box.ItemData(i);
    return data;
}

// The two items are given out of order with sorted set, so applyDesign alone must turn them into
// Apple, pear.
ControlDesign sortedDesign(Kind kind) { return {.kind = kind, .name = "lst", .items = {"pear", "Apple"}, .sorted = true, .style = 2}; }

// Items added one by one to a sorted box: case ignored, equal items in the order added,
// data moving with its item.
template <class Box> void expectSortedAdding(Box& box)
{
    // The design's kind is chosen at compile time to match the box type.
    box.applyDesign(sortedDesign(std::is_same_v<Box, ComboBox> ? Kind::ComboBox : Kind::ListBox));
    EXPECT_TRUE(box.Sorted());
    EXPECT_EQ(itemsOf(box), (QStringList{"Apple", "pear"}));
    // Ignoring case, "banana" falls between Apple and pear, so it lands at 1 although 0 was asked.
    const int banana = box.AddItem("banana", 0);  // the index asked for is ignored
    EXPECT_EQ(banana, 1);
    box.setItemData(banana, "B1");
    box.setItemData(box.AddItem("Banana"), "B2");
    box.setItemData(box.AddItem("apple"), "A2");
    box.setItemData(box.AddItem("zebra"), "Z");
    box.setItemData(box.AddItem(""), "E");
    // "" sorts first; Apple/apple and banana/Banana each compare equal ignoring case, so they keep
    // the order in which they were added.
    EXPECT_EQ(itemsOf(box), (QStringList{"", "Apple", "apple", "banana", "Banana", "pear", "zebra"}));
    // Apple and pear came from the design without data, hence their empty entries.
    EXPECT_EQ(dataOf(box), (QStringList{"E", "", "A2", "B1", "B2", "", "Z"}));
    // Removing "banana" at 3 shifts "Banana" into 3, its data B2 with it.
    box.RemoveItem(3);
    EXPECT_EQ(box.List(3), "Banana");
    EXPECT_EQ(box.ItemData(3), "B2");
    // An index past the end yields empty data rather than failing.
    EXPECT_EQ(box.ItemData(99), "");
}

}  // namespace

TEST(SortedLists, ComboBoxKeepsItemsInOrderWithTheirData)
{
    QWidget parent;
    ComboBox box(&parent, 2);
    expectSortedAdding(box);
}

TEST(SortedLists, ListBoxKeepsItemsInOrderWithTheirData)
{
    QWidget parent;
    ListBox box(&parent);
    expectSortedAdding(box);
}

// Unsorted, the combo box inserts at the index asked, and the list box with no index appends,
// returning 2.
TEST(SortedLists, UnsortedBoxesKeepTheIndexAskedFor)
{
    QWidget parent;
    ComboBox combo(&parent, 2);
    combo.applyDesign({.kind = Kind::ComboBox, .name = "cbo", .items = {"b", "a"}, .style = 2});
    EXPECT_FALSE(combo.Sorted());
    EXPECT_EQ(combo.AddItem("c", 0), 0);
    EXPECT_EQ(itemsOf(combo), (QStringList{"c", "b", "a"}));
    ListBox list(&parent);
    list.applyDesign({.kind = Kind::ListBox, .name = "lst", .items = {"b", "a"}});
    EXPECT_EQ(list.AddItem("c"), 2);
    EXPECT_EQ(itemsOf(list), (QStringList{"b", "a", "c"}));
}

// Adding many items at once gives what adding them one by one gives, sorted or not, into
// an empty box or one that has items, and keeps the chosen item chosen.
TEST(SortedLists, AddingManyAtOnceEqualsAddingOneByOne)
{
    const QStringList items{"delta", "Alpha", "charlie", "alpha", "Bravo", "ALPHA", "echo"};
    // echo gets no data on both paths, because the one-by-one loop sets data only while i <
    // data.size().
    const QStringList data{"d", "A1", "c", "a2", "B", "A3"};  // one short: echo has none
    for (const bool sorted : {true, false})
        for (const bool chosen : {false, true}) {
            SCOPED_TRACE(testing::Message() << "sorted " << sorted << " chosen " << chosen);
            QWidget parent;
            ComboBox many(&parent, 2), single(&parent, 2);
            const ControlDesign design{.kind = Kind::ComboBox, .name = "cbo", .items = {"Bravo", "zulu"},
                                       .sorted = sorted, .style = 2};
            many.applyDesign(design);
            single.applyDesign(design);
            // Index 1 is zulu whether or not the design items are sorted, since Bravo precedes
            // zulu either way.
            if (chosen) {
                many.setListIndex(1);
                single.setListIndex(1);
            }
            many.AddItems(items, data);
            for (qsizetype i = 0; i < items.size(); ++i) {
                const int at = single.AddItem(items[i]);
                if (i < data.size())
                    single.setItemData(at, data[i]);
            }
            EXPECT_EQ(itemsOf(many), itemsOf(single));
            EXPECT_EQ(dataOf(many), dataOf(single));
            EXPECT_EQ(many.ListIndex(), single.ListIndex());
            // Text still reads zulu after the adds, so the choice follows the item even when
            // sorted inserts move its index.
            EXPECT_EQ(many.Text(), chosen ? "zulu" : "");
        }
}
