#include "controls/uctl_PAG.h"
#include "forms/DesignTable.h"
#include "platform/SystemColors.h"
#include "theme/ColorBlend.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace tess;

namespace {

constexpr qint32 kForm = ColorRgb(90, 110, 170);
constexpr qint32 kPage = ColorRgb(236, 238, 210);
constexpr qint32 kWindow = SystemColors::constant(SystemColors::Window);

// A strip of 6000 x 3000 twips (400 x 200 pixels) on a shown host, as a design table
// builds it, with what it raised written down in order.
struct Strip {
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    uctl_PAG* strip = new uctl_PAG(host.get());
    QStringList events;

    explicit Strip(const QString& tabs, int savedTab = 1)
    {
        host->resize(420, 220);
        strip->applyDesign({.kind = Kind::Custom, .name = "pagSETTINGS", .width = 6000, .height = 3000,
                            .caption = tabs, .backColor = kForm, .value = savedTab});
        strip->setColorTabPage(kPage);
        QObject::connect(strip, &uctl_PAG::Click, [this](const QString& c) { events << "Click " + c; });
        QObject::connect(strip, &uctl_PAG::Show, [this] { events << "Show"; });
        QObject::connect(strip, &uctl_PAG::DoubleClick, [this] { events << "DoubleClick"; });
        QObject::connect(strip, &uctl_PAG::MouseDown, [this](int b, int, double, double, const QString& c) {
            events << QStringLiteral("MouseDown %1 %2").arg(b).arg(c);
        });
        QObject::connect(strip, &Control::MouseUp, [this](int b, int, double, double) {
            events << QStringLiteral("MouseUp %1").arg(b);
        });
        host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }

    // A point of tab n's middle piece left of its caption, `y` pixels from the top.
    QPoint inTab(int n, int y = 5) const
    {
        const QRectF middle = strip->tabGeometry().tabs[size_t(n - 1)].middle;
        return QPoint(int(middle.left() / 15) + 3, y);
    }
    QPoint onPage() const { return QPoint(200, 150); }

    QColor pixel(QPoint p) const { return strip->grab().toImage().pixelColor(p); }
    QStringList take() { return std::exchange(events, {}); }
};

// Channels within a few steps: a gradient's top row lies at, or next to, its top colour.
::testing::AssertionResult near(const QColor& actual, qint32 expected, int tolerance = 6)
{
    const QColor want = SystemColors::toQColor(expected);
    if (std::abs(actual.red() - want.red()) <= tolerance && std::abs(actual.green() - want.green()) <= tolerance
        && std::abs(actual.blue() - want.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name().toStdString() << " is not near " << want.name().toStdString();
}

const qint32 kUnselectedTop = ColorBlend(kForm, kWindow, 162);
const qint32 kHoverTop = ColorBlend(kForm, kWindow, 62);
const qint32 kSelectedTop = ColorBlend(kPage, kWindow, 199);
const qint32 kFrameOutline = ColorBlend(ColorBlend(2565927, kPage, 130), kForm, 62);

}  // namespace

TEST(uctl_PAG, EveryItemOfTheListIsDrawnAsATabInItsState)
{
    Strip s("A, ,B,");
    ASSERT_EQ(s.strip->TabCount(), 4);
    const QImage picture = s.strip->grab().toImage();
    for (int n = 1; n <= 4; ++n) {
        // The top row carries the shade; the selected tab alone reaches over the page
        // frame's top line (row 22), which the others end above.
        EXPECT_TRUE(near(picture.pixelColor(s.inTab(n, 0)), n == 1 ? kSelectedTop : kUnselectedTop)) << n;
        const QColor row22 = picture.pixelColor(s.inTab(n, 22));
        if (n == 1)
            EXPECT_FALSE(near(row22, kFrameOutline, 0)) << n;
        else
            EXPECT_TRUE(near(row22, kFrameOutline, 0)) << n;
        // Its caption is printed in the window-text colour.
        const QRectF middle = s.strip->tabGeometry().tabs[size_t(n - 1)].middle;
        const QRect captionArea(int(middle.left() / 15) + 11, 0, int(middle.width() / 15) - 14, 22);
        int ink = 0;
        for (int y = captionArea.top(); y <= captionArea.bottom(); ++y)
            for (int x = captionArea.left(); x <= captionArea.right(); ++x)
                ink += picture.pixelColor(x, y).lightness() < 60;
        EXPECT_GT(ink, 5) << n;
    }
    // An empty list leaves only the surround and the page.
    s.strip->setActiveTabs("");
    EXPECT_EQ(s.strip->TabCount(), 0);
    EXPECT_TRUE(near(s.pixel({100, 5}), kForm, 0));
}

TEST(uctl_PAG, KeysMoveTheSelectionAndWrapWithoutShow)
{
    Strip s("A, ,B,");
    s.strip->setFocus();
    struct Step { Qt::Key key; Qt::KeyboardModifiers modifiers; int active; const char* event; };
    const Step steps[] = {
        {Qt::Key_Left, Qt::NoModifier, 4, "Click Tab 4"},
        {Qt::Key_Right, Qt::NoModifier, 1, "Click A"},
        {Qt::Key_Right, Qt::ShiftModifier, 2, "Click Tab 2"},
        {Qt::Key_Tab, Qt::ControlModifier, 3, "Click B"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2, "Click Tab 2"},
    };
    for (const Step& step : steps) {
        QTest::keyClick(s.strip, step.key, step.modifiers);
        EXPECT_EQ(s.strip->ActiveTab(), step.active) << step.event;
        EXPECT_EQ(s.take(), QStringList{step.event});
    }
    QTest::keyClick(s.strip, Qt::Key_Down);
    EXPECT_EQ(s.strip->ActiveTab(), 2);
    EXPECT_TRUE(s.take().isEmpty());

    // One tab: the arrow keeps it and tells so again.
    Strip one("Only");
    one.strip->setFocus();
    QTest::keyClick(one.strip, Qt::Key_Right);
    EXPECT_EQ(one.strip->ActiveTab(), 1);
    EXPECT_EQ(one.take(), QStringList{"Click Only"});
}

// A strip takes the focus only with a choice to offer: with one tab or none, Tab passes it
// and a click on it (a drag of the dialog by it) leaves the focus where the user was
// typing; with two or more, a click focuses it. Tabs added or a new caption list count.
TEST(uctl_PAG, TakesTheFocusOnlyWithTwoTabsOrMore)
{
    struct Case {
        const char* tabs;
        const char* added;     // AddTab, when not null
        const char* listed;    // then ActiveTabs, when not null
        bool takes;
    };
    const Case cases[] = {
        {"Only", nullptr, nullptr, false},
        {"", nullptr, nullptr, false},
        {"General,Colours", nullptr, nullptr, true},
        {"Only", "More", nullptr, true},
        {"General,Colours", nullptr, "Only", false},
    };
    for (const Case& c : cases) {
        Strip s(QString::fromLatin1(c.tabs));
        if (c.added)
            s.strip->AddTab(QString::fromLatin1(c.added));
        if (c.listed)
            s.strip->setActiveTabs(QString::fromLatin1(c.listed));
        auto* typing = new QLineEdit(s.host.get());
        typing->setGeometry(0, 200, 100, 20);
        typing->show();
        s.host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(s.host.get()));
        typing->setFocus();
        QTest::mouseClick(s.strip, Qt::LeftButton, {}, s.onPage());
        EXPECT_EQ(QApplication::focusWidget() == s.strip, c.takes) << c.tabs;
        EXPECT_EQ(bool(s.strip->focusPolicy() & Qt::TabFocus), c.takes) << c.tabs;
    }
}

TEST(uctl_PAG, TheMouseChoosesTabsAndReportsInOrder)
{
    Strip s("General,Colours,Fonts");
    QTest::mouseClick(s.strip, Qt::LeftButton, {}, s.inTab(2));
    EXPECT_EQ(s.strip->ActiveTab(), 2);
    EXPECT_EQ(s.take(), (QStringList{"Click Colours", "Show", "MouseDown 1 Colours", "MouseUp 1"}));

    // The selected tab again: no choice to report.
    QTest::mouseClick(s.strip, Qt::LeftButton, {}, s.inTab(2));
    EXPECT_EQ(s.take(), (QStringList{"MouseDown 1 Colours", "MouseUp 1"}));

    // The right button on a tab chooses nothing and reports no press.
    QTest::mouseClick(s.strip, Qt::RightButton, {}, s.inTab(3));
    EXPECT_EQ(s.strip->ActiveTab(), 2);
    EXPECT_EQ(s.take(), QStringList{"MouseUp 2"});

    // Any press on the page reports button 1 with the selected caption.
    QTest::mouseClick(s.strip, Qt::RightButton, {}, s.onPage());
    EXPECT_EQ(s.take(), (QStringList{"MouseDown 1 Colours", "MouseUp 2"}));

    // A double click as the window system delivers it: a click, the second press, its release.
    QTest::mouseClick(s.strip, Qt::LeftButton, {}, s.inTab(1));
    QTest::mouseDClick(s.strip, Qt::LeftButton, {}, s.inTab(1));
    QTest::mouseRelease(s.strip, Qt::LeftButton, {}, s.inTab(1));
    EXPECT_EQ(s.strip->ActiveTab(), 1);
    EXPECT_EQ(s.take(), (QStringList{"Click General", "Show", "MouseDown 1 General", "MouseUp 1", "DoubleClick",
                                     "MouseUp 1"}));
}

TEST(uctl_PAG, HoverLightensAnUnselectedTabUntilThePointerLeavesIt)
{
    Strip s("General,Colours");
    QTest::mouseMove(s.strip, s.inTab(2));
    EXPECT_TRUE(near(s.pixel(s.inTab(2, 0)), kHoverTop));
    QTest::mouseMove(s.strip, s.onPage());
    EXPECT_TRUE(near(s.pixel(s.inTab(2, 0)), kUnselectedTop));
    // The selected tab never shows the hover shade.
    QTest::mouseMove(s.strip, s.inTab(1));
    EXPECT_TRUE(near(s.pixel(s.inTab(1, 0)), kSelectedTop));
}

TEST(uctl_PAG, ANewCaptionListSelectsTheRememberedTab)
{
    // A loaded strip selects its saved tab; 0 selects none.
    EXPECT_EQ(Strip("A,B,C", 2).strip->ActiveTab(), 2);
    Strip none("A,B,C", 0);
    EXPECT_EQ(none.strip->ActiveTab(), 0);
    EXPECT_TRUE(near(none.pixel(none.inTab(1, 0)), kUnselectedTop));

    Strip s("A,B,C");
    s.strip->setActiveTab(3);
    EXPECT_EQ(s.strip->ActiveTab(), 3);  // reading it remembers it
    s.strip->setActiveTabs("W,X,Y,Z");
    EXPECT_EQ(s.strip->ActiveTab(), 3);
    EXPECT_TRUE(s.take().isEmpty());
}

TEST(uctl_PAG, ASurroundOfZeroBecomesTheButtonFace)
{
    Strip s("A");
    s.strip->setColorForm(0);
    EXPECT_EQ(s.strip->ColorForm(), SystemColors::constant(SystemColors::ButtonFace));
    EXPECT_TRUE(near(s.pixel({390, 5}), SystemColors::constant(SystemColors::ButtonFace), 0));
}
