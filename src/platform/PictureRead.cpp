/*
 * Reads pictures through QImageReader and turns a failure into a reason sentence. Before a named
 * file is read, PictureDataShort checks whether it holds less than its header declares.
 * PictureRead first trusts the format its suffix names, then lets the content decide.
 * PictureReadLimitSet caps the allocation of every reader.
 */
#include "platform/PictureRead.h"

#include "platform/PictureDataShort.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace tess {
namespace {

constexpr qint64 kDeepestPixelBytes = 8;

// The file's bytes as they are on disk, mapped rather than copied where the file allows.
bool fileShort(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;  // the reader reports it
    if (const uchar* mapped = file.map(0, file.size()))
        return PictureDataShort(QByteArrayView(mapped, file.size()));
    return PictureDataShort(file.readAll());
}

}  // namespace

void PictureReadLimitSet()
{
    // The cap in MB is the pixel limit times 8 bytes, so a picture at the limit still fits at the
    // deepest pixel size counted.
    QImageReader::setAllocationLimit(int(kPictureReadMaxPixels * kDeepestPixelBytes / (1024 * 1024)));
}

QImage PictureReadWhole(QImageReader& reader, QString* reason)
{
    const auto refuse = [&](const QString& why) {
        if (reason)
            *reason = why;
        return QImage();
    };
    // A reader built on a device rather than a file name has no name and skips this check.
    if (!reader.fileName().isEmpty() && fileShort(reader.fileName()))
        return refuse(QStringLiteral("The file ends before the picture its header declares."));
    QImage picture = reader.read();
    if (picture.isNull())
        return refuse(reader.error() == QImageReader::UnknownError
                          ? QStringLiteral("The file is not a picture that can be read.")
                          : reader.errorString());
    return picture;
}

QImage PictureRead(const QString& path)
{
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!format.isEmpty()) {
        QImageReader reader(path, format);
        // With detection off, a file whose suffix names the wrong format fails here and falls
        // through to the content-decided read below.
        reader.setAutoDetectImageFormat(false);
        QImage picture = PictureReadWhole(reader);
        if (!picture.isNull())
            return picture;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return PictureReadWhole(reader);
}

}  // namespace tess
