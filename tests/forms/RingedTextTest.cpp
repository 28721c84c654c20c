#include "forms/RingedText.h"
#include "platform/Fonts.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <gtest/gtest.h>

#include <ostream>

using namespace tess;

namespace {

struct RingCase {
    const char* name;
    const char* family;
    int pixels;
    int flags;
    QRect box;
    const char* text;
    bool ringed;
};
void PrintTo(const RingCase& c, std::ostream* out) { *out << c.name; }

// A backdrop from dark to light, as a bar's gradient, so that every blend of the ring and
// the text with what lies under it shows in the pixels.
QImage backdrop()
{
    QImage image(220, 90, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, image.width(), image.height());
    gradient.setColorAt(0, QColor(20, 30, 90));
    gradient.setColorAt(1, QColor(230, 220, 160));
    p.fillRect(image.rect(), gradient);
    return image;
}

// What drawText gives: the text laid out and drawn at each ring step, then once more.
QImage drawnByDrawText(const RingCase& c, const QFont& font, const QColor& colour, const QColor& ring)
{
    QImage image = backdrop();
    QPainter p(&image);
    p.setFont(font);
    if (ring.isValid()) {
        p.setPen(ring);
        for (const QPoint step : kRingSteps)
            p.drawText(c.box.translated(step), c.flags, QString::fromUtf8(c.text));
    }
    p.setPen(colour);
    p.drawText(c.box, c.flags, QString::fromUtf8(c.text));
    return image;
}

QImage drawnRinged(const RingCase& c, const QFont& font, const QColor& colour, const QColor& ring)
{
    QImage image = backdrop();
    QPainter p(&image);
    p.setFont(font);
    RingedTextDraw(p, c.box, c.flags, QString::fromUtf8(c.text), colour, ring);
    return image;
}

class RingedText : public testing::TestWithParam<RingCase> {};

// A ringed caption laid out once comes out pixel for pixel as drawText draws it nine times:
// in every alignment, with spaces at either end, in a symbol font, wider than its box
// (clipped to it) and where drawText itself must lay it out (right to left, a mnemonic, two
// lines, wrapped).
TEST_P(RingedText, DrawsEveryPixelAsDrawTextDoes)
{
    const RingCase& c = GetParam();
    QFont font(QString::fromLatin1(c.family));
    font.setPixelSize(c.pixels);
    const QColor colour(250, 250, 250), ring = c.ringed ? QColor(0, 0, 0) : QColor();
    const QImage expected = drawnByDrawText(c, font, colour, ring);
    const QImage drawn = drawnRinged(c, font, colour, ring);
    ASSERT_NE(expected, backdrop()) << "the case draws nothing";
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y();
}

constexpr int kTop = Qt::AlignTop | Qt::TextShowMnemonic;

INSTANTIATE_TEST_SUITE_P(
    Cases, RingedText,
    testing::Values(RingCase{"Left", "Liberation Sans", 16, kTop | Qt::AlignLeft, {10, 10, 150, 30}, "Start", true},
                    RingCase{"Centred", "Liberation Sans", 17, kTop | Qt::AlignHCenter, {10, 10, 151, 30}, "Resume", true},
                    RingCase{"Right", "DejaVu Sans", 15, kTop | Qt::AlignRight, {10, 10, 149, 30}, "Pause", true},
                    RingCase{"SpacesAtBothEnds", "DejaVu Serif", 19, kTop | Qt::AlignHCenter, {10, 10, 160, 40},
                             "  12:45 PM  ", true},
                    RingCase{"TrailingSpacesRight", "Liberation Sans", 14, kTop | Qt::AlignRight, {10, 10, 150, 30},
                             "Lap ", true},
                    RingCase{"SymbolFont", Fonts::kIconFamily, 29, kTop | Qt::AlignLeft, {20, 20, 60, 50}, "ABq", true},
                    RingCase{"WiderThanItsBox", "Liberation Sans", 30, kTop | Qt::AlignHCenter, {30, 10, 80, 30},
                             "Wednesday", true},
                    RingCase{"TallerThanItsBox", "Liberation Serif", 40, kTop | Qt::AlignLeft, {10, 10, 180, 20},
                             "Jg", true},
                    RingCase{"Accented", "DejaVu Sans", 18, kTop | Qt::AlignLeft, {10, 10, 190, 40}, "Mär déjà", true},
                    RingCase{"RightToLeft", "DejaVu Sans", 18, kTop | Qt::AlignLeft, {10, 10, 190, 40}, "שלום 12", true},
                    RingCase{"Mnemonic", "Liberation Sans", 16, kTop | Qt::AlignLeft, {10, 10, 150, 30}, "&Start", true},
                    RingCase{"TwoLines", "Liberation Sans", 16, kTop | Qt::AlignHCenter, {10, 10, 150, 60}, "Mon\n12",
                             true},
                    RingCase{"Wrapped", "Liberation Sans", 16, kTop | Qt::AlignLeft | Qt::TextWordWrap,
                             {10, 10, 70, 70}, "Light rain later", true},
                    RingCase{"WithoutRing", "Liberation Sans", 16, kTop | Qt::AlignLeft, {10, 10, 150, 30}, "Start",
                             false}),
    [](const testing::TestParamInfo<RingCase>& info) { return std::string(info.param.name); });

}  // namespace
