/*
 * Tests drawing on the calendar's page and on the test whiteboard form. Each test builds mouse
 * events by hand and sends them straight to the widgets, then compares the board's image with one
 * made by the anti-aliased line routine on a copy of the image taken before. SetUp shows the
 * calendar and fetches its canvas and the label over it that takes the presses; TearDown unloads
 * every loaded form. The pen colour comes from DrawingBoard's static PenColour, which both boards
 * share, so a pen chosen on one form draws on the other. PaintSpy collects repaint rectangles, and
 * sameCursor compares pointers.
 */
#include "BoardTestForm.h"

#include "dashboard/mdb_STR.h"
#include "forms/EventLoop.h"
#include "platform/SystemColors.h"
#include "support/RealInput.h"
#include "theme/AntiAliasLine.h"
#include "theme/PenCursors.h"
#include "widgets/drawing/fcln_IDX.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>

#include <gtest/gtest.h>

using namespace tess;

namespace {

// Not a plain RGB value but a system-colour constant. Board pixels are checked against it through
// SystemColors::toQColor, and the calendar's eraser paints with it.
constexpr qint32 kWindow = qint32(0x80000005u);
constexpr qint32 kGreen = 0x64B32F;   // the calendar's default pen 4
// Colour of pen 3, which the whiteboard is expected to draw with after that pen is picked on the
// calendar.
constexpr qint32 kYellow = 0x01EBEB;

// Maps the target-local point to global coordinates and delivers the event synchronously, so the
// board's handler has finished when this returns. No keyboard modifiers are ever set.
void mouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void press(QWidget* target, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    // A press lists its button both as the one that changed and as held, as a real press does.
    mouse(target, QEvent::MouseButtonPress, at, button, button);
}

void drag(QWidget* target, QPointF at, Qt::MouseButtons held = Qt::LeftButton)
{
    // A move changes no button. Passing Qt::NoButton as held gives a hover move, which tests use
    // to clear the board's skip flag or to carry the floating picture.
    mouse(target, QEvent::MouseMove, at, Qt::NoButton, held);
}

void release(QWidget* target, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    // After a release no button is held.
    mouse(target, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// The board's image after drawing the segment on a copy of `before`.
QImage withSegment(QImage before, QPointF from, QPointF to, qint32 colour, int width)
{
    // Draws on the by-value parameter, so the caller's before image is untouched and the result is
    // the image the board is expected to hold.
    AntiAliasLineDraw(before, from.x(), from.y(), to.x(), to.y(), colour, width, 1);
    return before;
}

// The user clicks pen `index` (0 to 7, the eraser last) in the window's pen strip.
void penClick(Form* window, int index) { test::clickOn(window->control("lablTOOLS", index)); }

bool sameCursor(const QCursor& a, const QCursor& b)
{
    // Compares by hot spot and pixel content, so two cursors built separately from the same
    // pointer count as equal.
    return a.hotSpot() == b.hotSpot() && a.pixmap().toImage() == b.pixmap().toImage();
}

// Records the rectangles of the paint events a widget receives.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
    QList<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            rects.append(static_cast<QPaintEvent*>(e)->rect());
        // Returning false passes the paint event on, so spying does not change what the widget
        // draws.
        return false;
    }
};

class DrawingBoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calendar = form<fcln_IDX>();
        // Pending events run before the canvas is fetched, so layout and the first sizing are done
        // when tests start.
        calendar->Show();
        PendingEventsRun();
        canvas = calendar->board().board();
        screen = calendar->control<Label>("lblSCREEN");
        ASSERT_NE(canvas, nullptr);
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        // Includes the whiteboard form that some tests open, not only the calendar.
        for (Form* f : Form::loadedForms())
            f->Unload();
    }
    // Picture boxes on the store form hold the icon to paste and the boards' default pointers.
    PictureBox* storeBox(const char* name) { return form<mdb_STR>()->control<PictureBox>(name); }

    fcln_IDX* calendar = nullptr;
    PictureBox* canvas = nullptr;
    Label* screen = nullptr;
};

}  // namespace

TEST_F(DrawingBoardTest, ClickDrawsADotUpAndLeftOfThePointer)
{
    EXPECT_EQ(calendar->board().penIndex(), 4);
    EXPECT_EQ(DrawingBoard::PenColour(), kGreen);
    const QImage before = canvas->image().copy();
    press(screen, {10, 10});
    release(screen, {10, 10});
    // A lone click draws a short segment from the press point to one pixel left and two up,
    // (10,10) to (9,8), 3 pixels wide in pen 4's green. The release adds nothing.
    EXPECT_EQ(canvas->image(), withSegment(before, {10, 10}, {9, 8}, kGreen, 3));
    EXPECT_TRUE(calendar->blnPAGEDIRTY());
}

TEST_F(DrawingBoardTest, EachMoveRepaintsOnlyItsSegment)
{
    PaintSpy spy(canvas);
    press(screen, {50, 50});
    PendingEventsRun();
    QImage expected = canvas->image().copy();
    // The press ended its stroke at (49,48). Each move then draws on from the previous end to its
    // own point shifted by (-1,-2): step 1 at (60,54) draws (49,48) to (59,52).
    QPointF from(49, 48);
    for (int step = 1; step <= 5; ++step) {
        spy.rects.clear();
        const QPointF at(50 + 10 * step, 50 + 4 * step);
        drag(screen, at);
        PendingEventsRun();
        expected = withSegment(expected, from, at - QPointF(1, 2), kGreen, 3);
        from = at - QPointF(1, 2);
        const QRect segment = calendar->board().lastSegmentRect();
        // The last segment's rectangle stays within 400 square pixels and holds every paint
        // rectangle, so a move repaints only around its own segment.
        EXPECT_LE(segment.width() * segment.height(), 20 * 20);
        ASSERT_FALSE(spy.rects.isEmpty());
        for (const QRect& r : spy.rects)
            EXPECT_TRUE(segment.contains(r)) << "step " << step;
    }
    EXPECT_EQ(canvas->image(), expected);
}

TEST_F(DrawingBoardTest, ErasingPaintsTheBoardsOwnColour)
{
    const QImage before = canvas->image().copy();
    penClick(calendar, 7);
    EXPECT_EQ(DrawingBoard::PenColour(), 0xFFFFFF);  // the eraser swatch's colour
    press(screen, {30, 30});
    // The eraser draws a 20-pixel segment in the window colour, not in the white its swatch
    // reports.
    EXPECT_EQ(canvas->image(), withSegment(before, {30, 30}, {29, 28}, kWindow, 20));

    penClick(calendar, 1);
    const QImage red = canvas->image().copy();
    press(screen, {60, 60}, Qt::RightButton);
    // With a colour pen chosen, the right button erases at the pen's width of 3.
    EXPECT_EQ(canvas->image(), withSegment(red, {60, 60}, {59, 58}, kWindow, 3));
}

TEST_F(DrawingBoardTest, OnePenColourForBothBoardsAndTheSkippedMove)
{
    frm_WHITEBOARDTEST* wb = form<frm_WHITEBOARDTEST>();
    wb->Show();
    PendingEventsRun();
    DrawingBoard& board = wb->board;
    // Gives the whiteboard's eraser swatch its colour, as the slate case further down shows.
    board.ToolColorAdapt("Window", 0xFFFFFF);
    penClick(wb, 1);
    PictureBox* surface = board.board();
    drag(surface, {1, 1}, Qt::NoButton);  // clears the skip left by laying the window out

    penClick(calendar, 3);  // yellow, chosen on the calendar
    QImage before = surface->image().copy();
    press(surface, {20, 20});
    EXPECT_EQ(surface->image(), withSegment(before, {20, 20}, {19, 18}, kYellow, 3));
    release(surface, {20, 20});
    EXPECT_TRUE(board.changed());
    EXPECT_TRUE(board.content());

    // After a resize the next move is ignored: the press draws no dot, the drag starts at it.
    surface->resize(surface->width() - 10, surface->height());
    // Resizing the surface sets the skip flag. The next press then draws no dot, and the following
    // drag runs from the press point (40,40) to the drag point shifted by (-1,-2), which is
    // (49,43).
    EXPECT_TRUE(board.skipMove());
    before = surface->image().copy();
    press(surface, {40, 40});
    EXPECT_EQ(surface->image(), before);
    drag(surface, {50, 45});
    EXPECT_EQ(surface->image(), withSegment(before, {40, 40}, {49, 43}, kYellow, 3));
}

TEST_F(DrawingBoardTest, WhiteboardWidthsAndFirstPen)
{
    frm_WHITEBOARDTEST* wb = form<frm_WHITEBOARDTEST>();
    wb->Show();
    PendingEventsRun();
    DrawingBoard& board = wb->board;
    PictureBox* surface = board.board();
    const qint32 slate = 13279892;
    surface->setBackColor(slate);
    board.ToolColorAdapt("Slate", slate);
    penClick(wb, 0);
    // On the whiteboard, pen 0 is tagged WHITE and draws in the window colour.
    EXPECT_EQ(DrawingBoard::PenColour(), kWindow);
    EXPECT_EQ(wb->control<Label>("lablTOOLS", 0)->Tag(), "WHITE");
    EXPECT_EQ(wb->control<Label>("lablTOOLS", 7)->BackColor(), slate);
    drag(surface, {1, 1}, Qt::NoButton);

    board.SizeClick(1);
    QImage before = surface->image().copy();
    press(surface, {20, 20});
    EXPECT_EQ(surface->image(), withSegment(before, {20, 20}, {19, 18}, kWindow, 1));

    penClick(wb, 7);
    before = surface->image().copy();
    press(surface, {80, 80});
    // The eraser uses the colour given to ToolColorAdapt and a width of 30.
    EXPECT_EQ(surface->image(), withSegment(before, {80, 80}, {79, 78}, slate, 30));

    // The middle button draws nothing and brings the floating picture along.
    before = surface->image().copy();
    press(surface, {100, 100}, Qt::MiddleButton);
    drag(surface, {120, 110}, Qt::MiddleButton);
    EXPECT_EQ(surface->image(), before);
    // Unlike the calendar's icon mode, which adds 3 pixels, the whiteboard puts the floating
    // picture exactly at the drag point.
    EXPECT_EQ(wb->control<PictureBox>("picFLOAT")->pos(), QPoint(120, 110));
}

TEST_F(DrawingBoardTest, TextStampModesAndFlags)
{
    DrawingBoard& board = calendar->board();
    // Every press on the overlay marks the page, whatever the button.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        calendar->setblnPAGEDIRTY(false);
        press(screen, {5, 150}, button);
        release(screen, {5, 150}, button);
        EXPECT_TRUE(calendar->blnPAGEDIRTY()) << button;
    }

    // Sets the pending text; TextCalRefresh then switches the tool to TEXT.
    calendar->CalendarCaption("Dentist");
    calendar->TextCalRefresh();
    EXPECT_EQ(calendar->strTOOL(), "TEXT");
    QImage before = canvas->image().copy();
    // A right press keeps the text waiting.
    press(screen, {40, 40}, Qt::RightButton);
    release(screen, {40, 40}, Qt::RightButton);
    EXPECT_EQ(calendar->strTOOL(), "TEXT");
    EXPECT_EQ(canvas->image(), before);
    // The left press prints it and returns to drawing.
    board.setContent(false);
    press(screen, {40, 40});
    EXPECT_EQ(calendar->strTOOL(), "DRAW");
    EXPECT_NE(canvas->image(), before);
    EXPECT_TRUE(board.content());
    // After printing, the pointer goes back to the current pen, here green.
    EXPECT_TRUE(sameCursor(canvas->MouseIcon(), *PenCursor("GREEN")));
    release(screen, {40, 40});

    // Cancel in the dialog empties the text: the next left press prints nothing, yet marks.
    calendar->TextCalRefresh();
    // An empty caption stands for a cancelled dialog.
    calendar->CalendarCaption("");
    calendar->setblnPAGEDIRTY(false);
    before = canvas->image().copy();
    press(screen, {40, 100});
    EXPECT_EQ(canvas->image(), before);
    EXPECT_EQ(calendar->strTOOL(), "DRAW");
    EXPECT_TRUE(calendar->blnPAGEDIRTY());
}

TEST_F(DrawingBoardTest, WrappedStampOfAnyLengthPrintsFromThePressPoint)
{
    calendar->TextWrapped(true);
    // One word far longer than any line, so wrapping cannot break it between words.
    calendar->CalendarCaption(QString(10000, QLatin1Char('w')) + " tea");
    calendar->TextCalRefresh();
    const QImage before = canvas->image().copy();
    press(screen, {20, 40});
    const QImage after = canvas->image();
    // Ink lies right of and below the press point only.
    bool inked = false;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y)) {
                inked = true;
                EXPECT_GE(x, 20);
                EXPECT_GE(y, 40);
            }
    EXPECT_TRUE(inked);
}

TEST_F(DrawingBoardTest, EscapeDropsAPendingStamp)
{
    auto* preview = calendar->control<Label>("lablSHADOWTXT");
    auto* floating = calendar->control<PictureBox>("picFLOAT");
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    // Both a pending text and a floating icon are set up, so one Escape must clear both.
    storeBox("picFOREGROUND")->setPicture(icon);
    calendar->CalendarCaption("Tea");
    calendar->TextCalRefresh();
    preview->show();
    calendar->CalMergeFloat();
    EXPECT_TRUE(floating->Visible());

    ASSERT_TRUE(test::activate(calendar));
    test::typeKey(Qt::Key_Escape);
    EXPECT_EQ(calendar->strTOOL(), "DRAW");
    EXPECT_FALSE(preview->Visible());
    EXPECT_FALSE(floating->Visible());
    const QImage before = canvas->image().copy();
    press(screen, {70, 70});
    EXPECT_EQ(canvas->image(), withSegment(before, {70, 70}, {69, 68}, kGreen, 3));
}

TEST_F(DrawingBoardTest, IconPastesAsAnOpaqueSquareBelowAndRightOfThePress)
{
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            icon.setPixelColor(x, y, Qt::red);
    storeBox("picFOREGROUND")->setPicture(icon);
    calendar->setstrTOOL("ICON");
    calendar->CalMergeFloat();
    drag(screen, {30, 30}, Qt::NoButton);
    // The floating picture sits 3 pixels right of and below the pointer: (30,30) gives (33,33).
    EXPECT_EQ(calendar->control<PictureBox>("picFLOAT")->pos(), QPoint(33, 33));

    calendar->setblnPAGEDIRTY(false);
    press(screen, {40, 40}, Qt::RightButton);
    const QImage& board = canvas->image();
    // Pasting at (40,40) puts the icon's corner at (43,43), its transparent part painted as window
    // colour. (48,48) is the icon's red pixel (5,5), and (51,51) lies past the icon's last column,
    // 50.
    EXPECT_EQ(board.pixel(43, 43), SystemColors::toQColor(kWindow).rgb());  // the transparent corner is opaque
    EXPECT_EQ(board.pixel(48, 48), QColor(Qt::red).rgb());
    EXPECT_EQ(board.pixel(51, 51), SystemColors::toQColor(kWindow).rgb());  // nothing past the icon
    EXPECT_EQ(calendar->strTOOL(), "DRAW");
    EXPECT_TRUE(calendar->blnPAGEDIRTY());
    // The paste leaves the mouse counted as up, so a later move does not draw a stroke.
    EXPECT_FALSE(calendar->board().mouseDown());
}

TEST_F(DrawingBoardTest, ReleaseOverTheFloatingPicturePastesAndMarks)
{
    QImage icon(6, 6, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    storeBox("picFOREGROUND")->setPicture(icon);
    calendar->setstrTOOL("ICON");
    calendar->CalMergeFloat();
    auto* floating = calendar->control<PictureBox>("picFLOAT");
    floating->move(100, 100);
    calendar->setblnPAGEDIRTY(false);
    release(floating, {2, 2});
    EXPECT_FALSE(floating->Visible());
    EXPECT_EQ(canvas->image().pixel(102, 102), QColor(Qt::blue).rgb());
    // (101,101) keeps the window colour, so the paste starts at the picture's position plus the
    // release point, (102,102), not at its corner.
    EXPECT_EQ(canvas->image().pixel(101, 101), SystemColors::toQColor(kWindow).rgb());
    EXPECT_TRUE(calendar->blnPAGEDIRTY());
}

TEST_F(DrawingBoardTest, StrokeNearTheRightEdgeSurvivesShrinkingAndGrowing)
{
    const int width = canvas->width();
    press(screen, {double(width - 4), 60});
    const QImage drawn = canvas->image().copy();
    // Narrower by 40 pixels, or as far as the calendar's least size lets it, then back.
    const int calendarWidth = calendar->Width();
    // 600 is taken from the calendar's Width, which stays above its least size. The assert below
    // only needs the canvas to end at least 30 pixels narrower.
    calendar->setWidth(calendarWidth - 600);
    PendingEventsRun();
    ASSERT_LT(canvas->width(), width - 30);
    calendar->setWidth(calendarWidth);
    PendingEventsRun();
    ASSERT_EQ(canvas->width(), width);
    // Only the region of the original size is compared. The stroke beyond the shrunk width must
    // come back unchanged, so the board keeps pixels that fall outside it.
    EXPECT_EQ(canvas->image().copy(0, 0, drawn.width(), drawn.height()), drawn);
}

TEST_F(DrawingBoardTest, PointersByTagWithoutRegardToCase)
{
    // Only the text pointer has its own hot spot. Every pen pointer is 32 by 32 with its hot spot
    // at the centre, its name is matched without regard to case, and an unknown name gives null.
    EXPECT_EQ(PenCursorHotSpot("text"), QPoint(9, 2));
    for (const char* name : {"Black", "red", "ORANGE", "Yellow", "green", "BLUE", "purple", "WHITE", "erase",
                             "CalendarPen", "boardpen"}) {
        ASSERT_TRUE(PenCursor(name)) << name;
        EXPECT_EQ(PenCursor(name)->hotSpot(), QPoint(16, 16)) << name;
        EXPECT_EQ(PenCursor(name)->pixmap().size(), QSize(32, 32)) << name;
    }
    EXPECT_FALSE(PenCursor("GOLD"));

    DrawingBoard& board = calendar->board();
    penClick(calendar, 1);
    EXPECT_TRUE(sameCursor(canvas->MouseIcon(), *PenCursor("RED")));
    penClick(calendar, 7);
    EXPECT_TRUE(sameCursor(canvas->MouseIcon(), *PenCursor("ERASE")));
    // A tag naming no pointer keeps the one shown; pen and colour still change.
    calendar->control<Label>("lablTOOLS", 2)->setTag("GOLD");
    penClick(calendar, 2);
    EXPECT_TRUE(sameCursor(canvas->MouseIcon(), *PenCursor("ERASE")));
    EXPECT_EQ(board.penIndex(), 2);
    EXPECT_EQ(DrawingBoard::PenColour(), 0x148AEB);

    // The boards' default pointers are the store form's.
    EXPECT_TRUE(sameCursor(storeBox("picCALENDERCOLOR")->MouseIcon(), *PenCursor("CALENDARPEN")));
    EXPECT_TRUE(sameCursor(storeBox("picWHITE")->MouseIcon(), *PenCursor("BOARDPEN")));
}

TEST_F(DrawingBoardTest, CalendarKeepsItsPenAcrossRuns)
{
    // The pen outlives Unload and Show. Picking the eraser then leaves pen 2 as the one kept.
    penClick(calendar, 2);
    calendar->Unload();
    calendar->Show();
    EXPECT_EQ(calendar->board().penIndex(), 2);
    // The eraser is not stored: the pen before it comes back.
    penClick(calendar, 7);
    calendar->Unload();
    calendar->Show();
    EXPECT_EQ(calendar->board().penIndex(), 2);
    ASSERT_TRUE(test::activate(calendar));
    // Ctrl+Y moves to the next pen, 2 to 3. Ctrl+Shift+E leaves the pen unchanged.
    test::typeKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(calendar->board().penIndex(), 3);
    test::typeKey(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);  // Ctrl+Shift: nothing
    EXPECT_EQ(calendar->board().penIndex(), 3);
}
