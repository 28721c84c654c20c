/*
 * Builds the program icon in code: a dark rounded square holding a two-by-two grid of coloured
 * rounded tiles. It is drawn at 16, 32 and 48 pixels, so QIcon can use the nearest drawn size.
 */
#include "core/ProgramIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace tess {
namespace {

QPixmap drawn(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(38, 44, 58));
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.2, s * 0.2);

    const double margin = s * 0.16;
    const double gap = s * 0.08;
    // Two tiles and one gap fill the space inside the margins. At size 32 the margin is 5.12, the
    // gap 2.56 and each tile 9.6.
    const double tile = (s - 2 * margin - gap) / 2;
    const QColor tiles[] = {QColor(66, 142, 230), QColor(42, 181, 160), QColor(244, 180, 60), QColor(232, 96, 84)};
    for (int i = 0; i < 4; ++i) {
        // Tile i sits in column i % 2 and row i / 2, so the colours run left to right, then top to
        // bottom.
        const double x = margin + (i % 2) * (tile + gap);
        const double y = margin + (i / 2) * (tile + gap);
        p.setBrush(tiles[i]);
        p.drawRoundedRect(QRectF(x, y, tile, tile), tile * 0.18, tile * 0.18);
    }
    return QPixmap::fromImage(image);
}

}  // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(drawn(size));
    return icon;
}

}  // namespace tess
