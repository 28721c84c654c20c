/*
 * Checks the close button's pictures pixel by pixel against a white cross on each look's red. It
 * then drives a uctl_BTN on a shown host with synthetic mouse events, checking that its look
 * follows hover, press, release and enabling, and that Click comes only on release.
 */
#include "controls/uctl_BTN.h"
#include "theme/ColorBlend.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

using namespace tess;

TEST(uctl_BTN, PicturesAreRedWithTheWhiteCross)
{
    // Row by row, the columns of the cross.
    const std::set<std::pair<int, int>> cross = [] {
        std::set<std::pair<int, int>> pixels;
        // Each triple is {row, first column, last column}, with both ends included; {6, 20, 23}
        // puts columns 20 to 23 of row 6 into the set as (x, y) pairs.
        const int runs[][3] = {{4, 18, 19}, {4, 24, 25}, {5, 19, 20}, {5, 23, 24}, {6, 20, 23}, {7, 21, 22},
                               {8, 20, 23}, {9, 19, 20}, {9, 23, 24}, {10, 18, 19}, {10, 24, 25}};
        for (const auto& r : runs)
            for (int x = r[1]; x <= r[2]; ++x)
                pixels.insert({x, r[0]});
        return pixels;
    }();
    struct Case { CloseButtonLook look; qint32 red; };
    const Case cases[] = {{CloseButtonLook::Normal, ColorRgb(224, 67, 67)},
                          {CloseButtonLook::Hover, ColorRgb(199, 80, 80)},
                          {CloseButtonLook::Pressed, ColorRgb(153, 61, 61)}};
    for (const Case& c : cases) {
        const QImage picture = CloseButtonPicture(c.look);
        ASSERT_EQ(picture.size(), QSize(44, 17));
        int wrong = 0;
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 44; ++x)
                wrong += ColorFromPixel(picture.pixel(x, y)) != (cross.count({x, y}) ? ColorRgb(255, 255, 255) : c.red);
        EXPECT_EQ(wrong, 0) << int(c.look);
    }
}

TEST(uctl_BTN, PointerAndButtonsChangeTheLookAndAClickIsReportedOnce)
{
    QWidget host;
    host.resize(200, 100);
    auto* button = new uctl_BTN(&host);
    // At 15 twips a pixel, the 43 kept columns give 645 and the 17 rows give 255, although Move
    // asked for 2000 by 1000.
    button->Move(1500, 300, 2000, 1000);
    // It keeps the size of its picture less one pixel column.
    EXPECT_EQ(button->Width(), 645);
    EXPECT_EQ(button->Height(), 255);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QSignalSpy clicks(button, &Control::Click);

    QTest::mouseMove(button, {10, 8});
    EXPECT_EQ(button->look(), CloseButtonLook::Hover);
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    QTest::mousePress(button, Qt::LeftButton, {}, {10, 8});
    EXPECT_EQ(button->look(), CloseButtonLook::Pressed);
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseRelease(button, Qt::LeftButton, {}, {10, 8});
    EXPECT_EQ(button->look(), CloseButtonLook::Hover);
    EXPECT_EQ(clicks.count(), 1);
    // The button's top is at 20 pixels (300 twips) and it is 17 pixels high, so (5, 90) on the
    // host is outside it and counts as the pointer leaving.
    QTest::mouseMove(&host, {5, 90});
    EXPECT_EQ(button->look(), CloseButtonLook::Normal);

    // Disabled, it shows the pressed picture and takes no clicks.
    button->setEnabled(false);
    EXPECT_EQ(button->look(), CloseButtonLook::Pressed);
    QTest::mouseClick(button, Qt::LeftButton, {}, {10, 8});
    QTest::mouseMove(&host, {5, 90});
    EXPECT_EQ(button->look(), CloseButtonLook::Pressed);
    EXPECT_EQ(clicks.count(), 1);
    button->setEnabled(true);
    // Re-enabled with the pointer outside, it returns to Normal rather than Hover.
    EXPECT_EQ(button->look(), CloseButtonLook::Normal);
}
