// Draws the pointers of the drawing boards, 32 x 32 pixels each.
//
//   pen-cursors resources/cursors
//
// writes BLACK.png, RED.png, ORANGE.png, YELLOW.png, GREEN.png, BLUE.png, PURPLE.png and
// WHITE.png (a pencil whose tip is the centre pixel, 16, 16, its nib in the pen's colour;
// BLACK and WHITE in black and white only), ERASE.png (an eraser block centred on 16, 16),
// TEXT.png (a full-colour writing mark whose point is at 9, 2) and the two boards' default
// pointers CALENDARPEN.png and BOARDPEN.png (a neutral grey pencil, tip at 16, 16).

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

QImage canvas()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A pencil lying from its tip at (16, 16) up to the top-right corner.
QPainterPath pencilBody()
{
    QPainterPath body;
    body.moveTo(21, 15);
    body.lineTo(30, 6);
    body.lineTo(26, 2);
    body.lineTo(17, 11);
    body.closeSubpath();
    return body;
}

QPainterPath pencilNib()
{
    QPainterPath nib;
    nib.moveTo(16, 16);
    nib.lineTo(21, 15);
    nib.lineTo(17, 11);
    nib.closeSubpath();
    return nib;
}

// Full-colour pencil: dark outline, light wooden body, nib in the pen's colour.
QImage pencil(const QColor& ink, const QColor& wood)
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(wood);
    p.drawPath(pencilBody());
    p.setBrush(ink);
    p.drawPath(pencilNib());
    p.end();
    image.setPixelColor(16, 16, ink.darker(130));
    return image;
}

// Two-colour pencil: no smoothing, only black and white pixels.
QImage pencilTwoColour(bool whiteInk)
{
    const QColor fill = whiteInk ? Qt::white : Qt::black;
    const QColor edge = whiteInk ? Qt::black : Qt::white;
    QImage image = canvas();
    QPainter p(&image);
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawPath(pencilBody());
    p.drawPath(pencilNib());
    p.end();
    image.setPixelColor(16, 16, fill);
    return image;
}

QImage eraser()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(9.5, 11.5, 13, 9));
    p.setBrush(QColor(228, 120, 140));
    p.drawRect(QRectF(9.5, 11.5, 5, 9));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawPoint(QPointF(16, 16));
    return image;
}

QImage textMark()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The arrow point at (9, 2), then a small "A" below and right of it.
    QPainterPath arrow;
    arrow.moveTo(9, 2);
    arrow.lineTo(9, 15);
    arrow.lineTo(12, 12);
    arrow.lineTo(15, 10);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    p.drawPath(arrow);
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(30, 90, 200));
    p.drawText(QRectF(14, 14, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
    return image;
}

bool save(const QImage& image, const QString& folder, const QString& name)
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "pen-cursors: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pen-cursors OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "pen-cursors: cannot create %s\n", qPrintable(out));
        return 1;
    }
    const QColor wood(236, 214, 160);
    const std::pair<const char*, QColor> pens[] = {
        {"RED", QColor(0xF5, 0x45, 0x36)},   {"ORANGE", QColor(0xEB, 0x8A, 0x14)}, {"YELLOW", QColor(0xEB, 0xEB, 0x01)},
        {"GREEN", QColor(0x2F, 0xB3, 0x64)}, {"BLUE", QColor(0x27, 0x80, 0xE0)},   {"PURPLE", QColor(0x74, 0x47, 0xBE)},
    };
    bool ok = true;
    for (const auto& [name, ink] : pens)
        ok = save(pencil(ink, wood), out, QString::fromLatin1(name)) && ok;
    ok = save(pencilTwoColour(false), out, QStringLiteral("BLACK")) && ok;
    ok = save(pencilTwoColour(true), out, QStringLiteral("WHITE")) && ok;
    ok = save(eraser(), out, QStringLiteral("ERASE")) && ok;
    ok = save(textMark(), out, QStringLiteral("TEXT")) && ok;
    ok = save(pencil(QColor(120, 120, 120), QColor(200, 200, 200)), out, QStringLiteral("CALENDARPEN")) && ok;
    ok = save(pencil(QColor(90, 90, 90), QColor(225, 225, 225)), out, QStringLiteral("BOARDPEN")) && ok;
    return ok ? 0 : 1;
}
