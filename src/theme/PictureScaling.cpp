/*
 * Reads, sizes and redraws pictures as QImage objects, with a null image meaning none.
 * PictureFileLoad reads through PictureFileRead, which checks the header's declared size before
 * decoding. It then limits the size with PictureSizeLimit, makes an opaque canvas with
 * CanvasCreate and draws onto it with ImageDrawScaled at the rectangle ImageDrawRect gives.
 * PictureHandleResize runs the same canvas-and-draw steps for an image already in memory.
 */
#include "PictureScaling.h"

#include "ColorBlend.h"
#include "core/Numbers.h"
#include "platform/PictureRead.h"
#include "platform/SystemColors.h"

#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace tess {
namespace {

// Narrows RoundHalfEven's result to int: 2.5 gives 2, 3.5 gives 4.
int roundHalfEven(double value) { return int(RoundHalfEven(value)); }

}  // namespace

QSize PictureSizeLimit(int width, int height)
{
    // Examples: 1000 x 500 becomes 400 x 200; a square 500 x 500 takes the else branch to 400 x
    // 400; 300 x 600 gives 200 x 400; 3000 x 1 rounds its height to 0, which PictureFileLoad
    // raises to 1.
    if (width > 400) {
        if (width > height) {
            height = roundHalfEven(double(height) / double(width) * 400.0);
            width = 400;
        } else {
            width = roundHalfEven(double(width) / double(height) * 400.0);
            height = 400;
        }
    } else if (height > 400) {
        width = roundHalfEven(double(width) / double(height) * 400.0);
        height = 400;
    }
    return QSize(width, height);
}

QRect ImageDrawRect(int iw, int ih, int w, int h, bool keep)
{
    // With keep, an 800 x 400 image in a 300 x 300 box has ratio 2 against 1, so it spans the
    // width, dh = 150, and sits at (0, 75).
    if (!keep || iw <= 0 || ih <= 0 || h <= 0)
        return QRect(0, 0, w, h);
    const double imageRatio = double(iw) / double(ih);
    const double boxRatio = double(w) / double(h);
    int dw, dh;
    if (boxRatio < imageRatio) {
        dw = w;
        dh = roundHalfEven(double(w) / imageRatio);
    } else {
        dw = roundHalfEven(double(h) * imageRatio);
        dh = h;
    }
    return QRect(roundHalfEven((w - dw) * 0.5), roundHalfEven((h - dh) * 0.5), dw, dh);
}

quint32 GdiPlusStart() { return 1; }

void GdiPlusStop(quint32) {}

QImage CanvasCreate(qint32 backColor, int width, int height)
{
    if (width < 1 || height < 1 || width > kCanvasMaxSide || height > kCanvasMaxSide)
        return QImage();
    QImage canvas(width, height, QImage::Format_RGB32);
    if (canvas.isNull())
        return canvas;
    canvas.fill(SystemColors::toQColor(backColor));
    return canvas;
}

void ImageDrawScaled(const QImage& image, QImage& canvas, int width, int height, bool keep)
{
    if (image.isNull() || canvas.isNull() || width < 1 || height < 1)
        return;
    const QRect target = ImageDrawRect(image.width(), image.height(), width, height, keep);
    if (target.width() < 1 || target.height() < 1)
        return;
    // Images with alpha are premultiplied so the painter blends them over the back colour; the
    // others become plain RGB32.
    QImage source = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                  : QImage::Format_RGB32);
    const QImage scaled = source.size() == target.size()
        ? source
        : source.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The clip keeps the drawing inside the requested box when the canvas is larger than width x
    // height.
    painter.setClipRect(QRect(0, 0, width, height));
    painter.drawImage(target.topLeft(), scaled);
}

QImage PictureFileRead(const QString& path, QSize within, QString* reason)
{
    auto refuse = [&](const QString& why) {
        if (reason)
            *reason = why;
        return QImage();
    };
    QImageReader reader(path);
    reader.setAutoTransform(false);
    reader.setDecideFormatFromContent(true);
    // Read from the header alone; it is invalid when the format's header gives no size, and then
    // both checks below are skipped.
    const QSize declared = reader.size();
    if (declared.isValid()) {
        if (declared.width() < 1 || declared.height() < 1 || declared.width() > kPictureMaxSide
            || declared.height() > kPictureMaxSide || qint64(declared.width()) * declared.height() > kPictureMaxPixels)
            return refuse(QStringLiteral("the picture is %1 x %2 pixels, more than this program opens")
                              .arg(declared.width())
                              .arg(declared.height()));
        // Decoded straight at the smaller size where the format allows.
        if (within.isValid() && (declared.width() > within.width() || declared.height() > within.height()))
            reader.setScaledSize(declared.scaled(within, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    // A format whose header gives no size is bounded by the process's decode buffer limit.
    QImage image = PictureReadWhole(reader, reason);
    if (image.isNull())
        return image;
    // Checked again here because a format without a declared size skipped the header check; a
    // reader that ignored the scaled size is fitted now, e.g. 4000 x 3000 into 400 x 400 gives 400
    // x 300.
    if (image.width() > kPictureMaxSide || image.height() > kPictureMaxSide)
        return refuse(QStringLiteral("the picture is larger than this program opens"));
    if (within.isValid() && (image.width() > within.width() || image.height() > within.height()))
        image = image.scaled(within, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage PictureFileLoad(const QString& path, int& width, int& height, qint32 backColor, bool keep)
{
    const QImage image = PictureFileRead(path);
    if (image.isNull())
        return QImage();

    // A very long, thin picture can round its short side to 0: it keeps one pixel.
    const QSize size = PictureSizeLimit(image.width(), image.height()).expandedTo(QSize(1, 1));
    QImage canvas = CanvasCreate(backColor, size.width(), size.height());
    if (canvas.isNull())
        return QImage();
    ImageDrawScaled(image, canvas, size.width(), size.height(), keep);
    // Written only on success, so a failure leaves the caller's width and height as they were.
    width = size.width();
    height = size.height();
    return canvas;
}

QImage PictureHandleResize(const QImage& handle, int type, int width, int height, qint32 backColor, bool keep)
{
    if (handle.isNull() || (type != PictureBitmap && type != PictureIcon))
        return QImage();
    QImage canvas = CanvasCreate(backColor, width, height);
    if (canvas.isNull())
        return QImage();
    ImageDrawScaled(handle, canvas, width, height, keep);
    return canvas;
}

}  // namespace tess
