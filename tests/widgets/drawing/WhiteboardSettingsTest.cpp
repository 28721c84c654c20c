#include "core/ProgramValues.h"
#include "core/SettingsStore.h"
#include "forms/EventLoop.h"
#include "widgets/drawing/fwbd_IDX.h"
#include "widgets/drawing/fwbd_SET.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {

QString stored(const char* name)
{
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + "fwbd_SET\\Details", name, "(none)");
}

class WhiteboardSettingsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (Form* f : Form::loadedForms())
            f->Unload();
    }
};

}  // namespace

TEST_F(WhiteboardSettingsTest, FirstOpeningSelectsWindowAndCancelStoresNothing)
{
    fwbd_SET* dialog = form<fwbd_SET>();
    dialog->Load();
    auto* colours = dialog->control<ListBox>("lstBOARDCOLOR");
    EXPECT_EQ(colours->ListCount(), 15);
    EXPECT_EQ(colours->Text(), "Window");
    EXPECT_TRUE(dialog->control<TextBox>("txtLOCATION")->Text().endsWith("/"));
    colours->setListIndex(8);  // Slate
    emit dialog->control<CommandButton>("btnCANCEL")->Click();
    EXPECT_FALSE(dialog->isLoaded());
    EXPECT_EQ(stored("board-Color-name"), "(none)");
    EXPECT_EQ(stored("board-Color-value"), "(none)");
}

TEST_F(WhiteboardSettingsTest, SavedColourReachesTheBoardAtNewBoard)
{
    fwbd_IDX* board = form<fwbd_IDX>();
    board->Show();
    PendingEventsRun();
    fwbd_SET* dialog = form<fwbd_SET>();
    dialog->Load();
    dialog->control<ListBox>("lstBOARDCOLOR")->setListIndex(8);
    EXPECT_EQ(dialog->control("picBOARDCOLOR")->BackColor(), 13279892);
    dialog->btnSAVE_Click();
    EXPECT_EQ(stored("board-Color-name"), "Slate");
    EXPECT_EQ(stored("board-Color-value"), "13279892");

    // The board keeps its colour until New Board, then takes the new one with a light first pen.
    EXPECT_EQ(board->board().board()->BackColor(), qint32(0x80000005u));
    EXPECT_TRUE(board->lablDATE_Click(1));
    EXPECT_EQ(board->board().board()->BackColor(), 13279892);
    EXPECT_EQ(board->control<Label>("lablTOOLS", 0)->Tag(), "WHITE");
    EXPECT_EQ(board->control<Label>("lablTOOLS", 7)->BackColor(), 13279892);

    // An unknown stored name selects "Window" again.
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "fwbd_SET\\Details", "board-Color-name", "Gold");
    dialog->Load();
    EXPECT_EQ(dialog->control<ListBox>("lstBOARDCOLOR")->Text(), "Window");
}
