#include "widgets/notes/TrayScroll.h"
#include "widgets/notes/fnte_DOC.h"
#include "widgets/notes/fnte_IDX.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {

const char* const kPanels[] = {"pfrFIND", "pfrSPELL", "pfrTEXT", "pfrPICTURE", "pfrFONTS", "pfrPGRAPH"};

class NotesToolTray : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor = form<fnte_IDX>();
        editor->Load();
    }
    void TearDown() override
    {
        for (int round = 0; round < 3 && !Form::loadedForms().isEmpty(); ++round)
            for (Form* f : Form::loadedForms())
                f->Unload();
    }
    Control* panel(int n) { return editor->control(kPanels[n]); }
    ScrollBar* bar() { return editor->control<ScrollBar>("vsbPANELS"); }
    Control* tray() { return editor->control("pfrPANELTRAY"); }
    // The tray of that height with panel n open (its design height unless given).
    void open(int n, double trayHeight, double panelHeight = 0)
    {
        editor->NoteTool(n);
        if (panelHeight > 0)
            panel(n)->setHeight(panelHeight);
        bar()->setHeight(trayHeight);
        editor->vsbPANELS_Scroll();
    }
    fnte_IDX* editor = nullptr;
};

}  // namespace

TEST(TrayScrollRule, MaximumAndStepsByPanelAndBarHeight)
{
    struct Case { double panel, bar; bool shown; int maximum, large, small; };
    const Case cases[] = {
        {6855, 4000, true, 2855, 2855, 476},  // fonts: 475.8
        {6855, 4020, true, 2835, 2835, 472},  // 472.5 to even
        {6855, 4050, true, 2805, 2805, 468},  // 467.5 to even
        {6675, 4000, true, 2675, 2675, 446},  // paragraph
        {8835, 7000, true, 1835, 1835, 306},  // spell with its settings open
        {6855, 7000, false, 0, 0, 0},         // fits
        {6855, 6855, false, 0, 0, 0},
        {5595, 0, true, 5595, 5595, 932},     // a tray with no height still gives a range
    };
    for (const Case& c : cases) {
        const TrayScroll s = TrayScrollRule(c.panel, c.bar);
        EXPECT_EQ(s.shown, c.shown) << c.panel << " in " << c.bar;
        EXPECT_EQ(s.maximum, c.maximum) << c.panel << " in " << c.bar;
        EXPECT_EQ(s.large, c.large) << c.panel << " in " << c.bar;
        EXPECT_EQ(s.small, c.small) << c.panel << " in " << c.bar;
    }
}

TEST_F(NotesToolTray, TheBarFollowsTheOpenPanel)
{
    open(4, 4005);  // whole pixels: 267 at 15 twips each
    EXPECT_TRUE(bar()->Visible());
    EXPECT_EQ(bar()->Max(), 2850);
    EXPECT_EQ(bar()->LargeChange(), 2850);
    EXPECT_EQ(bar()->SmallChange(), 475);
    bar()->setValue(1005);
    EXPECT_EQ(panel(4)->Top(), -1005);
    // Every panel fits a tray of 7005: the bar hides and every panel sits at top 0.
    for (int n : {0, 1, 2, 3, 4, 5}) {
        editor->NoteTool(n);
        bar()->setHeight(7005);
        editor->vsbPANELS_Scroll();
        EXPECT_FALSE(bar()->Visible()) << kPanels[n];
        for (const char* name : kPanels)
            EXPECT_EQ(editor->control(name)->Top(), 0) << name;
    }
    editor->NoteTool(5);
    EXPECT_FALSE(tray()->Visible());
    editor->vsbPANELS_Scroll();  // no panel: the bar hides
    EXPECT_FALSE(bar()->Visible());
}

TEST_F(NotesToolTray, SwitchingKeepsTheTrayAndTheValueAsFarAsItFits)
{
    open(4, 4005);
    bar()->setValue(2010);
    EXPECT_EQ(panel(4)->Top(), -2010);
    editor->NoteTool(0);  // find, 5595 high: the value is held to its maximum
    EXPECT_TRUE(tray()->Visible());
    EXPECT_FALSE(panel(4)->Visible());
    EXPECT_TRUE(panel(0)->Visible());
    EXPECT_EQ(bar()->Max(), 1590);
    EXPECT_EQ(bar()->Value(), 1590);
    EXPECT_EQ(panel(0)->Top(), -1590);

    // The same launcher twice: open, then closed with the tray.
    editor->NoteTool(0);
    EXPECT_FALSE(tray()->Visible());
    EXPECT_FALSE(panel(0)->Visible());

    // A number outside the panels changes none.
    editor->NoteTool(2);
    editor->NoteTool(7);
    EXPECT_TRUE(panel(2)->Visible());
    EXPECT_TRUE(tray()->Visible());
}

TEST_F(NotesToolTray, FontsPanelRefreshesTheNoteOnOpeningAndClosing)
{
    editor->currentNote()->rtbPAGEBOX()->setText("x");
    Label* chars = editor->control<Label>("lblCHARS");
    for (bool opening : {true, false}) {
        chars->setCaption("stale");
        editor->NoteTool(4);
        EXPECT_EQ(panel(4)->Visible(), opening);
        EXPECT_EQ(chars->Caption(), "1 word (1 char). ");
    }
    // Another panel leaves the note alone.
    chars->setCaption("stale");
    editor->NoteTool(0);
    EXPECT_EQ(chars->Caption(), "stale");
}
