#include "../WidgetStandInChecks.h"

#include "core/MessageTable.h"
#include "core/mlib_MSG.h"
#include "platform/WindowSystemTaskbar.h"
#include "dashboard/mdb_STR.h"
#include "widgets/notes/NoteWindowPlace.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <set>
#include <utility>

using namespace tess;
using namespace tess::test;

namespace {

const WidgetExpectation kNotes{"fnte_IDX", 3, kWidgetSizeLarge, false};

class NotesWindowTest : public ::testing::Test {
protected:
    void SetUp() override { editor = form<fnte_IDX>(); }
    void TearDown() override { unloadEverything(); }
    fnte_IDX* editor = nullptr;
};

QString notesStartLoad()
{
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + StartLoadSection(), "Start-Load-Notes", "(none)");
}

}  // namespace

TEST_F(NotesWindowTest, CarriesTheWidgetFrame) { expectWidgetFrame(kNotes); }

// Themed like every widget, except that its own back colour, that of the area of notes,
// stays the application-workspace colour.
TEST_F(NotesWindowTest, IsThemedAndRecordsItsActivation)
{
    ThemeSettings = ThemeSettingsDefaults();
    ThemeSettings.MainOpacity = 200;
    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 10000));
    editor->Show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return editor->isActiveWindow(); }, 10000));
    EXPECT_EQ(ActiveWidgetName, "fnte_IDX");
    EXPECT_EQ(qRound(editor->windowOpacity() * 255), 200);
    EXPECT_EQ(editor->BackColor(), qint32(0x8000000C));
    PictureBox* bar = editor->control<PictureBox>("pfrBAR");
    EXPECT_EQ(bar->image().pixel(bar->width() / 2, 0), QColor(20, 106, 211).rgb());
    EXPECT_EQ(editor->control<Control>("picBOTTOMSTRIP")->BackColor(), ThemeSettings.MainColor);
    editor->Unload();
    ThemeSettings = {};
}

TEST_F(NotesWindowTest, IsOpenedAndClosedByTheDashboard) { expectOpenedAndClosedByTheDashboard(kNotes); }

TEST_F(NotesWindowTest, HasNoBorderAndNoTaskbarButton)
{
    editor->Show();
    EXPECT_TRUE(editor->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(WindowSystemTaskbarSkipped(editor));
}

TEST_F(NotesWindowTest, RefusedClosingKeepsTheEditorOpenAndRecorded)
{
    mdb_IDX* dashboard = form<mdb_IDX>();
    dashboard->Show();
    clickOn(dashboard->control("picAPP", 3));
    clickOn(dashboard->control("btnOPENW"));
    // A changed note whose question is answered Cancel.
    const MessageBoxCalls boxes = MessageBoxInstall({.show = {}, .ask = [](int, QWidget*, const QString&, const QString&) { return kAnswerCancel; }});
    editor->currentNote()->setDocumentEdited(true);

    clickOn(dashboard->control("btnCLOSEW"));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(dashboard->control<Menu>("mnuWIDGETS", 3)->Checked());
    EXPECT_EQ(notesStartLoad(), "True");

    MessageBoxInstall(boxes);
    QCoreApplication::processEvents();
    editor->currentNote()->setDocumentEdited(false);
    clickOn(dashboard->control("btnCLOSEW"));
    EXPECT_FALSE(editor->isLoaded());
    EXPECT_FALSE(dashboard->control<Menu>("mnuWIDGETS", 3)->Checked());
    EXPECT_EQ(notesStartLoad(), "False");
}

TEST_F(NotesWindowTest, ClosingHandsTheScratchControlsBack)
{
    mdb_STR* store = form<mdb_STR>();
    PictureBox* scratch = store->control<PictureBox>("picPICLOAD");
    const qint32 designed = scratch->BackColor();
    scratch->setBackColor(255);
    store->control<PictureBox>("picSTORE")->setBackColor(255);
    editor->Show();
    ASSERT_TRUE(editor->Unload());
    EXPECT_TRUE(store->isLoaded());
    EXPECT_EQ(scratch->BackColor(), designed);
    // The pen colour is not scratch: it stays the program's.
    EXPECT_EQ(store->control<PictureBox>("picSTORE")->BackColor(), 255);
}

TEST_F(NotesWindowTest, PointerMovingWithTheLeftButtonDragsWithoutSnap)
{
    editor->Show();
    ASSERT_FALSE(editor->windowHandle()->startSystemMove());  // the drag runs by hand here
    editor->Move(1500, 1500);
    PictureBox* bar = editor->control<PictureBox>("pfrBAR");
    const QPoint start = bar->mapToGlobal(QPoint(20, 3));
    const auto localOf = [bar](QPoint global) { return bar->mapFromGlobal(global); };
    // Pressing alone moves nothing; the first move with the button held starts the drag,
    // which follows the moves after it.
    QTimer::singleShot(0, bar, [=] { QTest::mouseMove(bar, localOf(start + QPoint(-60, 30))); });
    QTimer::singleShot(0, bar, [=] { QTest::mouseRelease(bar, Qt::LeftButton, {}, localOf(start + QPoint(-60, 30))); });
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(20, 3));
    EXPECT_EQ(editor->Left(), 1500);
    QTest::mouseMove(bar, QPoint(21, 3));
    EXPECT_TRUE(QTest::qWaitFor([this] { return editor->Left() == 600; }, 10000));
    EXPECT_EQ(editor->Left(), 600);  // 900 twips from the left edge: no snap to it
    EXPECT_EQ(editor->Top(), 1950);
}

// The bars place their own parts from the first show on, also when the window opens at
// the size its controls were designed for and when it opens again after a close.
TEST_F(NotesWindowTest, BarsArePlacedFromTheFirstShow)
{
    const struct {
        const char* name;
        int index;
        double left;
    } glyphs[] = {{"lblSETTINGS", -1, 5565}, {"lablTBARTOP", 19, 4990}, {"lablTBARTOP", 18, 4555},
                  {"lablTBARTOP", 17, 4120}, {"lablTBARTOP", 16, 3685}, {"lablTBARTOP", 15, 3250}};
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        editor->Show();
        QApplication::processEvents();  // the events of the show
        ASSERT_EQ(editor->ScaleWidth(), 6000);
        // Within the pixel (15 twips) that places a control.
        for (const auto& g : glyphs)
            EXPECT_NEAR(editor->control(g.name, g.index)->Left(), g.left, 15) << g.name << ' ' << g.index;
        EXPECT_NEAR(editor->control("lblSTRETCH")->Left(), 6000 - 375 + 75, 15);
        // The length box ends where the grip's cell begins.
        EXPECT_NEAR(editor->control("txtMAXLEN")->Left(), 6000 - 375 + 75 - 690, 15);
        // The area of notes is 6000 twips wide: no room for the status texts.
        for (const char* status : {"lblLINESTAT", "lblCHARS"})
            EXPECT_FALSE(editor->control(status)->isVisibleTo(editor)) << status;
        ASSERT_TRUE(editor->Unload());
    }
    // Wider than 6400 twips they show.
    editor->Show();
    editor->Move(0, 0, 7200, 4000);
    for (const char* status : {"lblLINESTAT", "lblCHARS"})
        EXPECT_TRUE(editor->control(status)->isVisibleTo(editor)) << status;
    EXPECT_NEAR(editor->control("lblSETTINGS")->Left(), 7200 - 60 - 375, 15);
}

// Closing one note leaves the note that comes to the front as the notes are shown: filling
// the area, not minimised.
TEST_F(NotesWindowTest, TheNotesLeftAfterACloseKeepTheirState)
{
    editor->Show();
    editor->DocumentNew("Main");
    editor->DocumentNew("Main");
    auto* area = editor->findChild<QMdiArea*>("mdiNOTES");
    ASSERT_TRUE(QTest::qWaitFor([area] { return area->subWindowList().size() == 3; }, 10000));
    for (int left = 2; left >= 1; --left) {
        SCOPED_TRACE(left);
        editor->DocumentClose();
        ASSERT_TRUE(QTest::qWaitFor([&] { return area->subWindowList().size() == left; }, 10000));
        QApplication::processEvents();  // the events of the close
        QMdiSubWindow* front = area->currentSubWindow();
        ASSERT_NE(front, nullptr);
        EXPECT_TRUE(front->isVisible());
        EXPECT_TRUE(front->isMaximized());
        EXPECT_EQ(front->size(), area->viewport()->size());
        EXPECT_EQ(editor->currentNote(), front->widget());
    }
}

// Restore on the maximised note leaves the maximised view as a desktop's multi-document
// window does: each note shows in its own state, at its own size, none shrunk to a bar.
TEST_F(NotesWindowTest, RestoringTheMaximisedNoteRestoresEachNoteToItsOwnState)
{
    editor->Show();
    editor->Move(0, 0, 12000, 9000);
    editor->DocumentNew("Main");
    auto* area = editor->findChild<QMdiArea*>("mdiNOTES");
    ASSERT_TRUE(QTest::qWaitFor([area] { return area->subWindowList().size() == 2; }, 10000));
    const QList<QMdiSubWindow*> notes = area->subWindowList(QMdiArea::CreationOrder);
    QMdiSubWindow* current = area->currentSubWindow();
    ASSERT_EQ(current, notes.last());
    ASSERT_TRUE(current->isMaximized());

    current->showNormal();
    QApplication::processEvents();
    for (QMdiSubWindow* note : notes) {
        SCOPED_TRACE(note->windowTitle().toStdString());
        EXPECT_FALSE(note->isMaximized());
        EXPECT_FALSE(note->isMinimized());
        // A note's own size: its design size, 6000 x 4000 twips, within the area.
        EXPECT_EQ(note->widget()->size(), QSize(400, 267));
        const QRect place = note->geometry(), view = area->viewport()->rect();
        EXPECT_TRUE(view.contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x"
                                          << place.height() << " in " << view.width() << "x" << view.height();
    }
    EXPECT_EQ(editor->currentNote(), current->widget());
}

// Notes take places a step apart, starting again at the top-left where the next step
// would take a note past the area's edge, so that every note, its title bar and close
// glyph, stands whole in the area: notes made at their own size, and notes made while
// maximised and then restored.
TEST_F(NotesWindowTest, CascadedNotesStandWholeInTheArea)
{
    constexpr int kNotes = 12;
    for (const bool madeMaximised : {false, true}) {
        SCOPED_TRACE(madeMaximised ? "made maximised, then restored" : "made at their own size");
        editor->Show();
        editor->Move(0, 0, 9000, 7500);
        auto* area = editor->findChild<QMdiArea*>("mdiNOTES");
        ASSERT_TRUE(QTest::qWaitFor([area] { return area->subWindowList().size() == 1; }, 10000));
        if (!madeMaximised)
            area->subWindowList().first()->showNormal();
        for (int i = 1; i < kNotes; ++i)
            editor->DocumentNew("Main");
        ASSERT_TRUE(QTest::qWaitFor([area] { return area->subWindowList().size() == kNotes; }, 10000));
        if (madeMaximised)
            area->currentSubWindow()->showNormal();
        QApplication::processEvents();

        const QRect view = area->viewport()->rect();
        std::set<std::pair<int, int>> places;
        for (QMdiSubWindow* note : area->subWindowList(QMdiArea::CreationOrder)) {
            SCOPED_TRACE(note->windowTitle().toStdString());
            EXPECT_FALSE(note->isMaximized());
            const QRect place = note->geometry();
            EXPECT_TRUE(view.contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x"
                                              << place.height() << " in " << view.width() << "x" << view.height();
            places.emplace(place.x(), place.y());
        }
        // The notes still cascade, and passed the edge: fewer places than notes.
        EXPECT_GT(places.size(), 1u);
        EXPECT_LT(places.size(), size_t(kNotes));
        ASSERT_TRUE(editor->Unload());
    }
}

TEST(NoteWindowFitted, WholeInsideTheAreaAtItsOwnSizeWhereThereIsRoom)
{
    const QSize area(400, 170), least(120, 30);
    const struct {
        const char* what;
        QRect place;
        QSize area;
        QRect fitted;
    } cases[] = {
        {"inside stays", {10, 20, 200, 100}, area, {10, 20, 200, 100}},
        {"past the right edge comes left", {300, 20, 200, 100}, area, {200, 20, 200, 100}},
        {"past the bottom comes up", {10, 150, 200, 100}, area, {10, 70, 200, 100}},
        {"above and left of the area comes in", {-50, -5, 200, 100}, area, {0, 0, 200, 100}},
        {"wider and taller than the area shrinks to it", {30, 40, 412, 293}, area, {0, 0, 400, 170}},
        {"taller only keeps its width", {100, 40, 200, 293}, area, {100, 0, 200, 170}},
        {"never below its least size", {30, 40, 412, 293}, {100, 20}, {0, 0, 120, 30}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NoteWindowFitted(c.place, c.area, least), c.fitted) << c.what;
}

TEST(NoteWindowOwn, KeptWhileTheWindowStandsWhereItWasFittedAndTakenFromTheUser)
{
    const NoteWindowPlaces shrunk{.own = {100, 60, 400, 300}, .fitted = {0, 0, 320, 200}};
    const struct {
        const char* what;
        NoteWindowPlaces places;
        QRect now;
        QRect own;
    } cases[] = {
        {"never fitted: where it stands", {}, {30, 40, 200, 100}, {30, 40, 200, 100}},
        {"where it was fitted to: its own place", shrunk, {0, 0, 320, 200}, {100, 60, 400, 300}},
        {"moved by the user: there, at its own size", shrunk, {10, 5, 320, 200}, {10, 5, 400, 300}},
        {"resized by the user: its new size and place", shrunk, {0, 0, 250, 180}, {0, 0, 250, 180}},
        {"resized from its top-left corner", shrunk, {20, 30, 300, 170}, {20, 30, 300, 170}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NoteWindowOwn(c.places, c.now), c.own) << c.what;
}

// A restored note shrunk to a small frame grows back to its own size and place when the
// frame grows again, also after a round maximised or minimised; the size and place the
// user gives it then are its own.
TEST_F(NotesWindowTest, ANoteShrunkToASmallFrameGrowsBackToItsOwnSize)
{
    editor->Show();
    editor->Move(0, 0, 12000, 9000);
    auto* area = editor->findChild<QMdiArea*>("mdiNOTES");
    ASSERT_TRUE(QTest::qWaitFor([area] { return area->currentSubWindow() != nullptr; }, 10000));
    QMdiSubWindow* note = area->currentSubWindow();
    note->showNormal();
    QApplication::processEvents();
    QRect own = note->geometry();
    const auto shrinkAndGrow = [&] {
        editor->Move(0, 0, 5000, 3500);
        QApplication::processEvents();
        ASSERT_LT(note->width(), own.width()) << "the frame did not shrink the note";
        editor->Move(0, 0, 12000, 9000);
    };
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the frame shrunk and grown", shrinkAndGrow},
        {"shrunk, maximised, grown, restored",
         [&] {
             editor->Move(0, 0, 5000, 3500);
             note->showMaximized();
             editor->Move(0, 0, 12000, 9000);
             note->showNormal();
         }},
        {"shrunk, minimised, grown, restored",
         [&] {
             editor->Move(0, 0, 5000, 3500);
             note->showMinimized();
             editor->Move(0, 0, 12000, 9000);
             note->showNormal();
         }},
        {"moved by the user, the frame shrunk and grown",
         [&] {
             note->move(40, 30);
             own.moveTopLeft(QPoint(40, 30));
             shrinkAndGrow();
         }},
        {"shrunk, moved by the user, grown",
         [&] {
             editor->Move(0, 0, 5000, 3500);
             QApplication::processEvents();
             note->move(note->pos() + QPoint(3, 2));
             own.moveTopLeft(note->pos());
             editor->Move(0, 0, 12000, 9000);
         }},
        {"resized by the user, the frame shrunk and grown",
         [&] {
             note->resize(own.size() - QSize(60, 40));
             own = note->geometry();
             shrinkAndGrow();
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        QApplication::processEvents();
        EXPECT_FALSE(note->isMaximized() || note->isMinimized());
        EXPECT_EQ(note->geometry(), own);
    }
}

// A note restored, or at its own size when the frame shrinks, lies whole inside the area:
// its title bar and buttons stay in reach. With room enough it keeps its own size.
TEST_F(NotesWindowTest, ARestoredNoteLiesWholeInTheAreaWhateverTheFrameDid)
{
    editor->Show();
    editor->Move(0, 0, 6000, 4000);
    editor->DocumentNew("Main");
    auto* area = editor->findChild<QMdiArea*>("mdiNOTES");
    ASSERT_TRUE(QTest::qWaitFor([area] { return area->subWindowList().size() == 2; }, 10000));
    QMdiSubWindow* current = area->currentSubWindow();
    ASSERT_TRUE(current->isMaximized());

    const std::pair<const char*, std::function<void()>> steps[] = {
        {"restored in a frame smaller than a note", [&] { current->showNormal(); }},
        {"the frame grown", [&] { editor->Move(0, 0, 12000, 9000); }},
        {"the frame shrunk", [&] { editor->Move(0, 0, 5000, 3500); }},
        {"maximised, the frame grown, restored",
         [&] {
             current->showMaximized();
             editor->Move(0, 0, 6500, 4500);
             current->showNormal();
         }},
        {"minimised, the frame shrunk, restored",
         [&] {
             current->showMinimized();
             editor->Move(0, 0, 5000, 3500);
             current->showNormal();
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        QApplication::processEvents();
        const QRect view = area->viewport()->rect();
        for (QMdiSubWindow* note : area->subWindowList()) {
            if (note->isMinimized())
                continue;
            EXPECT_FALSE(note->isMaximized());
            const QRect place = note->geometry();
            EXPECT_TRUE(view.contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x"
                                              << place.height() << " in " << view.width() << "x" << view.height();
        }
    }
}

// Parts of note windows that come into view as the frame grows are drawn: what the screen
// shows of the frame is what a fresh drawing of it shows.
TEST_F(NotesWindowTest, NotesUncoveredByAGrowingFrameAreDrawn)
{
    // The caret stands still: a blink between the two pictures would tell them apart.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const auto flashBack = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
    editor->Show();
    editor->Move(0, 0, 12000, 9000);
    auto* area = editor->findChild<QMdiArea*>("mdiNOTES");
    ASSERT_TRUE(QTest::qWaitFor([area] { return area->currentSubWindow() != nullptr; }, 10000));
    editor->DocumentNew("Main");
    ASSERT_TRUE(QTest::qWaitFor([area] { return area->subWindowList().size() == 2; }, 10000));
    for (QMdiSubWindow* window : area->subWindowList()) {
        auto* note = qobject_cast<fnte_DOC*>(window->widget());
        note->rtbPAGEBOX()->setText(QString(QStringLiteral("Words to be seen in every part of the note. ")).repeated(40));
    }
    area->currentSubWindow()->showNormal();
    QApplication::processEvents();
    const auto shown = [this] {
        QApplication::processEvents();
        return editor->screen()->grabWindow(editor->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto drawn = [this] {
        return editor->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"shrunk", [&] { editor->Move(0, 0, 5000, 3500); }},
        {"shrunk below the notes", [&] { editor->Move(0, 0, 3000, 2000); }},
        {"grown from below the notes", [&] { editor->Move(0, 0, 12000, 9000); }},
        {"grown", [&] { editor->Move(0, 0, 12000, 9000); }},
        {"shrunk, grown in steps",
         [&] {
             editor->Move(0, 0, 5000, 3500);
             QApplication::processEvents();
             for (double width = 6000; width <= 12000; width += 1500) {
                 editor->Move(0, 0, width, width * 3 / 4);
                 QApplication::processEvents();
             }
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        const QImage screen = shown();
        const QImage fresh = drawn();
        ASSERT_EQ(screen.size(), fresh.size());
        int differing = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                differing += screen.pixel(x, y) != fresh.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}
