// Draws the pictures the program's dialogs show, from simple shapes:
//
//   dialog-pictures resources/pictures
//
// writes wizard.png (164 x 314, the first-run wizard's side picture), social-facebook.png,
// social-linkedin.png and social-twitter.png (32 x 32, the social images) and desktop.jpg
// (442 x 218, a themed desktop with three widgets for the share dialog, shown at half size).

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// The theme's default main colour and the dark grey its gradients lean to.
const QColor kTheme(20, 106, 211);
const QColor kDark(39, 39, 39);
// The four tiles of the program's mosaic icon.
const QColor kTiles[] = {QColor(66, 142, 230), QColor(42, 181, 160), QColor(244, 180, 60), QColor(232, 96, 84)};

// Blends channel by channel in floating point: weightA 1 gives a, 0 gives b, and the weight is
// clamped to 0..1 so no channel leaves its range. Example: mix(kTheme, white, 0.85) gives red
// 20/255 × 0.85 + 0.15 ≈ 0.217, about 55 of 255. Alpha is not blended, so the result is opaque.
QColor mix(const QColor& a, const QColor& b, double weightA)
{
    const double w = std::clamp(weightA, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() * w + b.redF() * (1 - w)), float(a.greenF() * w + b.greenF() * (1 - w)),
                            float(a.blueF() * w + b.blueF() * (1 - w)));
}

// The size is set in pixels rather than points, so text keeps its size in the image whatever the
// screen's resolution; a fractional size is truncated, so 19.8 becomes 19.
QFont boldFont(double pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(pixels));
    font.setBold(true);
    return font;
}

// Lays out a 2 x 2 grid, with tile i in column i % 2 and row i / 2, and one gap of a tenth of the
// width between tiles. For a 76-pixel area the gap is 7.6 and each tile 34.2, with corners rounded
// by 18% of a tile. Only the width is read, so tiles stay square in any area; the pen is left
// cleared.
void mosaic(QPainter& p, QRectF area)
{
    const double gap = area.width() * 0.1;
    const double tile = (area.width() - gap) / 2;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(kTiles[i]);
        p.drawRoundedRect(QRectF(area.left() + (i % 2) * (tile + gap), area.top() + (i / 2) * (tile + gap), tile, tile),
                          tile * 0.18, tile * 0.18);
    }
}

// Angles run clockwise from twelve, so sin gives x and -cos gives y in the downward image. h steps
// by 3 at 30 degrees an hour, marking 12, 3, 6 and 9 from 78% to 90% of the radius. The round-cap
// pen stays set for the caller.
void clockFace(QPainter& p, QPointF centre, double radius, const QColor& ink)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    for (int h = 0; h < 12; h += 3) {
        const double a = qDegreesToRadians(h * 30.0);
        p.drawLine(centre + QPointF(std::sin(a), -std::cos(a)) * radius * 0.78,
                   centre + QPointF(std::sin(a), -std::cos(a)) * radius * 0.9);
    }
    // The hands are fixed: the shorter is about 0.46 of the radius long, the longer about 0.66.
    p.drawLine(centre, centre + QPointF(radius * 0.35, -radius * 0.3));
    p.drawLine(centre, centre + QPointF(-radius * 0.1, -radius * 0.65));
}

// The wizard's picture: the mosaic over the theme's blue, faint widget outlines and the
// program's name.
void wizard(QPainter& p, QSize size)
{
    // The background runs from a pale blue (85% theme, 15% white) at the top to a dark blue (55%
    // theme, 45% grey) at the bottom.
    const QRectF r(QPointF(0, 0), size);
    QLinearGradient back(r.topLeft(), r.bottomLeft());
    back.setColorAt(0, mix(kTheme, Qt::white, 0.85));
    back.setColorAt(1, mix(kTheme, kDark, 0.55));
    p.fillRect(r, back);

    // The halo is centred where the mosaic is drawn: its 76-pixel square spans y 44 to 120, centre
    // 82. It fades to full transparency, so it lightens only that spot.
    QRadialGradient glow(QPointF(r.center().x(), 82), 70);
    glow.setColorAt(0, QColor(255, 255, 255, 90));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(r, glow);
    mosaic(p, QRectF(r.center().x() - 38, 44, 76, 76));

    p.setPen(Qt::white);
    p.setFont(boldFont(19));
    // The name sits in a band from 134 to 162 across the full width, just under the mosaic, which
    // ends at 120.
    p.drawText(QRectF(0, 134, r.width(), 28), Qt::AlignCenter, QStringLiteral("Tessarine"));

    const QColor faint(255, 255, 255, 110);
    clockFace(p, QPointF(52, 214), 22, faint);
    // A note card with lines.
    p.setPen(QPen(faint, 2));
    p.drawRoundedRect(QRectF(92, 194, 44, 48), 4, 4);
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(100, 206 + i * 9), QPointF(i == 3 ? 118 : 128, 206 + i * 9));
    // A calendar page.
    p.drawRoundedRect(QRectF(36, 256, 50, 40), 4, 4);
    p.drawLine(QPointF(36, 266), QPointF(86, 266));
    p.setPen(Qt::NoPen);
    p.setBrush(faint);
    // Ten day squares in two rows of five, 8.5 pixels apart across and 9 down.
    for (int i = 0; i < 10; ++i)
        p.drawRect(QRectF(42 + (i % 5) * 8.5, 272 + (i / 5) * 9, 5, 5));
    // A calculator.
    p.setPen(QPen(faint, 2));
    // The brush is cleared again because the day squares left it filled; otherwise the
    // calculator's outline would be drawn solid.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(100, 252, 34, 46), 4, 4);
    p.drawRect(QRectF(106, 258, 22, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(faint);
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(106 + (i % 3) * 8, 272 + (i / 3) * 9, 5, 5));
}

// A social image: a rounded square in the network's colour with a white mark.
std::function<void(QPainter&, QSize)> social(QColor colour, QString mark, double pixels, double baseline)
{
    // The lambda captures its four values, so the returned drawer still works after social()
    // returns. The rounded square is inset half a pixel, so its antialiased edge stays inside the
    // 32 x 32 image.
    return [=](QPainter& p, QSize size) {
        const QRectF r(QPointF(0, 0), size);
        QLinearGradient back(r.topLeft(), r.bottomLeft());
        back.setColorAt(0, colour.lighter(115));
        back.setColorAt(1, colour);
        p.setPen(Qt::NoPen);
        p.setBrush(back);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        // The mark becomes a path so its real ink bounds can be measured and centred across. Its
        // height comes from the caller's baseline, since a text path puts y 0 on the baseline.
        QPainterPath text;
        text.addText(0, 0, boldFont(pixels), mark);
        const QRectF box = text.boundingRect();
        p.setBrush(Qt::white);
        p.drawPath(text.translated(r.center().x() - box.center().x(), baseline));
    };
}

// One widget window as the themed program draws it: a bar and a body with the theme's
// angled gradients and a thin edge.
QRectF widgetWindow(QPainter& p, QRectF r)
{
    // Layers go in order, each covering the last: a shadow offset 3 pixels, a 9-pixel bar fading
    // from theme to white, and the body on a diagonal gradient. Last comes a 1-pixel edge inset
    // half a pixel so it lands on whole pixels. Returns the area under the bar; the edge pen stays
    // set and the brush empty.
    const double bar = 9;
    QLinearGradient barFill(r.topLeft(), r.topLeft() + QPointF(0, bar));
    barFill.setColorAt(0, kTheme);
    barFill.setColorAt(1, Qt::white);
    QLinearGradient bodyFill(r.topLeft(), r.bottomRight());
    bodyFill.setColorAt(0, kTheme);
    bodyFill.setColorAt(1, mix(kTheme, Qt::white, 0.5));
    p.setPen(Qt::NoPen);
    // Black at about a quarter opacity (60 of 255).
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(r.translated(3, 3));
    p.setBrush(barFill);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), bar));
    p.setBrush(bodyFill);
    const QRectF body(r.left(), r.top() + bar, r.width(), r.height() - bar);
    p.drawRect(body);
    p.setPen(QPen(mix(kTheme, Qt::white, 0.7), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    return body;
}

// The share dialog's picture: a desktop with a landscape wallpaper, a clock, a calendar
// and a note on it, and a task bar.
void desktop(QPainter& p, QSize size)
{
    const QRectF r(QPointF(0, 0), size);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(46, 84, 140));
    // The sky is lightest at 70% of the height and keeps that colour below, where the hills cover
    // it.
    sky.setColorAt(0.7, QColor(150, 190, 214));
    p.fillRect(r, sky);
    // Each hill is a closed path from the bottom-left corner to its base, along a sine crest
    // sampled every 4 pixels, then down to the bottom-right corner. The crest spans 0.7 of a
    // period across the width, and adding base to the phase puts the two hills out of step.
    const auto hill = [&](double base, double height, QColor colour) {
        QPainterPath path(QPointF(0, r.height()));
        path.lineTo(0, base);
        for (double x = 0; x <= r.width(); x += 4)
            path.lineTo(x, base - height * std::sin(x / r.width() * M_PI * 1.4 + base));
        path.lineTo(r.width(), r.height());
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(path);
    };
    // The farther, lighter hill is drawn first so the nearer, darker one covers its lower part.
    hill(150, 22, QColor(78, 120, 150));
    hill(176, 16, QColor(52, 92, 110));

    // The clock.
    const QRectF clock = widgetWindow(p, QRectF(22, 24, 132, 62));
    p.setPen(Qt::white);
    p.setFont(boldFont(26));
    // The time is lifted 4 pixels above centre to leave room for the date line at the body's
    // bottom.
    p.drawText(clock.adjusted(0, -4, 0, 0), Qt::AlignCenter, QStringLiteral("10:42"));
    p.setFont(boldFont(8));
    p.drawText(clock.adjusted(0, 0, 0, -3), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Tuesday, 14 May"));

    // The calendar.
    const QRectF calendar = widgetWindow(p, QRectF(176, 24, 118, 104));
    p.setPen(Qt::NoPen);
    // A five-week month of 35 cells, seven to a row; cell 15, in the third row and second column,
    // is coloured as today.
    for (int i = 0; i < 35; ++i) {
        const bool today = i == 15;
        p.setBrush(today ? QColor(244, 180, 60) : QColor(255, 255, 255, 150));
        p.drawRect(QRectF(calendar.left() + 6 + (i % 7) * 15.5, calendar.top() + 10 + (i / 7) * 17, 11, 12));
    }

    // The note.
    const QRectF note = widgetWindow(p, QRectF(316, 36, 104, 120));
    // A nearly opaque sheet sits 5 pixels inside the body. Every third line (i % 3 == 2) ends 28
    // pixels sooner, like the end of a paragraph.
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRect(note.adjusted(5, 5, -5, -5));
    p.setPen(QPen(QColor(120, 130, 150), 1.5));
    for (int i = 0; i < 7; ++i)
        p.drawLine(QPointF(note.left() + 11, note.top() + 16 + i * 13),
                   QPointF(note.right() - (i % 3 == 2 ? 40 : 12), note.top() + 16 + i * 13));

    // The task bar with the program's icon in the tray.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(28, 32, 40, 230));
    p.drawRect(QRectF(0, r.height() - 18, r.width(), 18));
    mosaic(p, QRectF(r.width() - 40, r.height() - 14, 10, 10));
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawRect(QRectF(r.width() - 26, r.height() - 11, 18, 4));
}

// The painter lives inside the braces, so painting ends before the save. The image starts
// transparent, which PNG keeps but JPEG cannot, so desktop.jpg paints its whole area itself. A
// .jpg name saves as JPEG at quality 90, anything else as PNG; a failed save prints a message and
// returns false.
bool draw(const QString& path, QSize size, const std::function<void(QPainter&, QSize)>& paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p, size);
    }
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    if (!image.save(path, jpeg ? "JPG" : "PNG", jpeg ? 90 : -1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // The application must exist before any font or text path is made. It may take Qt's own
    // options out of argv, so argc is checked only after it.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dialog-pictures OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // mkpath creates missing parents and succeeds when the folder already exists; a failure exits
    // 1 with no message.
    if (!QDir().mkpath(out))
        return 1;
    // Each later draw is called before "&& ok", so one failed file does not stop the rest; any
    // failure makes the exit status 1.
    bool ok = draw(out + "/wizard.png", QSize(164, 314), wizard);
    ok = draw(out + "/social-facebook.png", QSize(32, 32), social(QColor(59, 89, 152), "f", 26, 27)) && ok;
    ok = draw(out + "/social-linkedin.png", QSize(32, 32), social(QColor(0, 119, 181), "in", 18, 23)) && ok;
    ok = draw(out + "/social-twitter.png", QSize(32, 32), social(QColor(29, 161, 242), "t", 24, 25)) && ok;
    ok = draw(out + "/desktop.jpg", QSize(442, 218), desktop) && ok;
    return ok ? 0 : 1;
}
