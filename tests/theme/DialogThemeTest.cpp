/*
 * Checks DialogThemeApply on test forms: it recolours a dialog's title label, side shape, tab
 * strip and close button from ThemeSettings, and returns the dialog panel colour as a decimal
 * string. It does so also for forms lacking those controls and for a null form. Before each test
 * the fixture resets ThemeSettings to the defaults with a known PanelColor. Afterwards it unloads
 * every loaded form and clears ThemeSettings, so no test sees another's forms or settings.
 */
#include "theme/DialogTheme.h"

#include "ThemeTestForms.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSettings.h"

#include <gtest/gtest.h>

using namespace tess;

namespace {

class DialogThemeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ThemeSettings = ThemeSettingsDefaults();
        // A distinct panel colour, which the title label's fore colour is compared against below.
        ThemeSettings.PanelColor = 0x405060;
    }
    void TearDown() override
    {
        // Forms shown in one test would otherwise still be loaded in the next.
        for (Form* f : Form::loadedForms())
            f->Unload();
        ThemeSettings = {};
    }
};

}  // namespace

TEST_F(DialogThemeTest, DecoratesTheDialogAndReturnsThePanelColour)
{
    Form* dialog = form<frm_DIALOG>();
    dialog->Show();
    const QString panel = DialogThemeApply(dialog);
    EXPECT_EQ(panel, QString::number(DialogPanelColor()));
    // A second apply returns the same string, and the refresh counts of 2 below reflect both
    // calls.
    EXPECT_EQ(DialogThemeApply(dialog), panel);

    const qint32 side = DialogSideColor(ThemeSettings);
    EXPECT_EQ(dialog->control<Label>("lttTITLE")->ForeColor(), 0x405060);
    EXPECT_EQ(dialog->control<Shape>("shpSIDE")->BackColor(), side);
    auto* strip = dialog->control<TabStripStandIn>("pagSETTINGS");
    EXPECT_EQ(strip->ColorForm(), side);
    EXPECT_EQ(strip->refreshes, 2);
    auto* close = dialog->control<CloseButtonStandIn>("picCLOSE");
    EXPECT_EQ(close->refreshes, 2);
    EXPECT_EQ(close->Left(), 4500 - 300 - 150);
    EXPECT_EQ(close->Top(), 0);
}

TEST_F(DialogThemeTest, DialogsLackingControlsAreDecoratedWithoutThem)
{
    Form* empty = form<frm_EMPTY>();
    EXPECT_EQ(DialogThemeApply(empty), QString::number(DialogPanelColor()));

    // A tab strip without the colour property still gets its Refresh, and no property of
    // that name is made up on it.
    Form* odd = form<frm_ODDDIALOG>();
    DialogThemeApply(odd);
    auto* strip = odd->control<OddTabStrip>("pagSETTINGS");
    EXPECT_EQ(strip->refreshes, 1);
    EXPECT_FALSE(strip->property("ColorForm").isValid());

    // A null form is accepted and still yields the panel colour string.
    EXPECT_EQ(DialogThemeApply(nullptr), QString::number(DialogPanelColor()));
}
