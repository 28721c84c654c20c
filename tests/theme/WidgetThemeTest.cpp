/*
 * Tests WidgetThemeApply on a shown frm_THEMED. It checks the bar and body gradients drawn pixel
 * for pixel into the picture boxes' images, and the back colours, edge colours, grip colour and
 * opacity taken from ThemeSettings. It also checks the on-top flag read from the stored option, no
 * repaint when nothing changed, and gradients restored over anything drawn on them. Further tests
 * cover layout after a resize, windows lacking frame controls, and the bar's double click toggling
 * normal and maximised. OnTopOptionRead's parsing is tested on its own, and PaintCounter counts
 * repaints through an application-wide event filter.
 */
#include "theme/WidgetTheme.h"

#include "ThemeTestForms.h"
#include "core/SettingsStore.h"
#include "core/WindowBehaviour.h"
#include "theme/ColorBlend.h"
#include "theme/GradientPainter.h"
#include "theme/ThemeColors.h"
#include "theme/ThemeSettings.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace tess;

namespace {

void onTopOptionSet(const QString& text)
{
    // Stores the text as the on-top option in the current user's settings under the program's base
    // key.
    RegistryValueSet(Hive::CurrentUser, RegistryBaseKey() + OnTopOptionSection(), OnTopOptionName(), text);
}

bool onTop(const QWidget* window) { return window->windowFlags() & Qt::WindowStaysOnTopHint; }

// The picture a fresh image of that size shows after GradientFill.
QImage gradientPicture(QSize size, int angle, qint32 color1, qint32 color2)
{
    // Filled black first so every pixel is defined before GradientFill runs; comparing a picture
    // box's image with this shows that the painter covered the whole image.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    GradientFill(image, float(angle), color1, color2);
    return image;
}

// Converts the pixel into the qint32 colour form that the theme code uses.
qint32 pixelAt(const QImage& image, int x, int y) { return ColorFromPixel(image.pixel(x, y)); }

// Counts the paint events that reach a window or any of its controls.
class PaintCounter : public QObject {
public:
    // Installed on the application rather than on the window, so paint events of child controls
    // are seen too.
    explicit PaintCounter(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && (watched == m_window || m_window->isAncestorOf(static_cast<QWidget*>(watched))))
            ++paints;
        // Never consumes an event; painting still happens.
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

// A shown widget of 100 x 40 pixels, the bar and the body 100 x 20 each, in the default
// theme with the bar's gradient pointing down (270 degrees) and the body's right (0).
class WidgetThemeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ThemeSettings = ThemeSettingsDefaults();
        // These angles make each bar row and each body column a single colour, which the pixel
        // checks rely on.
        ThemeSettings.BarAngle = 270;
        ThemeSettings.PanelAngle = 0;
        window = form<frm_THEMED>();
        window->Show();
        bar = window->control<PictureBox>("pfrBAR");
        body = window->control<PictureBox>("pfrPANEL");
        // The coordinates sampled in the tests assume this 100 x 20 layout.
        ASSERT_EQ(bar->size(), QSize(100, 20));
        ASSERT_EQ(body->size(), QSize(100, 20));
    }
    void TearDown() override
    {
        for (Form* f : Form::loadedForms())
            f->Unload();
        ThemeSettings = {};
    }

    frm_THEMED* window = nullptr;
    PictureBox* bar = nullptr;
    PictureBox* body = nullptr;
};

}  // namespace

TEST_F(WidgetThemeTest, GradientsAreDrawnIntoThePictureImages)
{
    WidgetThemeApply(window);
    const WidgetGradientColors colours = WidgetGradientColorsGet(ThemeSettings);

    // The bar at 270 degrees: 22 sweep lines from the top down, line y in ramp colour y.
    std::vector<qint32> barRamp;
    GradientColorsBuild(colours.bar1, colours.bar2, 22, barRamp);
    for (int y : {0, 1, 10, 19}) {
        // Sampling both ends of each row shows that the row is uniform across the bar.
        EXPECT_EQ(pixelAt(bar->image(), 0, y), barRamp[size_t(y)]) << "bar row " << y;
        EXPECT_EQ(pixelAt(bar->image(), 99, y), barRamp[size_t(y)]) << "bar row " << y;
    }
    EXPECT_EQ(pixelAt(bar->image(), 50, 0), 13855252);  // colour 1 of the bar is the theme colour

    // The body at 0 degrees: 102 sweep lines from the left, column x in ramp colour x.
    std::vector<qint32> bodyRamp;
    GradientColorsBuild(colours.body1, colours.body2, 102, bodyRamp);
    for (int x : {0, 1, 50, 99}) {
        EXPECT_EQ(pixelAt(body->image(), x, 0), bodyRamp[size_t(x)]) << "body column " << x;
        EXPECT_EQ(pixelAt(body->image(), x, 19), bodyRamp[size_t(x)]) << "body column " << x;
    }

    // Every pixel as the painter draws it.
    EXPECT_EQ(bar->image(), gradientPicture({100, 20}, 270, colours.bar1, colours.bar2));
    EXPECT_EQ(body->image(), gradientPicture({100, 20}, 0, colours.body1, colours.body2));
    EXPECT_EQ(bar->BackColor(), 13855252);
    EXPECT_EQ(body->BackColor(), 13855252);
}

TEST_F(WidgetThemeTest, WindowElementsAndEdgesFollowTheTheme)
{
    // The ends and a middle of the contrast range.
    for (int contrast : {0, 130, 255}) {
        ThemeSettings.MainContrast = contrast;
        ThemeSettings.MainOpacity = 200;
        window->setBackColor(0x00FF00);  // ThemeElementsUpdate sets it before the edges read it
        const int updates = window->themeUpdates;
        WidgetThemeApply(window);
        // Exactly one ThemeElementsUpdate call for each apply.
        EXPECT_EQ(window->themeUpdates, updates + 1);
        EXPECT_EQ(window->BackColor(), 13855252) << contrast;
        EXPECT_EQ(window->control<Line>("lneLIGHT")->BorderColor(), EdgeLightColor(13855252, contrast)) << contrast;
        EXPECT_EQ(window->control<Line>("lneSHAD")->BorderColor(), EdgeShadowColor(13855252, contrast)) << contrast;
        // The grip's colour does not depend on the contrast.
        EXPECT_EQ(window->control<Label>("lblSTRETCH")->ForeColor(), ColorBlend(13855252, kThemeDarkGrey, 210));
        // An opacity of 200 out of 255 round-trips through windowOpacity's 0..1 scale.
        EXPECT_EQ(qRound(window->windowOpacity() * 255), 200);
    }
}

TEST_F(WidgetThemeTest, OnTopFollowsTheOption)
{
    // Nothing stored yet: "0".
    FormOnTopSet(window, true);
    // With no stored option, the apply clears the on-top flag set just before.
    WidgetThemeApply(window);
    EXPECT_FALSE(onTop(window));

    struct Case {
        const char* stored;
        bool before, after;
    } cases[] = {
        {"1", false, true},   {"0", true, false},   {"True", false, true}, {"False", true, false},
        {"-1", false, true},  {"2.5", false, true}, {"true", false, true}, {"yes", true, true},
        {"yes", false, false}, {"", true, true},
    };
    for (const Case& c : cases) {
        onTopOptionSet(QString::fromLatin1(c.stored));
        FormOnTopSet(window, c.before);
        WidgetThemeApply(window);
        EXPECT_EQ(onTop(window), c.after) << c.stored << " from " << c.before;
    }
}

TEST_F(WidgetThemeTest, UnchangedThemeRepaintsNothing)
{
    // Every paint asked for so far is delivered before the count starts.
    const auto paintsDelivered = [] {
        // Queued update requests become paint events and are delivered, so none of them is counted
        // later.
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    };
    WidgetThemeApply(window);
    paintsDelivered();
    // QImage's cache key changes when the image is modified, so unchanged keys show that neither
    // image was redrawn.
    const qint64 barKey = bar->image().cacheKey(), bodyKey = body->image().cacheKey();

    PaintCounter counter(window);
    WidgetThemeApply(window);
    // A resize to the size the window has already, as the window system sends it.
    QResizeEvent sameSize(window->size(), window->size());
    QApplication::sendEvent(window, &sameSize);
    paintsDelivered();
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(bar->image().cacheKey(), barKey);
    EXPECT_EQ(body->image().cacheKey(), bodyKey);

    // A changed theme repaints.
    ThemeSettings.MainColor = 0x3050A0;
    WidgetThemeApply(window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 10000));
    // The first gradient colour of both the bar and the body follows MainColor.
    EXPECT_EQ(pixelAt(bar->image(), 50, 0), 0x3050A0);
    EXPECT_EQ(pixelAt(body->image(), 0, 10), 0x3050A0);
}

TEST_F(WidgetThemeTest, AnythingDrawnOverAGradientIsPaintedOver)
{
    WidgetThemeApply(window);
    const QImage themed = bar->image();
    // Drawn over the gradient; `themed` keeps the picture as it was before.
    bar->image().fill(Qt::red);
    // The red fill is replaced even though the theme settings did not change.
    WidgetThemeApply(window);
    EXPECT_EQ(bar->image(), themed);

    // Clearing to another back colour and back.
    body->setBackColor(0x00FF00);
    const QImage themedBody = gradientPicture({100, 20}, 0, WidgetGradientColorsGet(ThemeSettings).body1,
                                              WidgetGradientColorsGet(ThemeSettings).body2);
    WidgetThemeApply(window);
    EXPECT_EQ(body->BackColor(), 13855252);
    EXPECT_EQ(body->image(), themedBody);
}

TEST_F(WidgetThemeTest, ResizedWindowIsLaidOutAndPaintedForItsNewSize)
{
    WidgetThemeApply(window);
    window->Move(window->Left(), window->Top(), 3000, 1500);  // 200 x 100 pixels
    ASSERT_EQ(bar->size(), QSize(200, 20));
    ASSERT_EQ(body->size(), QSize(200, 80));
    const WidgetGradientColors colours = WidgetGradientColorsGet(ThemeSettings);
    EXPECT_EQ(bar->image(), gradientPicture({200, 20}, 270, colours.bar1, colours.bar2));
    EXPECT_EQ(body->image(), gradientPicture({200, 80}, 0, colours.body1, colours.body2));
    // The grip's bottom-right pixel is the window's last pixel, (199, 99).
    EXPECT_EQ(window->control<Label>("lblSTRETCH")->geometry().bottomRight(), QPoint(199, 99));
    // The light edge spans the full new width in twips.
    EXPECT_EQ(window->control<Line>("lneLIGHT")->X2(), 3000);
}

TEST_F(WidgetThemeTest, WindowsLackingControlsAreThemedWithoutThem)
{
    onTopOptionSet("1");
    ThemeSettings.MainColor = 0x3050A0;

    // frm_BARE has no edge lines, no grip and no ThemeElementsUpdate, and frm_EMPTY has only a
    // label, yet both take the on-top option and frm_BARE's gradients follow MainColor.
    Form* bare = form<frm_BARE>();
    bare->Show();
    WidgetThemeApply(bare);
    EXPECT_TRUE(onTop(bare));
    EXPECT_EQ(pixelAt(bare->control<PictureBox>("pfrBAR")->image(), 50, 0), 0x3050A0);
    EXPECT_EQ(pixelAt(bare->control<PictureBox>("pfrPANEL")->image(), 0, 10), 0x3050A0);

    Form* empty = form<frm_EMPTY>();
    empty->Show();
    WidgetThemeApply(empty);
    EXPECT_TRUE(onTop(empty));

    // The test requires only that a null window returns from the call.
    WidgetThemeApply(nullptr);
}

TEST_F(WidgetThemeTest, StretchToggleSwitchesNormalAndMaximised)
{
    const QSize normal = window->size();
    const int updates = window->themeUpdates;
    // The bar's double click.
    QMouseEvent dblClick(QEvent::MouseButtonDblClick, QPointF(50, 10), bar->mapToGlobal(QPointF(50, 10)),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &dblClick);
    // Both are awaited because the maximised layout can arrive after the state change.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->WindowState() == 2 && bar->width() > 100; }, 10000));
    EXPECT_EQ(window->WindowState(), 2);
    EXPECT_TRUE(window->isVisible());
    EXPECT_GE(window->themeUpdates, updates + 2);  // the theme's call and one more
    EXPECT_GT(bar->width(), 100);
    const WidgetGradientColors colours = WidgetGradientColorsGet(ThemeSettings);
    EXPECT_EQ(body->image(), gradientPicture(body->size(), 0, colours.body1, colours.body2));

    WidgetStretchToggle(window);
    // Toggling again returns to the normal state and to the exact size the window had before.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->WindowState() == 0 && window->size() == normal; }, 10000));
    EXPECT_EQ(window->WindowState(), 0);
    EXPECT_EQ(window->size(), normal);

    // From state 1 the toggle also ends in state 0.
    window->setWindowState(1);
    WidgetStretchToggle(window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->WindowState() == 0; }, 10000));
}

TEST(OnTopOption, ReadsNumbersAndTruthWords)
{
    struct Case {
        const char* text;
        std::optional<bool> flag;
    } cases[] = {
        {"0", false}, {"1", true},  {"-1", true}, {"0.0", false}, {"2.5", true},       {" 1 ", true},
        {"True", true}, {"FALSE", false}, {"", std::nullopt}, {"yes", std::nullopt}, {"1x", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OnTopOptionRead(QString::fromLatin1(c.text)), c.flag) << c.text;
}
