#include "support/TestEnvironment.h"

#include "core/MessageTable.h"
#include "core/mlib_FIL.h"
#include "core/mlib_MSG.h"
#include "forms/EventLoop.h"
#include "forms/ListView.h"
#include "theme/ColorBlend.h"
#include "widgets/drawing/fwbd_IDX.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

using namespace tess;

namespace {

class WhiteboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = MessageBoxInstall({[this](int n, const QString& detail, QWidget*) { shown.append({n, detail}); },
                                      [this](int n, QWidget*) {
                                          asked.append(n);
                                          return answers.isEmpty() ? kAnswerCancel : answers.takeFirst();
                                      }});
        folder = fwbd_IDX::boardFolder();
        QDir().mkpath(folder);
        wb = form<fwbd_IDX>();
        wb->Show();
        PendingEventsRun();
    }
    void TearDown() override
    {
        wb->setblnUNSAVED(false);
        for (Form* f : Form::loadedForms())
            f->Unload();
        MessageBoxInstall(previous);
        FileDeleteQuestionSet({});
    }
    // A left click on the board, which draws a dot.
    void draw(double x = 20, double y = 20)
    {
        wb->board().Move(0, x, y);  // the move after laying the board out is ignored
        wb->board().Press(1, x, y);
        wb->board().Release(1, x, y);
    }
    QStringList files() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    ListView* list() { return wb->control<ListView>("lvwFILES"); }

    MessageBoxCalls previous;
    QList<std::pair<int, QString>> shown;
    QList<int> asked;
    QList<int> answers;
    QString folder;
    fwbd_IDX* wb = nullptr;
};

}  // namespace

TEST_F(WhiteboardTest, FirstStartAndLayout)
{
    EXPECT_EQ(wb->board().penIndex(), 0);
    EXPECT_EQ(wb->board().board()->BackColor(), qint32(0x80000005u));
    EXPECT_EQ(wb->control<Label>("lablTOOLS", 0)->Tag(), "Black");
    // Between list and board the window shows the panel colour leaning to the window colour.
    wb->ThemeElementsUpdate();
    EXPECT_EQ(wb->BackColor(), ColorBlend(wb->control<PictureBox>("pfrPANEL")->BackColor(), qint32(0x80000005u), 215));
    wb->Move(wb->Left(), wb->Top(), 6000, 4000);
    PendingEventsRun();
    // Twips as placed, within the one pixel (15 twips) controls snap to.
    Control* l = list();
    const std::pair<double, double> places[] = {
        {l->Left(), 15},
        {l->Top(), 495},
        {l->Width(), 2240},
        {l->Height(), 2920},
        {wb->board().board()->Left(), 2270},
        {wb->board().board()->Width(), 3715},
        {wb->control<Label>("lblSETTINGS")->Left(), 5505},
        {wb->control<Label>("lablDATE", 3)->Left(), 4890},
        {wb->control<Label>("lablDATE", 0)->Left(), 4395},
        {wb->control<Label>("lablDATE", 1)->Left(), 3900},
        {wb->control<Label>("lblSTRETCH")->Left(), 5700},
        {wb->control<Label>("lblSTRETCH")->Top(), 285},
    };
    for (const auto& [placed, want] : places)
        EXPECT_NEAR(placed, want, 15);
}

TEST_F(WhiteboardTest, SaveWritesANewBoardOnceThenOverwritesIt)
{
    // Nothing drawn: nothing written.
    EXPECT_TRUE(wb->lablDATE_Click(0));
    EXPECT_TRUE(files().isEmpty());

    draw();
    EXPECT_TRUE(wb->blnUNSAVED());
    EXPECT_TRUE(wb->lablDATE_Click(0));
    ASSERT_EQ(files().size(), 1);
    EXPECT_TRUE(files().first().startsWith("pic_"));
    EXPECT_TRUE(files().first().endsWith("_VBWINDOWBACKGROUND.bmp"));
    EXPECT_FALSE(wb->blnUNSAVED());
    EXPECT_EQ(wb->boundPath(), folder + "/" + files().first());
    EXPECT_EQ(list()->ListItemsCount(), 1);
    EXPECT_EQ(list()->SelectedIndex(), 1);

    draw(60, 60);
    EXPECT_TRUE(wb->lablDATE_Click(0));
    EXPECT_EQ(files().size(), 1);
    const QImage saved(wb->boundPath());
    EXPECT_EQ(saved.size(), wb->board().board()->image().size());
    EXPECT_NE(saved.pixelColor(58, 58), saved.pixelColor(5, 5));
}

TEST_F(WhiteboardTest, UnsavedQuestionGuardsNewBoard)
{
    draw();
    answers = {kAnswerCancel};
    EXPECT_FALSE(wb->lablDATE_Click(1));
    EXPECT_TRUE(wb->blnUNSAVED());
    EXPECT_TRUE(wb->board().content());

    answers = {kAnswerNo};
    EXPECT_TRUE(wb->lablDATE_Click(1));
    EXPECT_FALSE(wb->blnUNSAVED());
    EXPECT_TRUE(files().isEmpty());

    draw();
    answers = {kAnswerYes};
    EXPECT_TRUE(wb->lablDATE_Click(1));
    EXPECT_EQ(files().size(), 1);
    EXPECT_TRUE(wb->boundPath().isEmpty());
    EXPECT_EQ(asked, QList<int>({2, 2, 2}));
}

TEST_F(WhiteboardTest, FailedSaveOnClosingKeepsTheWindowAndSaysWhy)
{
    draw();
    // The board folder is a file: no board can be written into it.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    test::writeFile(folder, "in the way");
    answers = {kAnswerYes};
    EXPECT_FALSE(wb->Unload());
    EXPECT_TRUE(wb->isLoaded());
    EXPECT_TRUE(wb->blnUNSAVED());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().first, kInformationFileWriteFailed);
    EXPECT_TRUE(wb->boundPath().isEmpty());
}

TEST_F(WhiteboardTest, LargerBoardOpenedOnASmallWindowIsSavedWhole)
{
    QImage big(1000, 800, QImage::Format_RGB32);
    big.fill(Qt::white);
    big.setPixelColor(990, 790, Qt::red);
    ASSERT_TRUE(big.save(folder + "/pic_20250101_000000_VBWINDOWBACKGROUND.bmp", "BMP"));
    wb->BoardListRefresh();
    ASSERT_EQ(list()->ListItemsCount(), 1);
    wb->BoardOpen(1);
    ASSERT_LT(wb->board().board()->width(), 1000);
    draw();
    EXPECT_TRUE(wb->lablDATE_Click(0));
    const QImage saved(folder + "/pic_20250101_000000_VBWINDOWBACKGROUND.bmp");
    EXPECT_EQ(saved.size(), QSize(1000, 800));
    EXPECT_EQ(saved.pixelColor(990, 790), QColor(Qt::red));
    EXPECT_EQ(files().size(), 1);
}

TEST_F(WhiteboardTest, DeleteAsksForABoundBoardAndFollowsTheTrash)
{
    draw();
    ASSERT_TRUE(wb->lablDATE_Click(0));
    const QString path = wb->boundPath();
    int questions = 0;
    FileDeleteQuestionSet([&](QWidget*) { return ++questions == 1 ? kAnswerNo : kAnswerYes; });
    EXPECT_FALSE(wb->lablDATE_Click(3));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(wb->boundPath(), path);
    EXPECT_TRUE(wb->lablDATE_Click(3));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(wb->boundPath().isEmpty());
    EXPECT_EQ(list()->ListItemsCount(), 0);
}

TEST_F(WhiteboardTest, UnreadableBoardsGetABlankThumbnailAndOpeningOneSaysSo)
{
    test::writeFile(folder + "/pic_20250101_000000_VBWINDOWBACKGROUND.bmp", "not a picture");
    // A bitmap header declaring 40000 x 40000 pixels.
    QByteArray header("BM", 2);
    header.append(QByteArray(52, '\0'));
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    put32(10, 54);
    put32(14, 40);
    put32(18, 40000);
    put32(22, 40000);
    header[26] = 1;
    header[28] = 24;
    test::writeFile(folder + "/pic_20250102_000000_VBWINDOWBACKGROUND.bmp", header);
    wb->BoardListRefresh();
    ASSERT_EQ(list()->ListItemsCount(), 2);
    EXPECT_EQ(list()->ListItemPicture(1).size(), QSize(140, 140));
    wb->BoardOpen(2);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().first, kInformationFileReadFailed);
    // Opening nothing asks nothing.
    draw();
    wb->BoardOpen(0);
    wb->BoardOpen(9);
    EXPECT_TRUE(asked.isEmpty());
}
