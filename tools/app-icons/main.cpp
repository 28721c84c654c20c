// Draws the program's widget icons and the side list's open mark from simple shapes.
//
//   app-icons resources/icons
//
// writes apps/0.png to apps/7.png (48 x 48, by widget index: alarm clock, calculator,
// calendar, notes, stopwatch, timer, whiteboard, weather), open-mark.png (16 x 16) and the
// dashboard toolbar's icons under toolbar/: theme.png, settings.png, wallpaper.png and
// share.png (40 x 40), hide.png and show.png (16 x 16). The toolbar icons sit on the
// coloured toolbar strip, so they are drawn light with a dark edge.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <tuple>
#include <utility>

namespace {

// kEdge has alpha 150 of 255, so the outline it gives the toolbar icons lets part of the strip's
// colour show through.
const QColor kInk(48, 52, 60);
const QColor kPaper(250, 250, 246);
const QColor kEdge(30, 40, 60, 150);

// Each icon starts as a square cleared to transparent, so anything a painter function leaves
// untouched stays see-through in the saved PNG.
QImage canvas(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Angles are clock degrees, clockwise from twelve; subtracting 90 turns them into angles from the
// x axis, and because image y grows downward, cos and sin sweep clockwise. With 300 the angle
// becomes 210, giving (-0.87, -0.5), which points at ten; 60 becomes -30 and points at two.
void clockHands(QPainter& p, QPointF centre, double hourAngle, double minuteAngle, double radius)
{
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
    const auto hand = [&](double degrees, double length) {
        const double a = qDegreesToRadians(degrees - 90);
        p.drawLine(centre, centre + QPointF(std::cos(a), std::sin(a)) * length);
    };
    // The hour hand is half the radius and the minute hand three quarters of it, 7 and 10.5 pixels
    // for the alarm clock's radius of 14.
    hand(hourAngle, radius * 0.5);
    hand(minuteAngle, radius * 0.75);
}

void alarmClock(QPainter& p)
{
    // The bells and legs are painted before the face, so the face drawn later covers their inner
    // ends.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 60, 52));
    p.drawEllipse(QRectF(5, 4, 14, 14));
    p.drawEllipse(QRectF(29, 4, 14, 14));
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 40), QPointF(10, 45));
    p.drawLine(QPointF(34, 40), QPointF(38, 45));
    p.setPen(QPen(QColor(214, 60, 52), 4));
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(8, 9, 32, 32));
    // The centre (24, 25) is the middle of the 32-pixel face drawn from (8, 9).
    clockHands(p, {24, 25}, 300, 60, 14);
}

void calculator(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 78, 92));
    p.drawRoundedRect(QRectF(9, 3, 30, 42), 5, 5);
    p.setBrush(QColor(178, 224, 170));
    p.drawRoundedRect(QRectF(13, 7, 22, 9), 2, 2);
    // The keys sit on an 8-pixel pitch and are 6 pixels wide, leaving 2-pixel gaps. The columns
    // start at x 13, 21 and 29, so the last ends at 35, flush with the display's right edge. The
    // bottom-right key is orange.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            p.setBrush(col == 2 && row == 2 ? QColor(240, 150, 50) : kPaper);
            p.drawRoundedRect(QRectF(13 + col * 8, 20 + row * 8, 6, 6), 1.5, 1.5);
        }
}

void calendar(QPainter& p)
{
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(5, 8, 38, 36), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 60, 52));
    // The red header is inset half a pixel so it stays inside the page's 1-pixel outline. The
    // binding rings drawn next overlap it.
    p.drawRect(QRectF(5.5, 8.5, 37, 9));
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(13, 4, 4, 9), 2, 2);
    p.drawRoundedRect(QRectF(31, 4, 4, 9), 2, 2);
    p.setBrush(QColor(120, 130, 145));
    // Twenty day cells, five across on a 6.5 pitch; the last column spans x 35 to 39, inside the
    // page's right edge at 43.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            p.drawRect(QRectF(9 + col * 6.5, 21 + row * 5.5, 4, 3.5));
}

void notes(QPainter& p)
{
    // The page's top right is cut from (32, 4) to (40, 12); the triangle drawn at 186 fills that
    // cut as a folded corner.
    QPainterPath page;
    page.moveTo(9, 4);
    page.lineTo(32, 4);
    page.lineTo(40, 12);
    page.lineTo(40, 44);
    page.lineTo(9, 44);
    page.closeSubpath();
    p.setPen(QPen(QColor(190, 160, 40), 1));
    p.setBrush(QColor(255, 230, 110));
    p.drawPath(page);
    p.setBrush(QColor(230, 195, 70));
    p.drawPolygon(QPolygonF({QPointF(32, 4), QPointF(32, 12), QPointF(40, 12)}));
    p.setPen(QPen(QColor(120, 100, 40), 1.5));
    for (int line = 0; line < 5; ++line)
        p.drawLine(QPointF(14, 18 + line * 5.5), QPointF(line == 4 ? 26 : 35, 18 + line * 5.5));
}

void stopwatch(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(20, 2, 8, 6), 1.5, 1.5);
    p.drawRect(QRectF(22.5, 6, 3, 5));
    // save and restore confine the 45-degree turn about (36, 12) to the side button; without them
    // the face would be drawn rotated too.
    p.save();
    p.translate(36, 12);
    p.rotate(45);
    p.drawRoundedRect(QRectF(-2.5, -3, 5, 6), 1, 1);
    p.restore();
    p.setPen(QPen(QColor(40, 120, 200), 4));
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(8, 11, 32, 32));
    p.setPen(QPen(kInk, 1.5));
    for (int tick = 0; tick < 12; ++tick) {
        const double a = qDegreesToRadians(tick * 30.0);
        // sin and -cos make tick 0 point straight up. Each tick runs from radius 11 to 13, inside
        // the 16-pixel face and its 4-pixel rim.
        const QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(QPointF(24, 27) + dir * 11, QPointF(24, 27) + dir * 13);
    }
    p.setPen(QPen(QColor(214, 60, 52), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 27), QPointF(31, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(24, 27), 2, 2);
}

void timer(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 90, 50));
    p.drawRoundedRect(QRectF(10, 3, 28, 5), 2, 2);
    p.drawRoundedRect(QRectF(10, 40, 28, 5), 2, 2);
    p.setPen(QPen(QColor(120, 150, 180), 1.5));
    p.setBrush(QColor(225, 238, 250));
    QPainterPath glass;
    glass.moveTo(13, 8);
    glass.lineTo(35, 8);
    // The glass is mirrored about x = 24 and narrows to a 4-pixel waist, x 22 to 26, at y 24. The
    // two sand triangles sit above and below that waist.
    glass.cubicTo(35, 18, 26, 21, 26, 24);
    glass.cubicTo(26, 27, 35, 30, 35, 40);
    glass.lineTo(13, 40);
    glass.cubicTo(13, 30, 22, 27, 22, 24);
    glass.cubicTo(22, 21, 13, 18, 13, 8);
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 190, 90));
    p.drawPolygon(QPolygonF({QPointF(17, 14), QPointF(31, 14), QPointF(24, 22)}));
    p.drawPolygon(QPolygonF({QPointF(24, 31), QPointF(33, 39), QPointF(15, 39)}));
}

void whiteboard(QPainter& p)
{
    // The legs come first so the board covers their tops: they start at y 34 and the board ends at
    // 35.
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 34), QPointF(9, 46));
    p.drawLine(QPointF(34, 34), QPointF(39, 46));
    p.setPen(QPen(QColor(150, 155, 165), 2.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 5, 40, 30), 2, 2);
    QPainterPath squiggle;
    squiggle.moveTo(9, 25);
    squiggle.cubicTo(14, 10, 18, 30, 24, 18);
    squiggle.cubicTo(28, 10, 32, 26, 39, 13);
    p.setPen(QPen(QColor(40, 120, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
    // With no brush the open squiggle is only stroked; a brush would fill the area between its
    // curves.
    p.setBrush(Qt::NoBrush);
    p.drawPath(squiggle);
}

void weather(QPainter& p)
{
    p.setPen(QPen(QColor(240, 170, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 8; ++ray) {
        const double a = qDegreesToRadians(ray * 45.0);
        const QPointF dir(std::cos(a), std::sin(a));
        // Rays run from radius 12 to 16 around the sun's centre, leaving a 3-pixel gap beyond its
        // radius of 9.
        p.drawLine(QPointF(18, 17) + dir * 12, QPointF(18, 17) + dir * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 40));
    p.drawEllipse(QPointF(18, 17), 9, 9);
    const auto part = [](const auto& add) {
        QPainterPath path;
        add(path);
        return path;
    };
    // united merges the three circles and the base into one outline, so the pen strokes only the
    // cloud's outer edge and no seams where the parts overlap.
    const QPainterPath cloud = part([](QPainterPath& c) { c.addEllipse(QRectF(14, 26, 14, 14)); })
                                   .united(part([](QPainterPath& c) { c.addEllipse(QRectF(21, 19, 18, 18)); }))
                                   .united(part([](QPainterPath& c) { c.addEllipse(QRectF(32, 27, 12, 12)); }))
                                   .united(part([](QPainterPath& c) { c.addRoundedRect(QRectF(14, 31, 30, 9), 4.5, 4.5); }));
    p.setPen(QPen(QColor(150, 165, 185), 1.2));
    p.setBrush(QColor(245, 248, 252));
    p.drawPath(cloud);
}

void openMark(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 160, 67));
    // A 14-pixel disc in the 16-pixel canvas leaves a 1-pixel margin; round joins soften the
    // tick's corner.
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4.5, 8.2), QPointF(7, 10.7), QPointF(11.5, 5.5)}));
}

void themePalette(QPainter& p)
{
    QPainterPath board;
    board.addEllipse(QRectF(3, 5, 34, 30));
    QPainterPath thumb;
    thumb.addEllipse(QRectF(21, 22, 8, 7));
    QPainterPath notch;
    notch.addEllipse(QRectF(25, 26, 12, 12));
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kPaper);
    // The palette minus a thumb hole and a notch; the brush drawn below lies across that notch.
    p.drawPath(board.subtracted(thumb).subtracted(notch));
    p.setPen(Qt::NoPen);
    const std::pair<QPointF, QColor> dabs[] = {{{11, 14}, QColor(214, 60, 52)},
                                               {{19, 11}, QColor(240, 170, 30)},
                                               {{27, 13}, QColor(46, 160, 67)},
                                               {{10, 23}, QColor(40, 120, 200)}};
    for (const auto& [centre, colour] : dabs) {
        p.setBrush(colour);
        p.drawEllipse(centre, 3.3, 3.3);
    }
    // The brush lies across the palette's lower right.
    p.save();
    p.translate(30, 30);
    // After turning by -45, local +y points down and to the right. The handle (y -2 to 12)
    // therefore reaches about (38.5, 38.5), and the tip at y -13 points up-left to about (20.8,
    // 20.8).
    p.rotate(-45);
    p.setPen(QPen(kEdge, 1));
    p.setBrush(QColor(140, 90, 50));
    p.drawRoundedRect(QRectF(-2, -2, 4, 14), 2, 2);
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(-2.5, -6, 5, 4));
    p.setBrush(QColor(214, 60, 52));
    QPainterPath tip;
    tip.moveTo(-2.5, -6);
    tip.cubicTo(-2.5, -10, 0, -13, 0, -13);
    tip.cubicTo(0, -13, 2.5, -10, 2.5, -6);
    tip.closeSubpath();
    p.drawPath(tip);
    p.restore();
}

void settingsGear(QPainter& p)
{
    const QPointF centre(20, 20);
    QPainterPath gear;
    gear.addEllipse(centre, 12.5, 12.5);
    for (int tooth = 0; tooth < 8; ++tooth) {
        QPainterPath t;
        // Each tooth spans 10 to 18 pixels above the origin. Its inner end lies inside the
        // 12.5-pixel disc, so united joins it to the disc, and the gear spans x 2 to 38.
        t.addRoundedRect(QRectF(-3.5, -18, 7, 8), 1.5, 1.5);
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(tooth * 45.0);
        gear = gear.united(turn.map(t));
    }
    QPainterPath hole;
    hole.addEllipse(centre, 5.5, 5.5);
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kPaper);
    // Subtracting the hole makes the gear a ring, so the edge pen also outlines the hole.
    p.drawPath(gear.subtracted(hole));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 130, 145));
    p.drawEllipse(centre, 2, 2);
}

void wallpaperScreen(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    // The stand's neck is drawn without a pen first, so the outlined base and screen overlap its
    // ends.
    p.drawRect(QRectF(17, 29, 6, 5));
    p.setPen(QPen(kEdge, 1.5));
    p.drawRoundedRect(QRectF(11, 33, 18, 4), 1.5, 1.5);
    p.drawRoundedRect(QRectF(2, 5, 36, 26), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 190, 240));
    p.drawRect(QRectF(5, 8, 30, 20));
    p.setBrush(QColor(255, 200, 40));
    p.drawEllipse(QPointF(28, 13), 3, 3);
    p.setBrush(QColor(46, 140, 67));
    // The hills' bottom edge lies on y 28, the bottom of the sky rectangle drawn above.
    p.drawPolygon(QPolygonF({QPointF(5, 28), QPointF(5, 23), QPointF(14, 14), QPointF(22, 22), QPointF(26, 19),
                             QPointF(35, 26), QPointF(35, 28)}));
}

void shareNodes(QPainter& p)
{
    const QPointF left(10, 20), top(30, 9), bottom(30, 31);
    // The links are drawn before the nodes so the nodes cover the line ends at their centres.
    p.setPen(QPen(kPaper, 3));
    p.drawLine(left, top);
    p.drawLine(left, bottom);
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kPaper);
    for (const QPointF& node : {left, top, bottom})
        p.drawEllipse(node, 6, 6);
}

// The eye of the hide and show items; hide strikes it through.
void eye(QPainter& p, bool struck)
{
    QPainterPath lids;
    lids.moveTo(0.5, 8);
    // A quadratic's midpoint is (start + 2 control + end) / 4, so the lids peak at y (8 - 3 + 8) /
    // 4 = 3.25 and dip to (8 + 35 + 8) / 4 = 12.75.
    lids.quadTo(8, -1.5, 15.5, 8);
    lids.quadTo(8, 17.5, 0.5, 8);
    p.setPen(QPen(kEdge, 1));
    p.setBrush(kPaper);
    p.drawPath(lids);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 120, 200));
    p.drawEllipse(QPointF(8, 8), 3.6, 3.6);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(8, 8), 1.6, 1.6);
    if (!struck)
        return;
    // A wide dark stroke, then a narrower red one on the same line, leaves a dark border of (3.2 -
    // 1.8) / 2 = 0.7 pixels on each side of the red.
    p.setPen(QPen(kEdge, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.5, 14), QPointF(13.5, 2));
    p.setPen(QPen(QColor(214, 60, 52), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.5, 14), QPointF(13.5, 2));
}

bool draw(const QString& path, int size, const std::function<void(QPainter&)>& paint)
{
    QImage image = canvas(size);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    }
    // A failed save prints a message and returns false, so the caller can still go on to the other
    // icons.
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // QGuiApplication takes argc by reference and strips Qt's own options, so the count checked
    // below covers only this tool's arguments.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: app-icons OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folders already exist. Failing to create either one exits with
    // 1 before anything is drawn.
    if (!QDir().mkpath(out + "/apps") || !QDir().mkpath(out + "/toolbar"))
        return 1;
    // The array's order gives each file its number, from alarm clock at 0 to weather at 7.
    const std::function<void(QPainter&)> apps[] = {alarmClock, calculator, calendar, notes,
                                                   stopwatch,  timer,      whiteboard, weather};
    bool ok = true;
    for (int i = 0; i < 8; ++i)
        ok = draw(QStringLiteral("%1/apps/%2.png").arg(out).arg(i), 48, apps[i]) && ok;
    ok = draw(out + "/open-mark.png", 16, openMark) && ok;
    // Each entry holds a file name without extension, a pixel size and a painter; hide and show
    // wrap eye with and without the strike.
    const std::tuple<const char*, int, std::function<void(QPainter&)>> toolbar[] = {
        {"theme", 40, themePalette},
        {"settings", 40, settingsGear},
        {"wallpaper", 40, wallpaperScreen},
        {"share", 40, shareNodes},
        {"hide", 16, [](QPainter& p) { eye(p, true); }},
        {"show", 16, [](QPainter& p) { eye(p, false); }},
    };
    for (const auto& [name, size, paint] : toolbar)
        ok = draw(QStringLiteral("%1/toolbar/%2.png").arg(out, QLatin1String(name)), size, paint) && ok;
    // Exits with 1 if any icon failed, though every other icon has still been written.
    return ok ? 0 : 1;
}
