/*
 * Checks the tab strip's model away from any widget: how a comma list becomes captions, how the
 * selection is kept and remembered, and which events a press, move, release, double click or key
 * yields for a hit tab piece. A hit is a tab number from 1 and a piece; the default hit means no
 * tab. Events come back in order as a list compared whole, so the order of Click, Show and
 * MouseDown is part of what is checked.
 */
#include "controls/TabStripModel.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {

using K = TabStripEvent::Kind;

// Builds an expected event; the caption defaults to a null QString and the button to 0, matching
// events that carry neither.
TabStripEvent ev(K kind, const QString& caption = QString(), int button = 0)
{
    return TabStripEvent{kind, caption, button};
}

// The selection is set after the list because loading a list selects the remembered tab, as
// ALoadedStripSelectsItsSavedTab shows; set the other way round, `active` could be replaced.
TabStripModel strip(const QString& tabs, int active = 1)
{
    TabStripModel m;
    m.setTabString(tabs);
    m.setActiveTab(active);
    return m;
}

// A default hit names no tab: the background, the gap between tabs or the page area.
const TabHit kBackground{};

}  // namespace

// An empty or blank item is named by its position from 1, so "A,,B," gives "Tab 2" and "Tab 4"; a
// wholly blank list gives no captions, while a lone "," gives two.
TEST(TabStripModel, CaptionsFromTheList)
{
    struct Case { const char* list; QStringList captions; };
    const Case cases[] = {
        {"1,2,3", {"1", "2", "3"}},
        {" General , Colours ,Fonts", {"General", "Colours", "Fonts"}},
        {"A,,B,", {"A", "Tab 2", "B", "Tab 4"}},
        {"A, ,B", {"A", "Tab 2", "B"}},
        {"About Tessarine", {"About Tessarine"}},
        {"", {}},
        {"   ", {}},
        {",", {"Tab 1", "Tab 2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabCaptionsParse(c.list), c.captions) << c.list;
}

// An added empty caption is numbered by its new position, fourth here, and the stored list string
// is left as it was.
TEST(TabStripModel, AddTabAppendsATrimmedOrNumberedCaption)
{
    TabStripModel m = strip("A,B");
    m.addTab("  C ");
    m.addTab("");
    EXPECT_EQ(m.captions(), (QStringList{"A", "B", "C", "Tab 4"}));
    EXPECT_EQ(m.tabString(), "A,B");  // the list as given stays
}

TEST(TabStripModel, ALoadedStripSelectsItsSavedTab)
{
    TabStripModel m;
    m.setRememberedTab(3);  // the saved selection
    m.setTabString("A,B,C");
    EXPECT_EQ(m.activeTab(), 3);

    // Once read, the selection is what a new caption list keeps.
    m.setActiveTab(2);
    EXPECT_EQ(m.activeTab(), 2);
    m.setTabString("X,Y,Z");
    EXPECT_EQ(m.activeTab(), 2);
    EXPECT_EQ(m.caption(2), "Y");
}

// Reading the selection first makes 1 the remembered tab; after setActiveTab(3) it still reports 1
// until activeTab() is read again.
TEST(TabStripModel, SettingTheSelectionRemembersTheOldOne)
{
    TabStripModel m = strip("A,B,C", 1);
    m.activeTab();
    m.setActiveTab(3);
    EXPECT_EQ(m.rememberedTab(), 1);
    EXPECT_EQ(m.activeTab(), 3);
    EXPECT_EQ(m.rememberedTab(), 3);
}

// Selecting another tab reports Click and Show before MouseDown, and MouseDown already carries the
// new tab's caption with button 1.
TEST(TabStripModel, LeftPressOnAnotherTabSelectsThenReportsIt)
{
    TabStripModel m = strip("General,Colours,Fonts");
    EXPECT_EQ(m.press({2, TabPiece::Middle}, 1),
              (TabStripEvents{ev(K::Click, "Colours"), ev(K::Show), ev(K::MouseDown, "Colours", 1)}));
    EXPECT_EQ(m.activeTab(), 2);
    // On the selected tab only MouseDown.
    EXPECT_EQ(m.press({2, TabPiece::Left}, 1), (TabStripEvents{ev(K::MouseDown, "Colours", 1)}));
    // Any piece of a tab selects it.
    EXPECT_EQ(m.press({3, TabPiece::Right}, 1).first(), ev(K::Click, "Fonts"));
}

// A button other than 1 on a tab yields no event and leaves the selection, but clears the hover.
TEST(TabStripModel, OtherButtonsOnATabOnlyEndTheHover)
{
    TabStripModel m = strip("A,B,C");
    m.move({2, TabPiece::Middle}, 0);
    ASSERT_EQ(m.hoverTab(), 2);
    EXPECT_TRUE(m.press({2, TabPiece::Middle}, 2).isEmpty());
    EXPECT_EQ(m.activeTab(), 1);
    EXPECT_EQ(m.hoverTab(), TabStripModel::kNoHover);
}

// Buttons 1, 2 and 4 alike are reported as button 1, with the selected tab's caption, 'C' for tab
// 3.
TEST(TabStripModel, PressOnTheBackgroundReportsButtonOneAndTheSelectedCaption)
{
    TabStripModel m = strip("A,B,C", 3);
    for (int button : {1, 2, 4})
        EXPECT_EQ(m.press(kBackground, button), (TabStripEvents{ev(K::MouseDown, "C", 1)})) << button;
    EXPECT_EQ(m.activeTab(), 3);
}

// Every move reports MouseMove with the given button and a null caption, whatever the hit; only
// the hover changes. Tab 1 is selected throughout.
TEST(TabStripModel, HoverFollowsThePointerOverUnselectedTabsOnly)
{
    TabStripModel m = strip("A,B,C");
    struct Step { TabHit hit; int hover; };
    const Step steps[] = {
        {{2, TabPiece::Left}, 2}, {{2, TabPiece::Middle}, 2}, {{3, TabPiece::Right}, 3},
        {{1, TabPiece::Middle}, TabStripModel::kNoHover},  // the selected tab never hovers
        {{3, TabPiece::Middle}, 3},
        {kBackground, TabStripModel::kNoHover},             // onto the page area
    };
    for (const Step& s : steps) {
        EXPECT_EQ(m.move(s.hit, 1), (TabStripEvents{ev(K::MouseMove, QString(), 1)}));
        EXPECT_EQ(m.hoverTab(), s.hover) << s.hit.tab;
    }
    m.move({2, TabPiece::Middle}, 0);
    m.leave();
    EXPECT_EQ(m.hoverTab(), TabStripModel::kNoHover);
}

// Tab 1 is selected, so tab 2 is unselected: a release over its left piece reports nothing, while
// a double click on any of its pieces reports DoubleClick; the background gives MouseUp but no
// DoubleClick.
TEST(TabStripModel, ReleaseAndDoubleClickByPiece)
{
    TabStripModel m = strip("A,B");
    struct Case { TabHit hit; TabStripEvents released; TabStripEvents doubled; };
    const Case cases[] = {
        {{2, TabPiece::Left}, {}, {ev(K::DoubleClick)}},
        {{2, TabPiece::Middle}, {ev(K::MouseUp, QString(), 2)}, {ev(K::DoubleClick)}},
        {{2, TabPiece::Right}, {ev(K::MouseUp, QString(), 2)}, {ev(K::DoubleClick)}},
        {kBackground, {ev(K::MouseUp, QString(), 2)}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m.release(c.hit, 2), c.released) << c.hit.tab << int(c.hit.piece);
        EXPECT_EQ(m.doubleClick(c.hit), c.doubled) << c.hit.tab << int(c.hit.piece);
    }
    // Releasing over an unselected tab's middle piece ends its hover; a background double
    // click does too.
    m.move({2, TabPiece::Middle}, 0);
    m.release({2, TabPiece::Middle}, 1);
    EXPECT_EQ(m.hoverTab(), TabStripModel::kNoHover);
    m.move({2, TabPiece::Middle}, 0);
    m.doubleClick(kBackground);
    EXPECT_EQ(m.hoverTab(), TabStripModel::kNoHover);
}

// The shift value works as a bit set: with Tab, 2 moves forward and 3 backward, while Right and
// Left ignore it. Hovering an unselected tab first lets each case check that a key clears the
// hover; from tab 3, Right wraps to tab 1.
TEST(TabStripModel, KeysMoveTheSelectionAndWrap)
{
    constexpr int kRight = 39, kLeft = 37, kTab = 9;
    struct Case { const char* tabs; int active; int key; int shift; int selected; };
    const Case cases[] = {
        {"A,B,C", 1, kRight, 0, 2},
        {"A,B,C", 3, kRight, 0, 1},   // wraps to the first
        {"A,B,C", 1, kLeft, 0, 3},    // wraps to the last
        {"A,B,C", 2, kLeft, 1, 1},    // any shift state
        {"A,B,C", 3, kTab, 2, 1},     // Ctrl+Tab
        {"A,B,C", 1, kTab, 3, 3},     // Ctrl+Shift+Tab
        {"A", 1, kRight, 0, 1},       // one tab stays selected
        {"A", 1, kLeft, 0, 1},
    };
    for (const Case& c : cases) {
        TabStripModel m = strip(c.tabs, c.active);
        m.move({c.active == 1 ? 2 : 1, TabPiece::Middle}, 0);
        EXPECT_EQ(m.key(c.key, c.shift), (TabStripEvents{ev(K::Click, m.caption(c.selected))}))
            << c.tabs << " from " << c.active;
        EXPECT_EQ(m.activeTab(), c.selected) << c.tabs << " from " << c.active;
        EXPECT_EQ(m.hoverTab(), TabStripModel::kNoHover);
    }
}

// Tab without Ctrl (0 or 1), Tab with 6, and the other keys leave both the selection and the
// events empty.
TEST(TabStripModel, OtherKeysDoNothing)
{
    TabStripModel m = strip("A,B,C", 2);
    struct Case { int key; int shift; };
    for (const Case& c : {Case{9, 0}, Case{9, 1}, Case{9, 6}, Case{38, 0}, Case{40, 2}, Case{13, 0}}) {
        EXPECT_TRUE(m.key(c.key, c.shift).isEmpty()) << c.key << "/" << c.shift;
        EXPECT_EQ(m.activeTab(), 2);
    }
}

// With selection 7 over three tabs there is no caption, so the events carry a null QString.
TEST(TabStripModel, ASelectionOutsideTheTabsHasNoCaption)
{
    TabStripModel m = strip("A,B,C", 7);
    EXPECT_EQ(m.press(kBackground, 1), (TabStripEvents{ev(K::MouseDown, QString(), 1)}));
    EXPECT_EQ(m.key(39, 0), (TabStripEvents{ev(K::Click, QString())}));
}

// A font size of 0 and an empty font name are ignored, keeping the earlier value.
TEST(TabStripModel, CaptionFont)
{
    TabStripModel m;
    EXPECT_EQ(m.tabFontSize(), 8);  // never given: 8, and 8 from then on
    m.setTabFontSize(0);
    EXPECT_EQ(m.tabFontSize(), 8);
    m.setTabFontSize(11);
    EXPECT_EQ(m.tabFontSize(), 11);
    m.setTabFontName("Tahoma");
    m.setTabFontName("");  // ignored
    EXPECT_EQ(m.tabFontName(), "Tahoma");
}
