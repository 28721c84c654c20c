#pragma once

#include "platform/PictureRead.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace tess {

// Picture loading and scaling on QImage. A picture object is
// a QImage; a null QImage stands for "none".

// Picture types of a handle.
enum PictureType { PictureBitmap = 1, PictureMetafile = 2, PictureIcon = 3, PictureEnhancedMetafile = 4 };

// The largest picture file decoded: longer side and pixel count, checked from the file's
// header before decoding. Larger pictures load as none.
inline constexpr int kPictureMaxSide = 32767;
inline constexpr qint64 kPictureMaxPixels = kPictureReadMaxPixels;
// The largest canvas made (either side).
inline constexpr int kCanvasMaxSide = 16384;

// Step 3 of PictureFileLoad: the longer side limited to 400 pixels keeping the proportions
// (ratio in double precision, rounded with halves to even); 400 x 400 or less is kept.
QSize PictureSizeLimit(int width, int height);

// Where ImageDrawScaled puts an image of iw x ih into a W x H box: the whole box without
// keep; with keep the largest centred rectangle of the image's proportions (halves to even).
QRect ImageDrawRect(int imageWidth, int imageHeight, int width, int height, bool keepAspect);

// GDI+ start and stop: nothing to do on this platform; the token is 1 and the loaders work
// whether or not they were called.
quint32 GdiPlusStart();
void GdiPlusStop(quint32 token);

// A width x height opaque canvas filled with the back colour (a system colour constant
// resolved; no colour fills white). Null when a side is below 1 or above kCanvasMaxSide.
QImage CanvasCreate(qint32 backColor, int width, int height);

// Draws `image` into (0, 0)-(width, height) of `canvas` with high-quality scaling (area
// averaging when shrinking, smooth interpolation when growing), stretched or, with keep,
// centred at ImageDrawRect; transparent parts show the canvas.
void ImageDrawScaled(const QImage& image, QImage& canvas, int width, int height, bool keepAspect);

// Reads a picture file of any format the image readers know, refusing without decoding one
// whose header declares more than kPictureMaxSide / kPictureMaxPixels. With `within` valid,
// a larger picture comes back fitted into it with its proportions kept (decoded at that
// size where the format allows). None when the file cannot be read, with the reason.
QImage PictureFileRead(const QString& path, QSize within = {}, QString* reason = nullptr);

// Loads a picture file of any format the image readers know (BMP, JPEG, GIF, PNG, ICO, ...)
// and redraws it, longer side limited to 400 pixels, on the back colour. Returns none, with
// width and height unchanged, when the file cannot be read as an image (missing, not an
// image, a metafile, or larger than kPictureMaxSide / kPictureMaxPixels); on success width
// and height hold the size of the returned picture (a side that rounds to 0 keeps 1 pixel).
QImage PictureFileLoad(const QString& path, int& width, int& height, qint32 backColor, bool keepAspect);

// A new width x height picture of a bitmap (type 1) or icon (type 3) redrawn on the back
// colour. None for a null source, for metafile types (2, 4: no metafile renderer here), for
// any other type, and for a size no canvas can have. The source stays the caller's.
QImage PictureHandleResize(const QImage& handle, int type, int width, int height, qint32 backColor, bool keepAspect);

}  // namespace tess
