/*
 * Checks ComboHistorySave and ComboHistoryLoad, which keep a combo box's items in the settings
 * store. The count goes in "List Total" under "Items Total", and the items go in "List 1", "List
 * 2" and so on under "Details". Each test reloads the store and empties cboFIND on frm_LISTS, and
 * the form is unloaded afterwards. The cases cover the order kept on a round trip, the rules for
 * loading duplicates, empty items and odd counts, and what saving does with blanks and with older
 * items past the new count.
 */
#include "core/ComboHistory.h"
#include "support/QtPrinters.h"

#include "ListTestForm.h"
#include "core/SettingsStore.h"
#include "forms/BusyPointer.h"

#include <gtest/gtest.h>


using namespace tess;

namespace {

const QString kHistory = QStringLiteral("fnte_IDX\\Find");
const QString kTotal = RegistryBaseKey() + kHistory + "\\Items Total";
const QString kItems = RegistryBaseKey() + kHistory + "\\Details";

class ComboHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegistryStore::reload();
        combo = form<frm_LISTS>()->control<ComboBox>("cboFIND");
        combo->Clear();
    }
    void TearDown() override { form<frm_LISTS>()->Unload(); }

    QStringList items() const
    {
        QStringList list;
        for (int i = 0; i < combo->ListCount(); ++i)
            list.append(combo->List(i));
        return list;
    }
    void fill(const QStringList& list)
    {
        combo->Clear();
        for (const QString& item : list)
            combo->AddItem(item);
    }
    void storeHistory(const QString& total, const QStringList& list)
    {
        ASSERT_TRUE(RegistryValueSet(Hive::CurrentUser, kTotal, "List Total", total));
        for (int i = 0; i < list.size(); ++i)
            ASSERT_TRUE(RegistryValueSet(Hive::CurrentUser, kItems, "List " + QString::number(i + 1), list[i]));
    }
    QString stored(const QString& name) { return RegistryValueGet(Hive::CurrentUser, kItems, name, "<none>"); }

    ComboBox* combo = nullptr;
};

TEST_F(ComboHistoryTest, RoundTripKeepsTheOrder)
{
    fill({"a", "b", "c"});
    ComboHistorySave(combo, kHistory);
    // The count is stored as text: three items give "3".
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, kTotal, "List Total", ""), "3");
    EXPECT_EQ(stored("List 1"), "a");
    EXPECT_EQ(stored("List 2"), "b");
    EXPECT_EQ(stored("List 3"), "c");

    combo->Clear();
    ComboHistoryLoad(combo, kHistory);
    EXPECT_EQ(items(), QStringList({"a", "b", "c"}));
    // Loading makes the first item the combo's text.
    EXPECT_EQ(combo->Text(), "a");

    // Saving again right after a load writes the same items, so a round trip is stable.
    ComboHistorySave(combo, kHistory);
    EXPECT_EQ(stored("List 1"), "a");
    EXPECT_EQ(stored("List 3"), "c");
    EXPECT_FALSE(BusyPointer::isBusy());
}

TEST_F(ComboHistoryTest, LoadRules)
{
    struct Case {
        const char* what;
        QString total;
        QStringList stored;
        QStringList loaded;
        QString text;
    } cases[] = {
        {"equal items collapse into the first", "4", {"a", "b", "a", "c"}, {"a", "b", "c"}, "a"},
        {"letter case makes items differ", "2", {"x", "X"}, {"x", "X"}, "x"},
        {"empty items are skipped", "3", {"a", "", "c"}, {"a", "c"}, "a"},
        {"items past the count are not read", "2", {"a", "b", "c"}, {"a", "b"}, "a"},
        {"a count that is no number loads nothing", "many", {"a", "b"}, {}, ""},
        {"a count of 0 loads nothing", "0", {"a"}, {}, ""},
        {"a huge count reads only what is stored", "2000000000", {"a", "b"}, {"a", "b"}, "a"},
    };
    // Every item under Details is deleted first, so items from an earlier case cannot show through
    // past the new count.
    for (const Case& c : cases) {
        RegistryStore::reload();
        for (const QString& name : RegistryStore::instance().valueNames(Hive::CurrentUser, kItems))
            RegistryStore::instance().deleteValue(Hive::CurrentUser, kItems, name);
        storeHistory(c.total, c.stored);
        // The "left over" item shows that loading replaces what the combo held instead of adding
        // to it.
        fill({"left over"});
        ComboHistoryLoad(combo, kHistory);
        EXPECT_EQ(items(), c.loaded) << c.what;
        EXPECT_EQ(combo->Text(), c.text) << c.what;
    }
}

TEST_F(ComboHistoryTest, SaveTrimsItemsAndLeavesOlderItemsPastTheCount)
{
    storeHistory("3", {"old 1", "old 2", "old 3"});
    fill({"  padded  ", "\tkept\t"});
    // Saving trims blanks but keeps tabs, as "List 2" keeps "\tkept\t".
    ComboHistorySave(combo, kHistory);
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, kTotal, "List Total", ""), "2");
    EXPECT_EQ(RegistryStore::instance().value(Hive::CurrentUser, kItems, "List 1")->toString(), "padded");
    EXPECT_EQ(RegistryStore::instance().value(Hive::CurrentUser, kItems, "List 2")->toString(), "\tkept\t");
    // Only the 2 new items are written, so "List 3" keeps the older "old 3", but it lies past the
    // new count and is not loaded back.
    EXPECT_EQ(stored("List 3"), "old 3");

    ComboHistoryLoad(combo, kHistory);
    EXPECT_EQ(items(), QStringList({"padded", "\tkept\t"}));
}

TEST_F(ComboHistoryTest, EmptyListSavesACountOfZero)
{
    ComboHistorySave(combo, kHistory);
    EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, kTotal, "List Total", ""), "0");
    // Loading a history that was never saved leaves the combo empty.
    ComboHistoryLoad(combo, "never\\Saved");
    EXPECT_EQ(combo->ListCount(), 0);
}

}  // namespace
