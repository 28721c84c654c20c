#include "support/DamagedPictures.h"
#include "support/RealInput.h"
#include "support/TestEnvironment.h"

#include "controls/CommonDialog.h"
#include "core/MessageTable.h"
#include "core/SettingsStore.h"
#include "core/mlib_FIL.h"
#include "core/mlib_MSG.h"
#include "dashboard/mdb_STR.h"
#include "forms/EventLoop.h"
#include "forms/ListView.h"
#include "platform/SystemColors.h"
#include "theme/ColorBlend.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSettings.h"
#include "widgets/drawing/fwbd_IDX.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace tess;

namespace {

class WhiteboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = MessageBoxInstall({[this](int n, const QString& detail, QWidget*) { shown.append({n, detail}); },
                                      [this](int n, QWidget*, const QString&, const QString&) {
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
    // A board of one colour written as if by another program; its path.
    QString boardWrite(const QString& name, Qt::GlobalColor colour)
    {
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = folder + "/" + name;
        EXPECT_TRUE(picture.save(path, "BMP"));
        return path;
    }
    ListView* list() { return wb->control<ListView>("lvwFILES"); }
    // A click on a button above the board: 0 Save, 1 New, 3 Delete.
    void clickDate(int index) { test::clickOn(wb->control("lablDATE", index)); }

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
    // Between list and board the window shows the panel colour leaning to the window
    // colour (white): 215/255 of (100, 150, 200) and 40/255 of 255 in each channel.
    wb->control<PictureBox>("pfrPANEL")->setBackColor(ColorRgb(100, 150, 200));
    wb->ThemeElementsUpdate();
    EXPECT_EQ(wb->BackColor(), ColorRgb(124, 166, 209));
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

// The first pen takes its colour from the board colour's name: a stored colour that is no
// colour gives both defaults, so the pen shows on the board.
TEST_F(WhiteboardTest, ADamagedStoredBoardColourGivesTheDefaultBoard)
{
    const QString settings = RegistryBaseKey() + "fwbd_SET\\Details";
    const qint32 grey = 0x343434;
    struct Case {
        const char* value;
        qint32 board;
        const char* firstPen;
    };
    const Case cases[] = {
        {"3421236", grey, nullptr},  // whole: the grey board
        {"abc", qint32(0x80000005u), "Black"},
        {"16777216", qint32(0x80000005u), "Black"},
        {"-7", qint32(0x80000005u), "Black"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        wb->Unload();
        RegistryValueSet(Hive::CurrentUser, settings, "board-Color-name", "Grey");
        RegistryValueSet(Hive::CurrentUser, settings, "board-Color-value", QString::fromLatin1(c.value));
        wb->Show();
        PendingEventsRun();
        EXPECT_EQ(wb->board().board()->BackColor(), c.board);
        const QString firstPen = wb->control<Label>("lablTOOLS", 0)->Tag();
        if (c.firstPen)
            EXPECT_EQ(firstPen, c.firstPen);
        else
            EXPECT_NE(firstPen, "Black");
    }
}

TEST_F(WhiteboardTest, SaveWritesANewBoardOnceThenOverwritesIt)
{
    // Nothing drawn: nothing written.
    clickDate(0);
    EXPECT_TRUE(files().isEmpty());

    draw();
    EXPECT_TRUE(wb->blnUNSAVED());
    clickDate(0);
    ASSERT_EQ(files().size(), 1);
    EXPECT_TRUE(files().first().startsWith("pic_"));
    EXPECT_TRUE(files().first().endsWith("_VBWINDOWBACKGROUND.bmp"));
    EXPECT_FALSE(wb->blnUNSAVED());
    EXPECT_EQ(wb->boundPath(), folder + "/" + files().first());
    EXPECT_EQ(list()->ListItemsCount(), 1);
    EXPECT_EQ(list()->SelectedIndex(), 1);

    draw(60, 60);
    clickDate(0);
    EXPECT_EQ(files().size(), 1);
    const QImage saved(wb->boundPath());
    EXPECT_EQ(saved.size(), wb->board().board()->image().size());
    EXPECT_NE(saved.pixelColor(58, 58), saved.pixelColor(5, 5));
}

TEST_F(WhiteboardTest, UnsavedQuestionGuardsNewBoard)
{
    draw();
    answers = {kAnswerCancel};
    clickDate(1);
    EXPECT_TRUE(wb->blnUNSAVED());
    EXPECT_TRUE(wb->board().content());

    answers = {kAnswerNo};
    clickDate(1);
    EXPECT_FALSE(wb->blnUNSAVED());
    EXPECT_TRUE(files().isEmpty());

    draw();
    answers = {kAnswerYes};
    clickDate(1);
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
    clickDate(0);
    const QImage saved(folder + "/pic_20250101_000000_VBWINDOWBACKGROUND.bmp");
    EXPECT_EQ(saved.size(), QSize(1000, 800));
    EXPECT_EQ(saved.pixelColor(990, 790), QColor(Qt::red));
    EXPECT_NE(saved.pixelColor(20, 20), QColor(Qt::white));  // the dot drawn
    EXPECT_EQ(files().size(), 1);
}

TEST_F(WhiteboardTest, DeleteAsksForABoundBoardAndFollowsTheTrash)
{
    draw();
    clickDate(0);
    const QString path = wb->boundPath();
    ASSERT_TRUE(QFile::exists(path));
    int questions = 0;
    FileDeleteQuestionSet([&](QWidget*) { return ++questions == 1 ? kAnswerNo : kAnswerYes; });
    clickDate(3);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(wb->boundPath(), path);
    clickDate(3);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(wb->boundPath().isEmpty());
    EXPECT_EQ(list()->ListItemsCount(), 0);
}

TEST_F(WhiteboardTest, ADeleteTheTrashRefusesIsReportedAndDeletesNothing)
{
    draw();
    clickDate(0);
    const QString path = wb->boundPath();
    ASSERT_TRUE(QFile::exists(path));
    // The trash folder's place is taken by a file: nothing can go there.
    test::writeFile(test::folders().data + "/Trash", "in the way");
    FileDeleteQuestionSet([](QWidget*) { return kAnswerYes; });
    clickDate(3);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(wb->boundPath(), path);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().first, kInformationTrashFailed);
    EXPECT_TRUE(shown.first().second.startsWith(path + "\r\n")) << shown.first().second.toStdString();
    EXPECT_GT(shown.first().second.size(), path.size() + 2);  // and why
}

TEST_F(WhiteboardTest, UnreadableBoardsGetABlankThumbnailAndOpeningOneSaysSo)
{
    test::writeFile(folder + "/pic_20250101_000000_VBWINDOWBACKGROUND.bmp", "not a picture");
    // A board whose data ends halfway through the rows its header declares: its reader
    // would give the half it has and whatever the memory held for the rest.
    const QByteArray whole = test::bitmapWhole(200, 150);
    test::writeFile(folder + "/pic_20250103_000000_VBWINDOWBACKGROUND.bmp", whole.left(whole.size() / 2));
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
    ASSERT_EQ(list()->ListItemsCount(), 3);
    // Every thumbnail is the blank square: the short board's too.
    const QImage blank = list()->ListItemPicture(1);
    EXPECT_EQ(blank.size(), QSize(140, 140));
    for (int item = 1; item <= 3; ++item) {
        SCOPED_TRACE(list()->ListItemText(item).toStdString());
        EXPECT_EQ(list()->ListItemPicture(item), blank);
        shown.clear();
        wb->BoardOpen(item);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first().first, kInformationFileReadFailed);
    }
    // Opening nothing asks nothing.
    draw();
    wb->BoardOpen(0);
    wb->BoardOpen(9);
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(WhiteboardTest, InsertPictureFloatsTheChosenPictureWithinTheBoard)
{
    QList<CommonDialogRequest> requests;
    QString chosen;
    const CommonDialogRunner before = CommonDialogInstall([&](const CommonDialogRequest& r) {
        requests.append(r);
        CommonDialogAnswer a;
        a.accepted = !chosen.isEmpty();
        if (a.accepted)
            a.files = {chosen};
        return a;
    });
    PictureBox* waiting = form<mdb_STR>()->control<PictureBox>("picFOREGROUND");
    PictureBox* floating = wb->control<PictureBox>("picFLOAT");
    const QSize board = wb->board().board()->size();
    QImage small(30, 20, QImage::Format_RGB32);
    small.fill(Qt::red);
    const QString smallPath = QDir(folder).filePath("../small.bmp");
    ASSERT_TRUE(small.save(smallPath, "BMP"));
    QImage large(board.width() * 4, board.height() * 2, QImage::Format_RGB32);
    large.fill(Qt::blue);
    const QString largePath = QDir(folder).filePath("../large.bmp");
    ASSERT_TRUE(large.save(largePath, "BMP"));
    const QString brokenPath = QDir(folder).filePath("../broken.bmp");
    test::writeFile(brokenPath, "BM not really");
    const QString shortPath = QDir(folder).filePath("../short.bmp");
    const QByteArray whole = test::bitmapWhole(60, 40);
    test::writeFile(shortPath, whole.left(whole.size() / 2));

    // The user clicks Insert Picture on the tool strip.
    const auto insertClick = [&] { test::clickOn(wb->control("lablTOOLSINS", 1)); };

    // Cancelled: nothing floats and the waiting picture stays what it was.
    waiting->setPicture(small);
    insertClick();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().title, "Insert a Picture");
    EXPECT_EQ(requests.first().nameFilters.size(), 5);
    EXPECT_FALSE(floating->Visible());
    EXPECT_EQ(waiting->Picture().size(), small.size());

    // A picture smaller than the board floats at its own size.
    chosen = smallPath;
    waiting->setPicture(QImage());
    insertClick();
    EXPECT_TRUE(floating->Visible());
    EXPECT_EQ(floating->Picture().size(), QSize(30, 20));
    EXPECT_EQ(waiting->Picture().size(), QSize(30, 20));
    EXPECT_EQ(wb->board().tool(), "DRAW");

    // A larger one is fitted into the board with its proportions.
    chosen = largePath;
    insertClick();
    const QSize fitted = floating->Picture().size();
    EXPECT_EQ(fitted, large.size().scaled(board, Qt::KeepAspectRatio));

    // No picture, or one whose data ends before what its header declares: said so, and the
    // floating picture and the waiting one stay as they were.
    floating->hide();
    for (const QString& damaged : {brokenPath, shortPath}) {
        SCOPED_TRACE(damaged.toStdString());
        shown.clear();
        chosen = damaged;
        insertClick();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first().first, kInformationFileReadFailed);
        EXPECT_TRUE(shown.first().second.contains(QFileInfo(damaged).fileName()));
        EXPECT_FALSE(floating->Visible());
        EXPECT_EQ(waiting->Picture().size(), fitted);
    }
    CommonDialogInstall(before);
}

TEST_F(WhiteboardTest, TheListOpensOnReleasesAndFollowsTheDisk)
{
    const auto board = [&](const QString& name, Qt::GlobalColor colour) { return boardWrite(name, colour); };
    auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString a = board("pic_20250101_080000_VBWINDOWBACKGROUND.bmp", Qt::red);
    const QString b = board("pic_20250102_080000_VBWINDOWBACKGROUND.bmp", Qt::green);
    wb->BoardListRefresh();
    auto* items = list()->findChild<QListWidget*>();
    ASSERT_NE(items, nullptr);
    PendingEventsRun();
    ASSERT_EQ(list()->ListItemsCount(), 2);
    EXPECT_EQ(list()->ListItemTag(1), b);  // newest first
    auto release = [&](int item) {
        const QPoint at = item ? items->visualItemRect(items->item(item - 1)).center()
                               : QPoint(items->viewport()->width() - 2, items->viewport()->height() - 2);
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, at);
    };

    // A left release over the older board opens it, selected.
    release(2);
    EXPECT_EQ(wb->boundPath(), a);
    EXPECT_EQ(list()->SelectedIndex(), 2);
    EXPECT_EQ(wb->board().board()->image().pixelColor(5, 5), QColor(Qt::red));

    // A board added outside appears at F5, and Save writes only the bound board.
    draw();
    const QString c = board("pic_20250103_080000_VBWINDOWBACKGROUND.bmp", Qt::blue);
    const QByteArray before = bytes(b), cBefore = bytes(c);
    QTest::keyClick(items, Qt::Key_F5);
    ASSERT_EQ(list()->ListItemsCount(), 3);
    EXPECT_EQ(list()->ListItemTag(list()->SelectedIndex()), a);
    clickDate(0);
    EXPECT_EQ(bytes(b), before);
    EXPECT_EQ(bytes(c), cBefore);
    EXPECT_NE(QImage(a).pixelColor(20, 20), QColor(Qt::red));

    // Enter on another board with unsaved changes: Cancel keeps the board and its selection;
    // "&Do not save" on Space opens the other one.
    draw(40, 40);
    list()->setSelectedIndex(1);
    answers = {kAnswerCancel};
    QTest::keyClick(items, Qt::Key_Return);
    EXPECT_EQ(wb->boundPath(), a);
    EXPECT_EQ(list()->ListItemTag(list()->SelectedIndex()), a);
    EXPECT_TRUE(wb->blnUNSAVED());
    list()->setSelectedIndex(1);
    answers = {kAnswerNo};
    QTest::keyClick(items, Qt::Key_Space);
    EXPECT_EQ(wb->boundPath(), c);
    EXPECT_EQ(list()->SelectedIndex(), 1);
    EXPECT_EQ(asked, QList<int>({2, 2}));

    // Boards removed outside leave at F5; a release over empty space, or a key let go that
    // was pressed elsewhere, opens nothing.
    ASSERT_TRUE(QFile::remove(a) && QFile::remove(b));
    QTest::keyClick(items, Qt::Key_F5);
    ASSERT_EQ(list()->ListItemsCount(), 1);
    EXPECT_EQ(list()->SelectedIndex(), 1);
    draw(50, 50);
    release(0);
    QTest::keyEvent(QTest::Release, items, Qt::Key_Return);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(wb->boundPath(), c);
}

// The list is brought up to date in place: a board changed outside gets a new thumbnail, the
// others keep theirs, keys follow a removal, and a saved board's thumbnail, made from the
// board in memory, is the one its file gives.
TEST_F(WhiteboardTest, TheListRemakesOnlyTheThumbnailsOfChangedBoards)
{
    const QString a = boardWrite("pic_20250101_080000_VBWINDOWBACKGROUND.bmp", Qt::red);
    const QString b = boardWrite("pic_20250102_080000_VBWINDOWBACKGROUND.bmp", Qt::green);
    wb->BoardListRefresh();
    ASSERT_EQ(list()->ListItemsCount(), 2);
    const qint64 bThumb = list()->ListItemPicture(1).cacheKey();
    EXPECT_EQ(list()->ListItemPicture(2).pixelColor(70, 70), QColor(Qt::red));

    // Rewritten outside with the same size; its time set apart, as the file system's clock
    // may not have moved.
    boardWrite("pic_20250101_080000_VBWINDOWBACKGROUND.bmp", Qt::blue);
    QFile rewritten(a);
    ASSERT_TRUE(rewritten.open(QIODevice::ReadWrite));
    ASSERT_TRUE(rewritten.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    rewritten.close();
    wb->BoardListRefresh();
    ASSERT_EQ(list()->ListItemsCount(), 2);
    EXPECT_EQ(list()->ListItemPicture(2).pixelColor(70, 70), QColor(Qt::blue));
    EXPECT_EQ(list()->ListItemPicture(1).cacheKey(), bThumb);

    // The older board removed: the other one is M1 now.
    ASSERT_TRUE(QFile::remove(a));
    wb->BoardListRefresh();
    ASSERT_EQ(list()->ListItemsCount(), 1);
    EXPECT_EQ(list()->ListItemKey(1), "M1");
    EXPECT_EQ(list()->ListItemTag(1), b);

    wb->BoardOpen(1);
    const QImage beforeSave = list()->ListItemPicture(1);
    draw(300, 300);
    clickDate(0);
    const QImage fromMemory = list()->ListItemPicture(1);
    EXPECT_NE(fromMemory, beforeSave);
    QFile saved(b);
    ASSERT_TRUE(saved.open(QIODevice::ReadWrite));
    ASSERT_TRUE(saved.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime));
    saved.close();
    wb->BoardListRefresh();
    EXPECT_NE(list()->ListItemPicture(1).cacheKey(), fromMemory.cacheKey());
    EXPECT_EQ(list()->ListItemPicture(1), fromMemory);
}

// Bitmaps as other programs write them: a 4-bit palette, an OS/2 1-bit header, 8-bit
// run-length coding and 32-bit colour masks, each opened whole and shown as a thumbnail.
TEST_F(WhiteboardTest, BitmapsOfEveryKindOpenAndShowTheirThumbnails)
{
    const QString fixtures = QStringLiteral(TESSARINE_FIXTURES) + "/boards/";
    const QImage quadrants = QImage(fixtures + "quadrants.ppm").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(quadrants.size(), QSize(24, 16));
    QImage blackAbove(24, 16, QImage::Format_RGB32);
    blackAbove.fill(Qt::white);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 24; ++x)
            blackAbove.setPixel(x, y, qRgb(0, 0, 0));
    const std::pair<const char*, const QImage*> cases[] = {
        {"palette-4bit.bmp", &quadrants},
        {"os2-1bit.bmp", &blackAbove},
        {"rle8.bmp", &quadrants},
        {"bitfields-32bit.bmp", &quadrants},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        ASSERT_TRUE(QFile::copy(fixtures + name, folder + "/pic_20250101_000000_VBWINDOWBACKGROUND.bmp"));
        wb->BoardListRefresh();
        ASSERT_EQ(list()->ListItemsCount(), 1);
        // The 140-pixel thumbnail holds the picture 140 x 93 about its middle.
        const QImage thumb = list()->ListItemPicture(1);
        EXPECT_EQ(thumb.pixel(30, 40), expected->pixel(2, 2));
        EXPECT_EQ(thumb.pixel(110, 100), expected->pixel(21, 13));
        wb->BoardOpen(1);
        EXPECT_TRUE(shown.isEmpty());
        const QImage opened = wb->board().board()->image().copy(0, 0, 24, 16).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(opened, *expected);
    }
    // Cut inside their headers, the same files show a blank thumbnail and opening one says so.
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        QFile source(fixtures + name);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QDir(folder).removeRecursively();
        test::writeFile(folder + "/pic_20250101_000000_VBWINDOWBACKGROUND.bmp", source.read(24));
        wb->BoardListRefresh();
        ASSERT_EQ(list()->ListItemsCount(), 1);
        EXPECT_EQ(list()->ListItemPicture(1).pixel(70, 70), list()->ListItemPicture(1).pixel(0, 0));
        shown.clear();
        wb->BoardOpen(1);
        EXPECT_EQ(shown.size(), 1);
    }
}

// The title bar's buttons light the title bar's box, the bottom panel's buttons the
// panel's: each box lies in its own strip, around the button under the pointer.
TEST_F(WhiteboardTest, EachStripsButtonsLightTheBoxOfThatStrip)
{
    const struct {
        const char* button;
        int index;
        const char* box;
        const char* strip;
    } cases[] = {{"lablDATE", 1, "shpTBPANEL", "pfrBAR"},     {"lablDATE", 3, "shpTBPANEL", "pfrBAR"},
                 {"lblSETTINGS", -1, "shpTBPANEL", "pfrBAR"}, {"lablTOOLSSIZE", 1, "shpTBPANEL", "pfrBAR"},
                 {"lablTOOLS", 0, "shpTBBAR", "pfrPANEL"},    {"lablTOOLSINS", 1, "shpTBBAR", "pfrPANEL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.index));
        for (const char* box : {"shpTBPANEL", "shpTBBAR"})
            wb->control(box)->hide();
        Label* button = wb->control<Label>(c.button, c.index);
        QTest::mouseMove(button, QPoint(5, 5));
        auto* box = wb->control<Shape>(c.box);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->parentWidget(), wb->control(c.strip));
        EXPECT_EQ(box->Left(), button->Left() - 30);
        EXPECT_EQ(box->Top(), button->Top() - 30);
        EXPECT_FALSE(wb->control(QString::fromLatin1(c.box) == "shpTBBAR" ? "shpTBPANEL" : "shpTBBAR")->isVisible());
    }
}

// The list is one thumbnail wide: every cell lies within it, whole, whatever the length of
// the board's name, and nothing scrolls sideways.
TEST_F(WhiteboardTest, ThumbnailsShowWholeInTheList)
{
    for (const char* name : {"pic_20250303_140509_VBWINDOWBACKGROUND.bmp", "pic_20250304_140509_VBWINDOWBACKGROUND.bmp",
                             "pic_20250305_140509_VBWINDOWBACKGROUND.bmp"})
        boardWrite(name, Qt::darkCyan);
    wb->BoardListRefresh();
    PendingEventsRun();
    auto* items = list()->findChild<QListWidget*>();
    ASSERT_EQ(items->count(), 3);
    EXPECT_FALSE(items->horizontalScrollBar()->isVisible());
    const QRect inside = items->viewport()->rect();
    for (int row = 0; row < items->count(); ++row) {
        SCOPED_TRACE(row);
        const QRect cell = items->visualItemRect(items->item(row));
        EXPECT_GE(cell.left(), inside.left());
        EXPECT_LE(cell.right(), inside.right());
        // The picture keeps its proportions and fills the cell's width but for a margin.
        EXPECT_GE(items->iconSize().width(), cell.width() - 8);
        EXPECT_EQ(items->iconSize().width(), items->iconSize().height());
    }
    EXPECT_EQ(list()->ListItemText(1), "pic_20250305_140509_VBWINDOWBACKGROUND.bmp");
}

// On a list of the board colour (Yellow), a board of another shape than the square shows
// the list's own colour above and below it in its cell, not bands of another colour.
TEST_F(WhiteboardTest, ThumbnailsStandOnTheListsColour)
{
    const QString settings = RegistryBaseKey() + "fwbd_SET\\Details";
    const QColor yellow(0xCB, 0xD0, 0x6C);
    wb->Unload();
    RegistryValueSet(Hive::CurrentUser, settings, "board-Color-name", "Yellow");
    RegistryValueSet(Hive::CurrentUser, settings, "board-Color-value",
                     QString::number(yellow.red() | yellow.green() << 8 | yellow.blue() << 16));
    boardWrite("pic_20250303_140509_YELLOW.bmp", Qt::darkCyan);   // 200 x 150
    wb->Show();
    PendingEventsRun();
    auto* items = list()->findChild<QListWidget*>();
    ASSERT_EQ(items->count(), 1);
    const QImage shown = items->viewport()->grab().toImage();
    const QRect cell = items->visualItemRect(items->item(0));
    // The picture's middle, and the band above it in the cell's square (140 x 105 in 140).
    const QPoint middle(cell.center().x(), cell.top() + items->iconSize().height() / 2);
    EXPECT_EQ(shown.pixelColor(middle), QColor(Qt::darkCyan));
    const QPoint above(middle.x(), cell.top() + items->iconSize().height() / 16);
    EXPECT_EQ(shown.pixelColor(above), yellow) << shown.pixelColor(above).name().toStdString();
}

// The bar's hover box, which the whiteboard's design puts above the bar's glyphs, shows
// each glyph over it: hovered, the glyph's pixels are not all the box's fill.
TEST_F(WhiteboardTest, TheBarsHoverBoxLiesBeneathItsGlyph)
{
    const QColor fill = SystemColors::toQColor(BarButtonColorsGet(ThemeSettings).hoverBack);
    auto* box = wb->control<Shape>("shpTBPANEL");
    for (Label* glyph : wb->controls<Label>("lablDATE")) {
        QCursor::setPos(glyph->mapToGlobal(glyph->rect().center()));
        QTest::mouseMove(glyph, glyph->rect().center());
        ASSERT_TRUE(box->isVisible()) << glyph->Index();
        const QImage picture = wb->grab(QRect(glyph->mapTo(wb, QPoint()), glyph->size())).toImage();
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                inked += picture.pixelColor(x, y) != fill;
        EXPECT_GT(inked, 0) << glyph->Index();
    }
}
