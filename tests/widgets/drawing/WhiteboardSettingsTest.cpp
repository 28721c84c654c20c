/*
 * Drives the whiteboard settings dialog and the whiteboard through their controls and checks what
 * is stored under the fwbd_SET\Details key. The tests cover the first opening and Cancel, a saved
 * board colour that reaches the board only at New Board, and the folder browser setting the board
 * location, with a location that cannot be made reported and not stored. TearDown unloads every
 * loaded form so that each test opens fresh forms.
 */
#include "core/ProgramValues.h"
#include "core/MessageTable.h"
#include "core/SettingsStore.h"
#include "core/mlib_MSG.h"
#include "forms/EventLoop.h"
#include "forms/FileLists.h"
#include "platform/ProgramFolder.h"
#include "support/RealInput.h"
#include "widgets/drawing/fwbd_IDX.h"
#include "widgets/drawing/fwbd_SET.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStorageInfo>

#include <gtest/gtest.h>

using namespace tess;
using namespace tess::test;

namespace {

// Returns "(none)" when the value is absent, which is how the tests tell a value that was never
// stored.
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
    dialog->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto* colours = dialog->control<ListBox>("lstBOARDCOLOR");
    // The list holds 15 colours and opens on "Window", and the location ends with a slash.
    EXPECT_EQ(colours->ListCount(), 15);
    EXPECT_EQ(colours->Text(), "Window");
    EXPECT_TRUE(dialog->control<TextBox>("txtLOCATION")->Text().endsWith("/"));
    colours->setListIndex(8);  // Slate
    clickOn(dialog->control("btnCANCEL"));
    EXPECT_FALSE(dialog->isLoaded());
    EXPECT_EQ(stored("board-Color-name"), "(none)");
    EXPECT_EQ(stored("board-Color-value"), "(none)");
}

TEST_F(WhiteboardSettingsTest, SavedColourReachesTheBoardAtNewBoard)
{
    fwbd_IDX* board = form<fwbd_IDX>();
    board->Show();
    // Lets queued events run so the board has finished showing before the dialog opens.
    PendingEventsRun();
    fwbd_SET* dialog = form<fwbd_SET>();
    dialog->Show();
    dialog->control<ListBox>("lstBOARDCOLOR")->setListIndex(8);
    // The swatch takes the selected colour at once, before Save.
    EXPECT_EQ(dialog->control("picBOARDCOLOR")->BackColor(), 13279892);
    clickOn(dialog->control("btnSAVE"));
    EXPECT_EQ(stored("board-Color-name"), "Slate");
    EXPECT_EQ(stored("board-Color-value"), "13279892");

    // The board keeps its colour until New Board, then takes the new one with a light first pen.
    EXPECT_EQ(board->board().board()->BackColor(), qint32(0x80000005u));
    clickOn(board->control("lablDATE", 1));
    EXPECT_EQ(board->board().board()->BackColor(), 13279892);
    // The light first pen is tagged "WHITE", and tool 7's colour follows the new board colour.
    EXPECT_EQ(board->control<Label>("lablTOOLS", 0)->Tag(), "WHITE");
    EXPECT_EQ(board->control<Label>("lablTOOLS", 7)->BackColor(), 13279892);

    // An unknown stored name selects "Window" again.
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + "fwbd_SET\\Details", "board-Color-name", "Gold");
    // Load reads the stored name again; "Gold" is not in the list, so "Window" is selected.
    dialog->Load();
    EXPECT_EQ(dialog->control<ListBox>("lstBOARDCOLOR")->Text(), "Window");
    dialog->Unload();
    // The board takes both defaults for it: the window colour, and boards named after none.
    clickOn(board->control("lablDATE", 1));
    EXPECT_EQ(board->board().board()->BackColor(), qint32(0x80000005u));
    // A move, press and release with button 1 draws a stroke, so the board has something when
    // lablDATE(0) names its file.
    board->board().Move(0, 20, 20);
    board->board().Press(1, 20, 20);
    board->board().Release(1, 20, 20);
    clickOn(board->control("lablDATE", 0));
    // The file name ends with VBWINDOWBACKGROUND, the default board name, because "Gold" is not a
    // known name.
    EXPECT_TRUE(board->boundPath().endsWith("_VBWINDOWBACKGROUND.bmp")) << board->boundPath().toStdString();
}

TEST_F(WhiteboardSettingsTest, FolderBrowserSetsTheLocationAndABadOneIsRefused)
{
    QList<std::pair<int, QString>> shown;
    // The first hook records each information message's number and detail; the second answers
    // every question with 2.
    const MessageBoxCalls before = MessageBoxInstall(
        {[&](int n, const QString& detail, QWidget*) { shown.append({n, detail}); }, [](int, QWidget*, const QString&, const QString&) { return 2; }});
    // A known folder under the program folder gives the browser a row to open.
    const QString boards = QDir::cleanPath(ProgramFolder::path() + "/boards");
    QDir().mkpath(boards);
    fwbd_SET* dialog = form<fwbd_SET>();
    dialog->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto* folders = dialog->control<DirListBox>("dirFOLDERS");
    auto* location = dialog->control<TextBox>("txtLOCATION");
    // On first opening, the browser, the location and the drive all follow the program folder.
    EXPECT_EQ(folders->Path(), QDir::cleanPath(ProgramFolder::path()));
    EXPECT_EQ(location->Text(), QDir::cleanPath(ProgramFolder::path()) + "/");
    EXPECT_EQ(dialog->control<DriveListBox>("drvFOLDERS")->Drive(), QStorageInfo(ProgramFolder::path()).rootPath());

    // Opening a folder offers its "wboard"; Save makes it and stores it.
    auto* rows = folders->findChild<QListWidget*>();
    int at = -1;
    for (int i = 0; i < folders->ListCount(); ++i)
        if (folders->ItemData(i) == boards)
            at = i;
    ASSERT_GE(at, 0);
    // The row is scrolled into view first so its rectangle is on screen for the double click.
    rows->scrollToItem(rows->item(at));
    doubleClickOn(rows->viewport(), rows->visualItemRect(rows->item(at)).center());
    // Opening a folder sets the location to that folder plus "/wboard", which Save then creates.
    EXPECT_EQ(location->Text(), boards + "/wboard");
    clickOn(dialog->control("btnSAVE"));
    EXPECT_TRUE(QFileInfo(boards + "/wboard").isDir());
    EXPECT_EQ(stored("Board Folder Location"), boards + "/wboard");
    EXPECT_TRUE(shown.isEmpty());

    // Opened again it starts there; a location that cannot be made is said and not stored.
    dialog = form<fwbd_SET>();
    dialog->Show();
    EXPECT_EQ(dialog->control<DirListBox>("dirFOLDERS")->Path(), boards + "/wboard");
    dialog->control<ListBox>("lstBOARDCOLOR")->setListIndex(8);  // Slate
    // The parent "missing" does not exist, so Save must report kInformationFileWriteFailed and
    // keep the dialog open.
    dialog->control<TextBox>("txtLOCATION")->setText(boards + "/missing/wboard");
    clickOn(dialog->control("btnSAVE"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().first, kInformationFileWriteFailed);
    EXPECT_TRUE(dialog->isLoaded());
    EXPECT_EQ(stored("Board Folder Location"), boards + "/wboard");
    // Nothing from the failed Save is stored: both the location and the colour name stay as the
    // first Save left them, not Slate.
    EXPECT_EQ(stored("board-Color-name"), "Window");
    // Puts back the message box hooks that were in place before this test.
    MessageBoxInstall(before);
}
