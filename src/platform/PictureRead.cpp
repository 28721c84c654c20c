#include "platform/PictureRead.h"

#include <QFileInfo>
#include <QImageReader>

namespace tess {

QImage PictureRead(const QString& path)
{
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!format.isEmpty()) {
        QImageReader reader(path, format);
        reader.setAutoDetectImageFormat(false);
        QImage picture = reader.read();
        if (!picture.isNull())
            return picture;
    }
    return QImage(path);
}

}  // namespace tess
