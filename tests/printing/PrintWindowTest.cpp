// The print window on the print engine with a fake printer: page list and navigation,
// zoom steps and limits, scrolling keys, Print through the print dialog, Cancel and the
// stored zoom, and the messages for no printer, an empty copy and unusable margins.

#include "PrintWindowFixture.h"
#include "controls/CommonDialog.h"
#include "core/MessageTable.h"
#include "core/ProgramValues.h"
#include "core/mlib_FNT.h"
#include "core/mlib_MSG.h"
#include "forms/BusyPointer.h"
#include "printing/NotePages.h"
#include "printing/PaperSizes.h"
#include "printing/PrintSettings.h"
#include "printing/cls_PRN.h"
#include "printing/fnte_PRN.h"
#include "support/QtPrinters.h"
#include "support/TabStripClick.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QKeyEvent>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tess;

namespace {

class PrintWindowTest : public PrintWindowFixture {};

}  // namespace

TEST_F(PrintWindowTest, PageListAndNavigation)
{
    noteFill(200);
    preview([&](fnte_PRN* w) {
        ComboBox* pages = list(w, "cboPAGENO");
        const int count = pages->ListCount();
        ASSERT_GE(count, 3);
        EXPECT_EQ(pages->Text(), "1");
        EXPECT_FALSE(enabled(w, "btnFIRST"));
        EXPECT_FALSE(enabled(w, "btnBACK"));
        EXPECT_TRUE(enabled(w, "btnNEXT"));
        EXPECT_TRUE(enabled(w, "btnLAST"));
        press(w, "btnNEXT");
        EXPECT_EQ(pages->Text(), "2");
        for (const char* b : {"btnFIRST", "btnBACK", "btnNEXT", "btnLAST"})
            EXPECT_TRUE(enabled(w, b)) << b;
        press(w, "btnLAST");
        EXPECT_EQ(pages->Text(), QString::number(count));
        EXPECT_FALSE(enabled(w, "btnNEXT"));
        EXPECT_FALSE(enabled(w, "btnLAST"));
        EXPECT_TRUE(enabled(w, "btnFIRST"));
        // A set-up change returns to page 1 and lays the note out only when needed.
        const int runs = engine->layoutRuns();
        engine->ReviewRefresh();
        engine->ReviewRefresh();
        EXPECT_EQ(pages->Text(), "1");
        EXPECT_EQ(engine->layoutRuns(), runs);
    });

    // One page: the list and the four buttons are off.
    note.setPlainText("short");
    preview([&](fnte_PRN* w) {
        EXPECT_EQ(list(w, "cboPAGENO")->ListCount(), 1);
        for (const char* b : {"cboPAGENO", "btnFIRST", "btnBACK", "btnNEXT", "btnLAST"})
            EXPECT_FALSE(enabled(w, b)) << b;
    });
}

// The page list shows its longest page number whole, a note of 10,000 pages and more
// included, and the navigation buttons stay beside it, the list centred on the window.
TEST_F(PrintWindowTest, ThePageListShowsItsLongestPageNumberWhole)
{
    // margin: the top and bottom margins, inches.
    struct Case { int lines; const char* margin; int digits; };
    const Case cases[] = {
        {200, "1", 1},        // A4: a few pages
        {10500, "5.7", 5},    // A4 with a line's room: 10,500 pages
    };
    // The design's face, and the desktop's message face the program takes as its own.
    const std::pair<QString, double> faces[] = {{"", 8}, {"DejaVu Sans", 9}, {"DejaVu Sans", 11}};
    for (const auto& [face, size] : faces)
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 lines, %2 %3").arg(c.lines).arg(face).arg(size).toStdString());
        UiFontName = face;
        UiFontSize = size;
        noteFill(c.lines);
        PrintSettingWrite("Print Page Margin 2", c.margin);
        PrintSettingWrite("Print Page Margin 3", c.margin);
        preview([&](fnte_PRN* w) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return engine->pages().counted(); }, 120000));
            ComboBox* pages = list(w, "cboPAGENO");
            ASSERT_EQ(QString::number(pages->ListCount()).size(), c.digits);
            auto* box = pages->findChild<QComboBox*>();
            QStyleOptionComboBox option;
            option.initFrom(box);
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, box);
            int widest = 0;
            for (int i = 0; i < pages->ListCount(); ++i)
                widest = std::max(widest, box->fontMetrics().horizontalAdvance(pages->List(i)));
            EXPECT_GE(field.width(), widest) << pages->List(pages->ListCount() - 1).toStdString();
            EXPECT_GE(pages->Width(), 855);
            EXPECT_NEAR(pages->Left() + pages->Width() / 2, w->ScaleWidth() / 2, 15);
            const auto right = [](Control* b) { return b->Left() + b->Width(); };
            EXPECT_LT(right(w->control("btnBACK")), pages->Left());
            EXPECT_LT(right(w->control("btnFIRST")), w->control("btnBACK")->Left());
            EXPECT_GT(w->control("btnNEXT")->Left(), right(pages));
            EXPECT_GT(w->control("btnLAST")->Left(), right(w->control("btnNEXT")));
            w->Unload();
        });
    }
    PrintSettingWrite("Print Page Margin 2", "1");
    PrintSettingWrite("Print Page Margin 3", "1");
    UiFontName.clear();
    UiFontSize = 8;
}

// The orientation chosen lasts for the rest of the run, on the printer; a new run starts
// from the printer's own.
TEST_F(PrintWindowTest, TheOrientationChosenLastsForTheRun)
{
    noteFill(3);
    preview([&](fnte_PRN* w) {
        EXPECT_EQ(w->PrintPageType(), "PORTRAIT");
        w->control<OptionButton>("optLANDSCAPE")->setValue(true);
        w->Unload();
    });
    preview([&](fnte_PRN* w) {
        EXPECT_TRUE(w->control<OptionButton>("optLANDSCAPE")->Value());
        EXPECT_EQ(w->PrintPageType(), "LANDSCAPE");
        w->Unload();
    });
    // A new run: a printer object of its own, upright.
    auto fresh = std::make_unique<FakePrinter>();
    printer = fresh.get();
    engine->setPrinter(std::move(fresh));
    preview([&](fnte_PRN* w) {
        EXPECT_TRUE(w->control<OptionButton>("optPORTRAIT")->Value());
        EXPECT_EQ(w->PrintPageType(), "PORTRAIT");
        w->Unload();
    });
}

TEST_F(PrintWindowTest, ZoomStepsLimitsAndTheStoredZoom)
{
    noteFill(10);
    preview([&](fnte_PRN* w) { EXPECT_EQ(list(w, "cboPAGEZOOM")->Text(), "70 %"); });
    // Cancel stored the zoom shown.
    EXPECT_EQ(PrintSettingRead("Print Zoom", "none"), "70 %");

    PrintSettingWrite("Print Zoom", "33 %");
    preview([&](fnte_PRN* w) {
        ComboBox* zoom = list(w, "cboPAGEZOOM");
        EXPECT_EQ(zoom->Text(), "50 %");
        EXPECT_EQ(zoom->ListCount(), 14);
        zoom->setText("200 %");
        EXPECT_FALSE(enabled(w, "btnZOOMIN"));
        EXPECT_TRUE(enabled(w, "btnZOOMOUT"));
        engine->PageZoomIn();
        EXPECT_EQ(zoom->Text(), "200 %");
        // The page picture follows the zoom: twice the paper's twips.
        auto* page = w->control<PictureBox>("picPAGEMAIN");
        EXPECT_NEAR(page->Width(), printer->paperTwips().width() * 2, 15);
        zoom->setText("15 %");
        EXPECT_TRUE(enabled(w, "btnZOOMIN"));
        EXPECT_FALSE(enabled(w, "btnZOOMOUT"));
        QTest::mouseClick(page, Qt::RightButton);
        EXPECT_EQ(zoom->Text(), "15 %");
        QTest::mouseClick(page, Qt::LeftButton);
        EXPECT_EQ(zoom->Text(), "20 %");
    });
    EXPECT_EQ(PrintSettingRead("Print Zoom", "none"), "20 %");
}

TEST_F(PrintWindowTest, ArrowKeysStepTheScrollBarsWithinTheirRange)
{
    noteFill(10);
    preview([&](fnte_PRN* w) {
        auto* bar = w->control<ScrollBar>("vsbPREVIEW");
        auto* page = w->control<PictureBox>("picPAGEMAIN");
        bar->setRange(0, 10000);
        struct Case { int from; int to; };
        for (Case c : {Case{9500, 9500}, Case{8000, 9000}, Case{0, 1000}}) {
            bar->setValue(c.from);
            QTest::keyClick(page, Qt::Key_Down);
            EXPECT_EQ(bar->Value(), c.to) << c.from;
            EXPECT_NEAR(page->Top(), -c.to - 15, 15);
        }
        bar->setValue(500);
        QTest::keyClick(page, Qt::Key_Up);
        EXPECT_EQ(bar->Value(), 500);
    });
}

TEST_F(PrintWindowTest, PageKeysWorkFromEveryControlThatDoesNotUseThemItself)
{
    noteFill(200);
    preview([&](fnte_PRN* w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ComboBox* pages = list(w, "cboPAGENO");
        const QString last = QString::number(pages->ListCount());
        QTest::mouseClick(w->control("btnNEXT")->focusProxy(), Qt::LeftButton);
        EXPECT_EQ(pages->Text(), "2");
        const struct {
            Qt::Key key;
            QString page;
        } cases[] = {{Qt::Key_End, last}, {Qt::Key_Home, "1"}, {Qt::Key_PageDown, "2"}, {Qt::Key_PageUp, "1"}};
        // Keys through the window system: a button disabled by its own page step (Last
        // page) leaves no control with the focus, and the key goes to the window.
        for (const auto& c : cases) {
            QTest::keyClick(w->windowHandle(), c.key);
            EXPECT_EQ(pages->Text(), c.page) << c.key;
        }
        auto* bar = w->control<ScrollBar>("vsbPREVIEW");
        bar->setRange(0, 10000);
        bar->setValue(0);
        QTest::keyClick(w->windowHandle(), Qt::Key_Down);
        EXPECT_EQ(bar->Value(), 1000);

        // A click on the page zooms in, a right click out; the page keys go on turning
        // pages, from the page, from the zoom list and from a clicked settings tab alike,
        // and leave the zoom alone.
        ComboBox* zoom = list(w, "cboPAGEZOOM");
        auto* page = w->control<PictureBox>("picPAGEMAIN");
        auto* strip = w->control<uctl_PAG>("pagSETTINGS");
        const QString beforeLast = QString::number(last.toInt() - 1);
        const struct {
            Qt::MouseButton click;  // on the page; NoButton: the zoom list or the tab takes the focus
            Qt::Key key;
            QString page;
            int zoomStep;
            int tab = 0;  // a click on this settings tab (Mgns, H&F, Page)
        } turns[] = {{Qt::LeftButton, Qt::Key_End, last, +1},
                     {Qt::RightButton, Qt::Key_Home, "1", -1},
                     {Qt::NoButton, Qt::Key_End, last, 0},
                     {Qt::NoButton, Qt::Key_PageUp, beforeLast, 0},
                     {Qt::RightButton, Qt::Key_PageDown, last, -1},
                     {Qt::NoButton, Qt::Key_Home, "1", 0, 1},
                     {Qt::NoButton, Qt::Key_End, last, 0, 2},
                     {Qt::NoButton, Qt::Key_PageUp, beforeLast, 0, 3},
                     {Qt::NoButton, Qt::Key_PageDown, last, 0, 1}};
        for (const auto& t : turns) {
            const int step = zoom->ListIndex();
            if (t.tab)
                test::clickTab(strip, t.tab);
            else if (t.click == Qt::NoButton)
                zoom->setFocus();
            else
                QTest::mouseClick(page, t.click);
            EXPECT_EQ(zoom->ListIndex(), step + t.zoomStep) << t.click << " " << t.key;
            QTest::keyClick(w->windowHandle(), t.key);
            EXPECT_EQ(pages->Text(), t.page) << t.click << " " << t.key;
            EXPECT_EQ(zoom->ListIndex(), step + t.zoomStep) << t.click << " " << t.key;
        }
        // The strip keeps the arrows left and right: they choose a tab, the page stays.
        ASSERT_EQ(strip->ActiveTab(), 1);
        QTest::keyClick(w->windowHandle(), Qt::Key_Right);
        EXPECT_EQ(strip->ActiveTab(), 2);
        EXPECT_EQ(pages->Text(), last);
    });
}

// The page shows only inside the preview's view: at a zoom that needs both scroll bars,
// never right of the vertical bar nor below the horizontal one, wherever it is scrolled.
TEST_F(PrintWindowTest, ThePageShowsOnlyInsideThePreviewsView)
{
    noteFill(200);
    preview([&](fnte_PRN* w) {
        list(w, "cboPAGEZOOM")->setText("200 %");
        auto* page = w->control<PictureBox>("picPAGEMAIN");
        auto* vbar = w->control<ScrollBar>("vsbPREVIEW");
        auto* hbar = w->control<ScrollBar>("hsbPREVIEW");
        ASSERT_FALSE(vbar->isHidden());
        ASSERT_FALSE(hbar->isHidden());
        for (const int value : {0, 3000, vbar->Max()}) {
            vbar->setValue(value);
            hbar->setValue(std::min(value, hbar->Max()));
            const QRect shown = page->mask().isEmpty() ? page->geometry()
                                                       : page->mask().boundingRect().translated(page->pos());
            EXPECT_LT(shown.right(), vbar->geometry().left()) << value;
            EXPECT_LT(shown.bottom(), hbar->geometry().top()) << value;
            EXPECT_GE(shown.width(), vbar->geometry().left() - 20) << value;
        }
    });
}

// Every zoom step, the window at its first size and larger: a scroll bar moved to its end
// shows the page's far edge (its foot, its right edge) inside the view, with its shadow's
// line below it, and little more; at its start, the page's top and left.
TEST_F(PrintWindowTest, TheScrollBarsReachThePagesEdges)
{
    noteFill(200);
    preview([&](fnte_PRN* w) {
        auto* preview = w->control<PictureBox>("pfrPREVIEW");
        auto* page = w->control<PictureBox>("picPAGEMAIN");
        auto* vbar = w->control<ScrollBar>("vsbPREVIEW");
        auto* hbar = w->control<ScrollBar>("hsbPREVIEW");
        ComboBox* zoom = list(w, "cboPAGEZOOM");
        for (const QSize size : {w->size(), QSize(900, 700)}) {
            w->resize(size);
            for (int step = 0; step < zoom->ListCount(); ++step) {
                zoom->setListIndex(step);
                const std::string what = zoom->Text().toStdString() + " in " + std::to_string(size.width()) + "x"
                                         + std::to_string(size.height());
                // The view: the preview's inside, left of and above the bars that show.
                QRect view = preview->contentsRect();
                if (!vbar->isHidden())
                    view.setRight(vbar->geometry().left() - 1);
                if (!hbar->isHidden())
                    view.setBottom(hbar->geometry().top() - 1);
                const struct {
                    ScrollBar* bar;
                    int (QRect::*far)() const;
                    const char* edge;
                } bars[] = {{vbar, &QRect::bottom, "foot"}, {hbar, &QRect::right, "right edge"}};
                for (const auto& b : bars) {
                    if (b.bar->isHidden())
                        continue;
                    b.bar->setValue(b.bar->Max());
                    const int pageEdge = (page->geometry().*b.far)(), viewEdge = (view.*b.far)();
                    EXPECT_LT(pageEdge, viewEdge) << what << ": the page's " << b.edge << " is not shown";
                    EXPECT_GT(pageEdge, viewEdge - 20) << what << ": the view goes on past the page's " << b.edge;
                    b.bar->setValue(0);
                }
                if (!vbar->isHidden())
                    EXPECT_GE(page->geometry().top(), view.top() - 1) << what;
                if (!hbar->isHidden())
                    EXPECT_GE(page->geometry().left(), view.left() - 1) << what;
            }
        }
    });
}

TEST_F(PrintWindowTest, PrintGoesThroughTheDialog)
{
    noteFill(200);
    int count = 0;
    // Cancel in the print dialog: nothing printed, the window closes, the zoom is kept.
    PrintSettingWrite("Print Zoom", "100 %");
    preview([&](fnte_PRN* w) {
        count = list(w, "cboPAGENO")->ListCount();
        list(w, "cboPAGEZOOM")->setText("45 %");
        press(w, "btnPRINT");
        EXPECT_FALSE(w->isLoaded());
    });
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].kind, CommonDialogKind::Printer);
    EXPECT_EQ(dialogs[0].maxPage, count);
    EXPECT_EQ(dialogs[0].toPage, count);
    EXPECT_FALSE(dialogs[0].selectionAvailable);
    EXPECT_EQ(printer->jobsBegun, 0);
    EXPECT_EQ(PrintSettingRead("Print Zoom", "none"), "100 %");

    // Pages 2 to 3, two copies.
    dialogAnswer = {.accepted = true, .range = CommonDialogAnswer::PageRange, .fromPage = 2, .toPage = 3, .copies = 2};
    preview([&](fnte_PRN* w) { press(w, "btnPRINT"); });
    EXPECT_EQ(printer->jobsEnded, 1);
    EXPECT_EQ(printer->pages.size(), 2);
    EXPECT_EQ(printer->copies(), 2);
    EXPECT_TRUE(messages.isEmpty());

    // A job that fails part-way is aborted and reported.
    dialogAnswer = {.accepted = true, .range = CommonDialogAnswer::AllPages};
    printer->failOnPage = 2;
    preview([&](fnte_PRN* w) { press(w, "btnPRINT"); });
    EXPECT_EQ(printer->jobsAborted, 1);
    EXPECT_EQ(messages, QList<int>{kInformationPrintNotTaken});
    EXPECT_EQ(details, QStringList{"The printer \"Desk Laser\" did not take the job."});
}

// What the print system made of a job is told with the printer's name and its reason, and
// a job waiting in a stopped printer's queue is told as waiting, not as failed; so is a job
// taken that the printer still holds after a while, saying why.
TEST_F(PrintWindowTest, APrinterProblemIsToldWithThePrinterAndItsReason)
{
    noteFill(3);
    dialogAnswer = {.accepted = true, .range = CommonDialogAnswer::AllPages};
    using Fate = PrintJobReport::Fate;
    const PrintJobProgress printed;
    const PrintJobProgress held{.finished = false, .reason = "Not responding"};
    struct Case { Fate fate; const char* reason; PrintJobProgress later; QList<int> messages; const char* detail; };
    const Case cases[] = {
        {Fate::Taken, "", printed, {}, nullptr},
        {Fate::Taken, "", held, {kInformationPrintWaiting},
         "The printer \"Desk Laser\" has not printed the job yet (Not responding)."},
        {Fate::Waiting, "Paused", printed, {kInformationPrintWaiting}, "The printer \"Desk Laser\" is stopped (Paused)."},
        {Fate::Refused, "", printed, {kInformationPrintNotTaken}, "The printer \"Desk Laser\" is not accepting jobs."},
        {Fate::Closed, "Paused", printed, {kInformationPrintNotTaken},
         "The printer \"Desk Laser\" is stopped and not accepting jobs (Paused)."},
        {Fate::Removed, "", printed, {kInformationPrintNotTaken}, "The printer \"Desk Laser\" is no longer installed."},
        {Fate::Failed, "Bad request", printed, {kInformationPrintNotTaken},
         "The printer \"Desk Laser\" did not take the job (Bad request)."},
    };
    for (const Case& c : cases) {
        messages.clear();
        details.clear();
        printer->endFate = c.fate;
        printer->endReason = c.reason;
        printer->progress = c.later;
        preview([&](fnte_PRN* w) { press(w, "btnPRINT"); });
        // A job taken is followed until it leaves the queue, or is told.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !engine->jobFollowing(); }, 60'000));
        EXPECT_EQ(messages, c.messages) << int(c.fate);
        EXPECT_EQ(details, c.detail ? QStringList{c.detail} : QStringList{}) << int(c.fate);
    }
}

// The dialog opens with the window's paper and orientation; the job is laid out for the
// paper and orientation the dialog ends with, so it has the preview's pages unless the
// user changed them there.
TEST_F(PrintWindowTest, TheJobTakesThePaperAndOrientationTheDialogEndsWith)
{
    noteFill(200);
    PrintSettingWrite("Print Page Paper", "1");
    int previewed = 0, laidOut = 0;
    const auto printLandscape = [&](fnte_PRN* w) {
        w->control<OptionButton>("optLANDSCAPE")->setValue(true);
        previewed = list(w, "cboPAGENO")->ListCount();
        press(w, "btnPRINT");
        laidOut = engine->pages().pageCount();
    };
    dialogAnswer = {.accepted = true};
    preview(printLandscape);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(PaperSameSize(dialogs[0].paper, PaperPageSize(1)));
    EXPECT_EQ(dialogs[0].orientation, 2);
    ASSERT_EQ(printer->pages.size(), previewed);
    EXPECT_EQ(printer->pages[0].size(), QSize(792, 612));  // Letter across, at 72 dots an inch

    // A4 upright chosen in the dialog: the job is laid out again for it, to its last page.
    dialogAnswer = {.accepted = true, .paper = PaperPageSize(9), .orientation = 1};
    preview(printLandscape);
    EXPECT_EQ(printer->pages[0].size(), QSize(595, 842));
    EXPECT_EQ(printer->pages.size(), laidOut);
    EXPECT_LT(printer->pages.size(), previewed);
    EXPECT_TRUE(messages.isEmpty());
    // The window closed, the engine holds nothing of the note.
    EXPECT_FALSE(engine->pages().laidOut());
}

// A long note: the window shows before every page is counted, with the busy pointer;
// the pages are counted on while it shows, the page list grows to every page and the
// pointer goes back. Print pressed at once prints every page, the dialog offering them.
TEST_F(PrintWindowTest, ALongNoteIsCountedWhileTheWindowShows)
{
    noteFill(10000);
    NotePages whole;
    whole.layout(QTextCursor(&note), *printer, PrintMargins{});
    const int count = whole.pageCount();
    ASSERT_GT(count, 100);

    bool counting = false, busy = false;
    preview([&](fnte_PRN* w) {
        counting = !engine->pages().counted();
        busy = BusyPointer::isBusy();
        EXPECT_TRUE(QTest::qWaitFor([&] { return engine->pages().counted(); }, 60000));
        EXPECT_EQ(list(w, "cboPAGENO")->ListCount(), count);
        EXPECT_FALSE(BusyPointer::isBusy());
        press(w, "btnLAST");
        EXPECT_EQ(list(w, "cboPAGENO")->Text(), QString::number(count));
    });
    EXPECT_TRUE(counting);
    EXPECT_TRUE(busy);

    dialogAnswer = {.accepted = true};
    preview([&](fnte_PRN* w) {
        counting = !engine->pages().counted();
        press(w, "btnPRINT");
    });
    EXPECT_TRUE(counting);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].maxPage, count);
    EXPECT_EQ(dialogs[0].toPage, count);
    EXPECT_EQ(printer->pages.size(), count);
    EXPECT_FALSE(BusyPointer::isBusy());
}

// From Ctrl+P until the window shows, the busy pointer shows whenever the program lets
// the screen be drawn: the window's own load, which lays out and shows a page, leaves it.
TEST_F(PrintWindowTest, TheBusyPointerShowsUntilTheWindowShows)
{
    noteFill(3000);
    int looks = 0, idle = 0;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (form<fnte_PRN>()->isVisible())
            return;
        ++looks;
        idle += BusyPointer::isBusy() ? 0 : 1;
    });
    look.start(0);
    preview([&](fnte_PRN*) { look.stop(); });
    EXPECT_GT(looks, 0);
    EXPECT_EQ(idle, 0);
}

// Escape pressed while a long note is copied for the print window gives the program back
// at once: the window does not show, the engine keeps nothing of the note and the pointer
// is the default one. Other keys and clicks meanwhile reach no window.
TEST_F(PrintWindowTest, EscapeWhileALongNoteIsCopiedGivesTheProgramBack)
{
    noteFill(200000);
    QWidget elsewhere;
    int keysElsewhere = 0;
    struct KeyCount : QObject {
        int* count;
        explicit KeyCount(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress)
                ++*count;
            return false;
        }
    } counter(&keysElsewhere);
    elsewhere.installEventFilter(&counter);
    QCoreApplication::postEvent(&elsewhere, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    QCoreApplication::postEvent(&elsewhere, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // Should the window show all the same, it is closed, so that the test ends.
    bool shown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        fnte_PRN* w = form<fnte_PRN>();
        if (w->isLoaded() && w->isVisible()) {
            shown = true;
            w->Unload();
        }
    });
    closer.start(50);
    engine->PrintPreview(&note);
    closer.stop();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(form<fnte_PRN>()->isVisible());
    EXPECT_FALSE(engine->pages().laidOut());
    EXPECT_FALSE(BusyPointer::isBusy());
    EXPECT_EQ(keysElsewhere, 0);
    EXPECT_TRUE(messages.isEmpty());

    // The next Ctrl+P shows the window as ever.
    preview([&](fnte_PRN* w) { EXPECT_GT(list(w, "cboPAGENO")->ListCount(), 0); });
}

// Keys typed after that Escape, before the program has wound the copy up, are the user's
// again: once the work is done they reach the window they were typed at, in order; a key
// typed before the Escape reaches none.
TEST_F(PrintWindowTest, KeysTypedAfterEscapeWhileALongNoteIsCopiedReachTheirWindowAfter)
{
    noteFill(200000);
    QWidget elsewhere;
    struct KeysSeen : QObject {
        QString text;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress)
                text += static_cast<QKeyEvent*>(e)->text();
            return false;
        }
    } seen;
    elsewhere.installEventFilter(&seen);
    const auto type = [&](QEvent::Type kind, Qt::Key key, const QString& text) {
        QCoreApplication::postEvent(&elsewhere, new QKeyEvent(kind, key, Qt::NoModifier, text));
    };
    type(QEvent::KeyPress, Qt::Key_A, "a");
    type(QEvent::KeyRelease, Qt::Key_A, "a");
    type(QEvent::KeyPress, Qt::Key_Escape, {});
    type(QEvent::KeyRelease, Qt::Key_Escape, {});
    for (const QChar c : QStringLiteral("bc")) {
        type(QEvent::KeyPress, Qt::Key(Qt::Key_A + (c.unicode() - 'a')), c);
        type(QEvent::KeyRelease, Qt::Key(Qt::Key_A + (c.unicode() - 'a')), c);
    }
    engine->PrintPreview(&note);
    EXPECT_FALSE(form<fnte_PRN>()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.text.size() >= 2; }, 10000)) << seen.text.toStdString();
    EXPECT_EQ(seen.text, "bc");
}

TEST_F(PrintWindowTest, SelectionIsCountedPreviewedAndPrinted)
{
    noteFill(200);
    QTextEdit edit;
    edit.setDocument(&note);
    QTextCursor c(&note);
    c.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 3);
    edit.setTextCursor(c);
    dialogAnswer = {.accepted = true, .range = CommonDialogAnswer::Selection};
    preview(
        [&](fnte_PRN* w) {
            EXPECT_EQ(list(w, "cboPAGENO")->ListCount(), 1);
            press(w, "btnPRINT");
        },
        &edit);
    EXPECT_TRUE(engine->selectionPrinted());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs[0].selectionAvailable);
    EXPECT_TRUE(dialogs[0].selectionChosen);
    EXPECT_EQ(printer->pages.size(), 1);
    edit.setDocument(nullptr);
}

TEST_F(PrintWindowTest, MessagesForNoPrinterEmptyNoteAndUnusableMargins)
{
    printer->queues.clear();
    noteFill(3);
    engine->PrintPreview(&note);  // returns at once: no window
    EXPECT_EQ(messages, QList<int>{5});
    EXPECT_FALSE(form<fnte_PRN>()->isVisible());

    printer->queues = {{"Desk Laser", "usb://desk"}};
    messages.clear();
    dialogAnswer = {.accepted = true};
    note.clear();
    preview([&](fnte_PRN* w) {
        EXPECT_EQ(list(w, "cboPAGENO")->ListCount(), 1);
        press(w, "btnPRINT");
    });
    EXPECT_EQ(messages, QList<int>{6});
    EXPECT_EQ(printer->jobsBegun, 0);

    messages.clear();
    noteFill(3);
    PrintSettingWrite("Print Page Margin 0", "5");
    PrintSettingWrite("Print Page Margin 1", "5");
    preview([&](fnte_PRN* w) {
        EXPECT_EQ(list(w, "cboPAGENO")->ListCount(), 1);
        press(w, "btnPRINT");
    });
    EXPECT_EQ(messages, QList<int>{kInformationMarginsRefused});
    EXPECT_EQ(printer->jobsBegun, 0);
}
