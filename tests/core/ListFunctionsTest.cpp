/*
 * Checks the list helpers using cboFIND and lstSIZES on frm_LISTS. ComboItemAdd and
 * ComboItemAddTop put a text at the end or at the top of a combo's list and make it the combo's
 * text. ComboItemFindExact searches a combo, and FontNamesListed filters and de-duplicates font
 * family names. The font name and size fillers fill combos and lists, and FontNameShown gives a
 * font's name as it appears in them. The form is unloaded after each test.
 */
#include "core/ListFunctions.h"
#include "support/QtPrinters.h"

#include "ListTestForm.h"
#include "forms/BusyPointer.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>

#include <gtest/gtest.h>


using namespace tess;

namespace {

// This works for both ComboBox and ListBox, since each offers ListCount and List with indices from
// 0.
template <class C> QStringList itemsOf(const C* control)
{
    QStringList list;
    for (int i = 0; i < control->ListCount(); ++i)
        list.append(control->List(i));
    return list;
}

class ListFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        combo = form<frm_LISTS>()->control<ComboBox>("cboFIND");
        list = form<frm_LISTS>()->control<ListBox>("lstSIZES");
    }
    void TearDown() override { form<frm_LISTS>()->Unload(); }

    ComboBox* combo = nullptr;
    ListBox* list = nullptr;
};

TEST_F(ListFunctionsTest, ComboItemAddMovesTheTextToTheEnd)
{
    struct Case {
        QStringList before;
        QString added;
        QStringList after;
        QString text;
    } cases[] = {
        {{"abc", "Abc"}, "abc", {"Abc", "abc"}, "abc"},     // letter case counts
        {{"x", "y", "x"}, "x", {"y", "x", "x"}, "x"},       // only the first equal entry goes
        {{}, "new", {"new"}, "new"},
        {{"a", "b"}, "c", {"a", "b", "c"}, "c"},
        {{"a", "b"}, "", {"a", "b"}, "typed"},              // an empty text changes nothing
    };
    // ComboItemAdd removes only the first entry that matches with the same letter case and then
    // appends the text. An empty text leaves both the list and the typed text alone, and the busy
    // pointer is always cleared.
    for (const Case& c : cases) {
        combo->Clear();
        for (const QString& item : c.before)
            combo->AddItem(item);
        combo->setText("typed");
        BusyPointer::setBusy();  // the caller's pointer gives way to the default
        ComboItemAdd(combo, c.added);
        EXPECT_EQ(itemsOf(combo), c.after) << c.added.toStdString();
        EXPECT_EQ(combo->Text(), c.text) << c.added.toStdString();
        EXPECT_FALSE(BusyPointer::isBusy());
    }
}

TEST_F(ListFunctionsTest, ComboItemAddTopMovesTheTextToTheTop)
{
    struct Case {
        QStringList before;
        QString added;
        QStringList after;
        QString text;
    } cases[] = {
        {{"abc", "Abc"}, "abc", {"abc", "Abc"}, "abc"},     // letter case counts
        {{"x", "y", "x"}, "x", {"x", "y"}, "x"},            // every equal entry goes
        {{}, "new", {"new"}, "new"},
        {{"a", "b"}, "c", {"c", "a", "b"}, "c"},
        {{"a", "b"}, "", {"a", "b"}, "typed"},              // an empty text changes nothing
    };
    // ComboItemAddTop removes every entry that matches with the same letter case and inserts the
    // text at index 0.
    for (const Case& c : cases) {
        combo->Clear();
        for (const QString& item : c.before)
            combo->AddItem(item);
        combo->setText("typed");
        ComboItemAddTop(combo, c.added);
        EXPECT_EQ(itemsOf(combo), c.after) << c.added.toStdString();
        EXPECT_EQ(combo->Text(), c.text) << c.added.toStdString();
    }
    combo->Clear();
    for (const char* item : {"Cat", "dog"})
        combo->AddItem(item);
    // Unlike adding, finding ignores letter case. It returns the index from 0, and −1 when the
    // text only matches the start of an item.
    EXPECT_EQ(ComboItemFindExact(combo, "cat"), 0);
    EXPECT_EQ(ComboItemFindExact(combo, "DOG"), 1);
    EXPECT_EQ(ComboItemFindExact(combo, "do"), -1);
}

TEST(FontNamesListed, LeavesOutVerticalAndScriptVariants)
{
    const QStringList families = {"Arial",     "Arial CE",     "Arial Greek", "Arial TUR", "Arial Baltic",
                                  "Arial CYR", "@MS Mincho",   "WST_Engl",    "Greek",     "CE",
                                  " Padded ",  "Arial CE ",    "Arial ce",    "",          "   ",
                                  "ArialCE",   "Times Greek2", "DejaVu Sans"};
    // Names are trimmed first, and empty or blank names are dropped. Names starting with "@" and
    // suffixes such as " CE", " Greek", " TUR", " Baltic" and " CYR" are dropped only with a
    // leading blank and the same letter case, so "ArialCE" and "Arial ce" stay. A suffix alone,
    // such as "Greek" or "CE", stays too, as do "WST_Engl"'s neighbours "Times Greek2" and "DejaVu
    // Sans".
    EXPECT_EQ(FontNamesListed(families),
              QStringList({"Arial", "Greek", "CE", "Padded", "Arial ce", "ArialCE", "Times Greek2", "DejaVu Sans"}));
}

// A family that several makers ship is listed once, by its own name, where it first comes.
TEST(FontNamesListed, ListsAFamilyOnceWhateverItsMakers)
{
    const QStringList families = {"Nimbus Sans [urw]", "C059", "Nimbus Sans [UKWN]", "Nimbus Sans [URW ]",
                                  "Nimbus Sans Narrow", "Nimbus Sans", "Odd [Name", "[abc]", "DejaVu Sans [CE]"};
    // A closing bracket group after a name is removed in any letter case, so every "Nimbus Sans
    // [...]" and the later plain "Nimbus Sans" collapse into the first. "Odd [Name" has no closing
    // bracket and "[abc]" has nothing before it, so both stay.
    EXPECT_EQ(FontNamesListed(families),
              QStringList({"Nimbus Sans", "C059", "Nimbus Sans Narrow", "Odd [Name", "[abc]", "DejaVu Sans"}));
}

TEST_F(ListFunctionsTest, FontNameFillersListTheScreenFonts)
{
    // The expected list comes from the same filter over the installed families, so the result does
    // not depend on the fonts a machine has.
    const QStringList expected = FontNamesListed(QFontDatabase::families());
    ASSERT_FALSE(expected.isEmpty());
    combo->AddItem("stale");
    FontNamesComboFill(combo);
    EXPECT_EQ(itemsOf(combo), expected);
    list->AddItem("stale");
    FontNamesListFill(list);
    EXPECT_EQ(itemsOf(list), expected);
    EXPECT_FALSE(BusyPointer::isBusy());
    // No family twice, and none with a maker's name in brackets.
    const QStringList names = itemsOf(list);
    // A set built from the names is as large as the list only when no name repeats.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (const QString& name : names)
        EXPECT_FALSE(name.endsWith(u']')) << name.toStdString();
}

// A font that is not installed stands in the lists as the family drawn in its place.
TEST_F(ListFunctionsTest, AFontNotInstalledShowsAsTheFamilyUsed)
{
    FontNamesComboFill(combo);
    FontNamesListFill(list);
    // The test needs Tahoma to be missing. QFontInfo gives the family actually drawn in its place,
    // which must be in the list.
    ASSERT_FALSE(QFontDatabase::families().contains("Tahoma"));
    const QString used = QFontInfo(QFont("Tahoma")).family();
    ASSERT_TRUE(itemsOf(list).contains(used));
    const struct {
        QString name;
        QString shown;
    } cases[] = {{"Tahoma", used}, {"DejaVu Sans", "DejaVu Sans"}, {used, used}};
    // A missing font is shown as its substitute, while an installed family or the substitute
    // itself is shown unchanged.
    for (const auto& c : cases) {
        EXPECT_EQ(FontNameShown(combo, c.name), c.shown) << c.name.toStdString();
        EXPECT_EQ(FontNameShown(list, c.name), c.shown) << c.name.toStdString();
    }
    // Nothing stands for a font when the list is empty.
    combo->Clear();
    // With an empty combo, no name is shown, even for a font with a substitute.
    EXPECT_EQ(FontNameShown(combo, "Tahoma"), QString());
}

TEST_F(ListFunctionsTest, FontSizeFillers)
{
    const QStringList sizes = {"7",  "8",  "9",  "10", "11", "12", "13", "14", "16", "18", "20",
                               "22", "24", "26", "28", "32", "36", "40", "48", "60", "72"};
    EXPECT_EQ(FontSizes(), sizes);

    // Filled twice: refilled, not extended, and "10" chosen again.
    for (int round = 0; round < 2; ++round) {
        // The index is set to 0 before each fill, which shows that the filler picks "10" itself
        // rather than keeping the earlier choice.
        list->setListIndex(0);
        FontSizesListFill(list);
        EXPECT_EQ(itemsOf(list), sizes);
        EXPECT_EQ(list->Text(), "10");
    }

    combo->setText("typed");
    FontSizesComboFill(combo);
    EXPECT_EQ(itemsOf(combo), sizes);
    // Unlike the list filler, the combo filler leaves the text empty instead of choosing "10".
    EXPECT_EQ(combo->Text(), "");
}

}  // namespace
