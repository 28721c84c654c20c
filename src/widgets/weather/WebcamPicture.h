#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace tess {

// A camera's reply as a picture, decoded in memory: nothing for bytes that are no whole
// picture (empty, a web page, a JPEG cut off before its end marker, one too large for the
// image reader's allocation limit).
std::optional<QImage> WebcamPictureDecode(const QByteArray& bytes);

// Writes the bytes to the file whole or not at all (a temporary file renamed over it), so
// an older, longer file leaves no tail. True when written.
bool WebcamFileWrite(const QString& path, const QByteArray& bytes);

// Saves the picture at its own size as a Windows bitmap, whole or not at all.
bool WebcamBitmapSave(const QImage& picture, const QString& path);

// What the webcam page keeps of a picture: the camera's reply, when given, written to the
// picture file, then the picture, when given and the reply was written, saved as the
// bitmap. True when the bitmap was saved whole.
bool WebcamFilesWrite(const std::optional<QByteArray>& reply, const QString& picturePath, const QImage& bitmap,
                      const QString& bitmapPath);

}  // namespace tess
