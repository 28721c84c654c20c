#include "../WidgetStandInChecks.h"

#include "core/MessageTable.h"
#include "core/mlib_MSG.h"
#include "dashboard/mdb_STR.h"
#include "widgets/drawing/fcln_IDX.h"
#include "widgets/drawing/fwbd_IDX.h"

using namespace tess;
using namespace tess::test;

namespace {

const WidgetExpectation kDrawingWidgets[] = {
    {"fcln_IDX", 2, kWidgetSizeLarge, false},
    {"fwbd_IDX", 6, kWidgetSizeLarge, false},
};

class DrawingWidgetWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form<fcln_IDX>();  // links the window classes in
        board = form<fwbd_IDX>();
    }
    void TearDown() override
    {
        board->setblnUNSAVED(false);
        unloadEverything();
    }
    fwbd_IDX* board = nullptr;
};

QString whiteboardStartLoad()
{
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + StartLoadSection(), "Start-Load-Whiteboard",
                            "(none)");
}

}  // namespace

TEST_F(DrawingWidgetWindowsTest, CarryTheWidgetFrame)
{
    for (const WidgetExpectation& e : kDrawingWidgets)
        expectWidgetFrame(e);
}

TEST_F(DrawingWidgetWindowsTest, AreThemedAndRecordTheirActivation)
{
    // The whiteboard's window colour is a blend toward the window colour, shown between its
    // list and board (its own test checks it).
    expectThemedAndActivated(kDrawingWidgets[0]);
}

TEST_F(DrawingWidgetWindowsTest, AreOpenedAndClosedByTheDashboard)
{
    for (const WidgetExpectation& e : kDrawingWidgets)
        expectOpenedAndClosedByTheDashboard(e);
}

TEST_F(DrawingWidgetWindowsTest, BoardWithUnsavedChangesStaysOpen)
{
    mdb_IDX* dashboard = form<mdb_IDX>();
    dashboard->Show();
    clickOn(dashboard->control("picAPP", 6));
    clickOn(dashboard->control("btnOPENW"));
    // The unsaved question is answered Cancel.
    const MessageBoxCalls previous = MessageBoxInstall({[](int, const QString&, QWidget*) {},
                                                        [](int, QWidget*, const QString&, const QString&) { return kAnswerCancel; }});
    board->setblnUNSAVED(true);

    clickOn(dashboard->control("btnCLOSEW"));
    EXPECT_TRUE(board->isVisible());
    EXPECT_TRUE(board->blnUNSAVED());
    EXPECT_TRUE(dashboard->control<Menu>("mnuWIDGETS", 6)->Checked());
    EXPECT_EQ(whiteboardStartLoad(), "True");
    EXPECT_EQ(board->property("blnUNSAVED"), QVariant(true));  // read by name, as the dashboard may

    board->setblnUNSAVED(false);
    clickOn(dashboard->control("btnCLOSEW"));
    EXPECT_FALSE(board->isLoaded());
    EXPECT_FALSE(dashboard->control<Menu>("mnuWIDGETS", 6)->Checked());
    EXPECT_EQ(whiteboardStartLoad(), "False");
    MessageBoxInstall(previous);
}

TEST_F(DrawingWidgetWindowsTest, ClosingBoardHandsTheScratchControlsBack)
{
    mdb_STR* store = form<mdb_STR>();
    PictureBox* pen = store->control<PictureBox>("picSTORE");
    board->Show();
    pen->setBackColor(255);  // the pen colour the board left there
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    store->control<PictureBox>("picFOREGROUND")->setPicture(picture);  // a picture left waiting
    ASSERT_TRUE(board->Unload());
    EXPECT_TRUE(store->isLoaded());  // the alarm check and the menu marks go on
    EXPECT_TRUE(store->control<PictureBox>("picFOREGROUND")->Picture().isNull());
    // The pen colour is the program's: the calendar's pen keeps drawing in it.
    EXPECT_EQ(store->control<PictureBox>("picSTORE")->BackColor(), 255);
}
