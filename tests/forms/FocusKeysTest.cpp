// The focus from the keyboard in a window of the runtime: Tab and Shift+Tab go through the
// controls in design order (a design's tabIndex orders the controls given one), the window
// opens with its first control focused, a scroll bar takes the focus from its label's
// access key and moves with its keys, a multi-line text box lets Tab move on, a group of
// option buttons is one stop whose arrows choose within it, a list without entries is no
// stop, a caption acting as a button is a stop pressed by Space and Enter, a scrolled
// panel's controls are stops that the panel scrolls to show, and the focus comes back
// after a window held its input.

#include "ShownForm.h"
#include "support/FocusedControl.h"
#include "support/TestEnvironment.h"

#include "forms/FocusMark.h"
#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/InputHold.h"
#include "forms/Inputs.h"
#include "forms/ListView.h"
#include "forms/ScrolledPanel.h"

#include <QApplication>
#include <QImage>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace tess;

namespace {

// The control that holds the keyboard focus, by name.
std::string focused()
{
    const Control* c = test::focusedControl();
    return c ? c->Name().toStdString() : "(none)";
}

// The table lists the buttons out of their places on the window; tabIndex puts them in
// the order of their captions among themselves, in the places they hold in the table.
const DesignTable kKeys{
    .window = {.caption = "Keys", .clientWidth = 6000, .clientHeight = 4800},
    .controls =
        {
            {.kind = Kind::Label, .name = "lblTITLE", .left = 120, .top = 120, .width = 1500, .height = 255,
             .caption = "Title"},
            {.kind = Kind::TextBox, .name = "txtNAME", .left = 1800, .top = 120, .width = 2400, .height = 315},
            {.kind = Kind::CommandButton, .name = "btnTHIRD", .left = 120, .top = 4200, .width = 1200, .height = 375,
             .caption = "Third", .tabIndex = 2},
            {.kind = Kind::Label, .name = "lblOPACITY", .left = 120, .top = 600, .width = 1500, .height = 255,
             .caption = "T&heme Opacity:"},
            {.kind = Kind::Shape, .name = "shpBORDER", .left = 1800, .top = 600, .width = 2400, .height = 315},
            {.kind = Kind::ScrollBar, .name = "hsbOPACITY", .left = 1830, .top = 630, .width = 2340, .height = 255,
             .value = 10, .min = 10, .max = 255, .smallChange = 10, .largeChange = 100},
            {.kind = Kind::PictureBox, .name = "picBOX", .left = 120, .top = 1080, .width = 5700, .height = 1500},
            {.kind = Kind::Label, .name = "lblMESSAGE", .container = "picBOX", .left = 0, .top = 0, .width = 1500,
             .height = 255, .caption = "&Message:"},
            {.kind = Kind::TextBox, .name = "txtMESSAGE", .container = "picBOX", .left = 1680, .top = 0,
             .width = 2400, .height = 1000, .multiLine = true},
            {.kind = Kind::CommandButton, .name = "btnFIRST", .left = 1440, .top = 4200, .width = 1200,
             .height = 375, .caption = "First", .tabIndex = 0},
            {.kind = Kind::CheckBox, .name = "chkHIDDEN", .left = 120, .top = 2760, .width = 2400, .height = 315,
             .caption = "Hidden", .visible = false},
            {.kind = Kind::CheckBox, .name = "chkON", .left = 120, .top = 3240, .width = 2400, .height = 315,
             .caption = "On"},
            {.kind = Kind::CommandButton, .name = "btnSECOND", .left = 2760, .top = 4200, .width = 1200,
             .height = 375, .caption = "Second", .tabIndex = 1},
        },
};

class FocusKeys : public test::ShownForm {
protected:
    FocusKeys() : ShownForm("frm_KEYS", kKeys) {}
};

}  // namespace

TEST_F(FocusKeys, TabGoesThroughTheControlsInDesignOrderAndShiftTabBack)
{
    const std::vector<std::string> order{"txtNAME",   "btnFIRST", "hsbOPACITY", "txtMESSAGE",
                                         "btnSECOND", "chkON",    "btnTHIRD"};
    EXPECT_EQ(focused(), order.front()) << "the window opens with its first control focused";
    std::vector<std::string> forward{focused()};
    for (size_t i = 1; i <= order.size(); ++i) {
        key(Qt::Key_Tab);
        forward.push_back(focused());
    }
    std::vector<std::string> round = order;
    round.push_back(order.front());
    EXPECT_EQ(forward, round);
    std::vector<std::string> backward{focused()};
    for (size_t i = 1; i <= order.size(); ++i) {
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        backward.push_back(focused());
    }
    std::reverse(round.begin(), round.end());
    EXPECT_EQ(backward, round);
}

TEST_F(FocusKeys, AScrollBarTakesTheFocusFromItsLabelAndMovesWithItsKeys)
{
    auto* bar = control<ScrollBar>("hsbOPACITY");
    int changes = 0;
    QObject::connect(bar, &ScrollBar::Change, [&] { ++changes; });
    const QImage before = bar->grab().toImage();

    key(Qt::Key_H, Qt::AltModifier);
    ASSERT_EQ(focused(), "hsbOPACITY");
    EXPECT_NE(bar->grab().toImage(), before) << "the bar shows no focus mark";

    struct Step {
        Qt::Key key;
        int value;
    };
    const Step steps[] = {
        {Qt::Key_Right, 20}, {Qt::Key_Right, 30}, {Qt::Key_Left, 20}, {Qt::Key_PageDown, 120},
        {Qt::Key_PageUp, 20}, {Qt::Key_End, 255}, {Qt::Key_Right, 255}, {Qt::Key_Home, 10},
    };
    for (const Step& s : steps) {
        key(s.key);
        EXPECT_EQ(bar->Value(), s.value) << QKeySequence(s.key).toString().toStdString();
    }
    EXPECT_EQ(changes, 7);
    EXPECT_EQ(focused(), "hsbOPACITY");

    // A click on the bar moves it and leaves the focus where it was.
    control("txtNAME")->setFocus();
    QTest::mouseClick(bar->focusProxy(), Qt::LeftButton, {}, QPoint(bar->width() - 5, bar->height() / 2));
    EXPECT_GT(bar->Value(), 10);
    EXPECT_EQ(focused(), "txtNAME");
}

TEST_F(FocusKeys, TabInAMultiLineBoxMovesOnAndCtrlTabTypesATab)
{
    auto* box = control<TextBox>("txtMESSAGE");
    key(Qt::Key_M, Qt::AltModifier);
    ASSERT_EQ(focused(), "txtMESSAGE");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Wake up"));
    key(Qt::Key_Tab, Qt::ControlModifier);
    key(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("now"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "btnSECOND");
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "txtMESSAGE");
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "hsbOPACITY");
    EXPECT_EQ(box->Text().toStdString(), "Wake up\t\nnow");
}

namespace {

// Two groups of option buttons, one in each container: the sizes with Medium chosen, the
// sides with none chosen and the middle one disabled.
const DesignTable kGroups{
    .window = {.caption = "Groups", .clientWidth = 6000, .clientHeight = 3600},
    .controls =
        {
            {.kind = Kind::TextBox, .name = "txtNAME", .left = 120, .top = 120, .width = 2400, .height = 315},
            {.kind = Kind::PictureBox, .name = "picSIZE", .left = 120, .top = 600, .width = 2400, .height = 1200},
            {.kind = Kind::OptionButton, .name = "optSMALL", .container = "picSIZE", .left = 0, .top = 0,
             .width = 2000, .height = 315, .caption = "Small"},
            {.kind = Kind::OptionButton, .name = "optMEDIUM", .container = "picSIZE", .left = 0, .top = 360,
             .width = 2000, .height = 315, .caption = "Medium", .value = 1},
            {.kind = Kind::OptionButton, .name = "optLARGE", .container = "picSIZE", .left = 0, .top = 720,
             .width = 2000, .height = 315, .caption = "Large"},
            {.kind = Kind::PictureBox, .name = "picSIDE", .left = 3000, .top = 600, .width = 2400, .height = 1200},
            {.kind = Kind::OptionButton, .name = "optLEFT", .container = "picSIDE", .left = 0, .top = 0,
             .width = 2000, .height = 315, .caption = "Left"},
            {.kind = Kind::OptionButton, .name = "optMIDDLE", .container = "picSIDE", .left = 0, .top = 360,
             .width = 2000, .height = 315, .caption = "Middle", .enabled = false},
            {.kind = Kind::OptionButton, .name = "optRIGHT", .container = "picSIDE", .left = 0, .top = 720,
             .width = 2000, .height = 315, .caption = "Right"},
            {.kind = Kind::CommandButton, .name = "btnOK", .left = 120, .top = 3000, .width = 1200, .height = 375,
             .caption = "OK"},
        },
};

class OptionGroups : public test::ShownForm {
protected:
    OptionGroups() : ShownForm("frm_GROUPS", kGroups) {}

    // The chosen buttons of the window, by name.
    std::string chosen()
    {
        std::string names;
        for (const char* name : {"optSMALL", "optMEDIUM", "optLARGE", "optLEFT", "optMIDDLE", "optRIGHT"})
            if (control<OptionButton>(name)->Value())
                names += std::string(names.empty() ? "" : " ") + name;
        return names;
    }
};

}  // namespace

// A group is one Tab stop, its chosen button (its first when none is chosen); the arrows
// move within the group, going round and passing a disabled button, and choose as they go.
TEST_F(OptionGroups, AGroupIsOneTabStopAndTheArrowsChooseWithinIt)
{
    int clicks = 0;
    for (const char* name : {"optSMALL", "optMEDIUM", "optLARGE"})
        QObject::connect(control(name), &Control::Click, [&] { ++clicks; });
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* focused;
        const char* chosen;
    };
    const Step steps[] = {
        {Qt::Key_Tab, {}, "optMEDIUM", "optMEDIUM"},
        {Qt::Key_Tab, {}, "optLEFT", "optMEDIUM"},
        {Qt::Key_Tab, {}, "btnOK", "optMEDIUM"},
        {Qt::Key_Tab, {}, "txtNAME", "optMEDIUM"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "btnOK", "optMEDIUM"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "optLEFT", "optMEDIUM"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "optMEDIUM", "optMEDIUM"},
        {Qt::Key_Down, {}, "optLARGE", "optLARGE"},
        {Qt::Key_Right, {}, "optSMALL", "optSMALL"},
        {Qt::Key_Up, {}, "optLARGE", "optLARGE"},
        {Qt::Key_Left, {}, "optMEDIUM", "optMEDIUM"},
        {Qt::Key_Up, {}, "optSMALL", "optSMALL"},
        {Qt::Key_Tab, {}, "optLEFT", "optSMALL"},
        {Qt::Key_Down, {}, "optRIGHT", "optSMALL optRIGHT"},
        {Qt::Key_Down, {}, "optLEFT", "optSMALL optLEFT"},
        {Qt::Key_Up, {}, "optRIGHT", "optSMALL optRIGHT"},
        {Qt::Key_Tab, {}, "btnOK", "optSMALL optRIGHT"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "optRIGHT", "optSMALL optRIGHT"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "optSMALL", "optSMALL optRIGHT"},
    };
    ASSERT_EQ(focused(), "txtNAME");
    int step = 0;
    for (const Step& s : steps) {
        key(s.key, s.modifiers);
        EXPECT_EQ(focused(), s.focused) << "step " << step;
        EXPECT_EQ(chosen(), s.chosen) << "step " << step;
        ++step;
    }
    EXPECT_EQ(clicks, 5);
}

namespace {

// Lists without entries around a text box: a list box before it, a drop-down list, an
// editable combo box and a list of pictures after it.
const DesignTable kLists{
    .window = {.caption = "Lists", .clientWidth = 6000, .clientHeight = 3600},
    .controls =
        {
            {.kind = Kind::ListBox, .name = "lstNAMES", .left = 120, .top = 600, .width = 2400, .height = 1200},
            {.kind = Kind::TextBox, .name = "txtFIND", .left = 120, .top = 120, .width = 2400, .height = 315},
            {.kind = Kind::ComboBox, .name = "cboPICK", .left = 2760, .top = 120, .width = 2400, .height = 315,
             .style = 2},
            {.kind = Kind::ComboBox, .name = "cboTYPE", .left = 2760, .top = 600, .width = 2400, .height = 315},
            {.kind = Kind::Custom, .name = "lvwICONS", .left = 2760, .top = 1080, .width = 2400, .height = 1200,
             .create = ListView::create},
        },
};

class EmptyLists : public test::ShownForm {
protected:
    EmptyLists() : ShownForm("frm_LISTS", kLists) {}

    // The stops Tab meets going round from the focused control.
    std::vector<std::string> round()
    {
        std::vector<std::string> stops{focused()};
        for (int i = 0; i < 8; ++i) {
            key(Qt::Key_Tab);
            if (focused() == stops.front())
                break;
            stops.push_back(focused());
        }
        return stops;
    }
};

}  // namespace

// A list or drop-down list without entries has nothing for keys to move through or choose:
// no stop, and the window opens past it. Once it has an entry it is a stop again. An
// editable combo box takes typing even while its list is empty.
TEST_F(EmptyLists, AListWithoutEntriesIsNoStopUntilItHasOne)
{
    EXPECT_EQ(round(), (std::vector<std::string>{"txtFIND", "cboTYPE"}));
    control<ListBox>("lstNAMES")->AddItem(QStringLiteral("Ann"));
    control<ComboBox>("cboPICK")->AddItem(QStringLiteral("Red"));
    QImage sun(16, 16, QImage::Format_RGB32);
    sun.fill(Qt::yellow);
    control<ListView>("lvwICONS")->ListItemAdd(QStringLiteral("sun"), QStringLiteral("Sun"), sun);
    control("txtFIND")->setFocus();
    EXPECT_EQ(round(), (std::vector<std::string>{"txtFIND", "cboPICK", "cboTYPE", "lvwICONS", "lstNAMES"}));
}

namespace {

// A caption that acts as a button beside the window's default button, and a panel taller
// than its view that a scroll bar moves, holding a box at its top and one far below.
const DesignTable kReach{
    .window = {.caption = "Reach", .clientWidth = 6000, .clientHeight = 3000, .defaultControl = "btnOK"},
    .controls =
        {
            {.kind = Kind::Label, .name = "lblGO", .left = 120, .top = 120, .width = 900, .height = 285,
             .caption = " Start ", .backStyle = 0, .tabStop = true},
            {.kind = Kind::PictureBox, .name = "picVIEW", .left = 120, .top = 600, .width = 3000, .height = 1200,
             .borderStyle = 0},
            {.kind = Kind::PictureBox, .name = "picPANEL", .container = "picVIEW", .width = 2700, .height = 3600,
             .borderStyle = 0},
            {.kind = Kind::TextBox, .name = "txtTOP", .container = "picPANEL", .left = 120, .top = 120, .width = 2400,
             .height = 315},
            {.kind = Kind::CommandButton, .name = "btnLOW", .container = "picPANEL", .left = 120, .top = 3000,
             .width = 1200, .height = 375, .caption = "Low"},
            {.kind = Kind::ScrollBar, .name = "vsbVIEW", .container = "picVIEW", .left = 2760, .top = 0,
             .width = 240, .height = 1200, .max = 2400, .horizontal = false},
            {.kind = Kind::CommandButton, .name = "btnOK", .left = 4560, .top = 2400, .width = 1200, .height = 375,
             .caption = "OK"},
        },
};

class Reach : public test::ShownForm {
protected:
    Reach() : ShownForm("frm_REACH", kReach) {}
    void SetUp() override
    {
        ShownForm::SetUp();
        // The window moves its panel by the bar, as a tool tray does.
        PanelsScrolledBy(control<ScrollBar>("vsbVIEW"));
        QObject::connect(control<ScrollBar>("vsbVIEW"), &ScrollBar::Change, m_form.get(),
                         [this] { control("picPANEL")->setTop(-control<ScrollBar>("vsbVIEW")->Value()); });
    }
    // Whether the control shows whole in the window.
    bool inSight(const char* name)
    {
        const QWidget* c = control(name);
        return ShownPart(c) == c->rect();
    }
};

}  // namespace

// A caption that acts as a button is a stop that shows the focus mark; Space and Enter
// press it (Enter does not reach the window's default button then); a click on it leaves
// the focus where it was.
TEST_F(Reach, ACaptionActingAsAButtonIsAStopPressedBySpaceAndEnter)
{
    auto* go = control<Label>("lblGO");
    int goes = 0, oks = 0;
    QObject::connect(go, &Label::Click, [&] { ++goes; });
    QObject::connect(control("btnOK"), &Control::Click, [&] { ++oks; });
    ASSERT_EQ(focused(), "lblGO") << "the window opens with its first stop focused";
    const QImage marked = go->grab().toImage();
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    EXPECT_EQ(goes, 2);
    EXPECT_EQ(oks, 0);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "txtTOP");
    EXPECT_NE(go->grab().toImage(), marked) << "the caption shows no focus mark";
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_EQ(goes, 3);
    EXPECT_EQ(focused(), "txtTOP");
}

// Tab reaches a control of a scrolled panel that lies out of sight, and the panel scrolls
// to show it; Shift+Tab back to the top box scrolls back.
TEST_F(Reach, TabReachesAControlOutOfSightAndThePanelScrollsToShowIt)
{
    control("txtTOP")->setFocus();
    ASSERT_FALSE(inSight("btnLOW"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "btnLOW");
    EXPECT_TRUE(inSight("btnLOW"));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "txtTOP");
    EXPECT_TRUE(inSight("txtTOP"));
}

// A window that holds its input for a while (a sound it plays) has the focus back where it
// was, with its mark.
TEST_F(Reach, TheFocusComesBackAfterTheWindowHeldItsInput)
{
    control("txtTOP")->setFocus();
    InputHold(m_form.get(), true);
    EXPECT_NE(focused(), "txtTOP");
    InputHold(m_form.get(), false);
    EXPECT_EQ(focused(), "txtTOP");
}
