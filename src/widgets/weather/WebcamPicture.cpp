/*
 * Checks and decodes a camera's downloaded picture in memory, and stores the raw reply and a
 * bitmap copy through QSaveFile. A write is committed only after every byte was written.
 * WebcamFilesWrite saves the bitmap only after the reply, when given, has been stored.
 */
#include "widgets/weather/WebcamPicture.h"
#include "platform/SaveFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace tess {

std::optional<QImage> WebcamPictureDecode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    // A JPEG ends with its end-of-image marker; Qt would show a cut-off one half grey.
    if (bytes.startsWith("\xFF\xD8")) {
        qsizetype end = bytes.size();
        // Trailing NULs, line ends and spaces after the end marker are stripped before the marker
        // is checked.
        while (end > 0 && (bytes[end - 1] == '\0' || bytes[end - 1] == '\n' || bytes[end - 1] == '\r' ||
                           bytes[end - 1] == ' '))
            --end;
        // Fewer than four bytes cannot hold both the start and end markers.
        if (end < 4 || bytes[end - 2] != char(0xFF) || bytes[end - 1] != char(0xD9))
            return std::nullopt;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage picture;
    // Either a failed read or a null image means no picture, for any format the reader accepts.
    if (!reader.read(&picture) || picture.isNull())
        return std::nullopt;
    return picture;
}

bool WebcamFileWrite(const QString& path, const QByteArray& bytes)
{
    // The parent folders are created first so the save file can open in a new location.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // A short write fails before SaveFileCommit is reached.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && SaveFileCommit(file);
}

bool WebcamBitmapSave(const QImage& picture, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return !picture.isNull() && file.open(QIODevice::WriteOnly) && picture.save(&file, "BMP") && SaveFileCommit(file);
}

bool WebcamFilesWrite(const std::optional<QByteArray>& reply, const QString& picturePath, const QImage& bitmap,
                      const QString& bitmapPath)
{
    // An absent reply leaves nothing to store and counts as stored. A failed reply write skips the
    // bitmap.
    const bool stored = !reply || WebcamFileWrite(picturePath, *reply);
    return stored && !bitmap.isNull() && WebcamBitmapSave(bitmap, bitmapPath);
}

}  // namespace tess
