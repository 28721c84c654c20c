#include "theme/BarButtonLooks.h"

#include "ThemeTestForms.h"
#include "platform/SystemColors.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSettings.h"

#include <QCursor>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace tess;

namespace {

// frm_THEMED shown, in the default theme with a bar text colour of its own.
class BarButtonLooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ThemeSettings = ThemeSettingsDefaults();
        ThemeSettings.BarColor = 0x112233;
        colours = BarButtonColorsGet(ThemeSettings);
        window = form<frm_THEMED>();
        window->Show();
        box = window->control<Shape>("shpTBBAR");
        timer = window->control<Timer>("tmrBAR");
        first = window->control<Label>("lblBTN", 0);
        second = window->control<Label>("lblBTN", 1);
        tagged = window->control<Label>("lblTAGGED");
        for (Label* l : {first, second, tagged})
            l->setForeColor(ThemeSettings.BarColor);
    }
    void TearDown() override
    {
        for (Form* f : Form::loadedForms())
            f->Unload();
        LastHoveredButton = nullptr;
        ThemeSettings = {};
    }

    void expectBoxAround(const Label* button) const
    {
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->Left(), button->Left() - 30);
        EXPECT_EQ(box->Top(), button->Top() - 30);
        EXPECT_EQ(box->Width(), button->Width() + 60);
        EXPECT_EQ(box->Height(), button->Height() + 60);
    }

    BarButtonColors colours;
    frm_THEMED* window = nullptr;
    Shape* box = nullptr;
    Timer* timer = nullptr;
    Label *first = nullptr, *second = nullptr, *tagged = nullptr;
};

}  // namespace

TEST_F(BarButtonLooksTest, HoverColoursTheButtonAndPlacesTheBox)
{
    BarButtonHover(first, box, timer);
    EXPECT_EQ(first->ForeColor(), colours.hoverText);
    EXPECT_EQ(box->BackColor(), colours.hoverBack);
    EXPECT_EQ(box->BorderColor(), colours.hoverBorder);
    expectBoxAround(first);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(LastHoveredButton, first);

    // The next button: the first goes back to the bar text colour, the box moves.
    BarButtonHover(second, box, timer);
    EXPECT_EQ(first->ForeColor(), ThemeSettings.BarColor);
    EXPECT_EQ(second->ForeColor(), colours.hoverText);
    expectBoxAround(second);
    EXPECT_EQ(LastHoveredButton, second);

    // A button with a tag: the box moves, the colours and the remembered button stay.
    BarButtonHover(tagged, box, timer);
    EXPECT_EQ(tagged->ForeColor(), ThemeSettings.BarColor);
    EXPECT_EQ(second->ForeColor(), colours.hoverText);
    expectBoxAround(tagged);
    EXPECT_EQ(LastHoveredButton, second);
}

TEST_F(BarButtonLooksTest, PressAndReleaseLooks)
{
    BarButtonHover(first, box, timer);
    BarButtonPress(box);
    EXPECT_EQ(box->BackColor(), colours.pressBack);
    EXPECT_EQ(box->BorderColor(), colours.pressBorder);
    BarButtonRelease(box, first);
    EXPECT_EQ(first->ForeColor(), colours.releaseText);
    EXPECT_EQ(box->BackColor(), colours.hoverBack);
    EXPECT_EQ(box->BorderColor(), colours.hoverBorder);

    BarButtonPress(box);
    BarButtonRelease(box, tagged);
    EXPECT_EQ(tagged->ForeColor(), ThemeSettings.BarColor);
    EXPECT_EQ(box->BackColor(), colours.hoverBack);
}

TEST_F(BarButtonLooksTest, ButtonOfTheSameNameOnAnotherWindowCountsAsTheSame)
{
    frm_TWIN* twin = form<frm_TWIN>();
    twin->Show();
    Label* twinFirst = twin->control<Label>("lblBTN", 0);
    BarButtonHover(first, box, timer);
    BarButtonHover(twinFirst, twin->control<Shape>("shpTBBAR"), twin->control<Timer>("tmrBAR"));
    EXPECT_EQ(first->ForeColor(), colours.hoverText);  // not put back: "the same" button
    EXPECT_EQ(LastHoveredButton, twinFirst);

    // Its window gone, the remembered button is left alone and replaced.
    twin->Unload();
    BarButtonHover(second, box, timer);
    EXPECT_EQ(LastHoveredButton, second);
    LastHoveredButton = nullptr;
    BarButtonHover(first, box, timer);
    EXPECT_EQ(LastHoveredButton, first);
}

TEST_F(BarButtonLooksTest, BoxHidesOffTheStripOrWhenThePointerLeaves)
{
    BarButtonHover(first, box, timer);
    BarHoverHide(box);
    EXPECT_FALSE(box->isVisible());

    BarButtonHover(first, box, timer);
    box->setTag("kept");
    BarHoverHide(box);
    EXPECT_TRUE(box->isVisible());
    box->setTag({});

    PictureBox* strip = window->control<PictureBox>("pfrBAR");
    QCursor::setPos(strip->mapToGlobal(QPoint(50, 10)));
    BarHoverCheck(strip, box);
    EXPECT_TRUE(box->isVisible());
    QCursor::setPos(strip->mapToGlobal(QPoint(50, 30)));
    BarHoverCheck(strip, box);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(BarButtonLooksTest, PointerOverAButtonShowsTheBoxUntilItLeavesTheStrip)
{
    PictureBox* strip = window->control<PictureBox>("pfrBAR");
    QCursor::setPos(first->mapToGlobal(QPoint(5, 5)));
    QTest::mouseMove(first, QPoint(5, 5));
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(first->ForeColor(), colours.hoverText);
    QSignalSpy checks(timer, &Timer::Tick);
    ASSERT_TRUE(QTest::qWaitFor([&] { return checks.size() >= 2; }, 10000));
    EXPECT_TRUE(box->isVisible());  // the pointer is still over the strip

    QCursor::setPos(strip->mapToGlobal(QPoint(50, 60)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box->isVisible(); }, 10000));
    EXPECT_TRUE(timer->Enabled());  // the leave timer keeps running
}

TEST_F(BarButtonLooksTest, MissingControlsSkipTheirSteps)
{
    BarButtonHover(first, nullptr, nullptr);
    EXPECT_EQ(first->ForeColor(), colours.hoverText);
    BarButtonHover(nullptr, box, timer);
    EXPECT_TRUE(box->isVisible());
    BarButtonPress(nullptr);
    BarButtonRelease(nullptr, nullptr);
    BarHoverHide(nullptr);
    BarHoverCheck(nullptr, box);
    EXPECT_FALSE(box->isVisible());
}

// A box that a strip's design puts above its buttons still lies beneath the glyph it
// highlights, and it moves with its button when the button moves or grows.
TEST_F(BarButtonLooksTest, TheBoxLiesBeneathItsButtonAndFollowsIt)
{
    box->raise();
    BarButtonHover(first, box, timer);
    const QObjectList& order = window->control<PictureBox>("pfrBAR")->children();
    EXPECT_LT(order.indexOf(box), order.indexOf(first));
    // The glyph shows over the box's fill.
    const QImage picture = window->grab().toImage();
    const QRect glyph(first->mapTo(window, QPoint()), first->size());
    int inked = 0;
    for (int y = glyph.top(); y <= glyph.bottom(); ++y)
        for (int x = glyph.left(); x <= glyph.right(); ++x)
            inked += picture.pixelColor(x, y) != SystemColors::toQColor(colours.hoverBack);
    EXPECT_GT(inked, 0);

    first->Move(first->Left() + 150, first->Top());
    expectBoxAround(first);
    first->setWidth(first->Width() + 90);
    expectBoxAround(first);
    // Another button hovered, the first no longer takes the box along.
    BarButtonHover(second, box, timer);
    first->Move(first->Left() - 150, first->Top());
    expectBoxAround(second);
}

// When the box hides, the hover or pressed look ends: the button takes the bar text colour.
TEST_F(BarButtonLooksTest, TheButtonsLookEndsWithTheBox)
{
    PictureBox* strip = window->control<PictureBox>("pfrBAR");
    BarButtonHover(first, box, timer);
    BarButtonPress(box);
    BarButtonRelease(box, first);
    ASSERT_EQ(first->ForeColor(), colours.releaseText);
    QCursor::setPos(strip->mapToGlobal(QPoint(50, 60)));
    BarHoverCheck(strip, box);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(first->ForeColor(), ThemeSettings.BarColor);
    EXPECT_EQ(LastHoveredButton, nullptr);

    BarButtonHover(second, box, timer);
    BarHoverHide(box);
    EXPECT_EQ(second->ForeColor(), ThemeSettings.BarColor);

    // A button of another strip keeps its look when this strip's box hides.
    frm_TWIN* twin = form<frm_TWIN>();
    twin->Show();
    Label* twinFirst = twin->control<Label>("lblBTN", 0);
    BarButtonHover(twinFirst, twin->control<Shape>("shpTBBAR"), twin->control<Timer>("tmrBAR"));
    BarHoverHide(box);
    EXPECT_EQ(twinFirst->ForeColor(), colours.hoverText);
}
