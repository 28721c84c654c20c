#pragma once

// Checks every widget window passes, shared by the widget folders' test programs: the
// frame a widget carries, its size, its theme, its activation, and its opening and closing
// through the dashboard with the open mark it clears and the placement it saves.

#include "core/ProgramValues.h"
#include "core/SettingsStore.h"
#include "dashboard/WidgetTable.h"
#include "dashboard/mdb_IDX.h"
#include "platform/Twips.h"
#include "support/RealInput.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSettings.h"
#include "theme/WidgetForm.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace tess::test {

struct WidgetExpectation {
    const char* window;
    int index;
    WidgetSize size;
    bool edgeLines;
};

inline WidgetForm* widgetWindow(const WidgetExpectation& e)
{
    return qobject_cast<WidgetForm*>(Form::byName(QString::fromLatin1(e.window)));
}

inline QString placementValue(const QString& window, const QString& name)
{
    return RegistryValueGet(Hive::CurrentUser, RegistryBaseKey() + window + QStringLiteral("\\Window"), name,
                            QStringLiteral("(none)"));
}

// Every loaded window unloaded (a widget's unload loads the dashboard again for its mark).
inline void unloadEverything()
{
    for (int round = 0; round < 3 && !Form::loadedForms().isEmpty(); ++round)
        for (Form* f : Form::loadedForms())
            f->Unload();
}

// The window carries the frame and is registered under its name with its widget index.
inline void expectWidgetFrame(const WidgetExpectation& e)
{
    SCOPED_TRACE(e.window);
    WidgetForm* widget = widgetWindow(e);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->WidgetIndex(), e.index);
    EXPECT_EQ(WidgetTable()[size_t(e.index)].window, widget->Name());
    EXPECT_EQ(widget->DefaultSize().width, e.size.width);
    EXPECT_EQ(widget->DefaultSize().height, e.size.height);
    widget->Load();
    // In whole pixels.
    EXPECT_EQ(widget->QWidget::width(), Twips::toPixelsX(e.size.width));
    EXPECT_EQ(widget->QWidget::height(), Twips::toPixelsY(e.size.height));
    EXPECT_NE(widget->findControl<PictureBox>("pfrBAR"), nullptr);
    EXPECT_NE(widget->findControl<PictureBox>("pfrPANEL"), nullptr);
    Label* grip = widget->findControl<Label>("lblSTRETCH");
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(grip->Caption(), "p");
    EXPECT_EQ(grip->FontName(), "Marlett");
    EXPECT_EQ(widget->findControl<Line>("lneLIGHT") != nullptr, e.edgeLines);
    EXPECT_EQ(widget->findControl<Line>("lneSHAD") != nullptr, e.edgeLines);
    EXPECT_GE(widget->metaObject()->indexOfMethod("ThemeElementsUpdate()"), 0);
    widget->Unload();
}

// Shown, the widget is painted in the theme and takes the theme's opacity; activated, it
// records its name.
inline void expectThemedAndActivated(const WidgetExpectation& e)
{
    SCOPED_TRACE(e.window);
    ThemeSettings = ThemeSettingsDefaults();
    ThemeSettings.MainOpacity = 200;
    WidgetForm* widget = widgetWindow(e);
    // Where the window system leaves the activation of a window shown again to the
    // program (offscreen), another window takes it first.
    QWidget other;
    other.show();
    other.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other, 10000));
    widget->Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(widget, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ActiveWidgetName == widget->Name(); }, 10000));
    EXPECT_EQ(ActiveWidgetName, widget->Name());

    EXPECT_EQ(qRound(widget->windowOpacity() * 255), 200);
    EXPECT_EQ(widget->BackColor(), ThemeSettings.MainColor);
    // The bar runs down from the theme colour at its top (bar angle 270).
    PictureBox* bar = widget->control<PictureBox>("pfrBAR");
    EXPECT_EQ(bar->image().pixel(bar->width() / 2, 0), QColor(20, 106, 211).rgb());
    widget->Unload();
    ThemeSettings = {};
}

// Opened and closed through the dashboard: its own unload clears its mark and saves its
// placement with size.
inline void expectOpenedAndClosedByTheDashboard(const WidgetExpectation& e)
{
    SCOPED_TRACE(e.window);
    mdb_IDX* dashboard = form<mdb_IDX>();
    Menu* mark = dashboard->control<Menu>("mnuWIDGETS", e.index);
    WidgetForm* widget = widgetWindow(e);
    // The user picks the widget's row, then presses the buttons.
    dashboard->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dashboard));
    clickOn(dashboard->control("picAPP", e.index));
    ASSERT_EQ(dashboard->IndxSel(), e.index);
    clickOn(dashboard->control("btnOPENW"));
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(mark->Checked());
    // A size above every widget's least size in the test's plain theme.
    widget->Move(1200, 900, 9000, 5400);

    ASSERT_TRUE(widget->Unload());
    EXPECT_FALSE(mark->Checked());
    EXPECT_EQ(placementValue(widget->Name(), "Window State"), "0");
    EXPECT_EQ(placementValue(widget->Name(), "Left"), "1200");
    EXPECT_EQ(placementValue(widget->Name(), "Width"), "9000");
    EXPECT_EQ(placementValue(widget->Name(), "Height"), "5400");

    // Opened again, it comes back where it was.
    clickOn(dashboard->control("btnOPENW"));
    EXPECT_EQ(widget->Left(), 1200);
    EXPECT_EQ(widget->Top(), 900);
    EXPECT_EQ(widget->Width(), 9000);
    EXPECT_EQ(widget->Height(), 5400);
    clickOn(dashboard->control("btnCLOSEW"));
    EXPECT_FALSE(widget->isLoaded());
    EXPECT_FALSE(mark->Checked());
}

}  // namespace tess::test
