#include "../WidgetStandInChecks.h"

#include "controls/uctl_PAG.h"
#include "core/ImageList.h"
#include "core/mlib_FNT.h"
#include "dashboard/mdb_STR.h"
#include "forms/ListView.h"
#include "platform/SystemColors.h"
#include "support/PictureInk.h"
#include "support/TabStripClick.h"
#include "widgets/drawing/fcln_IDX.h"
#include "widgets/drawing/fcln_INS.h"

#include <QListWidget>
#include <QSet>

using namespace tess;
using namespace tess::test;

namespace {

class IconInsertDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form<mdb_STR>()->Load();
        dialog = form<fcln_INS>();
        dialog->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }
    void TearDown() override { unloadEverything(); }

    void chooseTab(int tab)
    {
        clickTab(dialog->control<uctl_PAG>("pagSETTINGS"), tab);
    }
    QStringList captions()
    {
        QStringList texts;
        ListView* list = dialog->iconList();
        for (int i = 1; i <= list->ListItemsCount(); ++i)
            texts << list->ListItemText(i);
        return texts;
    }

    fcln_INS* dialog = nullptr;
};

}  // namespace

TEST_F(IconInsertDialogTest, EveryCategoryHoldsItsIconsInOrder)
{
    const int counts[] = {15, 11, 25, 18, 19, 14, 27};
    int total = 0;
    for (std::size_t tab = 0; tab < 7; ++tab) {
        const ImageList list = ImageListLoad(fcln_INS::CategoryFolder(fcln_INS::Categories()[tab]));
        EXPECT_EQ(list.size(), counts[tab]) << fcln_INS::Categories()[tab];
        QSet<QString> keys;
        for (const ImageListPicture& p : list) {
            EXPECT_EQ(p.picture.size(), QSize(16, 16)) << p.key.toStdString();
            keys.insert(p.key);
        }
        EXPECT_EQ(keys.size(), list.size()) << "keys repeat within " << fcln_INS::Categories()[tab];
        total += int(list.size());
    }
    EXPECT_EQ(total, 129);
    const ImageList food = ImageListLoad(fcln_INS::CategoryFolder("Food"));
    EXPECT_EQ(food[1].key, "Coffee");
    EXPECT_EQ(food[8].key, "Fast food");
}

TEST_F(IconInsertDialogTest, OpensOnFamilyAndNeverMixesCategories)
{
    const QStringList family = captions();
    ASSERT_EQ(family.size(), 15);
    EXPECT_EQ(family.first(), "Birthday");
    EXPECT_EQ(family.last(), "Trash");
    EXPECT_EQ(dialog->iconList()->ListItemKey(15), "M15");

    chooseTab(7);
    const QStringList work = captions();
    ASSERT_EQ(work.size(), 27);
    EXPECT_EQ(work.first(), "Alarm Bell");
    EXPECT_EQ(work.last(), "Backup");
    chooseTab(3);
    EXPECT_EQ(captions().size(), 25);
    EXPECT_TRUE(captions().contains("Cards"));
    chooseTab(1);
    EXPECT_EQ(captions(), family);
}

TEST_F(IconInsertDialogTest, InsertNeedsASelectedIcon)
{
    auto* store = form<mdb_STR>();
    auto* foreground = store->control<PictureBox>("picFOREGROUND");
    QImage before(40, 30, QImage::Format_RGB32);
    before.fill(Qt::red);
    foreground->setPicture(before);

    auto* insert = dialog->control("btnSAVE");
    EXPECT_FALSE(insert->Enabled());
    // Insert without a selection, by click or double click, floats nothing and stays open.
    clickOn(insert);
    auto* icons = dialog->iconList()->findChild<QListWidget*>();
    doubleClickOn(icons->viewport(), icons->viewport()->rect().bottomRight() - QPoint(2, 2));
    EXPECT_TRUE(dialog->isLoaded());
    EXPECT_EQ(foreground->Picture().size(), QSize(40, 30));

    dialog->iconList()->setSelectedIndex(3);
    EXPECT_TRUE(insert->Enabled());
    chooseTab(2);
    EXPECT_FALSE(insert->Enabled());
}

// In the window as the user sees it: the disabled Insert shows its caption in the desktop's
// disabled text colour beside Cancel's in the button text colour, and once an icon is
// clicked it shows it in the button text colour too.
TEST_F(IconInsertDialogTest, TheDisabledInsertLooksDisabledInTheWindow)
{
    const QColor grey = SystemColors::toQColor(SystemColors::constant(SystemColors::GrayText));
    const auto captionInk = [&](const char* name) {
        QWidget* button = dialog->control(name);
        const QRect inWindow(button->mapTo(dialog, QPoint(0, 0)), button->size());
        // The middle of the button: its caption, clear of the frame.
        const QRect middle = inWindow.adjusted(inWindow.width() / 4, inWindow.height() / 4, -inWindow.width() / 4,
                                               -inWindow.height() / 4);
        return qGray(darkest(dialog->grab().toImage(), middle).rgb());
    };
    // Disabled: nothing darker than the grey text, and the caption is there.
    const auto looksDisabled = [&](int ink) { return ink >= qGray(grey.rgb()) - 8 && ink < 200; };
    const auto looksEnabled = [](int ink) { return ink < 60; };  // the button text is black

    ASSERT_FALSE(dialog->control("btnSAVE")->Enabled());
    EXPECT_PRED1(looksEnabled, captionInk("btnCANCEL"));
    EXPECT_PRED1(looksDisabled, captionInk("btnSAVE"));

    auto* icons = dialog->iconList()->findChild<QListWidget*>();
    clickOn(icons->viewport(), Qt::LeftButton, icons->visualItemRect(icons->item(0)).center());
    ASSERT_TRUE(dialog->control("btnSAVE")->Enabled());
    EXPECT_PRED1(looksEnabled, captionInk("btnSAVE"));
}

// The close button sits in the top-right corner clear of the tabs: the last tab, "Work",
// shows whole beside it, inside the dialog, in the desktop's usual UI fonts.
TEST_F(IconInsertDialogTest, TheCloseButtonLeavesEveryTabWhole)
{
    dialog->Unload();
    const QList<QFont> uiFonts{QFont("Tahoma", 8), QFont("DejaVu Sans", 9), QFont("DejaVu Sans", 10),
                               QFont("Liberation Sans", 10)};
    for (const QFont& font : uiFonts) {
        SCOPED_TRACE(font.family().toStdString() + " " + std::to_string(font.pointSize()));
        UiFontTake(font);
        dialog->Show();
        auto* strip = dialog->control<uctl_PAG>("pagSETTINGS");
        Control* close = dialog->control("picCLOSE");
        const QRectF button(close->Left(), close->Top(), close->Width(), close->Height());
        ASSERT_EQ(strip->tabGeometry().tabs.size(), 7u);
        for (const TabPlacement& tab : strip->tabGeometry().tabs) {
            const QRectF whole = tab.left.united(tab.right).translated(strip->Left(), strip->Top());
            EXPECT_FALSE(whole.intersects(button)) << whole.right() << " " << button.left();
            EXPECT_LE(whole.right(), dialog->ScaleWidth());
        }
        dialog->Unload();
    }
    UiFontName.clear();
    UiFontSize = 8;
}
