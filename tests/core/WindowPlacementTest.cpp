/*
 * Checks how a form's position, size and window state are written to its registry section and read
 * back, on a screen asserted to be 12000 x 12000 twips. PlacementCentre and PlacementEdge are
 * tested alone as arithmetic on twips. The fixture loads frm_WIDGET with its section emptied,
 * stores hand-made text values, calls WindowPositionLoad or WindowPositionSave, and compares the
 * window or the section field by field. Each case starts from reset(), because a load moves the
 * window and a save writes the values that the next load reads.
 */
#include "core/WindowPlacement.h"

#include "WindowTestForms.h"
#include "core/ScreenTwips.h"
#include "core/SettingsStore.h"

#include <gtest/gtest.h>

#include <map>

using namespace tess;

namespace {

// The section the placement functions use for frm_WIDGET: the base key, the form's name, then
// Window. The client-size test builds the section for frm_FRAMED the same way.
const QString kSection = RegistryBaseKey() + "frm_WIDGET\\Window";

// The centre is half of what the screen leaves over, rounded half to even. (12000 - 3015) / 2 =
// 4492.5 becomes 4492, and (12000 - 3045) / 2 = 4477.5 becomes 4478. A window exactly the screen's
// size gives 0, and any larger one gives 15.
TEST(PlacementCentre, HalvesGoToTheEvenTwipAndOversizeGoesTo15)
{
    struct Case {
        double screen, window, centre;
    } cases[] = {
        {12000, 3000, 4500},
        {12000, 3015, 4492},   // 4492.5: the even neighbour
        {12000, 3045, 4478},   // 4477.5
        {12000, 12000, 0},     // exactly the screen's size
        {12000, 12015, 15},    // larger than the screen
        {12000, 20000, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlacementCentre(c.screen, c.window), c.centre) << c.screen << " " << c.window;
}

// An edge is kept while the whole window lies on the screen, that is 0 <= edge and edge + size <=
// screen: 9000 + 3000 = 12000 is kept, 9015 is not. Otherwise it is centred, (12000 - 3000) / 2 =
// 4500, unless the window is larger than the screen, which gives 15 wherever the edge was.
TEST(PlacementEdge, OffScreenEdgesAreCentred)
{
    struct Case {
        double edge, size, screen, expected;
    } cases[] = {
        {1200, 3000, 12000, 1200},   // on the screen: kept
        {0, 3000, 12000, 0},
        {9000, 3000, 12000, 9000},   // far side exactly on the screen's edge: kept
        {9015, 3000, 12000, 4500},   // one pixel beyond
        {15000, 3000, 12000, 4500},  // on a second monitor to the right
        {-15, 3000, 12000, 4500},    // negative
        {0, 13500, 12000, 15},       // wider than the screen
        {-600, 13500, 12000, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlacementEdge(c.edge, c.size, c.screen), c.expected) << c.edge << " " << c.size;
}

class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The offscreen screen is 800 x 800 pixels.
        ASSERT_EQ(PrimaryScreenTwips(), QSizeF(12000, 12000));
        RegistryStore::reload();  // on this test's fresh settings folder
        // The same form object serves the whole test; reset() unloads and reloads it rather than
        // making a new one.
        window = form<frm_WIDGET>();
        reset();
    }
    void TearDown() override { window->Unload(); }
    // No stored placement; the window freshly loaded: 3000 x 1500 twips at 1500, 1200.
    void reset()
    {
        // The five names deleted here are all that the tests store. With them gone, the reloaded
        // window has its design placement, 3000 x 1500 at 1500, 1200, which the first LoadWithSize
        // case expects.
        window->Unload();
        for (const char* name : {"Window State", "Left", "Top", "Width", "Height"})
            RegistryStore::instance().deleteValue(Hive::CurrentUser, kSection, name);
        window->Load();
    }
    // A failed write marks the test failed and skips the remaining names, since loading against
    // half-stored values would give misleading results.
    void storeValues(const std::map<QString, QString>& values)
    {
        for (const auto& [name, text] : values)
            ASSERT_TRUE(RegistryValueSet(Hive::CurrentUser, kSection, name, text));
    }
    QString stored(const QString& name) { return RegistryValueGet(Hive::CurrentUser, kSection, name, "<none>"); }

    frm_WIDGET* window = nullptr;
};

// One window's state and geometry in twips. Values are compared exactly, which works because every
// value in these tests is a whole number.
struct Placement {
    int state;
    double left, top, width, height;
};

// Lets gtest print a Placement by its fields in a failure message.
void PrintTo(const Placement& p, std::ostream* out)
{
    *out << "state " << p.state << " at " << p.left << "," << p.top << " size " << p.width << "x" << p.height;
}

bool operator==(const Placement& a, const Placement& b)
{
    return a.state == b.state && a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

Placement placementOf(const Form* w) { return {w->WindowState(), w->Left(), w->Top(), w->Width(), w->Height()}; }

TEST_F(WindowPlacementTest, LoadWithSize)
{
    struct Case {
        const char* what;
        std::map<QString, QString> values;
        Placement expected;
    } cases[] = {
        {"first start keeps the design", {}, {0, 1500, 1200, 3000, 1500}},
        {"stored normal placement",
         {{"Window State", "0"}, {"Left", "3000"}, {"Top", "2400"}, {"Width", "4500"}, {"Height", "2250"}},
         {0, 3000, 2400, 4500, 2250}},
        {"right of the screen: centred across, stored top",
         {{"Left", "15000"}, {"Top", "2400"}}, {0, 4500, 2400, 3000, 1500}},
        {"below the screen: centred down, stored left",
         {{"Left", "3000"}, {"Top", "11000"}}, {0, 3000, 5250, 3000, 1500}},
        {"wider than the screen: left edge at 15",
         {{"Left", "0"}, {"Width", "13500"}}, {0, 15, 1200, 13500, 1500}},
        {"a negative left typed by hand: centred across",
         {{"Left", "-600"}}, {0, 4500, 1200, 3000, 1500}},
        {"values that are no numbers change nothing",
         {{"Window State", "x"}, {"Left", "abc"}, {"Top", ""}, {"Width", "wide"}}, {0, 1500, 1200, 3000, 1500}},
        {"stored maximised: maximised, sizes not applied",
         {{"Window State", "2"}, {"Left", "3000"}, {"Width", "6000"}}, {2, 1500, 1200, 3000, 1500}},
        {"stored minimised: reopens maximised",
         {{"Window State", "1"}, {"Left", "3000"}}, {2, 1500, 1200, 3000, 1500}},
    };
    // Every case begins from the design placement with the section emptied, so no value stored by
    // one case reaches the next.
    for (const Case& c : cases) {
        reset();
        storeValues(c.values);
        // true applies the stored width and height as well as the position and state.
        WindowPositionLoad(window, true);
        EXPECT_EQ(placementOf(window), c.expected) << c.what;
    }
}

// With false only the position is read: the stored state 2 and the 6000 x 6000 size are ignored,
// Left 15000 is still centred to 4500, and Top 3000 is kept.
TEST_F(WindowPlacementTest, LoadWithoutSizeUsesPositionOnly)
{
    storeValues({{"Window State", "2"}, {"Left", "15000"}, {"Top", "3000"}, {"Width", "6000"}, {"Height", "6000"}});
    WindowPositionLoad(window, false);
    EXPECT_EQ(placementOf(window), (Placement{0, 4500, 3000, 3000, 1500}));
}

TEST_F(WindowPlacementTest, SaveWithSize)
{
    window->Move(3000, 2400, 4500, 2250);
    WindowPositionSave(window, true);
    EXPECT_EQ(stored("Window State"), "0");
    EXPECT_EQ(stored("Left"), "3000");
    EXPECT_EQ(stored("Top"), "2400");
    EXPECT_EQ(stored("Width"), "4500");
    EXPECT_EQ(stored("Height"), "2250");

    // Closed maximised: only the state is written; the normal placement stays stored.
    window->Move(600, 600, 6000, 6000);
    window->setWindowState(2);
    WindowPositionSave(window, true);
    EXPECT_EQ(stored("Window State"), "2");
    EXPECT_EQ(stored("Left"), "3000");
    EXPECT_EQ(stored("Width"), "4500");

    // Reopened maximised; restored to normal it has its designed size.
    window->Unload();
    window->Load();
    WindowPositionLoad(window, true);
    EXPECT_EQ(window->WindowState(), 2);
    window->setWindowState(0);
    // These are the design's 3000 x 1500, not the 4500 x 2250 still stored: a load that maximises
    // skips the stored size.
    EXPECT_EQ(window->Width(), 3000);
    EXPECT_EQ(window->Height(), 1500);
}

TEST_F(WindowPlacementTest, SaveWithoutSizeWritesPositionWhateverTheState)
{
    // In state 1 a save without size still writes Left and Top, and writes neither the state nor
    // the size.
    window->Move(3000, 2400);
    window->setWindowState(1);
    WindowPositionSave(window, false);
    EXPECT_EQ(stored("Left"), "3000");
    EXPECT_EQ(stored("Top"), "2400");
    EXPECT_EQ(stored("Window State"), "<none>");
    EXPECT_EQ(stored("Width"), "<none>");
}

TEST_F(WindowPlacementTest, SavedPlacementComesBack)
{
    // Each value is a multiple of 15, whole pixels at 15 twips a pixel, and comes back exactly
    // after a save, an unload and a load.
    window->Move(4515, 3015, 3510, 1995);
    WindowPositionSave(window, true);
    window->Unload();
    window->Load();
    WindowPositionLoad(window, true);
    EXPECT_EQ(placementOf(window), (Placement{0, 4515, 3015, 3510, 1995}));
}

}  // namespace

// The size stored is the client area's, the one its design gives, whatever frame and menu
// bar the window has: closed and reopened any number of times it keeps that size.
TEST(WindowPlacementClientSize, AFramedWindowWithAMenuBarKeepsItsSize)
{
    // Without the fixture, this test reloads the store itself and uses frm_FRAMED, whose design
    // asks for 4500 x 3000 twips of client area.
    RegistryStore::reload();
    const QString section = RegistryBaseKey() + "frm_FRAMED\\Window";
    auto* window = form<frm_FRAMED>();
    window->Load();
    // With nothing stored, the first load keeps the design's client size, read back through
    // ScaleWidth and ScaleHeight.
    WindowPositionLoad(window, true);
    EXPECT_EQ(window->ScaleWidth(), 4500);
    EXPECT_EQ(window->ScaleHeight(), 3000);
    window->Show();
    // Sets the client area, not the outer size, to 6000 x 3600.
    window->setClientSize(6000, 3600);
    // Five rounds of save, unload and load: any frame or menu bar height added to the stored size
    // would show as growth from the second round on.
    for (int round = 1; round <= 5; ++round) {
        WindowPositionSave(window, true);
        EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, section, "Width", ""), "6000") << round;
        EXPECT_EQ(RegistryValueGet(Hive::CurrentUser, section, "Height", ""), "3600") << round;
        window->Unload();
        window->Load();
        WindowPositionLoad(window, true);
        window->Show();
        EXPECT_EQ(window->ScaleWidth(), 6000) << round;
        EXPECT_EQ(window->ScaleHeight(), 3600) << round;
    }
    window->Unload();
}
