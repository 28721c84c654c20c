#include "WidgetStandIns.h"

#include "dashboard/DashboardLayout.h"
#include "dashboard/WidgetTable.h"
#include "dashboard/mdb_IDX.h"
#include "dashboard/mdb_STR.h"
#include "support/RealInput.h"
#include "platform/SystemColors.h"
#include "theme/ThemeSettings.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tess;

namespace {

mdb_IDX* dashboard() { return form<mdb_IDX>(); }
Control* ctl(const char* name, int index = -1) { return dashboard()->control(name, index); }
QString caption(const char* name) { return dashboard()->control<Label>(name)->Caption(); }

// The user chooses widget i in the Widgets menu.
void chooseWidget(int i) { dashboard()->control<Menu>("mnuWIDGETS", i)->action()->trigger(); }

// A click on row i of the side list.
void clickRow(int i) { tess::test::clickOn(ctl("picAPP", i)); }

void mouseMove(QWidget* target)
{
    const QPoint pos(4, 4);
    QMouseEvent event(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class SideList : public ::testing::Test {
protected:
    void SetUp() override
    {
        WidgetStandIn::registerAll();
        ThemeSettings = ThemeSettingsDefaults();
        colors = DashboardColorsGet(ThemeSettings);
        dashboard()->Load();
        sideBack = ctl("pfrSIDE")->BackColor();
    }
    void TearDown() override
    {
        FormRegistry::destroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ThemeSettings = {};
    }

    // The row looks: `selected` has the selected look, `hovered` the hover look, every
    // other row the plain one.
    void expectRows(int selected, int hovered = -1)
    {
        for (int row = 0; row <= kHomeRow; ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            const qint32 back = ctl("picAPP", row)->BackColor();
            EXPECT_EQ(back, row == selected ? colors.rowSelectedBack : row == hovered ? colors.rowHoverBack : sideBack);
        }
    }

    DashboardColors colors;
    qint32 sideBack = 0;
};

}  // namespace

TEST_F(SideList, SelectingARowFillsTheInformationPane)
{
    struct Case {
        int row;
        QString name;       // lttAPP
        QString headline;   // lblTITLED
        bool widgetSetup, alarmSetup, home;
    };
    const WidgetInfo& notes = WidgetTable()[3];
    const WidgetInfo& calc = WidgetTable()[1];
    const Case cases[] = {
        {3, "Notes", notes.headline, true, false, false},
        {0, "Alarm Clock", WidgetTable()[0].headline, true, true, false},
        {1, "Calculator", calc.headline, false, false, false},
        // Home: its own pane; the information pane keeps its texts.
        {8, "Home", calc.headline, false, false, true},
        // No row (no start choice yet): the information pane as it was, no setup buttons.
        {-1, "Home", calc.headline, false, false, false},
    };
    dashboard()->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        // No row is the program's own choice at a start without a start choice; no click
        // gives it.
        if (c.row < 0)
            dashboard()->picAPP_Click(c.row);
        else
            clickRow(c.row);
        EXPECT_EQ(dashboard()->IndxSel(), c.row);
        expectRows(c.row);
        for (int row = 0; row <= kHomeRow; ++row) {
            Control* rowCaption = ctl("lblWIDGET", row);
            EXPECT_EQ(rowCaption->ForeColor(), row == c.row ? colors.rowSelectedText : colors.rowPlainText);
            EXPECT_DOUBLE_EQ(rowCaption->Top(),
                             DashboardDesign::RowTop[size_t(row)] + DashboardRowCaptionTop(rowCaption->Height()));
        }
        EXPECT_EQ(caption("lttAPP"), c.name);
        EXPECT_EQ(caption("lblTITLED"), c.headline);
        EXPECT_EQ(ctl("btnWIDGETSETUP")->Visible(), c.widgetSetup);
        EXPECT_EQ(ctl("btnBONUSSETUP")->Visible(), c.alarmSetup);
        EXPECT_EQ(ctl("pfrHOME")->Visible(), c.home);
        EXPECT_EQ(ctl("pfrHEADER")->Visible(), !c.home);
        EXPECT_EQ(ctl("pfrSTATS")->Visible(), !c.home);
    }
    EXPECT_EQ(caption("lblNOTES"), calc.notes);
    EXPECT_EQ(dashboard()->control<Image>("imgICON")->Picture().toImage(),
              form<mdb_STR>()->control<Image>("imgAPPS", 1)->Picture().toImage());
}

TEST_F(SideList, OpenAndCloseFollowTheMarkOfTheSelectedWidget)
{
    const auto buttons = [] { return std::pair{ctl("btnOPENW")->Enabled(), ctl("btnCLOSEW")->Enabled()}; };
    dashboard()->Show();
    chooseWidget(2);
    EXPECT_EQ(buttons(), std::pair(false, true));
    clickRow(5);
    EXPECT_EQ(buttons(), std::pair(true, false));
    clickRow(2);
    EXPECT_EQ(buttons(), std::pair(false, true));
    // Rows without a widget leave the buttons as they are.
    clickRow(8);
    EXPECT_EQ(buttons(), std::pair(false, true));
    dashboard()->picAPP_Click(-1);   // the program's own choice, as above
    EXPECT_EQ(buttons(), std::pair(false, true));
}

TEST_F(SideList, RowsLightUpUnderThePointerAndGoPlainWhenItLeaves)
{
    // Selected as a click does (shown above); the hidden list takes no pointer of its own.
    dashboard()->picAPP_Click(0);
    mouseMove(ctl("picAPP", 2));
    expectRows(0, 2);
    mouseMove(ctl("picAPP", 0));   // the selected row keeps its look
    expectRows(0);
    mouseMove(ctl("picAPP", 3));
    expectRows(0, 3);
    mouseMove(ctl("pfrSIDE"));     // the empty part of the list
    expectRows(0);

    // The leave check keeps the light while the pointer is over the list...
    auto* check = dashboard()->control<Timer>("tmrCHECKSIDE");
    mouseMove(ctl("picAPP", 4));
    EXPECT_TRUE(check->Enabled());
    QCursor::setPos(ctl("pfrSIDE")->mapToGlobal(QPoint(10, 10)));
    QSignalSpy checks(check, &Timer::Tick);
    ASSERT_TRUE(QTest::qWaitFor([&] { return checks.size() >= 2; }, 10000));
    expectRows(0, 4);
    // ...and takes it away once the pointer is elsewhere.
    QCursor::setPos(ctl("pfrSIDE")->mapToGlobal(QPoint(-400, -400)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ctl("picAPP", 4)->BackColor() == sideBack; }, 10000));
    expectRows(0);
    EXPECT_FALSE(check->Enabled());  // at rest until the next hover
}

TEST_F(SideList, ADoubleClickOnHomeOnlySelectsIt)
{
    dashboard()->Show();
    tess::test::doubleClickOn(ctl("picAPP", 8), QPoint(3, 3));
    EXPECT_EQ(dashboard()->IndxSel(), 8);
    EXPECT_TRUE(ctl("pfrHOME")->Visible());
    EXPECT_TRUE(WidgetStandIn::log().isEmpty());
}

// An open widget's mark stands beside its row's caption: the middles of the mark's and of
// the caption's drawn rows (capitals included, so a little above the small letters'
// middle) lie within two pixels of each other, on the selected row and on a plain one.
TEST_F(SideList, OpenMarksStandLevelWithTheirCaptions)
{
    dashboard()->Show();
    chooseWidget(2);
    chooseWidget(5);
    clickRow(2);
    QCoreApplication::processEvents();
    const QImage side = ctl("pfrSIDE")->grab().toImage();
    // The middle of the rows of `area` (pixels of the side list) that hold a pixel other
    // than the row's back colour.
    const auto middle = [&](QRect area, QColor back) {
        int first = -1, last = -1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (side.pixelColor(x, y) != back) {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
        EXPECT_GE(first, 0);
        return (first + last) / 2.0;
    };
    for (int row : {2, 5}) {
        SCOPED_TRACE(row);
        const QRect box = ctl("picAPP", row)->geometry();
        const QColor back = side.pixelColor(box.left() + 1, box.top() + 1);
        Control* mark = ctl("imgSEL", row);
        ASSERT_TRUE(mark->isVisible());
        const QRect markArea(mark->x(), box.top(), 16, box.height());
        Control* caption = ctl("lblWIDGET", row);
        const QRect captionArea(caption->x(), box.top(), 60, box.height());
        EXPECT_NEAR(middle(markArea, back), middle(captionArea, back), 2.0);
    }
}
