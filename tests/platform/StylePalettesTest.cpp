#include "platform/StylePalettes.h"

#include <QApplication>
#include <QCommonStyle>
#include <QImage>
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
