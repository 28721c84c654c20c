// Draws the program's widget icons and the side list's open mark from simple shapes.
//
//   app-icons resources/icons
//
// writes apps/0.png to apps/7.png (48 x 48, by widget index: alarm clock, calculator,
// calendar, notes, stopwatch, timer, whiteboard, weather) and open-mark.png (16 x 16).

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

const QColor kInk(48, 52, 60);
const QColor kPaper(250, 250, 246);

QImage canvas(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void clockHands(QPainter& p, QPointF centre, double hourAngle, double minuteAngle, double radius)
{
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
    const auto hand = [&](double degrees, double length) {
        const double a = qDegreesToRadians(degrees - 90);
        p.drawLine(centre, centre + QPointF(std::cos(a), std::sin(a)) * length);
    };
    hand(hourAngle, radius * 0.5);
    hand(minuteAngle, radius * 0.75);
}

void alarmClock(QPainter& p)
{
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
    clockHands(p, {24, 25}, 300, 60, 14);
}

void calculator(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 78, 92));
    p.drawRoundedRect(QRectF(9, 3, 30, 42), 5, 5);
    p.setBrush(QColor(178, 224, 170));
    p.drawRoundedRect(QRectF(13, 7, 22, 9), 2, 2);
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
    p.drawRect(QRectF(5.5, 8.5, 37, 9));
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(13, 4, 4, 9), 2, 2);
    p.drawRoundedRect(QRectF(31, 4, 4, 9), 2, 2);
    p.setBrush(QColor(120, 130, 145));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            p.drawRect(QRectF(9 + col * 6.5, 21 + row * 5.5, 4, 3.5));
}

void notes(QPainter& p)
{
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
    p.setBrush(Qt::NoBrush);
    p.drawPath(squiggle);
}

void weather(QPainter& p)
{
    p.setPen(QPen(QColor(240, 170, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 8; ++ray) {
        const double a = qDegreesToRadians(ray * 45.0);
        const QPointF dir(std::cos(a), std::sin(a));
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
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4.5, 8.2), QPointF(7, 10.7), QPointF(11.5, 5.5)}));
}

bool draw(const QString& path, int size, const std::function<void(QPainter&)>& paint)
{
    QImage image = canvas(size);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    }
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: app-icons OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out + "/apps"))
        return 1;
    const std::function<void(QPainter&)> apps[] = {alarmClock, calculator, calendar, notes,
                                                   stopwatch,  timer,      whiteboard, weather};
    bool ok = true;
    for (int i = 0; i < 8; ++i)
        ok = draw(QStringLiteral("%1/apps/%2.png").arg(out).arg(i), 48, apps[i]) && ok;
    ok = draw(out + "/open-mark.png", 16, openMark) && ok;
    return ok ? 0 : 1;
}
