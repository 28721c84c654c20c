#include "platform/StylePalettes.h"

#include <QApplication>
#include <QCommonStyle>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tess;

namespace {

// Put under the application's style, records the palette each drawing is given.
class PaletteRecorder : public QCommonStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        drawn << option->palette;
        QCommonStyle::drawPrimitive(element, option, painter, widget);
    }
    mutable QList<QPalette> drawn;
};

struct Drawing {
    qint64 ownKey;      // the key of the widget's own palette
    qint64 keyAfter;    // the option's palette key once drawn
    QPalette drawnWith;
};

// A widget given colours of its own, as each control of each window opened is, drawn
// through the application's style.
Drawing drawnWidget(const QColor& button, const PaletteRecorder& recorder)
{
    QWidget widget;
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, Qt::black);
    widget.setPalette(palette);
    QStyleOptionButton option;
    option.initFrom(&widget);
    option.rect = QRect(0, 0, 24, 24);
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QApplication::style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, &widget);
    return {widget.palette().cacheKey(), option.palette.cacheKey(), recorder.drawn.value(recorder.drawn.size() - 1)};
}

}  // namespace

TEST(StylePalettes, WidgetsOfTheSameColoursDrawWithOnePaletteOfThoseColours)
{
    StylePalettesShare();
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const QString base = style->baseStyle()->name();
    auto* recorder = new PaletteRecorder;
    style->setBaseStyle(recorder);

    const Drawing first = drawnWidget(Qt::red, *recorder);
    const Drawing next = drawnWidget(Qt::red, *recorder);
    const Drawing other = drawnWidget(Qt::blue, *recorder);
    ASSERT_EQ(recorder->drawn.size(), 3);
    // Each widget has a palette key of its own; drawn, those of the same colours are one.
    EXPECT_NE(first.ownKey, next.ownKey);
    EXPECT_EQ(first.drawnWith.cacheKey(), next.drawnWith.cacheKey());
    EXPECT_NE(first.drawnWith.cacheKey(), other.drawnWith.cacheKey());
    // The palette drawn with has the widget's colours, and the option gets its own back.
    EXPECT_EQ(first.drawnWith.color(QPalette::Button), QColor(Qt::red));
    EXPECT_EQ(other.drawnWith.color(QPalette::Button), QColor(Qt::blue));
    EXPECT_EQ(next.keyAfter, next.ownKey);

    style->setBaseStyle(QStyleFactory::create(base));
}

namespace {

// Whether a library of the folder `plugins` (as "/imageformats/") is loaded in this process.
bool pluginLoaded(const char* plugins)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(plugins);
}

// Put under the application's style, counts the standard icons it makes: each a red square.
class IconRecorder : public QCommonStyle {
public:
    QIcon standardIcon(StandardPixmap, const QStyleOption*, const QWidget*) const override
    {
        ++made;
        QPixmap square(16, 16);
        square.fill(Qt::red);
        return QIcon(square);
    }
    mutable int made = 0;
};

}  // namespace

// A menu bar asks for its overflow button's icon as it is made; reading that picture file
// loads every image plugin there is (on a machine without image plugins this shows nothing).
TEST(StylePalettes, AWindowWithAMenuBarLoadsNoImagePluginWhileItsStandardIconIsNotDrawn)
{
    StylePalettesShare();
    ASSERT_FALSE(pluginLoaded("/imageformats/"));
    QWidget window;
    auto* bar = new QMenuBar(&window);
    bar->addMenu(QStringLiteral("File"));
    window.resize(200, 100);
    window.grab();
    EXPECT_FALSE(pluginLoaded("/imageformats/"));
    // Drawn, the icon has its pictures.
    EXPECT_FALSE(QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).isNull());
}

TEST(StylePalettes, AStandardIconIsMadeWhenFirstDrawnAndOnceForAllItsCopies)
{
    StylePalettesShare();
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const QString base = style->baseStyle()->name();
    auto* recorder = new IconRecorder;
    style->setBaseStyle(recorder);

    const QIcon icon = style->standardIcon(QStyle::SP_TitleBarCloseButton);
    const QIcon copy = icon;
    EXPECT_EQ(recorder->made, 0);
    EXPECT_EQ(copy.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(recorder->made, 1);
    // One asked for with an option (its colours) is made at once.
    QStyleOption option;
    style->standardIcon(QStyle::SP_TitleBarCloseButton, &option);
    EXPECT_EQ(recorder->made, 2);

    style->setBaseStyle(QStyleFactory::create(base));
}
